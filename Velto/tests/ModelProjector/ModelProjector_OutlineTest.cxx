/*
 * Checks the outline search from single markers up to whole shapes. A point in a face's parameter
 * space is typed by the sign of the surface normal against the view direction, points are linked
 * into sheets and quads, and a sign change between neighbours brackets an outline. The tests
 * follow that path: marker types, the uniform sheet, quad refinement, segment detection, then the
 * outlines of a cylinder and a box. The last two cover the helpers that clamp, merge and
 * interpolate traced points. CountPoints and Box serve several of them, and no state passes from
 * one test to another.
 */
#include <ModelProjector_IterativeOutlineSegmentsDetector.hxx>
#include <ModelProjector_MarkerPointSheet.hxx>
#include <ModelProjector_OutlineDetection.hxx>
#include <ModelProjector_OutlineDetectionHelper.hxx>
#include <ModelProjector_QuadTreeHelper.hxx>

#include "ProjectorTestTools.hxx"
#include <VeltoLogCapture.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <gtest/gtest.h>

#include <set>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

typedef ModelProjector_OutlineDetectionHelper Helper;

//! Every point reachable over the links from the start.
size_t CountPoints (const std::shared_ptr<ModelProjector_MarkerPoint>& theStart)
{
    // Neighbours link back to each other, so the walk would circle for ever without this record of
    // the points already visited.
    std::set<ModelProjector_MarkerPoint*>                    aSeen;
    std::vector<std::shared_ptr<ModelProjector_MarkerPoint>> aStack {theStart};
    while (!aStack.empty()) {
        std::shared_ptr<ModelProjector_MarkerPoint> aP = aStack.back();
        aStack.pop_back();
        // A link that leads nowhere locks to null and is dropped here, which lets the loop below
        // push the four links unchecked. A failed insert means the point was counted before.
        if (!aP || !aSeen.insert (aP.get()).second) {
            continue;
        }
        for (auto* aLink : {&aP->Top, &aP->Right, &aP->Bottom, &aP->Left}) {
            aStack.push_back (aLink->lock());
        }
    }
    return aSeen.size();
}

Bnd_Box2d Box (double theU1, double theV1, double theU2, double theV2)
{
    Bnd_Box2d aBox;
    // With no gap the bounds are exactly the numbers passed in, which matters to checks that place
    // points half a millionth outside the box.
    aBox.SetGap (0.0);
    aBox.Update (theU1, theV1, theU2, theV2);
    return aBox;
}

} // namespace

TEST (ModelProjector_Outline, MarkerTypesAtTheToleranceEdges)
{
    struct Case
    {
        double                                 myValue;
        ModelProjector_MarkerPoint::MarkerType myType;
    };
    // The tolerance edge itself belongs to the signed types: with 1e-7, the values -1e-7 and 1e-7
    // are Negative and Positive, and only what lies strictly between them, such as 5e-8, is
    // OnBoundary.
    const Case aCases[] = {{0.0, ModelProjector_MarkerPoint::OnBoundary},
                           {-1e-7, ModelProjector_MarkerPoint::Negative},
                           {1e-7, ModelProjector_MarkerPoint::Positive},
                           {5e-8, ModelProjector_MarkerPoint::OnBoundary},
                           {1.0, ModelProjector_MarkerPoint::Positive}};
    for (const Case& aCase : aCases) {
        EXPECT_EQ (Helper::ConvertToMarkerType (aCase.myValue, 1e-7), aCase.myType) << aCase.myValue;
    }
    // The plane's normal is +Z everywhere, so the view along Z gives a product of 1 and the view
    // along X gives 0. The call returns true in both cases: an OnBoundary marker is a result, not
    // a failure.
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    ModelProjector_MarkerPoint::MarkerType  aType  = ModelProjector_MarkerPoint::Undefined;
    EXPECT_TRUE (Helper::ComputeMarker (aPlane, gp_Vec (0, 0, 1), gp_Pnt2d (3, 4), 1e-7, aType));
    EXPECT_EQ (aType, ModelProjector_MarkerPoint::Positive);
    EXPECT_TRUE (Helper::ComputeMarker (aPlane, gp_Vec (1, 0, 0), gp_Pnt2d (3, 4), 1e-7, aType));
    EXPECT_EQ (aType, ModelProjector_MarkerPoint::OnBoundary);
}

TEST (ModelProjector_Outline, UniformSheetHasEightyOnePoints)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    // The four corners are spread into a grid of 9 by 9 points, hence 81, with eight steps along a
    // row.
    ModelProjector_MarkerPointSheet         aSheet (aPlane, gp_Vec (0, 0, 1), {gp_Pnt2d (0, 0), gp_Pnt2d (0, 1), gp_Pnt2d (1, 0), gp_Pnt2d (1, 1)}, 1e-7);
    EXPECT_EQ (CountPoints (aSheet.Start), 81u);
    EXPECT_EQ (aSheet.Current, aSheet.Start);
    EXPECT_TRUE (aSheet.Start->Point.IsEqual (gp_Pnt2d (0, 0), 0.0));
    // Walk the bottom row off its end and come back.
    int aSteps = 0;
    // MoreRight turns false on the last point of the row, so the loop ends while Current is still
    // set, after 8 steps over 9 points. One more NextRight leaves Current null, and Reset is what
    // brings it back to Start.
    while (aSheet.MoreRight()) {
        aSheet.NextRight();
        ++aSteps;
    }
    EXPECT_EQ (aSteps, 8);
    aSheet.NextRight();
    EXPECT_FALSE (aSheet.Current);
    aSheet.Reset();
    EXPECT_EQ (aSheet.Current, aSheet.Start);
    // The normal is parallel to the view over the whole plane, so the markers share one sign and
    // there is no change to report.
    EXPECT_TRUE (ModelProjector_IterativeOutlineSegmentsDetector::AnalyzeMarkerSheet (aSheet).empty());
}

TEST (ModelProjector_Outline, QuadTreeReusesTheNeighboursMidpoint)
{
    typedef ModelProjector_QuadTreeHelper QT;
    auto aPoint = [] (double theU, double theV) { return std::make_shared<ModelProjector_MarkerPoint> (gp_Pnt2d (theU, theV)); };
    // Two quads side by side sharing the edge x = 1.
    auto aBL = aPoint (0, 0), aBM = aPoint (1, 0), aBR = aPoint (2, 0), aTL = aPoint (0, 1), aTM = aPoint (1, 1), aTR = aPoint (2, 1);
    // The four flags choose which sides get linked. The second call switches its last one off,
    // since the side from aBM to aTM was already linked by the first call.
    QT::ConnectQuadPoints (aBL, aBM, aTM, aTL, true, true, true, true);
    QT::ConnectQuadPoints (aBM, aBR, aTR, aTM, true, true, true, false);
    auto aLeft = std::make_shared<ModelProjector_Quad>();
    aLeft->Corners = {aBL, aBM, aTM, aTL};
    auto aRight = std::make_shared<ModelProjector_Quad>();
    aRight->Corners = {aBM, aBR, aTR, aTM};
    EXPECT_TRUE (QT::PointsAreConnected (aBM, aTM));

    // The five positions are the midpoints left, below, right and above, then the centre, whose
    // point is returned. The midpoint (1, 0.5) now stands between aBM and aTM, so these two are no
    // longer direct neighbours.
    auto aC1 = QT::AttachNewPoints (aLeft, gp_Pnt2d (0, 0.5), gp_Pnt2d (0.5, 0), gp_Pnt2d (1, 0.5), gp_Pnt2d (0.5, 1), gp_Pnt2d (0.5, 0.5));
    const std::shared_ptr<ModelProjector_MarkerPoint> aShared = aC1->Right.lock();
    EXPECT_FALSE (QT::PointsAreConnected (aBM, aTM));
    // This quad is offered its own (1, 0.5) for the left side, but must pick up the point the
    // first quad put there. Otherwise the two halves would not be linked across the shared edge.
    auto aC2 = QT::AttachNewPoints (aRight, gp_Pnt2d (1, 0.5), gp_Pnt2d (1.5, 0), gp_Pnt2d (2, 0.5), gp_Pnt2d (1.5, 1), gp_Pnt2d (1.5, 0.5));
    EXPECT_EQ (aC2->Left.lock(), aShared);
    EXPECT_EQ (aShared->Right.lock(), aC2);
    EXPECT_EQ (aShared->Bottom.lock(), aBM);
    // Six corners, five points from the first quad and four from the second make 15, because the
    // shared midpoint is added once. The bottom row then has points at 0, 0.5, 1, 1.5 and 2, so a
    // search for 0.3 finds none.
    EXPECT_EQ (CountPoints (aBL), 15u);
    EXPECT_FALSE (QT::FindPointRight (aBL, gp_Pnt2d (0.3, 0)));
    EXPECT_EQ (aRight->SubQuads[0]->Level, 1u);
    EXPECT_EQ (aRight->SubQuads[0]->MaxLevel, 3u);
}

TEST (ModelProjector_Outline, NewInformationRefinesTwoLevelsDeeper)
{
    auto aPoint = [] (ModelProjector_MarkerPoint::MarkerType theType) {
        auto aP  = std::make_shared<ModelProjector_MarkerPoint>();
        aP->Type = theType;
        return aP;
    };
    const auto aPos = aPoint (ModelProjector_MarkerPoint::Positive), aNeg = aPoint (ModelProjector_MarkerPoint::Negative);
    const auto aOn = aPoint (ModelProjector_MarkerPoint::OnBoundary), anUndef = aPoint (ModelProjector_MarkerPoint::Undefined);
    // The third type is judged against the first two: it brings news when it differs from a
    // matching pair, and none when it repeats one of them. For a positive and a negative end with
    // OnBoundary between, only symmetry is required, not a particular answer.
    EXPECT_TRUE (HasNewInfo (aPos, aPos, aNeg));
    EXPECT_TRUE (HasNewInfo (aOn, aOn, aPos));
    EXPECT_FALSE (HasNewInfo (anUndef, anUndef, anUndef));
    EXPECT_FALSE (HasNewInfo (aPos, aNeg, aPos));
    EXPECT_EQ (HasNewInfo (aPos, aNeg, aOn), HasNewInfo (aNeg, aPos, aOn));

    // A cylinder seen along Y: the outline at u = π lies inside the box, so
    // sign changes appear as pairs along the rows.
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp::XOY(), 1.0);
    // The normal at u is (cos u, sin u, 0), so its product with Y is sin u. Of its zeros only π
    // lies within 0.1 to 6.1; 0 and 2π fall outside the box.
    const ModelProjector_SegmentVector      aSegments =
      ModelProjector_IterativeOutlineSegmentsDetector::Perform (aCylinder, gp_Vec (0, 1, 0), Box (0.1, 0, 6.1, 1), 1e-7);
    ASSERT_FALSE (aSegments.empty());
    // A segment runs from its lower to its upper corner and must enclose π in u. Eight equal steps
    // of 0.75, for instance, would put the change between 3.1 and 3.85.
    for (const auto& aSegment : aSegments) {
        EXPECT_LE (aSegment.first.X(), aSegment.second.X());
        EXPECT_LE (aSegment.first.Y(), aSegment.second.Y());
        EXPECT_LE (aSegment.first.X(), M_PI);
        EXPECT_GE (aSegment.second.X(), M_PI);
    }
    // This box is 1e-8 wide, less than the tolerance, and sin 1 is about 0.84, so it holds no sign
    // change either.
    EXPECT_TRUE (ModelProjector_IterativeOutlineSegmentsDetector::Perform (aCylinder, gp_Vec (0, 1, 0), Box (1, 1, 1 + 1e-8, 1 + 1e-8), 1e-7).empty());
}

TEST (ModelProjector_Outline, CylinderSeenAcrossItsAxisHasTwoSilhouettes)
{
    const TopoDS_Shape                     aCylinder = BRepPrimAPI_MakeCylinder (5, 20).Shape();
    // Looking along X, the normal is square to the view at y = 5 and y = -5, where x is 0. The
    // seam lies at x = 5, away from both silhouettes.
    const opencascade::handle<Geom_Plane>  aPlane    = new Geom_Plane (gp_Ax3 (gp::Origin(), gp_Dir (1, 0, 0)));
    ModelProjector_OutlineDetection        aDetection;
    ModelProjector_EdgeParamMap            aParams;
    aDetection.Perform (aCylinder, aPlane, aParams);
    ASSERT_EQ (aDetection.GetNumOfOutlines(), 2u);
    for (const auto& anOutline : aDetection.GetOutlinesVec()) {
        const opencascade::handle<Geom_Curve>& aCurve = anOutline->Curve();
        const gp_Pnt aStart = aCurve->Value (aCurve->FirstParameter()), anEnd = aCurve->Value (aCurve->LastParameter());
        EXPECT_NEAR (std::abs (aStart.Y()), 5.0, 1e-5);
        EXPECT_NEAR (aStart.X(), 0.0, 1e-5);
        EXPECT_NEAR (std::abs (anEnd.Z() - aStart.Z()), 20.0, 1e-5); // cut at the two circles
    }
    // The circles are cut where the silhouettes meet them.
    size_t aCut = 0;
    // An entry with more than two parameters counts as cut. Only the bottom and top circles may
    // qualify.
    for (const auto& anEntry : aParams) {
        aCut += anEntry.second.size() > 2 ? 1 : 0;
    }
    EXPECT_EQ (aCut, 2u);

    // Planar faces have one normal each and so no silhouette inside them; the parameter map must
    // stay empty too.
    ModelProjector_OutlineDetection aPlanar;
    ModelProjector_EdgeParamMap     aNone;
    aPlanar.Perform (BRepPrimAPI_MakeBox (1, 1, 1).Shape(), aPlane, aNone);
    EXPECT_EQ (aPlanar.GetNumOfOutlines(), 0u);
    EXPECT_TRUE (aNone.empty());
}

TEST (ModelProjector_Outline, PointsAgainstTheFaceBox)
{
    const Bnd_Box2d aBox = Box (0, 0, 1, 1);
    EXPECT_TRUE (Helper::PointIsInFaceBounds (gp_Pnt2d (-0.5e-6, 0.5), aBox));
    EXPECT_FALSE (Helper::PointIsInFaceBounds (gp_Pnt2d (-1e-6, 0.5), aBox));
    struct Case
    {
        gp_Pnt2d myPoint;
        bool     myMoved;
        gp_Pnt2d myResult;
    };
    // Only the coordinate that lies outside is moved, and only within 1e-6. The point at v = 1.1
    // is 0.1 away, so it is refused and must come back unchanged.
    const Case aCases[] = {{gp_Pnt2d (-0.5e-6, 0.5), true, gp_Pnt2d (0, 0.5)},
                           {gp_Pnt2d (0.5, 1 + 0.5e-6), true, gp_Pnt2d (0.5, 1)},
                           {gp_Pnt2d (0.5, 1.1), false, gp_Pnt2d (0.5, 1.1)}};
    for (const Case& aCase : aCases) {
        gp_Pnt2d aP = aCase.myPoint;
        EXPECT_EQ (Helper::TryShiftPointOntoFaceBound (aBox, 1e-6, aP), aCase.myMoved);
        EXPECT_TRUE (aP.IsEqual (aCase.myResult, 1e-15));
    }
    // Both traces start at the same point and run apart. Merging reverses the first and keeps the
    // common start once, giving u = 2, 1, 0, -1.
    std::vector<gp_Pnt2d> aFirst {gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (2, 0)};
    std::vector<gp_Pnt2d> aSecond {gp_Pnt2d (0, 0), gp_Pnt2d (-1, 0)};
    const std::vector<gp_Pnt2d> aMerged = Helper::MergePointsVectors (aFirst, aSecond);
    ASSERT_EQ (aMerged.size(), 4u);
    EXPECT_EQ (aMerged[0].X(), 2.0);
    EXPECT_EQ (aMerged[3].X(), -1.0);
    // An outline of a single point has no extent to overlap, so the answer is false even for that
    // very point.
    EXPECT_FALSE (Helper::DoesPointOverlapOutline ({gp_Pnt2d (0, 0)}, gp_Pnt2d (0, 0), 1e-7));
}

TEST (ModelProjector_Outline, TracesWithRepeatedPointsAreMergedBeforeInterpolation)
{
    // Two traced points closer than the interpolation's tolerance used to
    // throw out of the whole projection.
    VeltoTest::LogCapture                   aLog;
    const opencascade::handle<Geom2d_Curve> aCurve =
      Helper::GenerateCurveOnFace ({gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (1 + 1e-9, 0), gp_Pnt2d (2, 1)});
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_TRUE (aCurve->Value (aCurve->LastParameter()).IsEqual (gp_Pnt2d (2, 1), 1e-9));
    EXPECT_EQ (aLog.Count ("outline"), 0u);

    // What collapses to one point is dropped with a warning.
    EXPECT_TRUE (Helper::GenerateCurveOnFace ({gp_Pnt2d (0, 0), gp_Pnt2d (1e-9, 0)}).IsNull());
    // The capture spans the whole test, so this count is cumulative: 0 after the first curve, 1
    // after the dropped one.
    EXPECT_EQ (aLog.Count ("outline"), 1u);
}
