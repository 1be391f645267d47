#ifndef _ModelG_ReaderHelper_HeaderFile
#define _ModelG_ReaderHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

class BRepTools_ReShape;
class Standard_Transient;
class TCollection_ExtendedString;

namespace velto {

class Base_ProgressStatus;
class ModelData_BRepRepresentation;
class ModelData_Color;
class ModelData_Layer;
class ModelData_Model;
class ModelData_PMIData;
class ModelData_PropertyTable;
class ModelData_SceneGraphElement;

namespace internal {

class Base_GeneratorV2;
class Base_ReaderParametersImpl;
class ModelData_AppearanceRepository;

//! What format readers call once their scene graph is built, and while
//! they copy the attributes of source entities onto the shapes made from
//! them.
class VELTO_EXPORT ModelG_ReaderHelper
{
public:
    //! Ends an import: unless delayed conversion is asked for, every
    //! representation of every part in scope runs its pending providers (the
    //! parts in parallel when the parameters allow concurrency; the status
    //! reports this step), then every element's property table runs its own,
    //! on the calling thread. With delayed conversion nothing runs here: the
    //! providers run when the data is first read.
    static void FinalizeImport (const ModelData_Model& theModel,
                                const Base_ReaderParametersImpl& theParameters,
                                const velto::Base_ProgressStatus& theStatus);
    static void FinalizeImport (const ModelData_SceneGraphElement& theElement,
                                const Base_ReaderParametersImpl& theParameters,
                                const velto::Base_ProgressStatus& theStatus);

    //! Gives the shape the source entity was converted into (after the
    //! re-shaper's changes) the entity's name, colour, property table and
    //! layers; when healing split a face or an edge, each piece gets them.
    //! Nothing happens when there is nothing to set or the entity was not
    //! converted. Safe to call from several threads for different
    //! representations: layer additions, which touch shared layers, are
    //! serialised by one process-wide lock.
    static void SetSubshapeAttributes (const opencascade::handle<Standard_Transient>& theSource,
                                       const Base_GeneratorV2& theGenerator,
                                       const opencascade::handle<BRepTools_ReShape>& theReShape,
                                       ModelData_BRepRepresentation& theRep,
                                       const TCollection_ExtendedString& theName,
                                       ModelData_AppearanceRepository& theRepository,
                                       const ModelData_Color* theColor,
                                       const ModelData_PropertyTable& theTable,
                                       const std::vector<ModelData_Layer>* theLayers);
};

//! Copies attributes of one source object, one attribute at a time, onto
//! every shape it was converted into. Takes no lock: the caller owns the
//! representation and the layers for the duration.
class VELTO_EXPORT ModelG_SubshapeModifier
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > String;

    //! The shapes a source object ended up as, computed once per source.
    class VELTO_EXPORT ShapesProvider
    {
    public:
        typedef std::vector<TopoDS_Shape, Base_Allocator<TopoDS_Shape> > ShapeList;

        ShapesProvider (const Base_GeneratorV2* theGenerator,
                        const boost::intrusive_ptr<BRepTools_ReShape>& theReShape);
        ~ShapesProvider();

        void SetSource (const Base_HandledObject& theSource);
        const ShapeList& Get() const;

    private:
        const Base_GeneratorV2*                   myGenerator;
        boost::intrusive_ptr<BRepTools_ReShape>   myReShape;
        boost::intrusive_ptr<Base_HandledObject>  mySource;
        mutable ShapeList                         myShapes;
        mutable bool                              myIsFilled;
    };

    ModelG_SubshapeModifier (ModelData_BRepRepresentation& theRep,
                             const Base_GeneratorV2* theGenerator,
                             const boost::intrusive_ptr<BRepTools_ReShape>& theReShape);

    const ModelG_SubshapeModifier& SetSource (const Base_HandledObject& theSource) const;
    const ModelG_SubshapeModifier& SetName (const String& theName) const;
    const ModelG_SubshapeModifier& SetColor (const ModelData_Color& theColor, ModelData_AppearanceRepository& theRepository) const;
    const ModelG_SubshapeModifier& SetPMIData (const ModelData_PMIData& theData) const;
    const ModelG_SubshapeModifier& SetPropertyTable (const ModelData_PropertyTable& theTable) const;
    const ModelG_SubshapeModifier& SetLayers (const std::vector<ModelData_Layer>& theLayers) const;

private:
    ModelData_BRepRepresentation& myRep;
    mutable ShapesProvider        myShapes;
};

} // namespace internal
} // namespace velto

#endif
