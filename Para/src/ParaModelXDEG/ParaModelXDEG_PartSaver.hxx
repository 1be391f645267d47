#ifndef _ParaModelXDEG_PartSaver_HeaderFile
#define _ParaModelXDEG_PartSaver_HeaderFile

#include <ModelData_ElementTarget.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>

namespace velto {
namespace internal {

class ASSEMBLY;
class INSTANCE;

//! The mapper of the product-structure walk that saves every distinct body
//! of a read model as a file of its own and builds nothing.
class VELTO_EXPORT ParaModelXDEG_PartSaver : public ParaModelXDEG_PartSaverHelper
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    using ParaModelXDEG_PartSaverHelper::ParaModelXDEG_PartSaverHelper;

    TargetHandle Map (const ASSEMBLY&) { return TargetHandle(); }
    TargetHandle Map (const INSTANCE&) { return TargetHandle(); }

    //! Saves the body once, at its first visit.
    TargetHandle Map (const BODY& theBody);

    void VisitEnter (const ASSEMBLY&, const TargetHandle&, bool) {}
    void VisitEnter (const INSTANCE&, const TargetHandle&, bool) {}
    void VisitEnter (const BODY&, const TargetHandle&, bool) {}
    void VisitLeave (const ASSEMBLY&, const TargetHandle&) {}
    void VisitLeave (const INSTANCE&, const TargetHandle&) {}
    void VisitLeave (const BODY&, const TargetHandle&) {}
};

} // namespace internal
} // namespace velto

#endif
