#ifndef _ModelData_PMIQualifierAttribute_HeaderFile
#define _ModelData_PMIQualifierAttribute_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIQualifierAttributeImpl;
}

//! A qualifier text of a dimension or tolerance.
class VELTO_EXPORT ModelData_PMIQualifierAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIQualifierAttribute();

    explicit ModelData_PMIQualifierAttribute (const Base_UTF16String& theQualifier);

    explicit ModelData_PMIQualifierAttribute (internal::ModelData_PMIQualifierAttributeImpl* theImpl);

    const Base_UTF16String& Qualifier() const;
    void SetQualifier (const Base_UTF16String& theQualifier);

    static int GetTypeId();
};

} // namespace velto

#endif
