/*
 * Stores the 3D polyline set of an outline and lets visitors reach it by its concrete kind.
 */
#ifndef _ModelData_PMIPolyOutlineImpl_HeaderFile
#define _ModelData_PMIPolyOutlineImpl_HeaderFile

#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PMIOutlineImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIPolyOutlineImpl : public ModelData_PMIOutlineImpl
{
public:
    ModelData_PMIPolyOutlineImpl() {}

    void Accept (ModelData_PMIOutlineVisitor& theVisitor) override;

public:
    // SetLineSet() on the handle replaces this set but cannot reset it to null.
    ModelData_PolyLineSet myLineSet;
};

} // namespace internal
} // namespace velto

#endif
