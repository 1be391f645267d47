#ifndef _JTModelXDEG_LSGConverter_HeaderFile
#define _JTModelXDEG_LSGConverter_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <Base_StreamProviderFactory.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_HBaseObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PMITable.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Trsf.hxx>

#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace velto {

class ModelData_SceneGraphElement;

namespace internal {

class JTDS_LSG;
class JTE_BaseNodeElement;
class JTE_BaseShapeNodeElement;
class JTE_GroupNodeElement;
class JTE_InstanceNodeElement;
class JTE_MetaDataNodeElement;
class JTE_PartNodeElement;
class JTE_PartitionNodeElement;
class JTE_PointSetShapeNodeElement;
class JTE_PolylineSetShapeNodeElement;
class JTE_PrimitiveSetShapeNodeElement;
class JTE_RangeLODNodeElement;
class JTE_TriStripSetShapeNodeElement;
class JTModelXDEG_BRepRepresentationProvider;
class JTModelXDEG_LSGConverterContext;
class JTModelXDEG_PMITableProvider;
class ModelData_AppearanceRepository;
class ModelG_BaseBuilder;

//! Turns the logical scene graph of a JT file into assemblies, instances,
//! parts and polygonal representations: names, placements, units,
//! appearances, properties and PMI during the walk, geometry through lazy
//! providers, external files as late-loaded elements. One converter serves
//! one file: the file read (model level) or one external file filling an
//! element that already exists (element level).
class VELTO_EXPORT JTModelXDEG_LSGConverter
{
public:
    typedef opencascade::handle<ModelData_HBaseObject>                 Target;
    typedef std::shared_ptr<Base_StreamProviderFactory<std::istream> > FactoryPtr;

    //! The files on the way to a node: the folder of the file it lies in
    //! (with its trailing separator) and the real paths of the files being
    //! converted, outermost first.
    struct FileChain
    {
        TCollection_ExtendedString Directory;
        std::vector<std::string>   Files;
    };

    //! What a node's subtree inherits: the path of names, the placement
    //! (with its scale or mirror: the model's placements hold them, and the
    //! writers that cannot transform copies of the geometry), whether the
    //! node is a partition, and the chain of files.
    class VELTO_EXPORT ContextData
    {
    public:
        ContextData() : IsPartition (false) {}
        ContextData (const JTE_BaseNodeElement&              theNode,
                     const TCollection_ExtendedString&       theName,
                     const gp_Trsf&                          theTransformation,
                     const std::shared_ptr<const FileChain>& theChain);

        TCollection_ExtendedString       Name;
        gp_Trsf                          Transformation;
        bool                             IsPartition;
        std::shared_ptr<const FileChain> Chain;
    };

    //! The stack of context data of the nodes being visited, over the data
    //! an external file's partition handed down.
    class VELTO_EXPORT Context
    {
    public:
        Context() : myHasBase (false) {}

        bool               IsEmpty() const { return myStack.empty() && !myHasBase; }
        const ContextData& Data() const;

        void Push (const JTE_BaseNodeElement& theNode, const TCollection_ExtendedString& theName, const gp_Trsf& theTransformation);
        void Pop();
        void SetBase (const ContextData& theData);

    private:
        ContextData              myBase;
        bool                     myHasBase;
        std::vector<ContextData> myStack;
    };

    //! The model-level converter of a file whose real path is theFile.
    JTModelXDEG_LSGConverter (const TCollection_ExtendedString&   theDirectory,
                              const FactoryPtr&                   theFactory,
                              const ModelData_Model&              theModel,
                              const JT_ReaderParameters&          theParameters,
                              double                              theUnitCoef,
                              const std::shared_ptr<Base_RWInfo>& theInfo,
                              const std::string&                  theFile);

    //! The element-level converter: theData (with the external file at the
    //! end of its chain) is the base of the walk; theUnitCoef the file's own
    //! units.
    JTModelXDEG_LSGConverter (const ModelData_SceneGraphElement&                      theElement,
                              const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext,
                              const ContextData&                                      theData,
                              double                                                  theUnitCoef);

    ~JTModelXDEG_LSGConverter();

    JTModelXDEG_LSGConverter (const JTModelXDEG_LSGConverter&)            = delete;
    JTModelXDEG_LSGConverter& operator= (const JTModelXDEG_LSGConverter&) = delete;

    Base_ProgressStatus&                                    ProgressStatus() { return myStatus; }
    const std::shared_ptr<JTModelXDEG_LSGConverterContext>& ConverterContext() const { return myContext; }
    bool                                                    IsModelLevel() const { return myIsModelLevel; }

    //! The coefficient from this file's lengths to millimetres times the
    //! scale of the placements above the current node.
    double                          CurrentUnitCoef() const;
    ModelData_AppearanceRepository& AppRep() const;
    const JT_ReaderParameters&      Param() const;
    const std::shared_ptr<Base_RWInfo>& Info() const;

    // The walk (see JTModelXDEG_LSGGraphElementVisitorWithMapper): Map on a
    // node's first visit, then VisitEnter (false: its subtree is left out)
    // and VisitLeave.

    bool VisitEnter (const JTDS_LSG& theLSG);
    void VisitLeave (const JTDS_LSG& theLSG);

    Target Map (const JTE_InstanceNodeElement& theNode);
    Target Map (const JTE_GroupNodeElement& theNode);
    Target Map (const JTE_MetaDataNodeElement& theNode);
    Target Map (const JTE_PartNodeElement& theNode);
    Target Map (const JTE_PartitionNodeElement& theNode);
    Target Map (const JTE_RangeLODNodeElement& theNode);
    Target Map (const JTE_PointSetShapeNodeElement& theNode);
    Target Map (const JTE_PolylineSetShapeNodeElement& theNode);
    Target Map (const JTE_TriStripSetShapeNodeElement& theNode);
    Target Map (const JTE_PrimitiveSetShapeNodeElement& theNode);

    bool VisitEnter (const JTE_InstanceNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_GroupNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_MetaDataNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PartNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PartitionNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_RangeLODNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PointSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PolylineSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_TriStripSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    bool VisitEnter (const JTE_PrimitiveSetShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst);

    //! Undoes what the matching VisitEnter did.
    void VisitLeave();

    // Steps, public for the part savers and the tests.

    void PushElement (const JTE_BaseNodeElement& theNode);
    void PopElement();
    void MapName (const JTE_BaseNodeElement& theNode, ModelData_BaseObject& theObject) const;

    //! The node's material, line style and textures (none for plain group
    //! and meta data nodes), through the repository.
    ModelData_Appearance ConvertAppearance (const JTE_BaseNodeElement& theNode) const;
    void                 MapProperties (const JTE_BaseNodeElement& theNode, ModelData_SceneGraphElement& theElement) const;
    void                 MapPMI (const JTE_BaseNodeElement& theNode, ModelData_SceneGraphElement& theElement);

    //! The first of theProviders that knows associations with faces, edges
    //! or vertices.
    static bool HasPMIAssociations (const std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> >& theProviders,
                                    std::shared_ptr<JTModelXDEG_PMITableProvider>&                     theProvider);

    const Context& NodeContext() const { return myNodeContext; }

private:
    void   MapAttributes (const JTE_BaseNodeElement& theNode, opencascade::handle<ModelData_HBaseObject>& theTarget);
    Target MapGroup (const JTE_GroupNodeElement& theNode);
    bool   EnterGroup (const JTE_GroupNodeElement& theNode, const Target& theTarget, bool theIsFirst);
    Target MapExternalPartition (const JTE_PartitionNodeElement& theNode);
    //! The target placing the part an equal part node made before, with the
    //! node's name and placement on its instance; theTarget when there is none.
    Target ShareEqualPart (const JTE_PartNodeElement& theNode, const Target& theTarget);
    Target MapPolygonalShapeNodeElement (const JTE_BaseShapeNodeElement& theNode);
    bool   EnterShape (const JTE_BaseShapeNodeElement& theNode, const Target& theTarget, bool theIsFirst, bool theIsShared);
    void   MapPartPMIAssociations (const JTE_PartNodeElement&                                  theNode,
                                   const std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> >& theProviders,
                                   const ModelData_PMITable&                                   theTable,
                                   JTModelXDEG_BRepRepresentationProvider&                     theProvider);
    void   ExtendPartBox (const JTE_BaseShapeNodeElement& theNode);
    void   EnterTarget (const Target& theTarget, bool theIsFirst);
    bool   EnterElement (const JTE_BaseNodeElement& theNode, const Target& theTarget, bool theIsFirst, int theSteps);
    bool   IsTopPart() const;
    const JTDS_LSG& TopLSG() const { return *myLSGs.back(); }

    //! The element of an element target (null for other targets).
    static ModelData_SceneGraphElement Element (const Target& theTarget);

private:
    enum Step
    {
        Step_Entered   = 1, //!< the builder entered an element
        Step_Pushed    = 2, //!< a context entry was pushed
        Step_Part      = 4, //!< the inside-part flag was set
        Step_RangeLOD  = 8, //!< the inside-range-LOD flag was set
        Step_RepOpened = 16, //!< a polygonal representation was opened
        Step_Shape     = 32  //!< a shape node
    };

    Base_ProgressStatus                              myStatus;
    ModelData_Model                                  myModel;
    bool                                             myIsModelLevel;
    const void*                                      myFilled; //!< the element an element-level converter fills
    std::shared_ptr<JTModelXDEG_LSGConverterContext> myContext;
    std::shared_ptr<ModelG_BaseBuilder>              myBuilder;
    std::deque<const JTDS_LSG*>                      myLSGs;
    Context                                          myNodeContext;
    std::vector<int>                                 mySteps;
    std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> > myLastPMIProviders; //!< of the element mapped last
    double                                           myUnitCoef;
    std::shared_ptr<const FileChain>                 myChain;
    bool                                             myIsInsidePart;
    bool                                             myIsInsideRangeLOD;
    bool                                             myIsRepGroupOpen;
    std::map<std::string, ModelData_Part>            myPartsByContent; //!< parts that equal part nodes share, by content
    std::unordered_set<const JTE_PartNodeElement*>   myPlacedAgain;    //!< part nodes placing a part made before
};

} // namespace internal
} // namespace velto

#endif
