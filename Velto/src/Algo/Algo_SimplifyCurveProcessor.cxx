/*
 * Reduces a 3D or 2D curve by peeling its wrappers from the inside out. Each Process first sets
 * the result to the input, then calls itself on the basis of a trim or an offset, and only
 * afterwards tests whether the offset around the reduced basis can go too. It returns true when
 * the result differs from the input, and false with the input as the result. The range arguments
 * are merely handed down the recursion; no step here reads them.
 */
#include <Algo_SimplifyCurveProcessor.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_SimplifyCurveProcessor, velto::internal::Algo_CurveProcessor)

namespace velto {
namespace internal {

bool Algo_SimplifyCurveProcessor::Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                           opencascade::handle<Geom_Curve>& theResult) const
{
    return Process (theCurve, theFirst, theLast, theResult, true);
}

bool Algo_SimplifyCurveProcessor::Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                           opencascade::handle<Geom_Curve>& theResult, bool theUnwrapTrimmed) const
{
    // A handle of its own, because a caller may pass one variable as both theCurve and theResult,
    // as ProcessSwept of the surface processor does; writing the result would then replace the
    // input.
    const opencascade::handle<Geom_Curve> aCurve = theCurve;
    theResult = aCurve;
    const opencascade::handle<Geom_OffsetCurve> anOffset = opencascade::handle<Geom_OffsetCurve>::DownCast (aCurve);
    if (anOffset.IsNull()) {
        const opencascade::handle<Geom_TrimmedCurve> aTrim = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve);
        if (!theUnwrapTrimmed || aTrim.IsNull()) {
            return false;
        }
        opencascade::handle<Geom_Curve> aBasis;
        // The recursion goes through the overload without the flag, which unwraps trims, so a trim
        // within a trim goes as well.
        if (!Process (aTrim->BasisCurve(), theFirst, theLast, aBasis)) {
            aBasis = aTrim->BasisCurve();
        }
        theResult = aBasis;
        return true;
    }
    opencascade::handle<Geom_Curve> aBasis = anOffset->BasisCurve();
    const gp_Dir  aD = anOffset->Direction();
    const double  anO = anOffset->Offset();
    opencascade::handle<Geom_Curve> aProcessed;
    const bool aChanged = Process (aBasis, theFirst, theLast, aProcessed);
    if (aChanged) {
        aBasis = aProcessed;
    }
    // DBL_MIN is the smallest normal double, so in effect only an exact zero counts: an offset of
    // 1e-12 keeps its wrapper here.
    if (std::abs (anO) < DBL_MIN) {
        theResult = aBasis;
        return true;
    }
    if (const opencascade::handle<Geom_OffsetCurve> anInner = opencascade::handle<Geom_OffsetCurve>::DownCast (aBasis)) {
        // Both offsets displace along the tangent crossed with their direction, so they cancel
        // when the directions scaled by the distances sum to zero. An offset of 2 along +Z over
        // one of 2 along -Z gives a sum of 0, and the inner basis remains. Squares are compared to
        // spare the root; the limit is a length of 1e-7.
        const gp_Vec aSum = gp_Vec (aD) * anO + gp_Vec (anInner->Direction()) * anInner->Offset();
        if (aSum.SquareMagnitude() < 1e-7 * 1e-7) {
            theResult = anInner->BasisCurve();
            return true;
        }
    }
    // The offset is rebuilt on the reduced basis now, as the answer if neither the line nor the
    // circle case below applies.
    if (aChanged) {
        theResult = new Geom_OffsetCurve (aBasis, anO, aD, false);
    }
    if (const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (aBasis)) {
        const gp_Dir aL = aLine->Position().Direction();
        const gp_Vec aSide = gp_Vec (aL).Crossed (gp_Vec (aD));
        // An offset direction along the line defines no side (the kernel
        // cannot evaluate such an offset either).
        if (aSide.Magnitude() > gp::Resolution()) {
            // The kernel offsets towards tangent cross direction, normalized. A line along X with
            // direction Z and offset 2 moves by 2 towards -Y. The division is needed because the
            // direction need not be perpendicular to the line.
            theResult = new Geom_Line (aLine->Position().Location().Translated (aSide * (anO / aSide.Magnitude())), aL);
            return true;
        }
        return aChanged;
    }
    if (const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (aBasis)) {
        const double anAngle = aCircle->Axis().Direction().Angle (aD);
        // Only an offset direction along the circle's axis, either way, keeps the offset a circle
        // in the same plane. Along the axis a positive offset grows the radius, against it the
        // radius shrinks.
        if (anAngle <= 1e-12 || M_PI - anAngle <= 1e-12) {
            const double aS = anAngle <= 1e-12 ? anO : -anO;
            const double aR = aCircle->Radius() + aS;
            gp_Circ aNew = aCircle->Circ();
            // Radius 3 with offset -5 gives -2: a circle of radius 2, turned by half a turn, so
            // that parameter 0 lies at -2 on the old X axis, where the offset curve has it.
            aNew.SetRadius (std::abs (aR));
            if (aR < 0.) {
                // The point at each parameter stays on the offset side.
                aNew.Rotate (aNew.Axis(), M_PI);
            }
            theResult = new Geom_Circle (aNew);
            return true;
        }
    }
    return aChanged;
}

// Follows the 3D version step by step, but without a flag: an outer trim is unwrapped here in
// every case.
bool Algo_SimplifyCurveProcessor::Process (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                                           opencascade::handle<Geom2d_Curve>& theResult) const
{
    const opencascade::handle<Geom2d_Curve> aCurve = theCurve;
    theResult = aCurve;
    const opencascade::handle<Geom2d_OffsetCurve> anOffset = opencascade::handle<Geom2d_OffsetCurve>::DownCast (aCurve);
    if (anOffset.IsNull()) {
        const opencascade::handle<Geom2d_TrimmedCurve> aTrim = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve);
        if (aTrim.IsNull()) {
            return false;
        }
        opencascade::handle<Geom2d_Curve> aBasis;
        if (!Process (aTrim->BasisCurve(), theFirst, theLast, aBasis)) {
            aBasis = aTrim->BasisCurve();
        }
        theResult = aBasis;
        return true;
    }
    opencascade::handle<Geom2d_Curve> aBasis = anOffset->BasisCurve();
    const double anO = anOffset->Offset();
    opencascade::handle<Geom2d_Curve> aProcessed;
    const bool aChanged = Process (aBasis, theFirst, theLast, aProcessed);
    if (aChanged) {
        aBasis = aProcessed;
    }
    if (std::abs (anO) < DBL_MIN) {
        theResult = aBasis;
        return true;
    }
    if (const opencascade::handle<Geom2d_OffsetCurve> anInner = opencascade::handle<Geom2d_OffsetCurve>::DownCast (aBasis)) {
        // In the plane both offsets act along the same normal, so the signed distances simply add:
        // 3 over -3 leaves the inner basis.
        if (std::abs (anO + anInner->Offset()) < 1e-7 / 100.) {
            theResult = anInner->BasisCurve();
            return true;
        }
    }
    if (aChanged) {
        theResult = new Geom2d_OffsetCurve (aBasis, anO, false);
    }
    if (const opencascade::handle<Geom2d_Line> aLine = opencascade::handle<Geom2d_Line>::DownCast (aBasis)) {
        const gp_Pnt2d aP = aLine->Location();
        const gp_Dir2d aL = aLine->Direction();
        // The positive side is to the right of the direction: a line along X with offset 2 moves
        // to Y = -2. The direction is kept, so parameters still match.
        theResult = new Geom2d_Line (gp_Pnt2d (aP.X() + anO * aL.Y(), aP.Y() - anO * aL.X()), aL);
        return true;
    }
    if (const opencascade::handle<Geom2d_Circle> aCircle = opencascade::handle<Geom2d_Circle>::DownCast (aBasis)) {
        const gp_Ax22d aPosition = aCircle->Position();
        // The sign of the cross product tells the sense of the circle. Counterclockwise, the
        // right-hand side is outside and a positive offset grows the radius; clockwise, it shrinks
        // it.
        const double   aS = aPosition.XDirection().Crossed (aPosition.YDirection()) <= 0. ? -anO : anO;
        const double   aR = aCircle->Radius() + aS;
        if (aR >= 0.) {
            theResult = new Geom2d_Circle (aPosition, aR);
        } else {
            theResult = new Geom2d_Circle (aPosition.Rotated (aPosition.Location(), M_PI), -aR);
        }
        return true;
    }
    return aChanged;
}

} // namespace internal
} // namespace velto
