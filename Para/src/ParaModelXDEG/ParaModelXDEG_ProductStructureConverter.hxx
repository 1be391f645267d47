#ifndef _ParaModelXDEG_ProductStructureConverter_HeaderFile
#define _ParaModelXDEG_ProductStructureConverter_HeaderFile

#include <Base_RWInfo.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <Para_ReaderParameters.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

namespace velto {
class ModelData_Model;
namespace internal {

class ASSEMBLY;
class BODY;
class INSTANCE;
class ParaBase_Entity;
class ParaBase_Model;

//! The mapper of the product-structure walk that builds the scene graph: an
//! ASSEMBLY becomes an assembly, an INSTANCE an instance placed by its
//! TRANSFORM, a BODY a part with a lazily converted B-rep; names come from
//! the name attributes, the other attributes become properties.
class VELTO_EXPORT ParaModelXDEG_ProductStructureConverter
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    ParaModelXDEG_ProductStructureConverter (const std::shared_ptr<ParaBase_Model>& theModel,
                                             const ModelData_Model&                 theTarget,
                                             const Para_ReaderParameters&           theParameters,
                                             const std::shared_ptr<Base_RWInfo>&    theRWInfo);

    TargetHandle Map (const ASSEMBLY& theNode);
    TargetHandle Map (const BODY& theNode);
    TargetHandle Map (const INSTANCE& theNode);

    //! Gives the part its lazy B-rep provider and the node's properties.
    void MapPart (const ParaBase_Entity& theNode, const TargetHandle& theTarget);

    void VisitEnter (const ASSEMBLY& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitEnter (const BODY& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitEnter (const INSTANCE& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitLeave (const ASSEMBLY& theNode, const TargetHandle& theTarget);
    void VisitLeave (const BODY& theNode, const TargetHandle& theTarget);
    void VisitLeave (const INSTANCE& theNode, const TargetHandle& theTarget);

    //! The node's name attribute, one byte per character; empty without one.
    static TCollection_ExtendedString EntityName (const ParaBase_Entity& theNode);

private:
    //! The node's attributes but its name as properties of the element.
    void addProperties (const ParaBase_Entity& theNode, const TargetHandle& theTarget);

    std::shared_ptr<ParaBase_Model> myModel;
    ModelG_ModelBuilder             myBuilder;
    Para_ReaderParameters           myParameters;
    std::shared_ptr<Base_RWInfo>    myRWInfo;
    ModelData_Model                 myTarget;
};

} // namespace internal
} // namespace velto

#endif
