/*
 * Replaces p-curves that stray from their edge's 3D curve with new projections of that curve,
 * provided the projection lies much closer and ends where the old one did. One function picks the
 * faces on closed surfaces that lack a p-curve, and must run while the p-curves are still missing.
 * Refinement then follows given faces through the reshape history and works on each resulting face
 * edge by edge. The same sampled deviation finds a bad p-curve and judges its replacement. Edges
 * are changed in place, so other shapes sharing them see the change.
 */
#include <Algo_PCurveRefiner.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomProjLib.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! How far theCurve on theSurface (placed by theTrsf) lies from the edge's
//! 3D curve at the same parameters, over [theFirst, theLast]: four samples
//! between each two of the points healing interpolates its p-curves through
//! and measures them at (23 over the range). With theToNearest each sample
//! is measured to the curve's nearest point about its own parameter: a
//! p-curve that runs along its edge with parameters a little ahead or
//! behind lies on it, and bounds the face as the edge does.
double Algo_PCurveDeviation (const opencascade::handle<Geom2d_Curve>& theCurve,
                             const opencascade::handle<Geom_Surface>& theSurface,
                             const gp_Trsf&                           theTrsf,
                             const opencascade::handle<Geom_Curve>&   theEdgeCurve,
                             const gp_Trsf&                           theEdgeTrsf,
                             double                                   theFirst,
                             double                                   theLast,
                             bool                                     theToNearest = false)
{
    // These 88 steps give 89 samples. On a range of [0, 22] they fall at 0, 0.25, 0.5 and so on:
    // every fourth is one of the 23 points, the others test between them.
    const int         THE_NB_SAMPLES = 4 * 22;
    // The nearest-point search runs on the curve without its placement, so each surface point is
    // taken back into the curve's own frame first.
    const gp_Trsf     aToCurve       = theEdgeTrsf.Inverted();
    GeomAdaptor_Curve anAdaptor;
    if (theToNearest) {
        anAdaptor.Load (theEdgeCurve, theFirst, theLast);
    }
    double aMax = 0.;
    for (int k = 0; k <= THE_NB_SAMPLES; ++k) {
        const double   aT      = theFirst + (theLast - theFirst) * k / THE_NB_SAMPLES;
        const gp_Pnt2d aUV     = theCurve->Value (aT);
        const gp_Pnt   anOn    = theSurface->Value (aUV.X(), aUV.Y()).Transformed (theTrsf);
        double         aLength = anOn.Distance (theEdgeCurve->Value (aT).Transformed (theEdgeTrsf));
        if (theToNearest) {
            // The search is local and starts at the sample's own parameter. If it fails, the
            // distance at equal parameters stands.
            const Extrema_LocateExtPC aNearest (anOn.Transformed (aToCurve), anAdaptor, aT, Precision::PConfusion());
            if (aNearest.IsDone()) {
                aLength = std::min (aLength, std::sqrt (aNearest.SquareDistance()));
            }
        }
        // std::max would drop a NaN and keep the old maximum. Returned as infinite, a broken old
        // p-curve counts as bad and a broken new one is refused.
        if (!std::isfinite (aLength)) {
            return HUGE_VAL;
        }
        aMax = std::max (aMax, aLength);
    }
    return aMax;
}

} // namespace

std::vector<TopoDS_Face> Algo_PCurveRefiner::FacesWithoutPCurves (const TopoDS_Shape& theRead)
{
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer aFaceExp (theRead, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face&                      aFace    = TopoDS::Face (aFaceExp.Current());
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        // Only on a closed surface can one point have several parameter pairs, as u = 0 and u = 2
        // pi on a cylinder.
        if (aSurface.IsNull() || !(aSurface->IsUClosed() || aSurface->IsVClosed())) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            double             aFirst = 0., aLast = 0.;
            if (!BRep_Tool::Degenerated (anEdge) && BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast).IsNull()) {
                aFaces.push_back (aFace);
                break;
            }
        }
    }
    return aFaces;
}

void Algo_PCurveRefiner::Refine (const std::vector<TopoDS_Face>&              theRead,
                                 const opencascade::handle<BRepTools_ReShape>& theHistory,
                                 double                                        thePrecision)
{
    for (const TopoDS_Face& aFace : theRead) {
        // The history may give back the face itself, several faces or nothing; the explorer copes
        // with each, and a null shape yields no face.
        const TopoDS_Shape aNew = theHistory.IsNull() ? TopoDS_Shape (aFace) : theHistory->Apply (aFace);
        for (TopExp_Explorer anExp (aNew, TopAbs_FACE); anExp.More(); anExp.Next()) {
            // Caught per face, so a failure leaves the remaining faces to be refined; edges
            // already changed on the failing face stay changed.
            try {
                OCC_CATCH_SIGNALS
                Refine (TopoDS::Face (anExp.Current()), thePrecision);
            } catch (const Standard_Failure&) {
            }
        }
    }
}

// Returns the number of p-curves replaced. An edge that fails one of the tests in the loop is
// skipped and keeps its curve and tolerance.
int Algo_PCurveRefiner::Refine (const TopoDS_Face& theFace, double thePrecision)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull()) {
        return 0;
    }
    const gp_Trsf aTrsf      = aLocation.Transformation();
    // Zero marks a direction without a period; the shift and the end test below rely on it.
    const double  aPeriod[2] = { aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0., aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0. };
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    // The map ignores orientation, so an edge the face uses in both directions is visited once.
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aForward, TopAbs_EDGE, anEdges);
    int aNbRefined = 0;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge anEdge = TopoDS::Edge (anEdges (i).Oriented (TopAbs_FORWARD));
        // A seam has two p-curves on the surface, which an update with a single curve would not
        // keep. The flags matter because both curves are compared at equal parameters.
        if (BRep_Tool::Degenerated (anEdge) || BRep_Tool::IsClosed (anEdge, aForward) || !BRep_Tool::SameParameter (anEdge)
            || !BRep_Tool::SameRange (anEdge)) {
            continue;
        }
        double                                  aFirst = 0., aLast = 0.;
        TopLoc_Location                         anEdgeLocation;
        const opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (anEdge, anEdgeLocation, aFirst, aLast);
        double                                  aPFirst = 0., aPLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aForward, aPFirst, aPLast);
        if (aCurve.IsNull() || aPCurve.IsNull() || !std::isfinite (aFirst) || !std::isfinite (aLast) || !(aLast > aFirst)
            || aPFirst != aFirst || aPLast != aLast) {
            continue;
        }
        const gp_Trsf anEdgeTrsf = anEdgeLocation.Transformation();
        const double  aTolerance = BRep_Tool::Tolerance (anEdge);
        const double  aDeviation = Algo_PCurveDeviation (aPCurve, aSurface, aTrsf, aCurve, anEdgeTrsf, aFirst, aLast);
        // The costlier nearest-point measure runs only when the first exceeds the limit. With
        // tolerance 0.001 and precision 0.0001 the limit is 0.002: a p-curve 0.005 off at equal
        // parameters but 0.0005 off its nearest points is kept.
        if (!(aDeviation > 2. * std::max (aTolerance, thePrecision))
            || !(Algo_PCurveDeviation (aPCurve, aSurface, aTrsf, aCurve, anEdgeTrsf, aFirst, aLast, true)
                 > 2. * std::max (aTolerance, thePrecision))) {
            continue;
        }
        // The kernel's projection, of the curve in the surface's placement,
        // within the healing precision.
        opencascade::handle<Geom2d_Curve> aNew;
        try {
            OCC_CATCH_SIGNALS
            const TopLoc_Location           aRelative = aLocation.Inverted() * anEdgeLocation;
            // The projection uses the surface without its placement, so the curve is moved into
            // the surface's frame, as a copy that leaves the edge's own curve alone.
            opencascade::handle<Geom_Curve> aPlaced   = aCurve;
            if (!aRelative.IsIdentity()) {
                aPlaced = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (aRelative.Transformation()));
            }
            // The projection can overwrite this with the tolerance it reached; the result is
            // measured afresh below instead.
            double aReached = std::max (aTolerance, Precision::Confusion());
            if (!aPlaced.IsNull()) {
                aNew = GeomProjLib::Curve2d (aPlaced, aFirst, aLast, aSurface, aReached);
            }
        } catch (const Standard_Failure&) {
            aNew.Nullify();
        }
        if (aNew.IsNull()) {
            continue;
        }
        // Into the periods of the old p-curve, which its neighbours follow on
        // from: both its ends must then meet the old one's.
        const gp_Pnt2d anOldStart = aPCurve->Value (aFirst), anOldEnd = aPCurve->Value (aLast);
        gp_Pnt2d       aNewStart = aNew->Value (aFirst);
        double         aMove[2]  = { 0., 0. };
        for (int j = 0; j < 2; ++j) {
            if (aPeriod[j] > 0.) {
                // With period 6.2832, an old start at 6.3 and a new one at 0.0168 differ by one
                // period, so the curve moves by 6.2832. Whole periods leave its points in space
                // unchanged.
                aMove[j] = aPeriod[j] * std::round ((anOldStart.Coord (j + 1) - aNewStart.Coord (j + 1)) / aPeriod[j]);
            }
        }
        if (aMove[0] != 0. || aMove[1] != 0.) {
            aNew = opencascade::handle<Geom2d_Curve>::DownCast (aNew->Copy());
            aNew->Translate (gp_Vec2d (aMove[0], aMove[1]));
        }
        aNewStart               = aNew->Value (aFirst);
        const gp_Pnt2d aNewEnd  = aNew->Value (aLast);
        const double   anEndGap = std::max (aNewStart.Distance (anOldStart), aNewEnd.Distance (anOldEnd));
        const double   aNewDeviation = Algo_PCurveDeviation (aNew, aSurface, aTrsf, aCurve, anEdgeTrsf, aFirst, aLast);
        // An old deviation of 0.05 asks for less than 0.005. The shift was chosen from the start
        // alone, so the gap also catches a curve that ends a period away; with one period of
        // 6.2832 it must stay below about 7.3e-6.
        if (!(aNewDeviation < 0.1 * aDeviation) || !(anEndGap < 1e-6 * (1. + std::abs (aPeriod[0]) + std::abs (aPeriod[1])))) {
            continue;
        }
        BRep_Builder aBuilder;
        // Passing the present tolerance leaves it as it is, since this call can only raise it.
        aBuilder.UpdateEdge (anEdge, aNew, aForward, aTolerance);
        aBuilder.Range (anEdge, aForward, aFirst, aLast);
        // The new curve too is measured at samples only: the tolerance
        // covers twice what they found.
        if (2. * aNewDeviation > aTolerance) {
            // With tolerance 0.001 and a new deviation of 0.0008 the edge is raised to 0.0016. The
            // vertices follow, as a vertex tolerance must not be below that of its edge.
            aBuilder.UpdateEdge (anEdge, 2. * aNewDeviation);
            ShapeFix_Edge().FixVertexTolerance (anEdge, aForward);
        }
        ++aNbRefined;
    }
    return aNbRefined;
}

} // namespace internal
} // namespace velto
