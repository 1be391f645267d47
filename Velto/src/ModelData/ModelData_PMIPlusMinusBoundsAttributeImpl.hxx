/*
 * Holds the two bounds behind the public attribute handle, which accesses the fields directly, and
 * identifies the attribute kind to generic code and visitors.
 */
#ifndef _ModelData_PMIPlusMinusBoundsAttributeImpl_HeaderFile
#define _ModelData_PMIPlusMinusBoundsAttributeImpl_HeaderFile

#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIPlusMinusBoundsAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Both bounds start at 0.0, so a default attribute has defined values.
    ModelData_PMIPlusMinusBoundsAttributeImpl() : myUpperBound (0.0), myLowerBound (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    double myUpperBound;
    double myLowerBound;
};

} // namespace internal
} // namespace velto

#endif
