#ifndef _STEPModelG_PartSaverWithModelBuilder_HeaderFile
#define _STEPModelG_PartSaverWithModelBuilder_HeaderFile

#include <STEPModelG_PartSaverHelper.hxx>

#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

class ModelG_ModelBuilder;
class STEPSchema_NextAssemblyUsageOccurrence;

//! The product-structure mapper that writes every part as a STEP file of its
//! own and builds the product structure alone (no placements, no geometry),
//! each part naming its file.
class VELTO_EXPORT STEPModelG_PartSaverWithModelBuilder
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;

    STEPModelG_PartSaverWithModelBuilder (ModelG_ModelBuilder& theBuilder, const Base_UTF16String& theDirectory);

    TargetHandle Map (const STEPSchema_ProductDefinition& theProduct);
    TargetHandle Map (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence);

    void VisitEnter (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const STEPSchema_ProductDefinition& theProduct, const TargetHandle& theTarget);
    void VisitEnter (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence, const TargetHandle& theTarget);

public:
    std::shared_ptr<STEPModelG_StructuredModel> myModel;

private:
    ModelG_ModelBuilder&       myBuilder;
    STEPModelG_PartSaverHelper myHelper;
};

} // namespace internal
} // namespace velto

#endif
