/*
 * Stores the displacement value and declares the overrides that identify, wrap and visit it.
 */
#ifndef _ModelData_PMIDisplacementAttributeImpl_HeaderFile
#define _ModelData_PMIDisplacementAttributeImpl_HeaderFile

#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDisplacementAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Without this initializer the double would be indeterminate, and Displacement() on a
    // default-built attribute would read it.
    ModelData_PMIDisplacementAttributeImpl() : myDisplacement (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    double myDisplacement;
};

} // namespace internal
} // namespace velto

#endif
