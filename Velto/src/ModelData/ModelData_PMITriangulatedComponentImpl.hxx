#ifndef _ModelData_PMITriangulatedComponentImpl_HeaderFile
#define _ModelData_PMITriangulatedComponentImpl_HeaderFile

#include <ModelData_PMIGraphicalElementComponentImpl.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMITriangulatedComponentImpl : public ModelData_PMIGraphicalElementComponentImpl
{
public:
    ModelData_PMITriangulatedComponentImpl() {}

    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) override;

public:
    ModelData_IndexedTriangleSet myTriangleSet;
};

} // namespace internal
} // namespace velto

#endif
