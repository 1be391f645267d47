/*
 * Traces the silhouettes of curved faces and collects them in myOutlines. For each face, DataInit
 * fills myData, the segment detector supplies starting segments, bisection turns a segment into a
 * silhouette point, and FindOutline marches from there in both directions. The trace is then
 * refined, made into a curve, split, and its pieces are kept if they lie in the face and are not
 * there yet. myData is overwritten for each face traced, while myOutlines grows across calls, so
 * one object should not work on two faces at once.
 */
#include <ModelProjector_OutlineDetection.hxx>

#include <ModelProjector_IterativeOutlineSegmentsDetector.hxx>

#include <BRepClass_FaceExplorer.hxx>
#include <BRepTools.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cfloat>
#include <functional>
#include <cmath>

namespace velto {
namespace internal {

ModelProjector_OutlineDetection::ModelProjector_OutlineDetection()
{
    myData.Face.Orientation (TopAbs_EXTERNAL);
}

void ModelProjector_OutlineDetection::Perform (const TopoDS_Shape& theShape, const opencascade::handle<Geom_Plane>& thePlane,
                                               ModelProjector_EdgeParamMap& theEdgeParams)
{
    // The explorer yields a face once for each place it occurs in the shape, so a face shared by
    // two solids is processed twice.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        Perform (TopoDS::Face (anExp.Current()), thePlane, theEdgeParams);
    }
}

void ModelProjector_OutlineDetection::DataInit (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane)
{
    myData.Face          = theFace;
    myData.Surface       = BRep_Tool::Surface (theFace);
    myData.ViewDirection = gp_Vec (thePlane->Position().Direction());
    myData.Tolerance     = 1e-7;
    myData.Deflection    = 0.01;
    double aUMin, aUMax, aVMin, aVMax;
    BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
    // Runs before the box and the sample counts are set, so both are based on the adjusted range.
    ModelProjector_OutlineDetectionHelper::ShiftBoundFromDegenerated (theFace, aUMin, aUMax, aVMin, aVMax);
    myData.UVBox = Bnd_Box2d();
    myData.UVBox.SetGap (0.0);
    myData.UVBox.Update (aUMin, aVMin, aUMax, aVMax);
    // The default step, range divided by count, grows with the square root of the range. A U range
    // of 4 gives 80 samples and a step of 0.05; a range of 1 gives 40 samples and a step of 0.025.
    myData.USampleCount = 40.0 * std::sqrt (std::abs (aUMax - aUMin));
    myData.VSampleCount = 40.0 * std::sqrt (std::abs (aVMax - aVMin));
}

void ModelProjector_OutlineDetection::Perform (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane,
                                               ModelProjector_EdgeParamMap& theEdgeParams)
{
    // The offers are gathered first and applied after the face is done, so the shared map is not
    // touched during the tracing. Callers that want to apply them themselves can use the overload
    // that takes offers.
    ModelProjector_EdgeParamOffers anOffers;
    Perform (theFace, thePlane, anOffers);
    ModelProjector_OutlineDetectionHelper::ApplyEdgeParamOffers (anOffers, theEdgeParams);
}

void ModelProjector_OutlineDetection::Perform (const TopoDS_Face& theFace, const opencascade::handle<Geom_Plane>& thePlane,
                                               ModelProjector_EdgeParamOffers& theOffers)
{
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    // A plane has the same normal everywhere, so view · normal cannot change sign on it and there
    // is nothing to trace. Returning here leaves myData as the previous face set it.
    if (aSurface.IsNull() || aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
        return;
    }
    DataInit (theFace, thePlane);
    double aUMin, aVMin, aUMax, aVMax;
    myData.UVBox.Get (aUMin, aVMin, aUMax, aVMax);
    // The march divides by the sample counts: a box flat in one direction
    // gives no usable step there.
    if (myData.USampleCount <= 0.0 || myData.VSampleCount <= 0.0) {
        return;
    }
    ModelProjector_SegmentVector aSegments = ModelProjector_IterativeOutlineSegmentsDetector::Perform (
      myData.Surface, myData.ViewDirection, myData.UVBox, myData.Tolerance);
    // One silhouette usually crosses many segments. The first segment seeds a trace, and the
    // segments that the trace accounts for are then dropped, so that the same curve is not marched
    // again from each of them.
    while (!aSegments.empty()) {
        std::vector<gp_Pnt2d> aPoints;
        gp_Pnt2d              aStart (0.0, 0.0);
        // If no point is found, or the march gives up, aPoints stays empty and the else branch
        // discards the segment.
        if (FindOutlinePointInSegment (aSegments[0].first, aSegments[0].second, myData, aStart)) {
            FindOutline (aStart, myData, aPoints);
        }
        if (aPoints.size() >= 2) {
            // Works on the marched points, before RefineTrace adds more. This branch does not
            // erase the seed segment itself, so the loop advances through what this call removes.
            ModelProjector_OutlineDetectionHelper::DeleteDuplicateSegments (aPoints, aSegments, 1e-5);
            RefineTrace (aPoints, myData);
            opencascade::handle<Geom2d_Curve> aCurve = ModelProjector_OutlineDetectionHelper::GenerateCurveOnFace (aPoints);
            if (aCurve.IsNull()) {
                continue;
            }
            const std::vector<opencascade::handle<Geom2d_Curve>> aPieces =
              ModelProjector_OutlineDetectionHelper::SplitEdgesByOutline (aCurve, theFace, theOffers);
            AddOnFaceOutlines (aPieces, myData);
        } else {
            aSegments.erase (aSegments.begin());
        }
    }
}

void ModelProjector_OutlineDetection::RefineTrace (std::vector<gp_Pnt2d>& thePoints, const OutlineDetectData& theData) const
{
    // The march steps by the surface's curvature, not by the silhouette's
    // turns in (u, v): on a thin torus seen obliquely the curve through the
    // points strays from the silhouette by degrees between them, and a ray
    // from such a point meets its own face again and hides a visible line.
    // Where a chord's middle is off the silhouette, the silhouette point
    // across the chord (no farther than an arc's sag) is added.
    const double          aMaxMarker = 1e-3;
    // Each level can split a chord in two, so one chord of the march becomes at most 2^6 = 64
    // pieces.
    const int             aMaxDepth  = 6;
    std::vector<gp_Pnt2d> aResult {thePoints.front()};
    std::function<void (const gp_Pnt2d&, const gp_Pnt2d&, int)> aRefine = [&] (const gp_Pnt2d& theA, const gp_Pnt2d& theB, int theDepth) {
        const gp_Pnt2d aMiddle ((theA.XY() + theB.XY()) * 0.5);
        const gp_XY    aChord = theB.XY() - theA.XY();
        gp_Vec         aNormal;
        gp_Pnt2d       aPoint;
        // The conditions run from cheap to costly and rely on their order: aNormal is read only
        // once ComputeNormal has succeeded, and aPoint only once the search has. The search
        // segment is perpendicular to the chord and as long as it. For a chord from (0, 0) to (2,
        // 0) it runs from (1, 1) to (1, -1). The last two tests reject a point that coincides with
        // an end, which would split off an empty piece and repeat the same chord.
        if (theDepth < aMaxDepth && aChord.Modulus() > 1e-6
            && ModelProjector_OutlineDetectionHelper::ComputeNormal (theData.Surface, aMiddle, aNormal)
            && std::abs (aNormal.Normalized().Dot (theData.ViewDirection.Normalized())) > aMaxMarker
            && FindOutlinePointInSegment (gp_Pnt2d (aMiddle.XY() + 0.5 * gp_XY (-aChord.Y(), aChord.X())),
                                          gp_Pnt2d (aMiddle.XY() - 0.5 * gp_XY (-aChord.Y(), aChord.X())), theData, aPoint)
            && aPoint.Distance (theA) > 1e-6 && aPoint.Distance (theB) > 1e-6) {
            // The half nearer theA goes first, because each unsplit chord appends just its end
            // point and the result must stay in order along the curve.
            aRefine (theA, aPoint, theDepth + 1);
            aRefine (aPoint, theB, theDepth + 1);
            return;
        }
        aResult.push_back (theB);
    };
    for (size_t k = 0; k + 1 < thePoints.size(); ++k) {
        aRefine (thePoints[k], thePoints[k + 1], 0);
    }
    thePoints.swap (aResult);
}

// Evaluates the signed markers at both ends and bisects between them. It fails if a marker cannot
// be computed, or if the bisection meets a stretch whose two ends and middle all have the same
// sign.
bool ModelProjector_OutlineDetection::FindOutlinePointInSegment (const gp_Pnt2d& theA, const gp_Pnt2d& theB,
                                                                 const OutlineDetectData& theData, gp_Pnt2d& thePoint) const
{
    double aMarkerA = 0.0, aMarkerB = 0.0;
    if (!ModelProjector_OutlineDetectionHelper::ComputeMarker (theData.Surface, theData.ViewDirection, theA, aMarkerA)
        || !ModelProjector_OutlineDetectionHelper::ComputeMarker (theData.Surface, theData.ViewDirection, theB, aMarkerB)) {
        return false;
    }
    return DoFindOutlinePointInSegment (theA, aMarkerA, theB, aMarkerB, theData, thePoint, 0);
}

bool ModelProjector_OutlineDetection::DoFindOutlinePointInSegment (const gp_Pnt2d& theA, double theMarkerA, const gp_Pnt2d& theB,
                                                                   double theMarkerB, const OutlineDetectData& theData,
                                                                   gp_Pnt2d& thePoint, size_t theDepth) const
{
    gp_Pnt2d     anA = theA, aB = theB;
    double       aMA = theMarkerA, aMB = theMarkerB;
    const double aT  = theData.Tolerance;
    // Each round halves the segment, keeping a half whose ends differ in sign. Ends of equal sign
    // can still succeed: with markers 1, 1 and a middle of -1, the half next to theA is kept. The
    // depth limit stops a search that never gets within tolerance.
    for (size_t aDepth = theDepth;; ++aDepth) {
        if (aDepth > 200) {
            return false;
        }
        const gp_Pnt2d aMid ((anA.X() + aB.X()) * 0.5, (anA.Y() + aB.Y()) * 0.5);
        if (std::abs (aMA) < aT && std::abs (aMB) < aT) {
            thePoint = aMid;
            return true;
        }
        if (std::abs (aMA) < aT) {
            thePoint = anA;
            return true;
        }
        if (std::abs (aMB) < aT) {
            thePoint = aB;
            return true;
        }
        // The same tolerance serves for marker values and for parameter distance. A point pair (p,
        // p) ends here at the latest, since its half length is 0.
        if (anA.Distance (aMid) <= aT) {
            thePoint = aMid;
            return true;
        }
        double aMM = 0.0;
        if (!ModelProjector_OutlineDetectionHelper::ComputeMarker (theData.Surface, theData.ViewDirection, aMid, aMM)) {
            return false;
        }
        // A middle marker of exactly zero also lands here; it becomes the B end, and the next
        // round returns it through the test on aMB.
        if (aMA * aMM <= 0.0) {
            aB  = aMid;
            aMB = aMM;
        } else if (aMB * aMM < 0.0) {
            anA = aMid;
            aMA = aMM;
        } else {
            return false;
        }
    }
}

ModelProjector_OutlineDetection::StepDirection ModelProjector_OutlineDetection::DefineStepDir (Offset theOffset, Direction theDirection) const
{
    // NoOffset, the state at the start of a march, is treated like a previous step in U.
    if (theOffset == UOffset || theOffset == NoOffset) {
        return theDirection == Forward ? UForward : UBackward;
    }
    if (theOffset == VOffset) {
        return theDirection == Forward ? VForward : VBackward;
    }
    return UBackward;
}

// Lists the preferred direction first and then the two directions across it. The direct opposite
// is left out, as it would lead back along the part just marched.
std::array<ModelProjector_OutlineDetection::StepDirection, 3> ModelProjector_OutlineDetection::GenerateDirectionsArray (StepDirection thePreferred)
{
    switch (thePreferred) {
        case UBackward: return {UBackward, VBackward, VForward};
        case VForward: return {VForward, UForward, UBackward};
        case VBackward: return {VBackward, UBackward, UForward};
        default: return {UForward, VForward, VBackward};
    }
}

namespace {

//! The chord-height step along one parameter direction, or theDefault where
//! the curvature gives none.
double ModelProjector_CurvatureStep (const gp_Vec& theD, const gp_Vec& theD2, const gp_Vec& theNormal, double theDeflection,
                                     double theThreshold, double theDefault)
{
    // At a pole or another singular point the normal vanishes and gives no curvature, so the
    // default applies.
    const double aNormalLength = theNormal.Magnitude();
    if (aNormalLength <= DBL_MIN) {
        return theDefault;
    }
    const gp_Vec aN      = theNormal / aNormalLength;
    const double aCurv   = aN.Dot (theD2);
    const double aSpeed  = theD.Magnitude();
    if (std::abs (aCurv) <= theThreshold || aSpeed <= theThreshold) {
        return theDefault;
    }
    const double aF = theDeflection;
    // On a circle of radius R, a half chord with sag f measures sqrt(2Rf - f²). Here R is aSpeed²
    // / aCurv, and dividing by aSpeed turns the length into a parameter step. With speed 1,
    // curvature 1 and deflection 0.01 the step is sqrt(1.99 * 0.01), about 0.141. The curvature is
    // signed, so the absolute value keeps the root real when the surface bends the other way.
    return std::sqrt (std::abs ((2.0 * aSpeed * aSpeed / aCurv - aF) * aF)) / aSpeed;
}

} // namespace

// Steps away from theCurrent along one parameter, then searches a segment laid across that step
// for the silhouette. The candidate directions are tried in turn and the first hit wins.
// theNextOffset records just the axis of the step; its sign comes from theDirection again next
// time.
bool ModelProjector_OutlineDetection::FindNextOutlinePoint (const gp_Pnt2d& theCurrent, const OutlineDetectData& theData,
                                                            Offset theOffset, Direction theDirection, gp_Pnt2d& theNext,
                                                            Offset& theNextOffset) const
{
    gp_Pnt aP;
    gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
    const GeomAbs_Shape aContinuity = theData.Surface->Continuity();
    // Second derivatives need not exist at these continuities. aDUU and aDVV then keep their
    // initial zero value, so ModelProjector_CurvatureStep falls back to the default steps.
    if (aContinuity == GeomAbs_C0 || aContinuity == GeomAbs_G1 || aContinuity == GeomAbs_C1) {
        theData.Surface->D1 (theCurrent.X(), theCurrent.Y(), aP, aDU, aDV);
    } else {
        theData.Surface->D2 (theCurrent.X(), theCurrent.Y(), aP, aDU, aDV, aDUU, aDVV, aDUV);
    }
    const gp_Vec aNormal = aDU.Crossed (aDV);
    double       aUMin, aVMin, aUMax, aVMax;
    theData.UVBox.Get (aUMin, aVMin, aUMax, aVMax);
    const double aStepU0 = (aUMax - aUMin) / theData.USampleCount;
    const double aStepV0 = (aVMax - aVMin) / theData.VSampleCount;
    const bool   anOnBorder =
      ModelProjector_OutlineDetectionHelper::PointIsOnFaceBounds (theCurrent, theData.UVBox, 100.0 * theData.Tolerance);

    const std::array<StepDirection, 3> aCandidates = GenerateDirectionsArray (DefineStepDir (theOffset, theDirection));
    for (int k = 0; k < 3; ++k) {
        const StepDirection aC = aCandidates[k];
        if (aC == UForward || aC == UBackward) {
            const double aStep = ModelProjector_CurvatureStep (aDU, aDUU, aNormal, theData.Deflection, 0.001, aStepU0);
            const double aHalf = ModelProjector_CurvatureStep (aDV, aDVV, aNormal, theData.Deflection, 0.001, 2.0 * aStepV0);
            double       aU    = aC == UForward ? theCurrent.X() + aStep : theCurrent.X() - aStep;
            // Away from the border the step is cut off at the box, so the march lands on the
            // border first. From a border point it may step outside, which is how FindOutline
            // notices that the silhouette leaves the box.
            if (!anOnBorder) {
                aU = std::min (std::max (aU, aUMin), aUMax);
            }
            gp_Pnt2d anA (aU, theCurrent.Y() - aHalf), aB (aU, theCurrent.Y() + aHalf);
            // The cross segment may stick out past the end of the surface. On a V-periodic surface
            // that is harmless, as V wraps around; otherwise both ends are pulled back into the
            // box before they are evaluated.
            if (!(ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (anA, theData.Surface)
                  && ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (aB, theData.Surface))
                && !theData.Surface->IsVPeriodic()) {
                anA.SetY (std::min (std::max (anA.Y(), aVMin), aVMax));
                aB.SetY (std::min (std::max (aB.Y(), aVMin), aVMax));
            }
            if (FindOutlinePointInSegment (anA, aB, theData, theNext)) {
                theNextOffset = UOffset;
                return true;
            }
        } else {
            const double aStep = ModelProjector_CurvatureStep (aDV, aDVV, aNormal, theData.Deflection, 0.001, aStepV0);
            const double aHalf = ModelProjector_CurvatureStep (aDU, aDUU, aNormal, theData.Deflection, 1e-6, aStepU0);
            double       aV    = aC == VForward ? theCurrent.Y() + aStep : theCurrent.Y() - aStep;
            if (!anOnBorder) {
                aV = std::min (std::max (aV, aVMin), aVMax);
            }
            gp_Pnt2d anA (theCurrent.X() - aHalf, aV), aB (theCurrent.X() + aHalf, aV);
            if (!(ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (anA, theData.Surface)
                  && ModelProjector_OutlineDetectionHelper::PointIsInSurfaceBounds (aB, theData.Surface))
                && !theData.Surface->IsUPeriodic()) {
                anA.SetX (std::min (std::max (anA.X(), aUMin), aUMax));
                aB.SetX (std::min (std::max (aB.X(), aUMin), aUMax));
            }
            if (FindOutlinePointInSegment (anA, aB, theData, theNext)) {
                theNextOffset = VOffset;
                return true;
            }
        }
        // The first step tries two directions only: U and V increasing in the forward pass, both
        // decreasing in the backward pass. The third candidate would send one pass off in a
        // direction that belongs to the other.
        if (theOffset == NoOffset && k == 1) {
            return false;
        }
    }
    return false;
}

bool ModelProjector_OutlineDetection::FindOutline (gp_Pnt2d theStart, const OutlineDetectData& theData,
                                                   std::vector<gp_Pnt2d>& thePoints) const
{
    // Both passes begin with the start point, so the merge receives two branches that meet there.
    std::vector<gp_Pnt2d> aPasses[2] = {{theStart}, {theStart}};
    for (int p = 0; p < 2; ++p) {
        const Direction aDirection = p == 0 ? Forward : Backward;
        gp_Pnt2d        aCurrent   = theStart;
        Offset          anOffset   = NoOffset;
        // Limits a pass to 4000 accepted points; the next one abandons the whole trace and leaves
        // thePoints untouched.
        int             aBudget    = 4001;
        for (;;) {
            gp_Pnt2d aNext (0.0, 0.0);
            Offset   aNextOffset = NoOffset;
            if (!FindNextOutlinePoint (aCurrent, theData, anOffset, aDirection, aNext, aNextOffset)) {
                break;
            }
            // A point just outside the box is moved onto its bound if that takes no more than the
            // small tolerance given, and the march goes on from there.
            if (ModelProjector_OutlineDetectionHelper::PointIsInFaceBounds (aNext, theData.UVBox)
                || ModelProjector_OutlineDetectionHelper::TryShiftPointOntoFaceBound (theData.UVBox, 1e-6, aNext)) {
                // Ends the pass when it runs into its own points, as on a closed silhouette that
                // comes round again.
                if (ModelProjector_OutlineDetectionHelper::DoesPointOverlapOutline (aPasses[p], aNext, theData.Tolerance)) {
                    break;
                }
                aPasses[p].push_back (aNext);
                if (--aBudget == 0) {
                    return false;
                }
                aCurrent = aNext;
                anOffset = aNextOffset;
            } else {
                // The first point beyond the box is still recorded before the pass stops, so the
                // trace crosses the bound instead of ending short of it.
                aPasses[p].push_back (aNext);
                break;
            }
        }
    }
    thePoints = ModelProjector_OutlineDetectionHelper::MergePointsVectors (aPasses[0], aPasses[1]);
    return true;
}

void ModelProjector_OutlineDetection::AddOnFaceOutlines (const std::vector<opencascade::handle<Geom2d_Curve>>& thePieces,
                                                         const OutlineDetectData&                              theData)
{
    for (const opencascade::handle<Geom2d_Curve>& aPiece : thePieces) {
        // The explorer and its tolerance are kept between calls and rebuilt when the face changes,
        // because a face usually produces several pieces and traces.
        if (!myExplorer || !myExplorerFace.IsEqual (theData.Face)) {
            myExplorer                = std::make_shared<BRepClass_FaceExplorer> (theData.Face);
            myExplorerFace            = theData.Face;
            myClassificationTolerance = ModelProjector_OutlineDetectionHelper::ClassificationTolerance (theData.Face);
        }
        // The middle point decides for the whole piece, which holds only if the piece does not
        // cross the face's boundary; the curve therefore has to be split before it gets here.
        const double aMiddle = 0.5 * (aPiece->FirstParameter() + aPiece->LastParameter());
        if (!ModelProjector_OutlineDetectionHelper::PointIsLyingInFace (aPiece->Value (aMiddle), *myExplorer,
                                                                        myClassificationTolerance)) {
            continue;
        }
        opencascade::handle<Geom_Curve> aCurve3d =
          ModelProjector_OutlineDetectionHelper::GenerateCurve3d (aPiece, theData.Surface, theData.Tolerance);
        // Must be asked before the push below, or the new curve would be found to cover itself.
        if (IsTracedAlready (aCurve3d, theData)) {
            continue;
        }
        myOutlines.push_back (boost::intrusive_ptr<ModelProjector_Outline> (new ModelProjector_Outline (
          opencascade::handle<Geom2d_Curve>(), aCurve3d, ModelProjector_OutlineDetectionHelper::GetOutlineTolerance (theData.Surface),
          aPiece, theData.Face)));
    }
}

bool ModelProjector_OutlineDetection::IsTracedAlready (const opencascade::handle<Geom_Curve>& theCurve,
                                                       const OutlineDetectData&               theData) const
{
    if (theCurve.IsNull()) {
        return false;
    }
    const double aTolerance = 10.0 * ModelProjector_OutlineDetectionHelper::GetOutlineTolerance (theData.Surface);
    // Walks back from the newest outline and stops at the first one from another face, so it
    // relies on a face's outlines being stored next to each other.
    for (auto anIt = myOutlines.rbegin(); anIt != myOutlines.rend() && (*anIt)->Face().IsEqual (theData.Face); ++anIt) {
        const opencascade::handle<Geom_Curve>& anOther = (*anIt)->Curve();
        if (anOther.IsNull()) {
            continue;
        }
        bool anIsCovered = true;
        // Seven evenly spaced points, both ends included, must all lie close to one and the same
        // older curve. The test goes one way: a short curve lying on a longer one counts as
        // traced, but not the reverse.
        for (int k = 0; k <= 6 && anIsCovered; ++k) {
            const double aT = theCurve->FirstParameter() + (theCurve->LastParameter() - theCurve->FirstParameter()) * k / 6.0;
            GeomAPI_ProjectPointOnCurve aProjector (theCurve->Value (aT), anOther);
            // The count is tested first because LowerDistance raises an exception when the
            // projection has no solution. A point without a projection counts as not covered.
            anIsCovered = aProjector.NbPoints() > 0 && aProjector.LowerDistance() < aTolerance;
        }
        if (anIsCovered) {
            return true;
        }
    }
    return false;
}

bool ModelProjector_OutlineDetection::FindFirstOutlinePoints (const ModelProjector_SegmentVector& theSegments,
                                                              const OutlineDetectData& theData, std::vector<gp_Pnt2d>& thePoints) const
{
    for (const auto& aSegment : theSegments) {
        // An exact point pair is already a silhouette sample, so it is taken over without a
        // search.
        if (aSegment.first.IsEqual (aSegment.second, 0.0)) {
            thePoints.push_back (aSegment.first);
            continue;
        }
        gp_Pnt2d aPoint;
        if (FindOutlinePointInSegment (aSegment.first, aSegment.second, theData, aPoint)) {
            thePoints.push_back (aPoint);
        }
    }
    // The points are appended to what the vector holds, so the result tells whether this call
    // found something only if thePoints comes in empty.
    return !thePoints.empty();
}

ModelProjector_OutlineDetection::Offset ModelProjector_OutlineDetection::SelectPrefOffset (const gp_Pnt2d& theA, const gp_Pnt2d& theB) const
{
    // Compares the extents of the segment in U and V, with ties going to VOffset: (0, 0) to (3, 1)
    // gives UOffset, (0, 0) to (1, 1) gives VOffset.
    return std::abs (theB.X() - theA.X()) <= std::abs (theB.Y() - theA.Y()) ? VOffset : UOffset;
}

} // namespace internal
} // namespace velto
