#ifndef _STEPModelG_PartSaver_HeaderFile
#define _STEPModelG_PartSaver_HeaderFile

#include <STEPModelG_PartSaverHelper.hxx>

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

class STEPSchema_NextAssemblyUsageOccurrence;

//! The product-structure mapper that only writes every part of the walked
//! files as a STEP file of its own into one folder.
class VELTO_EXPORT STEPModelG_PartSaver
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    explicit STEPModelG_PartSaver (const Base_UTF16String& theDirectory);

    TargetHandle Map (const STEPSchema_ProductDefinition& theProduct);
    TargetHandle Map (const STEPSchema_NextAssemblyUsageOccurrence&) { return TargetHandle(); }

    void VisitEnter (const STEPSchema_ProductDefinition&, const TargetHandle&, bool) {}
    void VisitLeave (const STEPSchema_ProductDefinition&, const TargetHandle&) {}
    void VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle&, bool) {}
    void VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence&, const TargetHandle&) {}

public:
    std::shared_ptr<STEPModelG_StructuredModel> myModel;

private:
    STEPModelG_PartSaverHelper myHelper;
};

} // namespace internal
} // namespace velto

#endif
