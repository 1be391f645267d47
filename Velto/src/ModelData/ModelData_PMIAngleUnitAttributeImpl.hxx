#ifndef _ModelData_PMIAngleUnitAttributeImpl_HeaderFile
#define _ModelData_PMIAngleUnitAttributeImpl_HeaderFile

#include <Base_AngleUnit.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIAngleUnitAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    ModelData_PMIAngleUnitAttributeImpl() : myUnit (Base_AU_Degree) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    Base_AngleUnit myUnit;
};

} // namespace internal
} // namespace velto

#endif
