/*
 * Compares curve deviation segments, the collection of sub-shapes and the pairing of shapes by
 * bounding box with results that can be worked out by hand. The deviation calls take two curves, a
 * distance, a flag that asks for samples farther than that distance instead of nearer, a flag for
 * comparing at equal parameters, and the number of samples. Neighbouring samples that qualify form
 * one segment, with a parameter range on each curve and a distance. The curves are mostly straight
 * lines, so that parameters can be read off as coordinates.
 */
#include <ModelCheck_Helper.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;
using vi::ModelCheck_Helper;

namespace {

// The adaptor keeps the new line in a reference-counted handle, so nothing has to delete it. A
// direction has unit length, so a parameter is the distance from the origin point.
GeomAdaptor_Curve ModelCheck_HelperTest_Line (const gp_Pnt& theOrigin, const gp_Dir& theDir, double theFirst, double theLast)
{
    return GeomAdaptor_Curve (new Geom_Line (theOrigin, theDir), theFirst, theLast);
}

} // namespace

TEST (ModelCheck_HelperTest, DeviationSegmentsInClosedForm)
{
    // Runs along X from 0 to 10, so here the parameter equals x. Most cases below compare against
    // it.
    const GeomAdaptor_Curve aLine = ModelCheck_HelperTest_Line (gp_Pnt(), gp_Dir (1, 0, 0), 0., 10.);

    // Equal lines: one segment over both full ranges at distance 0 (closeness).
    for (const bool aSameParameter : {true, false}) {
        const ModelCheck_Helper::SegmentList aSegments =
            ModelCheck_Helper::ComputeDeviationSegments (aLine, aLine, 1e-3, false, aSameParameter, 21);
        ASSERT_EQ (aSegments.size(), 1u) << aSameParameter;
        // The first range can be compared exactly because the samples include both ends of the
        // curve. The second range may come from a projection and gets a tolerance.
        EXPECT_EQ (aSegments[0].Curve1Params(), std::make_pair (0., 10.));
        EXPECT_NEAR (aSegments[0].Curve2Params().first, 0., 1e-9);
        EXPECT_NEAR (aSegments[0].Curve2Params().second, 10., 1e-9);
        EXPECT_NEAR (aSegments[0].Distance(), 0., 1e-12);
    }

    // Parallel lines 0.5 apart: deviation over the whole range at 0.5; none below.
    const GeomAdaptor_Curve aParallel = ModelCheck_HelperTest_Line (gp_Pnt (0, 0.5, 0), gp_Dir (1, 0, 0), 0., 10.);
    // With the fourth argument true, samples farther apart than the distance count: 0.5 is above
    // 0.1, so the whole range is one segment. Below, 0.5 is under 0.6 and nothing is left.
    ModelCheck_Helper::SegmentList aFar = ModelCheck_Helper::ComputeDeviationSegments (aLine, aParallel, 0.1, true, false, 11);
    ASSERT_EQ (aFar.size(), 1u);
    EXPECT_NEAR (aFar[0].Distance(), 0.5, 1e-12);
    EXPECT_TRUE (ModelCheck_Helper::ComputeDeviationSegments (aLine, aParallel, 0.6, true, false, 11).empty());

    // 0 samples: nothing; 1 sample: the first parameter only, never a segment.
    EXPECT_TRUE (ModelCheck_Helper::ComputeDeviationSegments (aLine, aLine, 1e-3, false, true, 0).empty());
    EXPECT_TRUE (ModelCheck_Helper::ComputeDeviationSegments (aLine, aLine, 1e-3, false, true, 1).empty());

    // Opposite directions: the second range comes ordered.
    const GeomAdaptor_Curve aBackwards = ModelCheck_HelperTest_Line (gp_Pnt (10, 0, 0), gp_Dir (-1, 0, 0), 0., 10.);
    // The point at parameter t on the first line lies at 10 - t on this one, so the matched
    // parameters run from 10 down to 0 and have to be swapped to give an ordered range.
    aFar = ModelCheck_Helper::ComputeDeviationSegments (aLine, aBackwards, 1e-3, false, false, 11);
    ASSERT_EQ (aFar.size(), 1u);
    EXPECT_LE (aFar[0].Curve2Params().first, aFar[0].Curve2Params().second);

    // A crossing line touches at one sample only: no segment.
    const GeomAdaptor_Curve aCrossing = ModelCheck_HelperTest_Line (gp_Pnt (5, -5, 0), gp_Dir (0, 1, 0), 0., 10.);
    // The lines meet at (5, 0, 0). Eleven samples over 0 to 10 are 1 apart, so the sample at 5 has
    // distance 0 while its neighbours are 1 away, far above 1e-3. A single sample has no length to
    // form a segment.
    EXPECT_TRUE (ModelCheck_Helper::ComputeDeviationSegments (aLine, aCrossing, 1e-3, false, false, 11).empty());

    // A line against a B-spline (line first): the B-spline is sampled, the
    // fields still refer to the line first.
    TColgp_Array1OfPnt aPoints (1, 5);
    for (int i = 1; i <= 5; ++i) {
        // Five points at x = 2 to 6 and y = 0.2: the curve through them is straight and stays 0.2
        // from the line.
        aPoints (i) = gp_Pnt (2. + (i - 1), 0.2, 0.);
    }
    const GeomAdaptor_Curve aSpline (GeomAPI_PointsToBSpline (aPoints).Curve());
    // Guards the case itself: with another curve type the calls below would not exercise the
    // B-spline path.
    ASSERT_EQ (aSpline.GetType(), GeomAbs_BSplineCurve);
    aFar = ModelCheck_Helper::ComputeDeviationSegments (aLine, aSpline, 0.3, false, false, 9);
    ASSERT_EQ (aFar.size(), 1u);
    // The ends of the B-spline project to x = 2 and x = 6, which are also the line's parameters.
    // The B-spline has its own parameters, so its range is compared with its first and last one.
    EXPECT_NEAR (aFar[0].Curve1Params().first, 2., 1e-6);
    EXPECT_NEAR (aFar[0].Curve1Params().second, 6., 1e-6);
    EXPECT_NEAR (aFar[0].Curve2Params().first, aSpline.FirstParameter(), 1e-9);
    EXPECT_NEAR (aFar[0].Curve2Params().second, aSpline.LastParameter(), 1e-9);
    EXPECT_NEAR (aFar[0].Distance(), 0.2, 1e-6);

    // Samples whose projection falls beyond the reference's ends are misses:
    // a long line sampled against a short one.
    const GeomAdaptor_Curve aShort = ModelCheck_HelperTest_Line (gp_Pnt (0, 0.1, 0), gp_Dir (1, 0, 0), 0., 4.);
    // Parameter t lies at x = t - 3, and the samples are 1 apart. Those at t = 3 to 7 fall on x =
    // 0 to 4, the extent of the short line; the others miss it although the two lines are
    // collinear.
    const GeomAdaptor_Curve aLong  = ModelCheck_HelperTest_Line (gp_Pnt (-3, 0.1, 0), gp_Dir (1, 0, 0), 0., 10.);
    aFar = ModelCheck_Helper::ComputeDeviationSegments (aLong, aShort, 0.5, false, false, 11);
    ASSERT_EQ (aFar.size(), 1u);
    EXPECT_NEAR (aFar[0].Curve1Params().first, 3., 1e-9);
    EXPECT_NEAR (aFar[0].Curve1Params().second, 7., 1e-9);
    EXPECT_NEAR (aFar[0].Curve2Params().first, 0., 1e-9);
    EXPECT_NEAR (aFar[0].Curve2Params().second, 4., 1e-9);

    // Copies share one state.
    velto::ModelCheck_DeviationSegment aSegment;
    EXPECT_TRUE (aSegment.IsEmpty());
    velto::ModelCheck_DeviationSegment aCopy = aSegment;
    // The accessor returns a reference into the shared state, so writing through the copy also
    // fills the original.
    aCopy.Curve1Params() = std::make_pair (1., 2.);
    EXPECT_FALSE (aSegment.IsEmpty());
}

TEST (ModelCheck_HelperTest, SubShapesAndBoxPairs)
{
    // A cylinder's lateral face has a seam edge present in both orientations.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    const ModelCheck_Helper::ShapeQueue anEdges = ModelCheck_Helper::CollectSubShapes (aCylinder, TopAbs_EDGE);
    // Two circles and the seam. Walking the faces meets six edges, as the seam occurs twice on the
    // lateral face and each circle on two faces, but every edge is collected once.
    EXPECT_EQ (anEdges.size(), 3u);

    const TopoDS_Shape aBoxes[] = {BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), 1., 1., 1.).Shape(),
                                   BRepPrimAPI_MakeBox (gp_Pnt (5, 0, 0), 1., 1., 1.).Shape(),
                                   BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 1., 1., 1.).Shape()};
    ModelCheck_Helper::ShapeQueue aDisjoint (std::begin (aBoxes), std::end (aBoxes));
    // An empty second queue asks for pairs within the first one. These boxes are 4 apart, so there
    // are none.
    EXPECT_TRUE (ModelCheck_Helper::IntersectByBBox (aDisjoint, ModelCheck_Helper::ShapeQueue()).IsEmpty());

    const TopoDS_Shape anOverlapping[] = {BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), 2., 2., 2.).Shape(),
                                          BRepPrimAPI_MakeBox (gp_Pnt (0.5, 0, 0), 2., 2., 2.).Shape(),
                                          BRepPrimAPI_MakeBox (gp_Pnt (1, 0, 0), 2., 2., 2.).Shape()};
    ModelCheck_Helper::ShapeQueue aQueue (std::begin (anOverlapping), std::end (anOverlapping));
    const ModelCheck_Helper::ShapePairList aPairs = ModelCheck_Helper::IntersectByBBox (aQueue, ModelCheck_Helper::ShapeQueue());
    ASSERT_EQ (aPairs.Extent(), 3);
    // The boxes cover x = 0 to 2, 0.5 to 2.5 and 1 to 3, so all of them overlap. Three shapes give
    // 3 * 2 / 2 = 3 pairs: no shape is paired with itself, and the earlier one comes first.
    const int anExpected[][2] = {{0, 1}, {0, 2}, {1, 2}};
    int       k               = 0;
    for (ModelCheck_Helper::ShapePairList::Iterator anIt (aPairs); anIt.More(); anIt.Next(), ++k) {
        // IsSame compares the underlying shape and its location and ignores orientation.
        EXPECT_TRUE (anIt.Value().first.IsSame (anOverlapping[anExpected[k][0]])) << k;
        EXPECT_TRUE (anIt.Value().second.IsSame (anOverlapping[anExpected[k][1]])) << k;
    }
    // Against a second queue: every meeting pair, in order.
    ModelCheck_Helper::ShapeQueue aSecond {aBoxes[0], aBoxes[2]};
    // The third box starts at x = 1, just where box 0 ends, so touching counts as meeting.
    EXPECT_EQ (ModelCheck_Helper::IntersectByBBox (aQueue, aSecond).Extent(), 3); // all three meet box 0 only
}
