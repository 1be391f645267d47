#ifndef _ModelData_PMIDatumTargetAttribute_HeaderFile
#define _ModelData_PMIDatumTargetAttribute_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

#include <cstdint>

namespace velto {

namespace internal {
class ModelData_PMIDatumTargetAttributeImpl;
}

//! A datum target: its index (1 by default) and description.
class VELTO_EXPORT ModelData_PMIDatumTargetAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIDatumTargetAttribute();

    ModelData_PMIDatumTargetAttribute (uint64_t theIndex, const Base_UTF16String& theDescription);

    explicit ModelData_PMIDatumTargetAttribute (internal::ModelData_PMIDatumTargetAttributeImpl* theImpl);

    uint64_t Index() const;
    void SetIndex (uint64_t theIndex);

    const Base_UTF16String& Description() const;
    void SetDescription (const Base_UTF16String& theDescription);

    static int GetTypeId();
};

} // namespace velto

#endif
