#ifndef _ParaModelXDEG_PartSaverWithModelBuilder_HeaderFile
#define _ParaModelXDEG_PartSaverWithModelBuilder_HeaderFile

#include <ModelG_ModelBuilder.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>

namespace velto {
class ModelData_Model;

namespace internal {

class ASSEMBLY;
class INSTANCE;

//! The mapper of the product-structure walk that saves every distinct body
//! as a file of its own and mirrors the structure in a model whose parts
//! name those files.
class VELTO_EXPORT ParaModelXDEG_PartSaverWithModelBuilder
{
public:
    typedef ModelG_BaseBuilder::TargetHandle TargetHandle;

    ParaModelXDEG_PartSaverWithModelBuilder (const ModelData_Model&                 theTarget,
                                             const std::shared_ptr<ParaBase_Model>& theModel,
                                             const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                             const Base_UTF16String&                theDirectory);

    TargetHandle Map (const ASSEMBLY& theNode);
    TargetHandle Map (const INSTANCE& theNode);

    //! A part holding the path of the body's file as its external file name
    //! property; a part whose file was not written holds none.
    TargetHandle Map (const BODY& theNode);

    void VisitEnter (const ASSEMBLY& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitEnter (const INSTANCE& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitEnter (const BODY& theNode, const TargetHandle& theTarget, bool theIsFirst);
    void VisitLeave (const ASSEMBLY& theNode, const TargetHandle& theTarget);
    void VisitLeave (const INSTANCE& theNode, const TargetHandle& theTarget);
    void VisitLeave (const BODY& theNode, const TargetHandle& theTarget);

    //! The node's name attribute, one character a byte; empty without one.
    static TCollection_ExtendedString NameOf (const ParaBase_Entity& theNode);

private:
    ModelG_ModelBuilder           myBuilder;
    ParaModelXDEG_PartSaverHelper myHelper;
};

} // namespace internal
} // namespace velto

#endif
