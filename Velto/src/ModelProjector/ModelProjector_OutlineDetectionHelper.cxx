/*
 * Answers, for a surface and a view direction, on which side of the silhouette a parameter point
 * lies, and turns traced parameter points into curves. The normal feeds the marker value, whose
 * sign changes across the silhouette; box and face tests then decide whether a point may be used,
 * and the pruning functions drop candidates that a trace has already covered. A finished trace
 * passes from a point list to a 2D curve, which can be lifted to 3D or cut at the face's edges.
 * The functions share no state: results travel through return values and reference arguments, and
 * several of them modify the lists they are given.
 */
#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <Base_Logger.hxx>
#include <ModelProjector_CurveIntersector.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepClass_FClassifier.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepClass_FaceExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeAnalysis.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

// The length of the normal depends on the parametrisation, so it is not a unit vector. When just
// one derivative vanishes, as at the pole of a sphere, the first test passes, the cross product is
// zero and the last test rejects it; by then theNormal has been overwritten. DBL_MIN lets only a
// practically exact zero count as vanishing, so a very short normal is still accepted.
bool ModelProjector_OutlineDetectionHelper::ComputeNormal (const opencascade::handle<Geom_Surface>& theSurface,
                                                           const gp_Pnt2d& theUV, gp_Vec& theNormal)
{
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    theSurface->D1 (theUV.X(), theUV.Y(), aP, aDU, aDV);
    if (aDU.Magnitude() < DBL_MIN && aDV.Magnitude() < DBL_MIN) {
        return false;
    }
    theNormal = aDU.Crossed (aDV);
    return theNormal.Magnitude() >= DBL_MIN;
}

// The marker scales with the lengths of both the normal and the view vector; its zero is what
// matters. For a cylinder of radius 2 about Z, the normal is (2 cos u, 2 sin u, 0); seen along (1,
// 0, 0) the marker is 2 cos u, which vanishes at u = π/2 and 3π/2, the two silhouette lines.
// theMarker is left untouched on false.
bool ModelProjector_OutlineDetectionHelper::ComputeMarker (const opencascade::handle<Geom_Surface>& theSurface,
                                                           const gp_Vec& theView, const gp_Pnt2d& theUV, double& theMarker)
{
    gp_Vec aNormal;
    if (!ComputeNormal (theSurface, theUV, aNormal)) {
        return false;
    }
    theMarker = aNormal.Dot (theView);
    return true;
}

// Unlike the overload above, this one also sets its output on failure, to Undefined, so a list of
// types can be filled without checking the return value.
bool ModelProjector_OutlineDetectionHelper::ComputeMarker (const opencascade::handle<Geom_Surface>& theSurface,
                                                           const gp_Vec& theView, const gp_Pnt2d& theUV, double theTolerance,
                                                           ModelProjector_MarkerPoint::MarkerType& theType)
{
    gp_Vec aNormal;
    if (!ComputeNormal (theSurface, theUV, aNormal)) {
        theType = ModelProjector_MarkerPoint::Undefined;
        return false;
    }
    theType = ConvertToMarkerType (aNormal.Dot (theView), theTolerance);
    return true;
}

// The comparison is strict: with a tolerance of 1e-5, a value of 5e-6 is OnBoundary, 1e-5 is
// Positive and -0.2 is Negative. As the marker is not normalised, the width of this band in
// parameter space varies with the surface's parametrisation.
ModelProjector_MarkerPoint::MarkerType ModelProjector_OutlineDetectionHelper::ConvertToMarkerType (double theValue,
                                                                                                   double theTolerance)
{
    if (theTolerance > std::abs (theValue)) {
        return ModelProjector_MarkerPoint::OnBoundary;
    }
    return theValue > 0.0 ? ModelProjector_MarkerPoint::Positive : ModelProjector_MarkerPoint::Negative;
}

// An empty list gives true, so a caller for whom "no samples" means something else must test for
// that first.
bool ModelProjector_OutlineDetectionHelper::AreAllMarkersOnVisibilityBoundary (
  const std::vector<ModelProjector_MarkerPoint::MarkerType>& theTypes)
{
    return std::all_of (theTypes.begin(), theTypes.end(),
                        [] (ModelProjector_MarkerPoint::MarkerType theType) { return theType == ModelProjector_MarkerPoint::OnBoundary; });
}

// The type tested is that of the handle itself: a trimmed surface over a B-spline is not a
// Geom_BSplineSurface and gets 1e-5.
double ModelProjector_OutlineDetectionHelper::GetOutlineTolerance (const opencascade::handle<Geom_Surface>& theSurface)
{
    return theSurface->IsKind (STANDARD_TYPE (Geom_BSplineSurface)) ? 0.01 : 1e-5;
}

// The box is widened by 1e-6 so that points a rounding error outside still count as inside. The
// box must not be void, since Get raises an exception on a void one; this holds for the other box
// functions here too.
bool ModelProjector_OutlineDetectionHelper::PointIsInFaceBounds (const gp_Pnt2d& thePoint, const Bnd_Box2d& theBox)
{
    double aUMin, aVMin, aUMax, aVMax;
    theBox.Get (aUMin, aVMin, aUMax, aVMax);
    return aUMin - 1e-6 < thePoint.X() && thePoint.X() < aUMax + 1e-6
        && aVMin - 1e-6 < thePoint.Y() && thePoint.Y() < aVMax + 1e-6;
}

// A point must be near one side and also within the extent of that side, widened by the tolerance,
// so a point on the extension of a side is refused. For the box [0, 1] × [0, 2] and a tolerance of
// 0.01, (0.995, 1) and the corner point (1.005, 2.005) are on the bounds, while (0.5, 1) and (1,
// 2.5) are not.
bool ModelProjector_OutlineDetectionHelper::PointIsOnFaceBounds (const gp_Pnt2d& thePoint, const Bnd_Box2d& theBox,
                                                                 double theTolerance)
{
    double aUMin, aVMin, aUMax, aVMax;
    theBox.Get (aUMin, aVMin, aUMax, aVMax);
    const double aU = thePoint.X(), aV = thePoint.Y(), aT = theTolerance;
    if (aVMin - aT <= aV && aV <= aVMax + aT && (std::abs (aU - aUMin) < aT || std::abs (aU - aUMax) < aT)) {
        return true;
    }
    if (aUMin - aT <= aU && aU <= aUMax + aT) {
        return std::abs (aV - aVMin) < aT || std::abs (aV - aVMax) < aT;
    }
    return false;
}

// At most one coordinate is changed, and it is set exactly to a bound; on false the point keeps
// its value. The sides are tried in a fixed order, lower U, lower V, upper U, upper V, and the
// first that accepts the point wins.
bool ModelProjector_OutlineDetectionHelper::TryShiftPointOntoFaceBound (const Bnd_Box2d& theBox, double theTolerance,
                                                                        gp_Pnt2d& thePoint)
{
    double aUMin, aVMin, aUMax, aVMax;
    theBox.Get (aUMin, aVMin, aUMax, aVMax);
    const double aU = thePoint.X(), aV = thePoint.Y(), aT = theTolerance;
    if (aUMin - aT < aU && aU < aUMax && aVMin < aV && aV < aVMax) {
        thePoint.SetX (aUMin);
        return true;
    }
    if (aU <= aUMin) {
        return false;
    }
    if (aVMin - aT < aV && aV < aVMax && aU < aUMax) {
        thePoint.SetY (aVMin);
        return true;
    }
    if (aV <= aVMin) {
        return false;
    }
    if (aU < aUMax + aT && aV < aVMax) {
        thePoint.SetX (aUMax);
        return true;
    }
    if (aU >= aUMax) {
        return false;
    }
    if (aV < aVMax + aT) {
        thePoint.SetY (aVMax);
        return true;
    }
    return false;
}

bool ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace)
{
    return PointIsInSurfaceBounds (thePoint, BRep_Tool::Surface (theFace));
}

// Only bounded surface kinds (B-spline, Bezier, trimmed) limit the point. A null surface, a plane
// or a full cylinder accepts any point, as evaluation there is not confined to a parameter
// rectangle.
bool ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (const gp_Pnt2d&                         thePoint,
                                                                    const opencascade::handle<Geom_Surface>& theSurface)
{
    const opencascade::handle<Geom_Surface>& aSurface = theSurface;
    if (aSurface.IsNull() || !aSurface->IsKind (STANDARD_TYPE (Geom_BoundedSurface))) {
        return true;
    }
    double aU1, aU2, aV1, aV2;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    return aU1 - 1e-7 < thePoint.X() && thePoint.X() < aU2 + 1e-7 && aV1 - 1e-7 < thePoint.Y() && thePoint.Y() < aV2 + 1e-7;
}

// The explorer meets a seam edge once per orientation, so its tolerance weighs twice in the mean.
// Two edges of 1e-7 and 3e-7 give 2e-7; a mean of 1e-3 is cut to 1e-5.
double ModelProjector_OutlineDetectionHelper::ClassificationTolerance (const TopoDS_Face& theFace)
{
    double aSum   = 0.0;
    int    aCount = 0;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aSum += BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current()));
        ++aCount;
    }
    // A face without edges has no mean; the cap serves as its tolerance.
    return aCount > 0 ? std::min (aSum / aCount, 1e-5) : 1e-5;
}

// Points on the boundary count as lying in the face, because only the state OUT is refused. This
// form walks the edges for the tolerance and sets up a new classifier on each call, which is
// costly in a loop over many points.
bool ModelProjector_OutlineDetectionHelper::PointIsLyingInFace (const gp_Pnt2d& thePoint, const TopoDS_Face& theFace)
{
    BRepClass_FaceClassifier aClassifier (theFace, thePoint, ClassificationTolerance (theFace));
    return aClassifier.State() != TopAbs_OUT;
}

bool ModelProjector_OutlineDetectionHelper::PointIsLyingInFace (const gp_Pnt2d& thePoint, BRepClass_FaceExplorer& theExplorer,
                                                                double theTolerance)
{
    BRepClass_FClassifier aClassifier;
    aClassifier.Perform (theExplorer, thePoint, theTolerance);
    return aClassifier.State() != TopAbs_OUT;
}

// The point at the middle parameter answers for the whole curve. That is sound only for a piece
// that does not cross the face's boundary, so the outline has to be cut at the edges first.
bool ModelProjector_OutlineDetectionHelper::CurveIsLyingInFace (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                                const TopoDS_Face&                       theFace)
{
    const double aMid = (theCurve->FirstParameter() + theCurve->LastParameter()) / 2.0;
    return PointIsLyingInFace (theCurve->Value (aMid), theFace);
}

// The comparison is exact on purpose of the definition: a direction is iso only if one coordinate
// is identical in both points. Two equal points are neither a U nor a V direction.
bool ModelProjector_OutlineDetectionHelper::IsUIsoDir (const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
    return theA.X() != theB.X() && theA.Y() == theB.Y();
}

bool ModelProjector_OutlineDetectionHelper::IsVIsoDir (const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
    return theA.Y() != theB.Y() && theA.X() == theB.X();
}

// At a pole one derivative vanishes and ComputeNormal fails, so sampling must not start exactly on
// it. The middle of the degenerated edge's parameter curve tells which side it occupies: on a full
// sphere the upper pole's edge runs along v = π/2 with its middle at u = π, which matches only
// theVMax, and that becomes π/2 - 1e-7. The middle is used since the ends of the edge lie at
// corners of the box and would match a U side as well.
void ModelProjector_OutlineDetectionHelper::ShiftBoundFromDegenerated (const TopoDS_Face& theFace, double& theUMin,
                                                                       double& theUMax, double& theVMin, double& theVMax)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double                            aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        const gp_Pnt2d aP = aPCurve->Value ((aFirst + aLast) / 2.0);
        if (theVMin - 1e-5 <= aP.Y() && aP.Y() <= theVMax + 1e-5 && std::abs (aP.X() - theUMin) < 1e-5) {
            theUMin += 1e-7;
        }
        if (theVMin - 1e-5 <= aP.Y() && aP.Y() <= theVMax + 1e-5 && std::abs (aP.X() - theUMax) < 1e-5) {
            theUMax -= 1e-7;
        }
        if (theUMin - 1e-5 <= aP.X() && aP.X() <= theUMax + 1e-5 && std::abs (aP.Y() - theVMin) < 1e-5) {
            theVMin += 1e-7;
        }
        if (theUMin - 1e-5 <= aP.X() && aP.X() <= theUMax + 1e-5 && std::abs (aP.Y() - theVMax) < 1e-5) {
            theVMax -= 1e-7;
        }
    }
}

// A shift of ten tolerances is given in a direction where the box goes once around the period, and
// zero otherwise. On a cylinder with u in [0, 2π] and a tolerance of 1e-5, the box [0, 2π] matches
// both surface bounds and gives 1e-4. The box [π, 3π] is wrapped to π and π, so its ends coincide
// and it gives 1e-4 too. The box [0.5, 1] gives 0.
void ModelProjector_OutlineDetectionHelper::ComputeShiftTolForPeriodic (const opencascade::handle<Geom_Surface>& theSurface,
                                                                        const Bnd_Box2d& theBox, double theTolerance,
                                                                        double& theShiftU, double& theShiftV)
{
    theShiftU = 0.0;
    theShiftV = 0.0;
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    double aUMin, aVMin, aUMax, aVMax;
    theBox.Get (aUMin, aVMin, aUMax, aVMax);

    // A surface trimmed in a direction no longer reports itself periodic there, so its basis
    // surface is asked as well.
    opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (theSurface);
    const bool anIsUPeriodic = theSurface->IsUPeriodic() || (!aTrimmed.IsNull() && aTrimmed->BasisSurface()->IsUPeriodic());
    const bool anIsVPeriodic = theSurface->IsVPeriodic() || (!aTrimmed.IsNull() && aTrimmed->BasisSurface()->IsVPeriodic());
    const double aT = theTolerance;
    if (anIsUPeriodic) {
        aUMin += ShapeAnalysis::AdjustToPeriod (aUMin, aU1, aU2);
        aUMax += ShapeAnalysis::AdjustToPeriod (aUMax, aU1, aU2);
        if ((std::abs (aUMin - aU1) < aT && std::abs (aUMax - aU2) < aT) || std::abs (aUMin - aUMax) < aT) {
            theShiftU = 10.0 * aT;
        }
    }
    if (anIsVPeriodic) {
        aVMin += ShapeAnalysis::AdjustToPeriod (aVMin, aV1, aV2);
        aVMax += ShapeAnalysis::AdjustToPeriod (aVMax, aV1, aV2);
        if ((std::abs (aVMin - aV1) < aT && std::abs (aVMax - aV2) < aT) || std::abs (aVMin - aVMax) < aT) {
            theShiftV = 10.0 * aT;
        }
    }
}

// The first segment is removed unconditionally, so theSegments must not be empty. The others go
// when a trace point falls in their box, widened by the tolerance and by the step to the next
// trace point. This assumes that first is not greater than second in either coordinate. With trace
// points (0, 0) and (0.1, 0.2) and no tolerance, the segment (0.05, 0.1)-(0.15, 0.1) is dropped,
// while (0.25, 0.1)-(0.35, 0.1) stays, since 0.25 - 0.1 is still above 0.
void ModelProjector_OutlineDetectionHelper::DeleteDuplicateSegments (const std::vector<gp_Pnt2d>& thePoints,
                                                                     ModelProjector_SegmentVector& theSegments, double theTolerance)
{
    theSegments.erase (theSegments.begin());
    if (thePoints.size() == 1) {
        return;
    }
    const double aT = theTolerance;
    // The step serves as the reach because the trace between two points is unknown here. The last
    // point only supplies the step of the one before it and is not tested itself.
    for (size_t i = 1; i < thePoints.size(); ++i) {
        const gp_Pnt2d& aP  = thePoints[i - 1];
        const double    aDU = std::abs (aP.X() - thePoints[i].X());
        const double    aDV = std::abs (aP.Y() - thePoints[i].Y());
        theSegments.erase (std::remove_if (theSegments.begin(), theSegments.end(),
                                           [&] (const std::pair<gp_Pnt2d, gp_Pnt2d>& theS) {
                                               return theS.first.X() - aDU - aT < aP.X() && aP.X() < theS.second.X() + aDU + aT
                                                   && theS.first.Y() - aDV - aT < aP.Y() && aP.Y() < theS.second.Y() + aDV + aT;
                                           }),
                           theSegments.end());
    }
}

// Works like DeleteDuplicateSegments, with the box centred on the trace point and its limits
// included; theCandidates must not be empty. For trace points (1, 1) and (1.2, 1.1) and a
// tolerance of 0.01, the box is [0.79, 1.21] × [0.89, 1.11]: the candidate (1.15, 1.05) is dropped
// and (1.3, 1) is kept.
void ModelProjector_OutlineDetectionHelper::DeleteDuplicatePoints (const std::vector<gp_Pnt2d>& thePoints,
                                                                   std::vector<gp_Pnt2d>& theCandidates, double theTolerance)
{
    theCandidates.erase (theCandidates.begin());
    if (thePoints.size() == 1) {
        return;
    }
    const double aT = theTolerance;
    for (size_t i = 1; i < thePoints.size(); ++i) {
        const gp_Pnt2d& aP  = thePoints[i - 1];
        const double    aDU = std::abs (aP.X() - thePoints[i].X());
        const double    aDV = std::abs (aP.Y() - thePoints[i].Y());
        theCandidates.erase (std::remove_if (theCandidates.begin(), theCandidates.end(),
                                             [&] (const gp_Pnt2d& theQ) {
                                                 return aP.X() - aDU - aT <= theQ.X() && theQ.X() <= aP.X() + aDU + aT
                                                     && aP.Y() - aDV - aT <= theQ.Y() && theQ.Y() <= aP.Y() + aDV + aT;
                                             }),
                             theCandidates.end());
    }
}

// Boxes of half a step, rather than a full one, are centred on the earlier point of each pair, so
// neighbouring boxes roughly meet midway when the steps are alike. For (0, 0) followed by (0.2,
// 0.1) the box reaches 0.1 in U and 0.05 in V, plus the tolerance. The last point has no box of
// its own.
bool ModelProjector_OutlineDetectionHelper::DoesPointOverlapOutline (const std::vector<gp_Pnt2d>& thePoints,
                                                                     gp_Pnt2d thePoint, double theTolerance)
{
    // Besides having no step to measure, an empty list would make size() - 1 wrap around in the
    // unsigned loop counter below.
    if (thePoints.size() < 2) {
        return false;
    }
    const double aT = theTolerance;
    for (size_t k = thePoints.size() - 1; k >= 1; --k) {
        const gp_Pnt2d& anA = thePoints[k - 1];
        const gp_Pnt2d& aB  = thePoints[k];
        const double    aHU = std::abs (anA.X() - aB.X()) / 2.0;
        const double    aHV = std::abs (anA.Y() - aB.Y()) / 2.0;
        if (anA.X() - aHU - aT <= thePoint.X() && thePoint.X() <= anA.X() + aHU + aT
            && anA.Y() - aHV - aT <= thePoint.Y() && thePoint.Y() <= anA.Y() + aHV + aT) {
            return true;
        }
    }
    return false;
}

// Joins two traces that leave the same start point in opposite directions. The first is reversed
// and the second loses its copy of the start: s, a1, a2 and s, b1, b2 become a2, a1, s, b1, b2.
// Both lists must begin with that start, and theSecond stays shortened afterwards.
std::vector<gp_Pnt2d> ModelProjector_OutlineDetectionHelper::MergePointsVectors (std::vector<gp_Pnt2d>& theFirst,
                                                                                 std::vector<gp_Pnt2d>& theSecond)
{
    if (!theSecond.empty()) {
        theSecond.erase (theSecond.begin());
    }
    std::vector<gp_Pnt2d> aResult;
    aResult.reserve (theFirst.size() + theSecond.size());
    aResult.insert (aResult.end(), theFirst.rbegin(), theFirst.rend());
    aResult.insert (aResult.end(), theSecond.begin(), theSecond.end());
    return aResult;
}

opencascade::handle<Geom2d_Curve> ModelProjector_OutlineDetectionHelper::GenerateCurveOnFace (const std::vector<gp_Pnt2d>& thePoints)
{
    // The interpolation refuses two points closer than its tolerance, and a
    // trace may step onto the same spot twice (a step clamped to the box).
    const double          aTolerance = 1e-7;
    std::vector<gp_Pnt2d> aPoints;
    aPoints.reserve (thePoints.size());
    // The distance is taken to the last point kept, not to the previous input point, so tiny steps
    // add up. Of the U values 0, 0.6e-7 and 1.2e-7 at equal V, the second is dropped and the third
    // is kept.
    for (const gp_Pnt2d& aP : thePoints) {
        if (aPoints.empty() || aPoints.back().Distance (aP) > aTolerance) {
            aPoints.push_back (aP);
        }
    }
    if (aPoints.size() < 2) {
        VELTO_LOG_WARNING ("Projection: an outline trace collapses to one point and is dropped");
        return opencascade::handle<Geom2d_Curve>();
    }
    opencascade::handle<TColgp_HArray1OfPnt2d> anArray = new TColgp_HArray1OfPnt2d (1, static_cast<int> (aPoints.size()));
    for (size_t i = 0; i < aPoints.size(); ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aPoints[i]);
    }
    // Open CASCADE reports bad input by exception; catching it here costs one outline instead of
    // the whole projection. Callers must be ready for a null curve on this path as on the others.
    try {
        Geom2dAPI_Interpolate anInterpolate (anArray, false, aTolerance);
        anInterpolate.Perform();
        if (anInterpolate.IsDone()) {
            return opencascade::handle<Geom2d_Curve> (anInterpolate.Curve());
        }
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_WARNING ("Projection: an outline trace cannot be interpolated and is dropped: " << theFailure.GetMessageString());
        return opencascade::handle<Geom2d_Curve>();
    }
    VELTO_LOG_WARNING ("Projection: an outline trace cannot be interpolated and is dropped");
    return opencascade::handle<Geom2d_Curve>();
}

// The 2D curve is composed with the surface and rebuilt as a 3D curve over the same parameter
// range. Where an approximation is needed, C1 continuity, a degree of at most 14 and at most 30
// segments are requested. aResult starts null and is returned as the library leaves it, so the
// caller should check it.
opencascade::handle<Geom_Curve> ModelProjector_OutlineDetectionHelper::GenerateCurve3d (const opencascade::handle<Geom2d_Curve>& theCurveOnFace,
                                                                                        const opencascade::handle<Geom_Surface>& theSurface,
                                                                                        double theTolerance)
{
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    opencascade::handle<Geom2dAdaptor_Curve> aCurve   = new Geom2dAdaptor_Curve (theCurveOnFace);
    opencascade::handle<GeomAdaptor_Surface> aSurface = new GeomAdaptor_Surface (theSurface, aU1, aU2, aV1, aV2, 0.0, 0.0);
    Adaptor3d_CurveOnSurface                 aCurveOnSurface (aCurve, aSurface);
    opencascade::handle<Geom_Curve>          aResult;
    double                                   aMaxDeviation = 0.0, anAverageDeviation = 0.0;
    GeomLib::BuildCurve3d (theTolerance, aCurveOnSurface, theCurveOnFace->FirstParameter(), theCurveOnFace->LastParameter(),
                           aResult, aMaxDeviation, anAverageDeviation, GeomAbs_C1, 14, 30);
    return aResult;
}

// Collects the offers of this one outline and applies them at once, so the map ends up as if the
// caller had used the other overload followed by ApplyEdgeParamOffers.
std::vector<opencascade::handle<Geom2d_Curve>> ModelProjector_OutlineDetectionHelper::SplitEdgesByOutline (
  const opencascade::handle<Geom2d_Curve>& theOutline, const TopoDS_Face& theFace, ModelProjector_EdgeParamMap& theEdgeParams)
{
    ModelProjector_EdgeParamOffers                       anOffers;
    const std::vector<opencascade::handle<Geom2d_Curve>> aPieces = SplitEdgesByOutline (theOutline, theFace, anOffers);
    ApplyEdgeParamOffers (anOffers, theEdgeParams);
    return aPieces;
}

// The order of the offers affects the result, as each is compared with the values already kept.
// With a tolerance of 1, the offers 0, 0.8, 1.6 leave 0 and 1.6, but 0.8, 0, 1.6 leave only 0.8.
// Offers made in parallel must therefore be applied in a fixed order to give repeatable cuts. An
// edge not yet in the map gets an entry here, and its list is in order of arrival, not sorted.
void ModelProjector_OutlineDetectionHelper::ApplyEdgeParamOffers (const ModelProjector_EdgeParamOffers& theOffers,
                                                                  ModelProjector_EdgeParamMap&          theEdgeParams)
{
    for (const ModelProjector_EdgeParamOffer& anOffer : theOffers) {
        std::vector<double>& aList = theEdgeParams[anOffer.Edge];
        if (std::none_of (aList.begin(), aList.end(),
                          [&] (double theOld) { return std::abs (theOld - anOffer.Value) < anOffer.Tolerance; })) {
            aList.push_back (anOffer.Value);
        }
    }
}

std::vector<opencascade::handle<Geom2d_Curve>> ModelProjector_OutlineDetectionHelper::SplitEdgesByOutline (
  const opencascade::handle<Geom2d_Curve>& theOutline, const TopoDS_Face& theFace, ModelProjector_EdgeParamOffers& theOffers)
{
    ModelProjector_EdgeCurveVector anEdgeCurves;
    double                         aMaxTolerance = 0.0;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // Taken before the parameter curve is checked, so an edge skipped below still contributes
        // its tolerance.
        aMaxTolerance             = std::max (aMaxTolerance, BRep_Tool::Tolerance (anEdge));
        double                            aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        // The parameter curve may extend beyond the edge; trimming it to the edge's range keeps
        // meetings outside the edge from becoming cuts.
        opencascade::handle<Geom2d_Curve> aTrimmed = new Geom2d_TrimmedCurve (aPCurve, aFirst, aLast, true, true);
        TopoDS_Edge                       aKey     = anEdge;
        // A seam edge is met twice with opposite orientations and has a different parameter curve
        // each time. The curve must be fetched with the edge as met, but both are filed under the
        // first occurrence: IsSame ignores orientation, so the cuts found on either side of the
        // seam refer to one key.
        for (const auto& anEntry : anEdgeCurves) {
            if (anEntry.first.IsSame (anEdge)) {
                aKey = anEntry.first;
                break;
            }
        }
        anEdgeCurves.emplace_back (aKey, aTrimmed);
    }
    return ModelProjector_CurveIntersector::IntersectOutlineWithEdges (theOutline, anEdgeCurves, theOffers, aMaxTolerance);
}

} // namespace internal
} // namespace velto
