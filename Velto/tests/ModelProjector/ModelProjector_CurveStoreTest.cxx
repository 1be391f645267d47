/*
 * Builds small drawings from hand-made records and checks how the projector stores, cuts, filters
 * and groups their curves. Source records go into a collection by Add, then reach its projected
 * list either whole through DuplicateItem or as pieces from the curve intersector, and the
 * eliminator works on that projected list. Source and projected curves are numbered separately, so
 * a check has to use the number of the list it asks. The segments are simple enough that cut
 * parameters, lengths and piece counts can be worked out by hand. Cutting is run serially and in
 * parallel, and both runs must give the same pieces in the same order.
 */
#include <ModelProjector_CurveIntersector.hxx>
#include <ModelProjector_GeometryHelper.hxx>
#include <ModelProjector_PolyIntersector.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>
#include <ModelProjector_SimilarCurveEliminator.hxx>
#include <ModelProjector_SmoothEdgeClassifier.hxx>

#include "ProjectorTestTools.hxx"
#include <VeltoLogCapture.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Pln.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

// The result is a trimmed line whose parameter is the distance from the first point: (0, 0) to (2,
// 2) runs from 0 to about 2.828. Expected cut parameters can therefore be read as lengths. The two
// points must differ, since Value() throws when no segment could be built.
opencascade::handle<Geom2d_Curve> Segment2d (double theX1, double theY1, double theX2, double theY2)
{
    return opencascade::handle<Geom2d_Curve> (GCE2d_MakeSegment (gp_Pnt2d (theX1, theY1), gp_Pnt2d (theX2, theY2)).Value());
}

// The 3D curve is a straight segment at z = 0 between the ends of the 2D curve, so only a straight
// theCurve2d has a matching 3D edge. A closed curve would not do, because its ends coincide and
// GC_MakeSegment has nothing to build.
boost::intrusive_ptr<ModelProjector_Edge> EdgeRecord (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                                                      const ModelProjector_FaceVector& theFaces = ModelProjector_FaceVector())
{
    const gp_Pnt2d aP1 = theCurve2d->Value (theCurve2d->FirstParameter());
    const gp_Pnt2d aP2 = theCurve2d->Value (theCurve2d->LastParameter());
    opencascade::handle<Geom_Curve> aCurve (GC_MakeSegment (gp_Pnt (aP1.X(), aP1.Y(), 0), gp_Pnt (aP2.X(), aP2.Y(), 0)).Value());
    return new ModelProjector_Edge (theCurve2d, aCurve, 1e-7, BRepBuilderAPI_MakeEdge (aCurve).Edge(), theFaces);
}

// The record has neither a 3D curve nor a face, so it suits only tests that work in the drawing
// plane. Where depth decides the result, OutlineAtDepth is used instead.
boost::intrusive_ptr<ModelProjector_Outline> OutlineRecord (const opencascade::handle<Geom2d_Curve>& theCurve2d)
{
    return new ModelProjector_Outline (theCurve2d, opencascade::handle<Geom_Curve>(), 1e-5, theCurve2d, TopoDS_Face());
}

//! An outline traced on the plane z = theDepth, whose (u, v) are the
//! drawing's (x, y).
boost::intrusive_ptr<ModelProjector_Outline> OutlineAtDepth (const opencascade::handle<Geom2d_Curve>& theCurve2d, double theDepth)
{
    // The face is bounded at 10 either way in u and v, so test outlines have to stay inside that
    // square to lie on it.
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0, 0, theDepth), gp::DZ()), -10, 10, -10, 10).Face();
    return new ModelProjector_Outline (theCurve2d, opencascade::handle<Geom_Curve>(), 1e-5, theCurve2d, aFace);
}

//! A planar B-spline through the points (not analytic, so the kernel's
//! general intersection would take it).
opencascade::handle<Geom2d_Curve> Spline2d (const std::vector<gp_Pnt2d>& thePoles)
{
    // With n poles the degree is n - 1 and both knots have multiplicity n, which makes the spline
    // a single Bezier span over 0 to 1. Four poles give a cubic with multiplicities 4 and 4,
    // matching the required sum 4 + 3 + 1 = 8. At least two poles are needed, as the degree must
    // be 1 or more.
    TColgp_Array1OfPnt2d aPoles (1, static_cast<int> (thePoles.size()));
    for (size_t i = 0; i < thePoles.size(); ++i) {
        aPoles.SetValue (static_cast<int> (i) + 1, thePoles[i]);
    }
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots.SetValue (1, 0.0);
    aKnots.SetValue (2, 1.0);
    aMults.SetValue (1, aPoles.Length());
    aMults.SetValue (2, aPoles.Length());
    return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, aPoles.Length() - 1);
}

} // namespace

TEST (ModelProjector_CurveStore, NumbersRunOverOutlinesEdgesAndSections)
{
    ModelProjector_ProjectionGeneratorCollection aCollection;
    // A number past the end is a valid question: it answers with null handles, tolerance 0 and the
    // Hidden status instead of throwing. Number 6 is asked again below, once the collection holds
    // six curves.
    EXPECT_EQ (aCollection.NumOfCurves(), 0u);
    EXPECT_TRUE (aCollection.Curve (0).IsNull());
    EXPECT_TRUE (aCollection.CurvePrj (0).IsNull());
    EXPECT_EQ (aCollection.Tolerance (0), 0.0);
    EXPECT_EQ (aCollection.GetVisibilityStatus (0), ModelProjector_Curve::Hidden);

    aCollection.Add (OutlineRecord (Segment2d (0, 0, 1, 0)));
    aCollection.Add (OutlineRecord (Segment2d (0, 1, 1, 1)));
    std::vector<boost::intrusive_ptr<ModelProjector_Edge>> anEdges;
    for (int i = 0; i < 3; ++i) {
        anEdges.push_back (EdgeRecord (Segment2d (i, 5, i, 6)));
        aCollection.Add (anEdges.back());
    }
    boost::intrusive_ptr<ModelProjector_SectionEdge> aSection =
      new ModelProjector_SectionEdge (Segment2d (9, 9, 10, 10), opencascade::handle<Geom_Curve>(), 0.01, TopoDS_Edge());
    aCollection.Add (aSection);
    // Two outlines take numbers 0 and 1, three edges 2 to 4, and the section edge 5. A source
    // number is thus an offset over the three kinds in turn, and adding one more outline would
    // shift the number of every edge and section.
    EXPECT_EQ (aCollection.NumOfCurves(), 6u);
    EXPECT_EQ (aCollection.Curve2d (4), anEdges[2]->Curve2d());
    EXPECT_EQ (aCollection.Curve2d (5), aSection->Curve2d());
    EXPECT_TRUE (aCollection.Curve2d (6).IsNull());

    // The same record: a mark through the projected list shows in the source.
    aCollection.DuplicateItem (2);
    // Source curve 2 is the first edge, and as the first item duplicated it has projected number
    // 0. The status setter takes projected numbers, so passing 2 here would not reach this record.
    aCollection.SetVisibilityStatus (0, ModelProjector_Curve::Hidden);
    EXPECT_EQ (anEdges[0]->GetVisibility(), ModelProjector_Curve::Hidden);
    // A copy: the source keeps its curve and its status.
    const opencascade::handle<Geom2d_Curve> aPiece = Segment2d (1, 5, 1, 5.5);
    // Source curve 3 is anEdges[1], which becomes projected curve 1. No outline has been
    // projected, so projected number and edge index agree at 1, while source number 1 is an
    // outline.
    aCollection.DuplicateItemWithCurveUpdate (3, aPiece);
    aCollection.SetVisibilityStatus (1, ModelProjector_Curve::Hidden);
    EXPECT_EQ (anEdges[1]->GetVisibility(), ModelProjector_Curve::Visible);
    EXPECT_NE (anEdges[1]->Curve2d(), aPiece);
    EXPECT_EQ (aCollection.Curve2dPrj (1), aPiece);
    EXPECT_TRUE (aCollection.IsEdge (1));
    EXPECT_EQ (aCollection.EdgeIndex (1), 1u);
}

TEST (ModelProjector_CurveStore, ToleranceGrowsOnlyOnTheEdgesOwnFace)
{
    TopoDS_Shape      aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    ModelProjector_ProjectionGeneratorCollection aCollection;
    aCollection.Add (EdgeRecord (Segment2d (0, 0, 1, 0), ModelProjector_FaceVector {aFace}));
    aCollection.DuplicateItem (0);
    // For the edge's own face the given 1e-5 comes back as 1e-3. The reversed face has the same
    // surface and location but the opposite orientation, and gets 1e-5 back unchanged, so faces
    // have to be matched with their orientation, not by IsSame.
    EXPECT_DOUBLE_EQ (aCollection.UpdateTolerance (0, aFace, 1e-5), 1e-3);
    EXPECT_DOUBLE_EQ (aCollection.UpdateTolerance (0, TopoDS::Face (aFace.Reversed()), 1e-5), 1e-5);

    // An edge on a silhouette is never dropped as smooth.
    EXPECT_TRUE (aCollection.CreateFaceCurveMap().count (aFace));
    EXPECT_TRUE (ModelProjector_ProjectionGeneratorCollection().CreateFaceCurveMap().empty());
}

TEST (ModelProjector_CurveStore, CrossingSegmentsAreCutIntoFourPieces)
{
    for (bool aParallel : {false, true}) {
        ModelProjector_ProjectionGeneratorCollection aCollection;
        aCollection.Add (EdgeRecord (Segment2d (0, 0, 2, 2)));
        aCollection.Add (EdgeRecord (Segment2d (0, 2, 2, 0)));
        aCollection.Add (EdgeRecord (Segment2d (5, 5, 6, 5)));
        ModelProjector_CurveIntersector::IntersectAllProjectedCurves (aCollection, 0.001, aParallel);
        // The diagonals meet at (1, 1) and give two pieces each, and the far segment adds one: 2 +
        // 2 + 1 = 5. Each diagonal is 2.828 long, so its halves measure the square root of 2.
        // Pieces follow the order of their sources, which puts the uncut third edge at index 4.
        ASSERT_EQ (aCollection.NumOfPrjCurves(), 5u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR (ProjectorTest::Length (aCollection.Curve2dPrj (i)), std::sqrt (2.0), 1e-9);
        }
        // An uncut curve is carried over as the record itself.
        EXPECT_EQ (aCollection.ProjectedEdges()[4], aCollection.SourceEdges()[2]);
    }
}

TEST (ModelProjector_CurveStore, ParallelAndSerialCutsAreEqual)
{
    // Both collections get the same records in the same order, so the results can be compared
    // index by index.
    ModelProjector_ProjectionGeneratorCollection aCollections[2];
    for (auto& aCollection : aCollections) {
        for (int i = 0; i < 12; ++i) {
            // Each segment passes through (6, 5.5), since its height there is (i + 11 - i) / 2.
            // All twelve therefore cross at one point, which puts many nearly equal cut parameters
            // on each and makes any dependence on order or rounding show.
            aCollection.Add (EdgeRecord (Segment2d (0, i, 12, 11 - i)));
            // The arcs stop at 5 radians, short of a full turn, so each outline has two free ends
            // and a segment may pass through the gap uncut. The radii run from 1.0 to 5.4, so the
            // common crossing point lies inside all of them.
            aCollection.Add (OutlineRecord (new Geom2d_TrimmedCurve (new Geom2d_Circle (gp_Ax2d (gp_Pnt2d (6, 6), gp::DX2d()), 1.0 + i * 0.4), 0, 5)));
        }
    }
    ModelProjector_CurveIntersector::IntersectAllProjectedCurves (aCollections[0], 0.001, false);
    ModelProjector_CurveIntersector::IntersectAllProjectedCurves (aCollections[1], 0.001, true);
    ASSERT_EQ (aCollections[0].NumOfPrjCurves(), aCollections[1].NumOfPrjCurves());
    // The 24 source curves must yield more than 24 pieces. Without this check two runs that cut
    // nothing would also count as equal.
    EXPECT_GT (aCollections[0].NumOfPrjCurves(), 24u);
    for (size_t i = 0; i < aCollections[0].NumOfPrjCurves(); ++i) {
        const auto aA = aCollections[0].Curve2dPrj (i), aB = aCollections[1].Curve2dPrj (i);
        EXPECT_NEAR (aA->FirstParameter(), aB->FirstParameter(), 1e-12) << i;
        EXPECT_NEAR (aA->LastParameter(), aB->LastParameter(), 1e-12) << i;
    }
}

TEST (ModelProjector_CurveStore, CutParametersCloserThanTheLimitMerge)
{
    // The input is unsorted on purpose. After sorting, 0.5 + 5e-8 is merged into 0.5, while 0.5 +
    // 2e-7 is far enough from it to stay, so the limit lies between those two gaps. The comparison
    // is exact: the first value of a cluster is kept as it is, not averaged.
    const std::vector<double> aCuts = ModelProjector_CurveIntersector::ReduceParameters ({1.0, 0.0, 0.5, 0.5 + 5e-8, 0.5 + 2e-7});
    EXPECT_EQ (aCuts, (std::vector<double> {0.0, 0.5, 0.5 + 2e-7, 1.0}));
    // Two values can shrink to one, so a caller that makes pieces from neighbouring pairs must
    // expect a list with no pair in it.
    EXPECT_EQ (ModelProjector_CurveIntersector::ReduceParameters ({0.3, 0.3 + 1e-8}).size(), 1u);
}

TEST (ModelProjector_CurveStore, AnIntersectionNotDoneAddsNoCutAndWarns)
{
    // An intersector never run is not done; reading its points would throw
    // StdFail_NotDone out of the whole projection.
    Geom2dAPI_InterCurveCurve              aNotDone;
    std::vector<std::pair<double, double>> aParams;
    VeltoTest::LogCapture                  aLog;
    EXPECT_FALSE (ModelProjector_CurveIntersector::CollectIntersections (aNotDone, aParams));
    EXPECT_TRUE (aParams.empty());
    // The warning is found by its text, so rewording the message in the intersector means changing
    // this string too. Exactly one is expected for one failed call.
    EXPECT_EQ (aLog.Count ("curve intersection failed"), 1u);

    // The same list is reused, and it is still empty after the failed call. The one crossing at
    // (1, 1) therefore brings its size to 1.
    Geom2dAPI_InterCurveCurve aDone (Segment2d (0, 0, 2, 2), Segment2d (0, 2, 2, 0), 1e-7);
    EXPECT_TRUE (ModelProjector_CurveIntersector::CollectIntersections (aDone, aParams));
    EXPECT_EQ (aParams.size(), 1u);
}

TEST (ModelProjector_CurveStore, CurvesRunningTogetherAreCutWithoutTheKernel)
{
    // Pieces of one spline that share a stretch: each is cut where the other
    // ends, as the kernel's overlap would, but without its tangent-zone search.
    const opencascade::handle<Geom2d_Curve> aSpline = Spline2d ({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    // A planar curve seen edge-on: out to x = 1 and back over itself.
    const opencascade::handle<Geom2d_Curve> aFolded = Spline2d ({{0, 5}, {2, 5}, {0, 5}});
    // A curve that runs along the view for a stretch: it stands still, then moves.
    const opencascade::handle<Geom2d_Curve> aStanding = Spline2d ({{0, 8}, {0, 8}, {0, 8}, {3, 8}});
    // The trimmed pieces share 0.4 to 0.6, so the first is cut at 0.4, where the second starts,
    // and the second at 0.6, where the first ends. The folded curve has x = 4t(1 - t), which turns
    // back at t = 0.5 with x = 1. The standing one has x = 3t^3: slow at first but never
    // reversing, so it must stay whole.
    for (bool aParallel : {false, true}) {
        ModelProjector_ProjectionGeneratorCollection aCollection;
        aCollection.Add (OutlineRecord (new Geom2d_TrimmedCurve (aSpline, 0.0, 0.6)));
        aCollection.Add (OutlineRecord (new Geom2d_TrimmedCurve (aSpline, 0.4, 1.0)));
        aCollection.Add (OutlineRecord (aFolded));
        aCollection.Add (OutlineRecord (aStanding));
        ModelProjector_CurveIntersector::IntersectAllProjectedCurves (aCollection, 0.001, aParallel);
        // Two pieces from each half of the spline, two from the folded curve and one from the
        // standing curve make 2 + 2 + 2 + 1 = 7. The table below lists their ranges in that order.
        ASSERT_EQ (aCollection.NumOfPrjCurves(), 7u);
        const double anExpected[][2] = {{0.0, 0.4}, {0.4, 0.6}, {0.4, 0.6}, {0.6, 1.0}, {0.0, 0.5}, {0.5, 1.0}, {0.0, 1.0}};
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_NEAR (aCollection.Curve2dPrj (i)->FirstParameter(), anExpected[i][0], 1e-6) << i;
            EXPECT_NEAR (aCollection.Curve2dPrj (i)->LastParameter(), anExpected[i][1], 1e-6) << i;
        }
        // Cut at its turning point, the folded curve gives two pieces that each cover x from 0 to
        // 1 once, so each is 1 long. A cut anywhere else would leave a piece that still doubles
        // back.
        EXPECT_NEAR (ProjectorTest::Length (aCollection.Curve2dPrj (4)), 1.0, 1e-6);
    }

    // Curves that only cross still go to the kernel.
    std::vector<std::pair<double, double>> aParams;
    // These poles lie on the line x + y = 2, which crosses the spline once, near (0.89, 1.11), and
    // shares no stretch with it. The false result tells the caller that the pair has not been
    // dealt with.
    const opencascade::handle<Geom2d_Curve> aCrossing = Spline2d ({{0, 2}, {2, 0}, {4, -2}});
    EXPECT_FALSE (ModelProjector_CurveIntersector::IntersectRunningTogether (
      aSpline, ModelProjector_CurveIntersector::Sample (aSpline), aCrossing, ModelProjector_CurveIntersector::Sample (aCrossing), 0.001,
      aParams));
    // The x of this spline grows over its whole range, so it cannot fold back, and no cut may be
    // reported.
    std::vector<double> aFolds;
    EXPECT_FALSE (ModelProjector_CurveIntersector::FindFolds (aSpline, ModelProjector_CurveIntersector::Sample (aSpline), 0.001, aFolds));
}

TEST (ModelProjector_CurveStore, OutlinesDrawnByAnotherPieceAreDropped)
{
    ModelProjector_ProjectionGeneratorCollection aCollection;
    // 0: on edge 6 at the same depth: dropped.
    aCollection.Add (OutlineAtDepth (Segment2d (1, 0, 3, 0), 0.0));
    // 1: on edge 6 in the drawing, hidden and 5 deeper: another hidden line, kept.
    aCollection.Add (OutlineAtDepth (Segment2d (1, 0, 3, 0), 5.0));
    // 2: visible on the visible edge 6, 5 deeper: the drawing shows one line, dropped.
    aCollection.Add (OutlineAtDepth (Segment2d (1.5, 0, 2.5, 0), 5.0));
    // 3: repeats part of outline 4 at the same depth: dropped; 4 stays.
    aCollection.Add (OutlineAtDepth (Segment2d (0, 2, 1, 2), 0.0));
    aCollection.Add (OutlineAtDepth (Segment2d (0, 2, 3, 2), 0.0));
    // 5: visible over the hidden edge 9: it is what shows, kept.
    aCollection.Add (OutlineAtDepth (Segment2d (0, 4, 2, 4), 0.0));
    // 6: repeats the chain of edges 10 and 11, which are cut elsewhere and
    // reach a hair beyond its ends: dropped.
    aCollection.Add (OutlineAtDepth (Segment2d (0, 6, 4, 6), 0.0));
    // 7: crossed by edges 12-20 at each of its samples, but drawn by none: kept.
    aCollection.Add (OutlineAtDepth (Segment2d (0, 8, 4, 8), 0.0));
    // Edges are numbered after the eight outlines, so this one is curve 8. It lies at depth 0 and
    // covers x from 0 to 4, and so spans outlines 0, 1 and 2.
    aCollection.Add (EdgeRecord (Segment2d (0, 0, 4, 0)));
    aCollection.Add (EdgeRecord (Segment2d (0, 4, 2, 4)));
    // The chain overshoots the outline by 0.00005 at each end, half of the 1e-4 tolerance passed
    // below. Neither edge covers the outline alone: the first ends at x = 2.5, where the second
    // starts, so coverage has to be judged over several edges.
    aCollection.Add (EdgeRecord (Segment2d (-0.00005, 6, 2.5, 6)));
    aCollection.Add (EdgeRecord (Segment2d (2.5, 6, 4.00005, 6)));
    for (int k = 0; k <= 8; ++k) {
        // Nine short edges cross outline 7 at x = 0, 0.5 and so on to 4. Each crossing point is on
        // an edge, yet nothing runs along the outline, so a test that only asks whether samples
        // touch some curve would drop it.
        aCollection.Add (EdgeRecord (Segment2d (0.5 * k, 7.5, 0.5 * k, 8.5)));
    }
    for (size_t i = 0; i < aCollection.NumOfCurves(); ++i) {
        // Nothing is cut here, so projected numbers equal source numbers: 8 outlines + 4 edges + 9
        // crossing edges = 21. The status calls below rely on that.
        aCollection.DuplicateItem (i);
    }
    ASSERT_EQ (aCollection.NumOfPrjCurves(), 21u);
    aCollection.SetVisibilityStatus (1, ModelProjector_Curve::Hidden);
    aCollection.SetVisibilityStatus (9, ModelProjector_Curve::Hidden);
    const auto& anOutlines = aCollection.ProjectedOutlines();
    // The survivors are copied out before the removal, because anOutlines refers to the list that
    // is about to change. The copied pointers also keep these records alive for the comparison.
    const std::vector<boost::intrusive_ptr<ModelProjector_Outline>> aKept {anOutlines[1], anOutlines[4], anOutlines[5], anOutlines[7]};
    // The result is the number of outlines dropped: 0, 2, 3 and 6. The rest must remain the same
    // records in their old order, and none of the 13 edges may go.
    EXPECT_EQ (ModelProjector_SimilarCurveEliminator().RemoveRepeatedOutlines (aCollection, 1e-4), 4u);
    ASSERT_EQ (aCollection.ProjectedOutlines().size(), aKept.size());
    for (size_t i = 0; i < aKept.size(); ++i) {
        EXPECT_EQ (aCollection.ProjectedOutlines()[i], aKept[i]) << i;
    }
    EXPECT_EQ (aCollection.ProjectedEdges().size(), 13u);
}

TEST (ModelProjector_CurveStore, OutlineIsCutAtTheEdgesItMeets)
{
    ModelProjector_EdgeParamMap    aParams;
    const TopoDS_Edge              anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (0, 4, 0)).Edge();
    // The drawn segment and the 3D edge are both 4 long, so both have the parameter range 0 to 4.
    // The outline at y = 0 meets the drawn edge 1 above its start at y = -1, hence parameter 1 on
    // the edge.
    ModelProjector_EdgeCurveVector anEdges {{anEdge, Segment2d (1, -1, 1, 3)}};
    // The outline crosses the edge at its own parameter 1 and the edge's 1.
    std::vector<opencascade::handle<Geom2d_Curve>> aPieces =
      ModelProjector_CurveIntersector::IntersectOutlineWithEdges (Segment2d (0, 0, 3, 0), anEdges, aParams, 1e-7);
    ASSERT_EQ (aPieces.size(), 2u);
    EXPECT_NEAR (aPieces[0]->LastParameter(), 1.0, 1e-9);
    // Three values are expected, the edge's ends 0 and 4 and the crossing at 1. They are sorted in
    // a copy first, so the check does not depend on the order in which they were recorded.
    std::vector<double> anEdgeParams = aParams[anEdge];
    std::sort (anEdgeParams.begin(), anEdgeParams.end());
    ASSERT_EQ (anEdgeParams.size(), 3u);
    EXPECT_NEAR (anEdgeParams[1], 1.0, 1e-9);

    // No crossing: one piece over the outline's range; the edge's ends are
    // recorded all the same.
    ModelProjector_EdgeParamMap aFar;
    // This outline covers x from 5 to 8 and the edge stands at x = 1. A new map is used so that
    // the crossing recorded above is not counted again.
    aPieces = ModelProjector_CurveIntersector::IntersectOutlineWithEdges (Segment2d (5, 0, 8, 0), anEdges, aFar, 1e-7);
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_NEAR (ProjectorTest::Length (aPieces[0]), 3.0, 1e-9);
    EXPECT_EQ (aFar[anEdge].size(), 2u);
}

TEST (ModelProjector_CurveStore, PostProcessingDropsCurvesShorterThanTheLimit)
{
    // The limit lies between 0.0009 and 0.0011. A null result means the curve is dropped, and null
    // input gives null as well, so callers have to test the result before using it.
    EXPECT_TRUE (ModelProjector_GeometryHelper::ProjectorPostProccess (Segment2d (0, 0, 0.0009, 0)).IsNull());
    EXPECT_FALSE (ModelProjector_GeometryHelper::ProjectorPostProccess (Segment2d (0, 0, 0.0011, 0)).IsNull());
    EXPECT_TRUE (ModelProjector_GeometryHelper::ProjectorPostProccess (opencascade::handle<Geom2d_Curve>()).IsNull());
}

TEST (ModelProjector_CurveStore, SimilarCurvesAreGroupedForDeletion)
{
    // Pairs that share a member are joined: {0, 1} and {1, 2} link curves 0, 1 and 2. Each group
    // lists what to delete and leaves out its highest index, so 2 and 4 survive and every set of
    // similar curves keeps one.
    const std::vector<std::vector<size_t>> aGroups =
      ModelProjector_SimilarCurveEliminator().PrepareToDelete ({{0, 1}, {1, 2}, {3, 4}});
    EXPECT_EQ (aGroups, (std::vector<std::vector<size_t>> {{0, 1}, {3}}));
    EXPECT_TRUE (ModelProjector_SimilarCurveEliminator().PrepareToDelete ({}).empty());
    // The two segments are 5 apart, far over the tolerance of 0.1, and the last argument alone
    // turns the answer from true to false. In the third call the first segment lies 0.05 from a
    // longer one, and the longer one running past both its ends does not matter.
    EXPECT_TRUE (CurvesIsSame (Segment2d (0, 0, 1, 0), Segment2d (0, 5, 1, 5), 0.1, 1));
    EXPECT_FALSE (CurvesIsSame (Segment2d (0, 0, 1, 0), Segment2d (0, 5, 1, 5), 0.1, 4));
    EXPECT_TRUE (CurvesIsSame (Segment2d (0, 0, 1, 0), Segment2d (-1, 0.05, 2, 0.05), 0.1, 4));
}

namespace {

// The drawing coordinates are simply x and y, and z is kept only in the 3D ends as depth. The
// projected ends are set separately because the constructor takes only the 3D points.
boost::intrusive_ptr<ModelProjector_PolyCurve> PolySegment (double theX1, double theY1, double theX2, double theY2, double theZ1 = 0.0,
                                                            double theZ2 = 0.0)
{
    boost::intrusive_ptr<ModelProjector_PolyCurve> aCurve (
      new ModelProjector_PolyCurve (gp_Pnt (theX1, theY1, theZ1), gp_Pnt (theX2, theY2, theZ2), ModelProjector_PolyCurve::Edge));
    aCurve->SetProjected (gp_Pnt2d (theX1, theY1), gp_Pnt2d (theX2, theY2));
    return aCurve;
}

} // namespace

TEST (ModelProjector_CurveStore, PolygonalSegmentsAreCutAtCrossingsAndJunctions)
{
    // Each row of mySegments holds x1, y1, x2, y2, and myPieces is the total number of pieces from
    // both segments.
    struct Case
    {
        const char* myName;
        double      mySegments[2][4];
        size_t      myPieces;
    };
    // A segment is cut only inside its own span. In the T-junction the bar is cut at x = 1 and the
    // stem, touched at its end, is not: 2 + 1 = 3. In the last case the crossing is 0.0005 from
    // the start of the first segment, so only the second is cut, again 1 + 2 = 3. Collinear
    // overlaps stay uncut.
    const Case aCases[] = {
        {"cross", {{0, 0, 2, 2}, {0, 2, 2, 0}}, 4},
        {"shared end", {{0, 0, 1, 0}, {1, 0, 1, 1}}, 2},
        {"collinear overlap", {{0, 0, 2, 0}, {1, 0, 3, 0}}, 2},
        {"T-junction", {{0, 0, 2, 0}, {1, 0, 1, 1}}, 3},
        {"crossing within 0.001 of an end", {{0, 0, 2, 0}, {0.0005, -1, 0.0005, 1}}, 3},
    };
    for (bool aParallel : {false, true}) {
        for (const Case& aCase : aCases) {
            // The input is built anew for each case and mode, so no run can be affected by what an
            // earlier one did to its segments.
            ModelProjector_PolyCurveVector anInput;
            for (const auto& aS : aCase.mySegments) {
                anInput.push_back (PolySegment (aS[0], aS[1], aS[2], aS[3]));
            }
            EXPECT_EQ (ModelProjector_PolyIntersector::Perform (anInput, aParallel).size(), aCase.myPieces) << aCase.myName;
        }
    }
    // The pieces' 3D ends lie on their own segments, at their own depths.
    ModelProjector_PolyCurveVector anInput {PolySegment (0, 0, 2, 2, 0, 2), PolySegment (0, 2, 2, 0, 5, 5)};
    const ModelProjector_PolyCurveVector aPieces = ModelProjector_PolyIntersector::Perform (anInput, false);
    ASSERT_EQ (aPieces.size(), 4u);
    // Both segments are cut at (1, 1). Halfway along the first, whose depth runs from 0 to 2, the
    // depth is 1, while the second stays at 5. Pieces 0 and 1 come from the first segment, 2 and 3
    // from the second.
    EXPECT_NEAR (aPieces[0]->SecondPoint().Z(), 1.0, 1e-9);
    EXPECT_NEAR (aPieces[2]->SecondPoint().Z(), 5.0, 1e-9);
}

TEST (ModelProjector_CurveStore, APieceOfALongSplineKeepsOnlyItsSpan)
{
    // A long silhouette spline and a closed one (periodic), each cut into a
    // piece: the piece keeps its type, range and points, not the whole basis.
    const int            aNbPoles = 200;
    TColgp_Array1OfPnt2d aPoles (1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i) {
        aPoles (i) = gp_Pnt2d (0.1 * i, std::sin (0.1 * i));
    }
    // A clamped cubic on 200 poles needs 198 knots: two ends of multiplicity 4 and 196 single ones
    // sum to 204 = 200 + 3 + 1. The knots are numbered from 1, so the parameter range is 1 to 198.
    TColStd_Array1OfReal    aKnots (1, aNbPoles - 2);
    TColStd_Array1OfInteger aMults (1, aNbPoles - 2);
    for (int i = 1; i <= aNbPoles - 2; ++i) {
        aKnots (i) = i;
        aMults (i) = (i == 1 || i == aNbPoles - 2) ? 4 : 1;
    }
    const opencascade::handle<Geom2d_Curve> aLong = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 3);
    const opencascade::handle<Geom2d_Curve> aClosed =
      Geom2dConvert::CurveToBSplineCurve (new Geom2d_Circle (gp_Ax2d (gp::Origin2d(), gp::DX2d()), 2.0));
    const struct
    {
        opencascade::handle<Geom2d_Curve> myCurve;
        double                            myFirst, myLast;
    } aCases[] = {{aLong, 40.5, 47.25}, {aClosed, 1.0, 2.5}};
    for (const auto& aCase : aCases) {
        ModelProjector_ProjectionGeneratorCollection aCollection;
        aCollection.Add (OutlineRecord (aCase.myCurve));
        // The trimmed curve handed over still refers to the whole basis curve. The checks below
        // look at what the collection stored in its place.
        aCollection.DuplicateItemWithCurveUpdate (0, new Geom2d_TrimmedCurve (aCase.myCurve, aCase.myFirst, aCase.myLast, true, true));
        const opencascade::handle<Geom2d_TrimmedCurve> aPiece = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCollection.Curve2dPrj (0));
        ASSERT_FALSE (aPiece.IsNull());
        EXPECT_DOUBLE_EQ (aPiece->FirstParameter(), aCase.myFirst);
        EXPECT_DOUBLE_EQ (aPiece->LastParameter(), aCase.myLast);
        // Both curves are evaluated at the same parameter, not just compared as shapes, because a
        // shortened basis must keep the old parametrization for cut parameters to stay valid.
        for (int k = 0; k <= 10; ++k) {
            const double aT = aCase.myFirst + (aCase.myLast - aCase.myFirst) * k / 10;
            EXPECT_LT (aPiece->Value (aT).Distance (aCase.myCurve->Value (aT)), 1e-12);
        }
        const opencascade::handle<Geom2d_BSplineCurve> aBasis = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aPiece->BasisCurve());
        ASSERT_FALSE (aBasis.IsNull());
        if (aCase.myCurve == aLong) {
            // The piece from 40.5 to 47.25 touches the eight knot spans between 40 and 48, and a
            // cubic needs 8 + 3 = 11 poles for them. The bound of 20 leaves some room but rules
            // out the 200 poles of the full spline.
            EXPECT_LT (aBasis->NbPoles(), 20);
        }
    }
}
