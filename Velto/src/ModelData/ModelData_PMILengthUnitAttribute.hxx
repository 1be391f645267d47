#ifndef _ModelData_PMILengthUnitAttribute_HeaderFile
#define _ModelData_PMILengthUnitAttribute_HeaderFile

#include <Base_LengthUnit.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMILengthUnitAttributeImpl;
}

//! The length unit the values are given in (millimetre by default).
class VELTO_EXPORT ModelData_PMILengthUnitAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMILengthUnitAttribute();

    explicit ModelData_PMILengthUnitAttribute (Base_LengthUnit theUnit);

    explicit ModelData_PMILengthUnitAttribute (internal::ModelData_PMILengthUnitAttributeImpl* theImpl);

    Base_LengthUnit Unit() const;
    void SetUnit (Base_LengthUnit theUnit);

    static int GetTypeId();
};

} // namespace velto

#endif
