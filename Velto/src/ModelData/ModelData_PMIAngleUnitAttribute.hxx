#ifndef _ModelData_PMIAngleUnitAttribute_HeaderFile
#define _ModelData_PMIAngleUnitAttribute_HeaderFile

#include <Base_AngleUnit.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

namespace velto {

namespace internal {
class ModelData_PMIAngleUnitAttributeImpl;
}

//! The angle unit the values are given in (degree by default).
class VELTO_EXPORT ModelData_PMIAngleUnitAttribute : public ModelData_PMISemanticAttribute
{
public:
    //! A new attribute with the default values (never a null handle).
    ModelData_PMIAngleUnitAttribute();

    explicit ModelData_PMIAngleUnitAttribute (Base_AngleUnit theUnit);

    explicit ModelData_PMIAngleUnitAttribute (internal::ModelData_PMIAngleUnitAttributeImpl* theImpl);

    Base_AngleUnit Unit() const;
    void SetUnit (Base_AngleUnit theUnit);

    static int GetTypeId();
};

} // namespace velto

#endif
