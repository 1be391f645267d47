/*
 * Turns known lines and conics into B-splines, runs the recognition on them and compares the shape
 * found with the original. Perform comes first; status, result and range are read after it. Status
 * 3 goes with a curve, 1 with a point and 0 with nothing found. Ranges are mostly checked through
 * the points they give, because the recognised curve may start its parameter somewhere else than
 * the original.
 */
#include <AlgoRecognition_Curve2d.hxx>
#include <AlgoRecognition_Curve3d.hxx>

#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Circ2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using velto::internal::AlgoRecognition_Curve2d;
using velto::internal::AlgoRecognition_Curve3d;

namespace {

// The pointer returned is built from the raw one while the converter's handle still exists. The
// reference count sits inside the object, so the curve outlives the handle.
boost::intrusive_ptr<Geom2d_Curve> AsBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theF, double theL)
{
    return Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (theCurve, theF, theL)).get();
}

boost::intrusive_ptr<Geom_Curve> AsBSpline (const opencascade::handle<Geom_Curve>& theCurve, double theF, double theL)
{
    return GeomConvert::CurveToBSplineCurve (new Geom_TrimmedCurve (theCurve, theF, theL)).get();
}

//! A random rigid placement.
gp_Ax2 RandomAxes (std::mt19937& theRandom)
{
    // The normal has z between 1 and 3 and the second vector has x between 1 and 3, with the other
    // components within ±1. Neither can be zero and they are practically never parallel, so the
    // cross product gives a usable X direction at right angles to the normal.
    std::uniform_real_distribution<double> aD (-1., 1.);
    gp_Vec aN (aD (theRandom), aD (theRandom), aD (theRandom) + 2.);
    gp_Vec aX (aD (theRandom) + 2., aD (theRandom), aD (theRandom));
    return gp_Ax2 (gp_Pnt (10. * aD (theRandom), 10. * aD (theRandom), 10. * aD (theRandom)), gp_Dir (aN),
                   gp_Dir (aN.Crossed (aX)));
}

} // namespace

TEST (AlgoRecognition_CurveTest, PointsAndLines)
{
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (1, 1), gp_Dir2d (3, 4));
    AlgoRecognition_Curve2d aPoint (AsBSpline (aLine, 0., 5.), { { 2., 2. } });
    ASSERT_TRUE (aPoint.Perform());
    // A range of zero length is a point. The direction (3, 4) is normalised to (0.6, 0.8), so
    // parameter 2 lies at (1 + 1.2, 1 + 1.6) = (2.2, 2.6).
    EXPECT_EQ (aPoint.Status(), 1);
    EXPECT_EQ (aPoint.MaxDeviation(), 0.);
    EXPECT_LT (aPoint.ResultPoint().Distance (gp_Pnt2d (2.2, 2.6)), 1e-12);

    // Without a range the whole curve is examined.
    AlgoRecognition_Curve2d aSegment (AsBSpline (aLine, 0., 5.));
    ASSERT_TRUE (aSegment.Perform());
    EXPECT_EQ (aSegment.Status(), 3);
    const Geom2d_Line* aResult = dynamic_cast<const Geom2d_Line*> (aSegment.Result().get());
    ASSERT_TRUE (aResult);
    // The line found starts at the first end of the segment, so its range begins at 0 and ends at
    // the length, 5.
    EXPECT_LT (aResult->Location().Distance (gp_Pnt2d (1, 1)), 1e-12);
    std::array<double, 2> aRange;
    aSegment.ResultRange (aRange);
    EXPECT_NEAR (aRange[0], 0., 1e-12);
    EXPECT_NEAR (aRange[1], 5., 1e-12);

    AlgoRecognition_Curve2d anEmpty (boost::intrusive_ptr<Geom2d_Curve>(), { { 0., 1. } });
    // An empty pointer is a plain failure with status 0, not an exception.
    EXPECT_FALSE (anEmpty.Perform());
    EXPECT_EQ (anEmpty.Status(), 0);
}

TEST (AlgoRecognition_CurveTest, Arcs)
{
    const opencascade::handle<Geom2d_Circle> aCircle = new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (2, 3), gp_Dir2d (1, 0)), 4.);
    // Counter-clockwise three quarters.
    AlgoRecognition_Curve2d aCCW (AsBSpline (aCircle, 0.5, 0.5 + 1.5 * M_PI));
    ASSERT_TRUE (aCCW.Perform());
    ASSERT_EQ (aCCW.Status(), 3);
    const Geom2d_Circle* aFound = dynamic_cast<const Geom2d_Circle*> (aCCW.Result().get());
    ASSERT_TRUE (aFound);
    EXPECT_NEAR (aFound->Radius(), 4., 1e-7);
    EXPECT_LT (aFound->Location().Distance (gp_Pnt2d (2, 3)), 1e-7);
    EXPECT_TRUE (aFound->Circ2d().IsDirect());
    std::array<double, 2> aRange;
    aCCW.ResultRange (aRange);
    // The sweep is compared rather than the two bounds, since the circle found may measure its
    // angle from another direction. The start is then compared as a point.
    EXPECT_NEAR (aRange[1] - aRange[0], 1.5 * M_PI, 1e-7);
    EXPECT_LT (aFound->Value (aRange[0]).Distance (aCircle->Value (0.5)), 1e-7);

    // The same arc run clockwise: the same direct circle, its range in the
    // counter-clockwise sense from the start to the end.
    AlgoRecognition_Curve2d aCW (AsBSpline (aCircle->Reversed(), aCircle->ReversedParameter (0.5 + 1.5 * M_PI),
                                            aCircle->ReversedParameter (0.5)));
    ASSERT_TRUE (aCW.Perform());
    aFound = dynamic_cast<const Geom2d_Circle*> (aCW.Result().get());
    ASSERT_TRUE (aFound);
    EXPECT_TRUE (aFound->Circ2d().IsDirect());
    aCW.ResultRange (aRange);
    EXPECT_LT (aFound->Value (aRange[0]).Distance (aCircle->Value (0.5 + 1.5 * M_PI)), 1e-7);
    // The curve runs 1.5π clockwise. From its start counter-clockwise to its end the rest of the
    // turn remains, 2π - 1.5π = 0.5π. The range therefore gives the right ends but not the side on
    // which the curve ran.
    EXPECT_NEAR (aRange[1] - aRange[0], 0.5 * M_PI, 1e-7);

    // A full circle: no chord for a line, still a circle.
    AlgoRecognition_Curve2d aFull (AsBSpline (aCircle, 0., 2. * M_PI));
    ASSERT_TRUE (aFull.Perform());
    EXPECT_TRUE (dynamic_cast<const Geom2d_Circle*> (aFull.Result().get()));
    aFull.ResultRange (aRange);
    // Start and end coincide, and the range must then be a full turn and not collapse to 0.
    EXPECT_NEAR (aRange[1] - aRange[0], 2. * M_PI, 1e-7);
}

TEST (AlgoRecognition_CurveTest, EllipsesAgainstCircles)
{
    // With a tolerance of 0.2, axes that differ by 0.1 pass as a circle and axes that differ by
    // 0.25 do not. In the second row a circle of radius 4.875 would miss the ellipse by about
    // 0.125, which is within the tolerance, yet an ellipse is expected.
    struct Case { double myMajor, myMinor; bool myCircle; };
    const Case aCases[] = { { 5., 4.9, true }, { 5., 4.75, false }, { 5., 2., false } };
    for (const Case& c : aCases) {
        const opencascade::handle<Geom2d_Curve> anEllipse =
            new Geom2d_Ellipse (gp_Ax22d (gp_Pnt2d (-1, 2), gp_Dir2d (1, 1)), c.myMajor, c.myMinor);
        AlgoRecognition_Curve2d aRecognition (AsBSpline (anEllipse, 0.2, 4.));
        // The tolerance has to be set before Perform.
        aRecognition.SetTolerance (0.2);
        ASSERT_TRUE (aRecognition.Perform()) << c.myMinor;
        if (c.myCircle) {
            const Geom2d_Circle* aCircle = dynamic_cast<const Geom2d_Circle*> (aRecognition.Result().get());
            ASSERT_TRUE (aCircle) << c.myMinor;
            // The circle stands for an ellipse, so its radius is expected near the mean, 4.95 for
            // 5 and 4.9, with some room because the arc does not cover a full turn.
            EXPECT_NEAR (aCircle->Radius(), (c.myMajor + c.myMinor) / 2., 0.05);
        } else {
            const Geom2d_Ellipse* aFound = dynamic_cast<const Geom2d_Ellipse*> (aRecognition.Result().get());
            ASSERT_TRUE (aFound) << c.myMinor;
            // The wide recognition tolerance must not blur the result: the B-spline describes the
            // ellipse exactly, so the radii are held to 1e-6.
            EXPECT_NEAR (aFound->MajorRadius(), c.myMajor, 1e-6);
            EXPECT_NEAR (aFound->MinorRadius(), c.myMinor, 1e-6);
            // Either sense of the major axis is accepted.
            EXPECT_TRUE (aFound->XAxis().Direction().IsParallel (gp_Dir2d (1, 1), 1e-6));
        }
    }
    // Hyperbolas and parabolas are no ellipses.
    for (const opencascade::handle<Geom2d_Curve>& aCurve : { opencascade::handle<Geom2d_Curve> (new Geom2d_Parabola (gp_Ax22d(), 1.)),
                                                             opencascade::handle<Geom2d_Curve> (new Geom2d_Hyperbola (gp_Ax22d(), 3., 1.)) }) {
        // Both are conics that a B-spline can hold exactly, so fitting a conic well is not enough;
        // its kind has to be checked as well.
        AlgoRecognition_Curve2d aRecognition (AsBSpline (aCurve, -2., 2.));
        EXPECT_FALSE (aRecognition.Perform());
        EXPECT_EQ (aRecognition.Status(), 0);
    }
}

TEST (AlgoRecognition_CurveTest, Curves3d)
{
    // An analytic curve is its own result.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 3.);
    const boost::intrusive_ptr<Geom_Curve> aTrim = new Geom_TrimmedCurve (aCircle, 1., 2.);
    // The range lies inside the trimmed one, [1, 2], and comes back as it was given.
    AlgoRecognition_Curve3d anAnalytic (aTrim, { { 1.2, 1.7 } });
    ASSERT_TRUE (anAnalytic.Perform());
    EXPECT_EQ (anAnalytic.Status(), 3);
    // Compares pointers: the input object itself is returned, not a copy and not the circle
    // beneath the trimming.
    EXPECT_EQ (anAnalytic.Result(), aTrim);
    std::array<double, 2> aRange;
    anAnalytic.ResultRange (aRange);
    EXPECT_EQ (aRange[0], 1.2);

    // Lines, circles and ellipses as B-splines at random placements.
    std::mt19937 aRandom (20);
    for (int i = 0; i < 20; ++i) {
        const gp_Ax2 anAxes = RandomAxes (aRandom);
        // The order matters, as the branches below take k = 1 for the circle and k = 2 for the
        // ellipse.
        const opencascade::handle<Geom_Curve> aCurves[] = {
            new Geom_Line (anAxes.Location(), anAxes.XDirection()),
            new Geom_Circle (anAxes, 2.5),
            new Geom_Ellipse (anAxes, 4., 1.5),
        };
        for (int k = 0; k < 3; ++k) {
            AlgoRecognition_Curve3d aRecognition (AsBSpline (aCurves[k], 0.3, 2.9));
            ASSERT_TRUE (aRecognition.Perform()) << i << " " << k;
            ASSERT_EQ (aRecognition.Status(), 3);
            const Geom_Curve* aResult = aRecognition.Result().get();
            aRecognition.ResultRange (aRange);
            // Evaluating both ends checks the curve and its range together, and also that the
            // direction of travel was kept.
            EXPECT_LT (aResult->Value (aRange[0]).Distance (aCurves[k]->Value (0.3)), 1e-6);
            EXPECT_LT (aResult->Value (aRange[1]).Distance (aCurves[k]->Value (2.9)), 1e-6);
            if (k == 1) {
                const Geom_Circle* aFound = dynamic_cast<const Geom_Circle*> (aResult);
                ASSERT_TRUE (aFound);
                EXPECT_NEAR (aFound->Radius(), 2.5, 1e-7);
                EXPECT_LT (aFound->Location().Distance (anAxes.Location()), 1e-7);
                // The axis may point either way.
                EXPECT_TRUE (aFound->Axis().IsParallel (anAxes.Axis(), 1e-7));
            } else if (k == 2) {
                // Unlike the circle, the ellipse has a distinguished direction in its plane, so
                // its major axis is compared too.
                const Geom_Ellipse* aFound = dynamic_cast<const Geom_Ellipse*> (aResult);
                ASSERT_TRUE (aFound);
                EXPECT_NEAR (aFound->MajorRadius(), 4., 1e-6);
                EXPECT_NEAR (aFound->MinorRadius(), 1.5, 1e-6);
                EXPECT_TRUE (aFound->XAxis().Direction().IsParallel (anAxes.XDirection(), 1e-6));
            } else {
                EXPECT_TRUE (dynamic_cast<const Geom_Line*> (aResult));
            }
        }
    }

    // A helix is not planar: never recognised.
    TColgp_Array1OfPnt aPoles (1, 12);
    for (int i = 1; i <= 12; ++i) {
        aPoles (i) = gp_Pnt (std::cos (i * 0.5), std::sin (i * 0.5), i * 0.3);
    }
    // For degree 3 the multiplicities must add up to 12 + 3 + 1 = 16 for twelve poles: 4 at each
    // end and 1 at the eight inner knots. The fourfold end knots make the curve start and end on
    // its outer poles.
    TColStd_Array1OfReal aKnots (1, 10);
    TColStd_Array1OfInteger aMults (1, 10);
    for (int i = 1; i <= 10; ++i) {
        aKnots (i) = i;
        aMults (i) = (i == 1 || i == 10) ? 4 : 1;
    }
    AlgoRecognition_Curve3d aHelix (new Geom_BSplineCurve (aPoles, aKnots, aMults, 3));
    EXPECT_FALSE (aHelix.Perform());
    EXPECT_EQ (aHelix.Status(), 0);
    // After a failure the result is empty, so callers can test the pointer.
    EXPECT_FALSE (aHelix.Result());
}
