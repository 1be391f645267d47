/*
 * Holds the two limits behind the public attribute handle, which accesses the fields directly, and
 * identifies the attribute kind to generic code and visitors.
 */
#ifndef _ModelData_PMIRangeAttributeImpl_HeaderFile
#define _ModelData_PMIRangeAttributeImpl_HeaderFile

#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIRangeAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Both limits start at 0.0, which is what a default attribute reports.
    ModelData_PMIRangeAttributeImpl() : myUpperLimit (0.0), myLowerLimit (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    double myUpperLimit;
    double myLowerLimit;
};

} // namespace internal
} // namespace velto

#endif
