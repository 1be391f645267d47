#ifndef _ModelData_PMIDatumRefAttribute_HeaderFile
#define _ModelData_PMIDatumRefAttribute_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

#include <cstdint>

namespace velto {

namespace internal {
class ModelData_PMIDatumRefAttributeImpl;
}

//! A datum reference: its precedence (1 by default) and the label of the datum it names.
class VELTO_EXPORT ModelData_PMIDatumRefAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIDatumRefAttribute();

    ModelData_PMIDatumRefAttribute (uint64_t thePrecedence, const Base_UTF16String& theTargetLabel);

    explicit ModelData_PMIDatumRefAttribute (internal::ModelData_PMIDatumRefAttributeImpl* theImpl);

    uint64_t Precedence() const;
    void SetPrecedence (uint64_t thePrecedence);

    const Base_UTF16String& TargetLabel() const;
    void SetTargetLabel (const Base_UTF16String& theTargetLabel);

    static int GetTypeId();
};

} // namespace velto

#endif
