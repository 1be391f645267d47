#include <AlgoGeom_CurveVisitorApplier.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveVisitor.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

namespace {

// Enter, descend to the basis (held during the visit) and leave.
template <typename Wrapper, typename Basis>
void AlgoGeom_CurveVisitorApplier_Wrapped (const Wrapper& theWrapper, const Basis& theBasis, AlgoGeom_CurveVisitor& theVisitor)
{
    if (theVisitor.VisitEnter (theWrapper)) {
        const Basis aHeld = theBasis;
        AlgoGeom_CurveVisitorApplier::Apply (*aHeld, theVisitor);
    }
    theVisitor.VisitLeave (theWrapper);
}

} // namespace

void AlgoGeom_CurveVisitorApplier::Apply (const Geom_Curve& theCurve, AlgoGeom_CurveVisitor& theVisitor)
{
    if (theCurve.IsKind (STANDARD_TYPE (Geom_BSplineCurve))) {
        theVisitor (static_cast<const Geom_BSplineCurve&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Line))) {
        theVisitor (static_cast<const Geom_Line&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Circle))) {
        theVisitor (static_cast<const Geom_Circle&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Ellipse))) {
        theVisitor (static_cast<const Geom_Ellipse&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Parabola))) {
        theVisitor (static_cast<const Geom_Parabola&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_Hyperbola))) {
        theVisitor (static_cast<const Geom_Hyperbola&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_BezierCurve))) {
        theVisitor (static_cast<const Geom_BezierCurve&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
        const Geom_TrimmedCurve& aTrimmed = static_cast<const Geom_TrimmedCurve&> (theCurve);
        AlgoGeom_CurveVisitorApplier_Wrapped (aTrimmed, aTrimmed.BasisCurve(), theVisitor);
    } else if (theCurve.IsKind (STANDARD_TYPE (Geom_OffsetCurve))) {
        const Geom_OffsetCurve& anOffset = static_cast<const Geom_OffsetCurve&> (theCurve);
        AlgoGeom_CurveVisitorApplier_Wrapped (anOffset, anOffset.BasisCurve(), theVisitor);
    } else if (theCurve.IsKind (STANDARD_TYPE (AlgoGeom_IntersectionCurve))) {
        theVisitor (static_cast<const AlgoGeom_IntersectionCurve&> (theCurve));
    } else if (theCurve.IsKind (STANDARD_TYPE (AlgoGeom_ExtendedCurve))) {
        const AlgoGeom_ExtendedCurve& anExtended = static_cast<const AlgoGeom_ExtendedCurve&> (theCurve);
        AlgoGeom_CurveVisitorApplier_Wrapped (anExtended, anExtended.BasisCurve(), theVisitor);
    } else if (theCurve.IsKind (STANDARD_TYPE (AlgoGeom_CurveOnSurface))) {
        theVisitor (static_cast<const AlgoGeom_CurveOnSurface&> (theCurve));
    }
}

} // namespace internal
} // namespace velto
