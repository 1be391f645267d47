#ifndef _ModelData_PMIModifierAttribute_HeaderFile
#define _ModelData_PMIModifierAttribute_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIModifierAttributeImpl;
}

//! A modifier of a dimension or tolerance (a text such as a material condition symbol).
class VELTO_EXPORT ModelData_PMIModifierAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIModifierAttribute();

    explicit ModelData_PMIModifierAttribute (const Base_UTF16String& theModifier);

    explicit ModelData_PMIModifierAttribute (internal::ModelData_PMIModifierAttributeImpl* theImpl);

    const Base_UTF16String& Modifier() const;
    void SetModifier (const Base_UTF16String& theModifier);

    static int GetTypeId();
};

} // namespace velto

#endif
