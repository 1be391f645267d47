#include <AlgoGeom_IntersectionCurveHelper.hxx>

#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <Algo_IntSSPV2Func.hxx>

#include <Geom_OffsetSurface.hxx>
#include <math_NewtonFunctionSetRoot.hxx>

namespace velto {
namespace internal {

boost::intrusive_ptr<Geom_Surface> AlgoGeom_IntersectionCurveHelper::GetBasisSurface (
    const boost::intrusive_ptr<Geom_Surface>& theSurface,
    double&                                   theOffset)
{
    boost::intrusive_ptr<Geom_Surface> aSurface = theSurface;
    // A loop rather than recursion: a chain read from a file may be long.
    while (aSurface) {
        if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (aSurface.get())) {
            theOffset += anOffset->Offset();
            aSurface = anOffset->BasisSurface().get();
        } else if (const AlgoGeom_ExtendedSurface* anExtended =
                       dynamic_cast<const AlgoGeom_ExtendedSurface*> (aSurface.get())) {
            aSurface = anExtended->BasisSurface();
        } else if (const AlgoGeom_OffsetSurface* anOwn = dynamic_cast<const AlgoGeom_OffsetSurface*> (aSurface.get())) {
            theOffset += anOwn->Offset();
            aSurface = anOwn->BasisSurface();
        } else {
            break;
        }
    }
    return aSurface;
}

boost::intrusive_ptr<Geom_Surface> AlgoGeom_IntersectionCurveHelper::GetBasisSurface (
    const boost::intrusive_ptr<Geom_Surface>& theSurface)
{
    double anOffset = 0.;
    return GetBasisSurface (theSurface, anOffset);
}

bool AlgoGeom_IntersectionCurveHelper::SolveNonlinearSystem (const math_Vector& theStart,
                                                             Algo_IntSSPV2Func& theFunction,
                                                             math_Vector&       theSolution)
{
    math_Vector aTolerance (1, 4, 1e-7);
    math_NewtonFunctionSetRoot aSolver (theFunction, aTolerance, 1e-7, 20);
    math_Vector aStart (1, 4);
    for (int i = 0; i < 4; ++i) {
        aStart (i + 1) = theStart (theStart.Lower() + i);
    }
    aSolver.Perform (theFunction, aStart);
    if (!aSolver.IsDone()) {
        return false;
    }
    const math_Vector& aRoot = aSolver.Root();
    for (int i = 0; i < 4; ++i) {
        theSolution (theSolution.Lower() + i) = aRoot (aRoot.Lower() + i);
    }
    return true;
}

} // namespace internal
} // namespace velto
