/*
 * Projects two points onto a curve and turns the two parameters into an increasing range. The
 * overload on an adaptor does the work; the others wrap their curve in an adaptor, or add
 * distances, and pass on its answer. Periodic and closed curves are adjusted across the seam,
 * while open ones are clamped to their bounds.
 */
#include <AlgoProject_PointOnCurve.hxx>

#include <Algo_CurveOnSurfaceAdaptor.hxx>

#include <ElCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <ShapeAnalysis_Curve.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {
namespace internal {

bool AlgoProject_PointOnCurve::Perform (const Adaptor3d_Curve& theCurve, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                        double thePrecision, double& theT1, double& theT2)
{
    ShapeAnalysis_Curve aProjector;
    gp_Pnt aProj;
    // The last argument turns off snapping to the curve's ends. The returned distances serve only
    // the order test below, and aProj is not used further.
    const double aD1 = aProjector.Project (theCurve, theP1, thePrecision, aProj, theT1, false);
    const double aD2 = aProjector.Project (theCurve, theP2, thePrecision, aProj, theT2, false);
    // Two far points whose projections come out barely reversed are taken
    // in their given order.
    if (std::min (aD1, aD2) > 0.001 && theT1 > theT2 && std::abs (theT1 - theT2) < 0.001) {
        // For example, 2.0005 and 2.0 become 2.0 and 2.0005 when both points lie 0.01 off the
        // curve. If either point is within 0.001, the order stays as projected.
        std::swap (theT1, theT2);
    }
    const double aFirst = theCurve.FirstParameter();
    const double aLast  = theCurve.LastParameter();
    if (theCurve.IsPeriodic() || theCurve.IsClosed()) {
        // The second parameter is raised past the first when the range crosses the seam: on 0 to
        // 10, the parameters 8 and 1 become 8 and 11. The end may thus lie beyond aLast. Equal
        // parameters become a full turn.
        ElCLib::AdjustPeriodic (aFirst, aLast, 1e-9, theT1, theT2);
        if (theT1 >= theT2) {
            return false;
        }
        theT2 = std::min (theT2, theT1 + theCurve.Period());
        return true;
    }
    // On a range of 0 to 5, the parameters -1 and 3 give 0 and 3. Two points past the same end
    // both give 5, which is no range, and points in reverse order are refused, not swapped.
    theT1 = std::max (aFirst, std::min (theT1, aLast));
    theT2 = std::max (aFirst, std::min (theT2, aLast));
    return theT1 < theT2;
}

bool AlgoProject_PointOnCurve::Perform (const opencascade::handle<Geom_Curve>& theCurve, const gp_Pnt& theP1,
                                        const gp_Pnt& theP2, double thePrecision, double& theT1, double& theT2)
{
    // Returns before any projection, so the parameters keep the caller's values.
    if (theCurve.IsNull()) {
        return false;
    }
    const GeomAdaptor_Curve anAdaptor (theCurve, theCurve->FirstParameter(), theCurve->LastParameter());
    return Perform (anAdaptor, theP1, theP2, thePrecision, theT1, theT2);
}

bool AlgoProject_PointOnCurve::Perform (const Adaptor3d_Curve& theCurve, const gp_Pnt (&thePoints)[2],
                                        double thePrecision, double (&theParams)[2], double (&theSquaredDistances)[2])
{
    if (!Perform (theCurve, thePoints[0], thePoints[1], thePrecision, theParams[0], theParams[1])) {
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        // Measured at the final parameters, after any swap or clamping, so the value can exceed
        // the squared distance of the projection itself. When no range is found, the distances are
        // left unwritten although the parameters may have changed.
        theSquaredDistances[i] = theCurve.Value (theParams[i]).SquareDistance (thePoints[i]);
    }
    return true;
}

bool AlgoProject_PointOnCurve::Perform (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                        const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt& theP1,
                                        const gp_Pnt& theP2, double thePrecision, double& theT1, double& theT2)
{
    if (thePCurve.IsNull() || theSurface.IsNull()) {
        return false;
    }
    const Algo_CurveOnSurfaceAdaptor anAdaptor (thePCurve, theSurface);
    return Perform (anAdaptor, theP1, theP2, thePrecision, theT1, theT2);
}

} // namespace internal
} // namespace velto
