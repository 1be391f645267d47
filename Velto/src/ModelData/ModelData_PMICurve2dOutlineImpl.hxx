/*
 * Holds the state behind 2D curve outline handles: the curve list that the handle's methods read
 * and extend directly, and the visitor entry point.
 */
#ifndef _ModelData_PMICurve2dOutlineImpl_HeaderFile
#define _ModelData_PMICurve2dOutlineImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_PMIOutlineImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMICurve2dOutlineImpl : public ModelData_PMIOutlineImpl
{
public:
    typedef std::vector<ModelData_Curve2d, Base_Allocator<ModelData_Curve2d> > CurveVector;

    ModelData_PMICurve2dOutlineImpl() {}

    void Accept (ModelData_PMIOutlineVisitor& theVisitor) override;

public:
    // Append filters out null curves before they reach this list; code that writes here directly
    // must do the same.
    CurveVector myCurves;
};

} // namespace internal
} // namespace velto

#endif
