#ifndef _ModelData_PMIMaximumValueAttribute_HeaderFile
#define _ModelData_PMIMaximumValueAttribute_HeaderFile

#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIMaximumValueAttributeImpl;
}

//! A maximum value.
class VELTO_EXPORT ModelData_PMIMaximumValueAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIMaximumValueAttribute();

    explicit ModelData_PMIMaximumValueAttribute (double theMaxValue);

    explicit ModelData_PMIMaximumValueAttribute (internal::ModelData_PMIMaximumValueAttributeImpl* theImpl);

    double MaxValue() const;
    void SetMaxValue (double theMaxValue);

    static int GetTypeId();
};

} // namespace velto

#endif
