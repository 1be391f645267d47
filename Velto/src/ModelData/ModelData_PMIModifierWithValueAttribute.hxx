#ifndef _ModelData_PMIModifierWithValueAttribute_HeaderFile
#define _ModelData_PMIModifierWithValueAttribute_HeaderFile

#include <ModelData_PMIModifierAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIModifierWithValueAttributeImpl;
}

//! A modifier that carries a value.
class VELTO_EXPORT ModelData_PMIModifierWithValueAttribute : public ModelData_PMIModifierAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIModifierWithValueAttribute();

    ModelData_PMIModifierWithValueAttribute (const Base_UTF16String& theModifier, double theValue);

    explicit ModelData_PMIModifierWithValueAttribute (internal::ModelData_PMIModifierWithValueAttributeImpl* theImpl);

    double Value() const;
    void SetValue (double theValue);

    static int GetTypeId();
};

} // namespace velto

#endif
