/*
 * Carries the magnitude of a geometric tolerance along with the overrides that let it be
 * identified, wrapped and visited.
 */
#ifndef _ModelData_PMIGeometricToleranceComponentImpl_HeaderFile
#define _ModelData_PMIGeometricToleranceComponentImpl_HeaderFile

#include <ModelData_PMISemanticElementComponentImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIGeometricToleranceComponentImpl : public ModelData_PMISemanticElementComponentImpl
{
public:
    ModelData_PMIGeometricToleranceComponentImpl() : myMagnitude (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    using ModelData_PMISemanticElementComponentImpl::Accept;
    // Overrides the component-visitor overload; the using-declaration keeps the base's Accept
    // overloads callable on this class.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) override;

public:
    double myMagnitude;
};

} // namespace internal
} // namespace velto

#endif
