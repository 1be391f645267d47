/*
 * Stores the unit behind the length-unit handles and identifies its kind to generic code through
 * the overrides.
 */
#ifndef _ModelData_PMILengthUnitAttributeImpl_HeaderFile
#define _ModelData_PMILengthUnitAttributeImpl_HeaderFile

#include <Base_LengthUnit.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMILengthUnitAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    ModelData_PMILengthUnitAttributeImpl() : myUnit (Base_LU_Millimeter) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    // Public because the handle class reads and writes it directly; it stays at millimetre until a
    // handle sets another unit.
    Base_LengthUnit myUnit;
};

} // namespace internal
} // namespace velto

#endif
