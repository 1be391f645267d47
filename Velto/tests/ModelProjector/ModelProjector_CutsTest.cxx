// The shortcuts taken before the kernel's 2D intersections (curves whose
// hulls lie apart) and the tracing of faces side by side must leave every
// cut and every drawing as it was.

#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_CurveIntersector.hxx>
#include <ModelProjector_GeometryHelper.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <VeltoTest.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

//! A clamped cubic (or lower) spline over the poles with uniform inner knots.
opencascade::handle<Geom2d_BSplineCurve> CutsSpline (const std::vector<gp_Pnt2d>& thePoles, const std::vector<double>& theWeights = {},
                                                     int theDegree = 3)
{
    // The degree is lowered when there are too few poles, so three poles give a quadratic. The
    // knots are 0, 1, 2 and so on, which makes the range 0 to poles minus degree. Twelve poles of
    // degree 3 have ten knots, and the multiplicities 4 + 8 + 4 = 16 match 12 + 3 + 1.
    const int            aNbPoles = static_cast<int> (thePoles.size());
    const int            aDegree  = std::min (theDegree, aNbPoles - 1);
    const int            aNbKnots = aNbPoles - aDegree + 1;
    TColgp_Array1OfPnt2d aPoles (1, aNbPoles);
    TColStd_Array1OfReal aWeights (1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i) {
        aPoles.SetValue (i, thePoles[static_cast<size_t> (i - 1)]);
        // Weights are read by index with no size check, so theWeights must be empty or at least as
        // long as thePoles. When it is empty the array of ones is left aside and a non-rational
        // spline is built.
        aWeights.SetValue (i, theWeights.empty() ? 1.0 : theWeights[static_cast<size_t> (i - 1)]);
    }
    TColStd_Array1OfReal    aKnots (1, aNbKnots);
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    for (int i = 1; i <= aNbKnots; ++i) {
        aKnots.SetValue (i, static_cast<double> (i - 1));
        aMults.SetValue (i, i == 1 || i == aNbKnots ? aDegree + 1 : 1);
    }
    return theWeights.empty() ? new Geom2d_BSplineCurve (aPoles, aKnots, aMults, aDegree)
                              : new Geom2d_BSplineCurve (aPoles, aWeights, aKnots, aMults, aDegree);
}

// The parameter is the distance from the first point, and the two points must differ, since
// Value() throws if there is no segment.
opencascade::handle<Geom2d_Curve> CutsSegment (double theX1, double theY1, double theX2, double theY2)
{
    return opencascade::handle<Geom2d_Curve> (GCE2d_MakeSegment (gp_Pnt2d (theX1, theY1), gp_Pnt2d (theX2, theY2)).Value());
}

// The number of points matters to the users of this list: the rational case pairs it with twelve
// weights, and the Bezier case takes the first five directly from the vector's storage.
const std::vector<gp_Pnt2d> THE_CUTS_WAVE = {{0, 0}, {1, 2}, {2, -1}, {3, 3}, {4, 0}, {5, 1}, {6, -2}, {7, 2}, {8, 0}, {9, 1}, {10, 0}, {11, 2}};

} // namespace

TEST (ModelProjector_Cuts, EnclosingBoxesHoldTheCurve)
{
    // The first and last poles coincide because SetPeriodic needs a closed curve. With other end
    // points it would throw.
    opencascade::handle<Geom2d_BSplineCurve> aPeriodic = CutsSpline ({{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}, {0, 0}});
    aPeriodic->SetPeriodic();
    // The frame is turned by 45 degrees, so the extreme x and y of the ellipse do not fall at its
    // quarter points. Boxes built from those points alone would be too small.
    const gp_Ax2d aFrame (gp_Pnt2d (1, 2), gp_Dir2d (1, 1));
    const struct
    {
        const char*                       myName;
        opencascade::handle<Geom2d_Curve> myCurve;
    } aCases[] = {
      {"segment", CutsSegment (-1, 2, 5, -3)},
      {"arc", new Geom2d_TrimmedCurve (new Geom2d_Circle (aFrame, 2.0), 0.3, 5.9)},
      {"whole circle", new Geom2d_Circle (aFrame, 0.5)},
      {"ellipse arc", new Geom2d_TrimmedCurve (new Geom2d_Ellipse (aFrame, 5.0, 0.5), -1.0, 2.5)},
      {"spline", CutsSpline (THE_CUTS_WAVE)},
      {"piece of a spline", new Geom2d_TrimmedCurve (CutsSpline (THE_CUTS_WAVE), 2.31, 6.77)},
      {"rational spline", CutsSpline (THE_CUTS_WAVE, {1, 3, 0.2, 1, 5, 1, 0.5, 1, 2, 1, 0.3, 1})},
      {"periodic spline", new Geom2d_TrimmedCurve (aPeriodic, 0.5, 4.5)},
      {"Bezier", new Geom2d_BezierCurve (TColgp_Array1OfPnt2d (THE_CUTS_WAVE.data()[0], 1, 5))},
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const auto aBoxes = ModelProjector_GeometryHelper::EnclosingBoxes (aCase.myCurve, 16);
        // An empty list means that no hull is known and rejects nothing, so the sampling loop
        // would pass without testing anything. This check rules that out.
        ASSERT_FALSE (aBoxes.empty());
        EXPECT_LE (aBoxes.size(), 16u);
        // The range is read back from the curve instead of reusing the numbers above, because
        // trimming a periodic curve may shift the bounds by whole periods. The ellipse arc given
        // from -1.0, for example, can start at about 5.28.
        const double aF = aCase.myCurve->FirstParameter(), aL = aCase.myCurve->LastParameter();
        for (int k = 0; k <= 2000; ++k) {
            const gp_Pnt2d aP = aCase.myCurve->Value (aF + (aL - aF) * k / 2000.0);
            ASSERT_FALSE (ModelProjector_GeometryHelper::IsApart (aP, aBoxes, 1e-9)) << k;
        }
    }
    // No hull is known for an offset curve: nothing may be rejected by it.
    const opencascade::handle<Geom2d_Curve> anOffset = new Geom2d_OffsetCurve (CutsSpline (THE_CUTS_WAVE), 0.5);
    EXPECT_TRUE (ModelProjector_GeometryHelper::EnclosingBoxes (anOffset, 16).empty());
    // An empty list on either side must lead to "not apart", even for curves far from each other.
    // Otherwise a pair with an unknown hull would skip the kernel and lose its cuts.
    EXPECT_FALSE (ModelProjector_GeometryHelper::AreApart ({}, ModelProjector_GeometryHelper::EnclosingBoxes (CutsSegment (0, 0, 1, 0), 4), 0.01));
}

TEST (ModelProjector_Cuts, HullsApartOnlyWhenTheCurvesAre)
{
    // The hull follows a spline span by span: a segment in the corner of the
    // spline's whole box, clear of the curve, is apart from it; one that
    // meets it is not.
    const auto aCorner = ModelProjector_GeometryHelper::EnclosingBoxes (CutsSpline ({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}), 16);
    // A cubic span lies within the hull of its four poles. Here the first four poles reach only y
    // = 5 and the last four start at x = 5, so a segment at y = 9 that ends at x = 3 clears both
    // spans, though it lies inside the box of the whole spline.
    const auto aClear  = ModelProjector_GeometryHelper::EnclosingBoxes (CutsSegment (0.5, 9, 3, 9), 4);
    const auto aCross  = ModelProjector_GeometryHelper::EnclosingBoxes (CutsSegment (9, 1, 11, 1), 4);
    EXPECT_TRUE (ModelProjector_GeometryHelper::AreApart (aCorner, aClear, 0.01));
    EXPECT_FALSE (ModelProjector_GeometryHelper::AreApart (aCorner, aCross, 0.01));
    // Closer than the gap counts as meeting.
    EXPECT_FALSE (ModelProjector_GeometryHelper::AreApart (aClear, ModelProjector_GeometryHelper::EnclosingBoxes (CutsSegment (0.5, 9.005, 3, 9.005), 4), 0.01));
    // The gap allowed is 0.01. The segment above, 0.005 away, still counts as meeting, while this
    // one, 0.02 away, is apart.
    EXPECT_TRUE (ModelProjector_GeometryHelper::AreApart (aClear, ModelProjector_GeometryHelper::EnclosingBoxes (CutsSegment (0.5, 9.02, 3, 9.02), 4), 0.01));

    // Slanted segments (a line, a polyline spline) overlap in their boxes
    // everywhere; their distance decides.
    const auto aHull = [] (const opencascade::handle<Geom2d_Curve>& theCurve) {
        return ModelProjector_GeometryHelper::EnclosingBoxes (theCurve, 16);
    };
    const auto aSlant = aHull (CutsSegment (0, 0, 10, 10));
    // myApart is true only where the pair can be ruled out, and false merely sends it on to the
    // kernel. The parallels are shifted in y, so their true distance is the shift divided by the
    // square root of 2: 0.0283 gives 0.02, over the gap of 0.01, and 0.007 gives about 0.005,
    // under it.
    const struct
    {
        const char*                                     myName;
        std::vector<ModelProjector_GeometryHelper::Box> myOther;
        bool                                            myApart;
    } aCases[] = {
      {"parallel 0.02 off", aHull (CutsSegment (0, 0.0283, 10, 10.0283)), true},
      {"parallel 0.005 off", aHull (CutsSegment (0, 0.007, 10, 10.007)), false},
      {"crossing", aHull (CutsSegment (0, 10, 10, 0)), false},
      {"touching at an end", aHull (CutsSegment (5, 5, 9, 1)), false},
      {"polyline beside it", aHull (CutsSpline ({{0, 1}, {5, 6}, {9, 10}}, {}, 1)), true},
      {"polyline through it", aHull (CutsSpline ({{0, 1}, {5, 4}, {9, 10}}, {}, 1)), false},
      {"spline beside it", aHull (CutsSpline ({{0, 6}, {2, 9}, {4, 10}})), true},
      {"spline whose poles straddle its line (the kernel decides)", aHull (CutsSpline ({{0, 2}, {2, 6}, {6, 10}})), false},
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (ModelProjector_GeometryHelper::AreApart (aSlant, aCase.myOther, 0.01), aCase.myApart) << aCase.myName;
    }
    // The point (1, 9) is about 5.66 from the slanted line, though inside its box. The point (5,
    // 5.005) is only about 0.0035 away, within the gap.
    EXPECT_TRUE (ModelProjector_GeometryHelper::IsApart (gp_Pnt2d (1, 9), aSlant, 0.01));
    EXPECT_FALSE (ModelProjector_GeometryHelper::IsApart (gp_Pnt2d (5, 5.005), aSlant, 0.01));
}

// Faces are traced and edges projected side by side, then taken in order:
// the drawing must be the one made serially, piece by piece.
TEST (ModelProjector_Cuts, ConcurrentAndSerialDrawingsAreEqual)
{
    const std::string aPath = VeltoTest::DataPath ("brep/Ball.brep");
    VELTO_REQUIRE_DATA (aPath);
    BRep_Builder aBuilder;
    TopoDS_Shape aShape;
    ASSERT_TRUE (BRepTools::Read (aShape, aPath.c_str(), aBuilder));
    const ModelData_Plane                  aPlane = PlaneOf (gp_Dir (1, 0.2, 0.1));
    ModelProjector_BRepProjectionGenerator aGenerators[2];
    for (int k = 0; k < 2; ++k) {
        ModelAlgo_ProjectionGeneratorParameters aParameters;
        // Only the second generator may run concurrently. Everything else, the shape and the plane
        // included, is the same for both, so a difference in the results can come only from the
        // way the work was scheduled.
        aParameters.SetAllowConcurrency (k == 1);
        aGenerators[k].SetParameters (aParameters);
        aGenerators[k].LoadModel (aShape);
        aGenerators[k].Perform (aPlane);
    }
    const auto& aSerial = aGenerators[0].GetPrjGenCollection();
    const auto& aConcurrent = aGenerators[1].GetPrjGenCollection();
    ASSERT_EQ (aSerial.NumOfOutlines(), aConcurrent.NumOfOutlines());
    ASSERT_EQ (aSerial.NumOfPrjCurves(), aConcurrent.NumOfPrjCurves());
    // Two empty drawings would also be equal, so at least one outline has to exist for the
    // comparison to mean anything.
    EXPECT_GT (aSerial.NumOfOutlines(), 0u);
    for (size_t i = 0; i < aSerial.NumOfPrjCurves(); ++i) {
        const auto aA = aSerial.Curve2dPrj (i), aB = aConcurrent.Curve2dPrj (i);
        // This has to stop the test on a mismatch, because the block below checks only the serial
        // curve for null before it uses both.
        ASSERT_EQ (aA.IsNull(), aB.IsNull()) << i;
        EXPECT_EQ (aSerial.GetVisibilityStatus (i), aConcurrent.GetVisibilityStatus (i)) << i;
        if (!aA.IsNull()) {
            // The values are compared exactly, with no tolerance. Concurrent runs have to do the
            // same arithmetic and join their results in the serial order, and even a difference in
            // the last digit fails here.
            EXPECT_EQ (aA->FirstParameter(), aB->FirstParameter()) << i;
            EXPECT_EQ (aA->LastParameter(), aB->LastParameter()) << i;
            EXPECT_EQ (aA->Value (aA->LastParameter()).X(), aB->Value (aB->LastParameter()).X()) << i;
            EXPECT_EQ (aA->Value (aA->LastParameter()).Y(), aB->Value (aB->LastParameter()).Y()) << i;
        }
    }
    const auto& aSplits = aGenerators[0].EdgeSplitParameters();
    EXPECT_EQ (aSplits.size(), aGenerators[1].EdgeSplitParameters().size());
    for (const auto& anEntry : aSplits) {
        // The keys are edges of the one shape loaded into both generators, which is why an edge
        // from one map can be looked up in the other. Equal sizes together with every key found
        // mean that both maps hold the same edges.
        const auto anIt = aGenerators[1].EdgeSplitParameters().find (anEntry.first);
        ASSERT_TRUE (anIt != aGenerators[1].EdgeSplitParameters().end());
        EXPECT_EQ (anIt->second, anEntry.second);
    }
}
