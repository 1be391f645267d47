/*
 * Stores the 2D polyline set of an outline and lets visitors reach it by its concrete kind.
 */
#ifndef _ModelData_PMIPoly2dOutlineImpl_HeaderFile
#define _ModelData_PMIPoly2dOutlineImpl_HeaderFile

#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PMIOutlineImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIPoly2dOutlineImpl : public ModelData_PMIOutlineImpl
{
public:
    ModelData_PMIPoly2dOutlineImpl() {}

    void Accept (ModelData_PMIOutlineVisitor& theVisitor) override;

public:
    // Written by the handle's SetLineSet(), which never stores a null set.
    ModelData_PolyLine2dSet myLineSet;
};

} // namespace internal
} // namespace velto

#endif
