/*
 * Holds the state behind 3D curve outline handles, namely the curve list in order of addition, and
 * the visitor entry point.
 */
#ifndef _ModelData_PMICurveOutlineImpl_HeaderFile
#define _ModelData_PMICurveOutlineImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_PMIOutlineImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMICurveOutlineImpl : public ModelData_PMIOutlineImpl
{
public:
    typedef std::vector<ModelData_Curve, Base_Allocator<ModelData_Curve> > CurveVector;

    ModelData_PMICurveOutlineImpl() {}

    void Accept (ModelData_PMIOutlineVisitor& theVisitor) override;

public:
    // Public because the handle class works on it directly; it keeps duplicates, since Append
    // checks for null alone.
    CurveVector myCurves;
};

} // namespace internal
} // namespace velto

#endif
