/*
 * Checks the curve helpers that work on parameter ranges, closure, direction and local frames.
 * Fixtures with known knots, periods and tangents let the expected numbers be worked out by hand.
 * Several helpers change what they are given, such as a range, an adaptor or a frame, so the tests
 * look at those arguments as well as the return value. Tolerances are probed from both sides, with
 * one value just inside and one outside. The tests are independent of each other.
 */
#include <Algo_Curve.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_Curve;

namespace {

//! A cubic B-spline over [0, 2] with interior knots 0.5, 1, 1.5 and y = x².
opencascade::handle<Geom_BSplineCurve> Cubic (double theFirst = 0.)
{
    // Seven poles at x = 0, 1/3, ... 2, each placed on the parabola. The count has to match the
    // knots: the multiplicities 4 + 1 + 1 + 1 + 4 = 11 equal 7 poles + degree 3 + 1, and the
    // constructor raises otherwise.
    TColgp_Array1OfPnt aPoles (1, 7);
    for (int i = 1; i <= 7; ++i) {
        const double x = (i - 1) / 3.;
        aPoles (i) = gp_Pnt (x, x * x, 0.);
    }
    TColStd_Array1OfReal aKnots (1, 5);
    TColStd_Array1OfInteger aMults (1, 5);
    for (int i = 1; i <= 5; ++i) {
        // theFirst moves the whole knot sequence, so the range is [theFirst, theFirst + 2] and the
        // shape stays the same.
        aKnots (i) = theFirst + 0.5 * (i - 1);
        aMults (i) = (i == 1 || i == 5) ? 4 : 1;
    }
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
}

opencascade::handle<Geom_Curve> Circle (double theRadius = 1.)
{
    return new Geom_Circle (gp::XOY(), theRadius);
}

opencascade::handle<Geom_BSplineCurve> PeriodicCircle()
{
    opencascade::handle<Geom_BSplineCurve> aC = GeomConvert::CurveToBSplineCurve (Circle());
    aC->SetPeriodic();
    return aC;
}

//! A figure eight through (1, 0) going up and through (-1, 0) going up too.
opencascade::handle<Geom_Curve> FigureEight()
{
    const int aN = 40;
    opencascade::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt (1, aN);
    for (int i = 1; i <= aN; ++i) {
        // s stops one step short of 2 pi, because the periodic interpolation closes the curve
        // itself and a repeated first point would be a duplicate.
        const double s = 2. * M_PI * (i - 1) / aN;
        // The tangent of (cos s, sin 2s / 2) is (-sin s, cos 2s), which is (0, 1) both at s = 0
        // and at s = pi. AreAligned relies on this upward direction at both ends.
        aPoints->SetValue (i, gp_Pnt (std::cos (s), std::sin (2. * s) / 2., 0.));
    }
    GeomAPI_Interpolate anInterpolation (aPoints, true, 1e-9);
    anInterpolation.Perform();
    return opencascade::handle<Geom_Curve> (anInterpolation.Curve());
}

} // namespace

TEST (Algo_CurveTest, ValidateRange)
{
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp::OX());
    double aFirst = 3., aLast = 3.;
    // An empty range is refused, and so is a reversed one on a line below; the values passed in
    // are left as they were.
    EXPECT_FALSE (Algo_Curve::ValidateRange (GeomAdaptor_Curve (aLine), aFirst, aLast));
    EXPECT_EQ (aFirst, 3.);
    EXPECT_EQ (aLast, 3.);
    aFirst = 5.;
    aLast  = 2.;
    EXPECT_FALSE (Algo_Curve::ValidateRange (GeomAdaptor_Curve (aLine), aFirst, aLast));
    EXPECT_EQ (aFirst, 5.);

    aFirst = 7.;
    aLast  = 8.;
    EXPECT_TRUE (Algo_Curve::ValidateRange (GeomAdaptor_Curve (Circle()), aFirst, aLast));
    // Both ends move down by the same period, 7 to about 0.717 and 8 to about 1.717, so the length
    // of 1 is kept.
    EXPECT_NEAR (aFirst, 7. - 2. * M_PI, 1e-12);
    EXPECT_NEAR (aLast, 8. - 2. * M_PI, 1e-12);
}

TEST (Algo_CurveTest, AdjustRangeSnapsOntoKnots)
{
    struct Case { double myFirst, myLast; bool myChanged; double myNewFirst, myNewLast; };
    // The distance to a knot has to be below 1e-9 to snap: 1e-10 and 5e-10 do, exactly 1e-9 does
    // not. It works from either side of the knot.
    const Case aCases[] = {
        { 0.5 + 1e-10, 1. - 5e-10, true,  0.5, 1. },
        { 1e-9,        1.5,        false, 1e-9, 1.5 }, // exactly 1e-9 from the knot 0
        { 0.25,        1.75,       false, 0.25, 1.75 },
        { 0.4999999999, 2.,        true,  0.5, 2. },    // just below: snapped onto the next knot
    };
    for (const Case& c : aCases) {
        // AdjustRange changes the adaptor itself, so each case gets a new one.
        opencascade::handle<GeomAdaptor_Curve> anAdaptor = new GeomAdaptor_Curve (Cubic(), c.myFirst, c.myLast);
        EXPECT_EQ (Algo_Curve::AdjustRange (anAdaptor), c.myChanged) << c.myFirst;
        // Compared exactly, since a snapped end has to be the knot value itself and not merely
        // close to it.
        EXPECT_EQ (anAdaptor->FirstParameter(), c.myNewFirst);
        EXPECT_EQ (anAdaptor->LastParameter(), c.myNewLast);
    }
    opencascade::handle<GeomAdaptor_Curve> aPeriodic = new GeomAdaptor_Curve (PeriodicCircle(), 1e-10, 1.);
    // The start is only 1e-10 from the knot 0, yet a periodic curve is not snapped. The line below
    // has no knots to snap to.
    EXPECT_FALSE (Algo_Curve::AdjustRange (aPeriodic));
    EXPECT_EQ (aPeriodic->FirstParameter(), 1e-10);
    opencascade::handle<GeomAdaptor_Curve> aLine = new GeomAdaptor_Curve (new Geom_Line (gp::OX()), 1e-10, 1.);
    EXPECT_FALSE (Algo_Curve::AdjustRange (aLine));
}

TEST (Algo_CurveTest, Trim)
{
    const opencascade::handle<Geom_BSplineCurve> aCubic = Cubic();
    // Asking for the full range gives back the same object, not a copy.
    EXPECT_EQ (Algo_Curve::Trim (aCubic.get(), 0., 2., true), aCubic);

    // The last argument chooses the form: false wraps the curve in a Geom_TrimmedCurve, while true
    // cuts a B-spline into a new, shorter B-spline.
    const opencascade::handle<Geom_Curve> aTrimmed = Algo_Curve::Trim (aCubic.get(), 0.5, 1.5, false);
    ASSERT_TRUE (aTrimmed->IsInstance (STANDARD_TYPE (Geom_TrimmedCurve)));
    EXPECT_EQ (aTrimmed->FirstParameter(), 0.5);

    const opencascade::handle<Geom_Curve> aSegment = Algo_Curve::Trim (aCubic.get(), 0.5, 1.5, true);
    ASSERT_TRUE (aSegment->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    EXPECT_EQ (aSegment->FirstParameter(), 0.5);
    EXPECT_EQ (aSegment->LastParameter(), 1.5);
    EXPECT_EQ (aCubic->FirstParameter(), 0.); // the input is left alone

    // A periodic B-spline cut over exactly one period from another start.
    const opencascade::handle<Geom_BSplineCurve> aPeriodic = PeriodicCircle();
    // One whole period from 1 keeps the curve periodic, and parameter 1 still gives the same
    // point, so the new start does not shift the parametrisation. The part from 1 to 2 is open and
    // loses its periodicity.
    const opencascade::handle<Geom_Curve> aTurn = Algo_Curve::Trim (aPeriodic.get(), 1., 1. + 2. * M_PI, true);
    EXPECT_TRUE (aTurn->IsPeriodic());
    EXPECT_LT (aTurn->Value (1.).Distance (aPeriodic->Value (1.)), 1e-12);
    const opencascade::handle<Geom_Curve> aPart = Algo_Curve::Trim (aPeriodic.get(), 1., 2., true);
    EXPECT_FALSE (aPart->IsPeriodic());

    // A range longer than the period is cut to one period.
    const opencascade::handle<Geom_Curve> aCircle = Algo_Curve::Trim (Circle().get(), 1., 10., true);
    ASSERT_TRUE (aCircle->IsInstance (STANDARD_TYPE (Geom_TrimmedCurve)));
    EXPECT_DOUBLE_EQ (aCircle->FirstParameter(), 1.);
    EXPECT_DOUBLE_EQ (aCircle->LastParameter(), 1. + 2. * M_PI);

    // Bezier curves are segmented, 2D curves trimmed alike.
    TColgp_Array1OfPnt aBezierPoles (1, 3);
    aBezierPoles (1) = gp_Pnt (0, 0, 0);
    aBezierPoles (2) = gp_Pnt (1, 1, 0);
    aBezierPoles (3) = gp_Pnt (2, 0, 0);
    const opencascade::handle<Geom_Curve> aBezier = Algo_Curve::Trim (new Geom_BezierCurve (aBezierPoles), 0.25, 0.5, true);
    ASSERT_TRUE (aBezier->IsInstance (STANDARD_TYPE (Geom_BezierCurve)));
    // A segmented Bezier curve is parametrised over [0, 1] again, so 0 now stands for the old
    // 0.25: x = 2 * 0.25 * 0.75 * 1 + 0.25² * 2 = 0.5 and y = 2 * 0.25 * 0.75 * 1 = 0.375.
    EXPECT_LT (aBezier->Value (0.).Distance (gp_Pnt (0.5, 0.375, 0)), 1e-12);
    const opencascade::handle<Geom2d_Curve> aLine2d = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 0));
    const opencascade::handle<Geom2d_Curve> aTrim2d = Algo_Curve::Trim (aLine2d.get(), 1., 2., true);
    ASSERT_TRUE (aTrim2d->IsInstance (STANDARD_TYPE (Geom2d_TrimmedCurve)));
    EXPECT_EQ (aTrim2d->LastParameter(), 2.);
}

TEST (Algo_CurveTest, ClosureAndPeriodicConversion)
{
    // A circle as a non-periodic B-spline is closed and becomes periodic.
    const opencascade::handle<Geom_BSplineCurve> aClosed = GeomConvert::CurveToBSplineCurve (Circle());
    // Takes away the periodic flag but not the shape, so closure has to be found from the end
    // points.
    aClosed->SetNotPeriodic();
    EXPECT_FALSE (aClosed->IsPeriodic());
    EXPECT_TRUE (Algo_Curve::IsClosed (aClosed.get(), 1e-7));
    const opencascade::handle<Geom_BSplineCurve> aPeriodic = Algo_Curve::ConvertToPeriodic (aClosed.get(), 1e-7);
    ASSERT_FALSE (aPeriodic.IsNull());
    EXPECT_TRUE (aPeriodic->IsPeriodic());
    EXPECT_FALSE (Algo_Curve::IsClosed (Cubic().get(), 1e-7));
    // An open curve cannot be made periodic; the answer is a null handle, which callers have to
    // test for.
    EXPECT_TRUE (Algo_Curve::ConvertToPeriodic (Cubic().get(), 1e-7).IsNull());

    // 2D: measured on the XY plane.
    TColgp_Array1OfPnt2d aPoles (1, 4);
    aPoles (1) = gp_Pnt2d (0, 0);
    aPoles (2) = gp_Pnt2d (1, 1);
    aPoles (3) = gp_Pnt2d (2, 0);
    // The last pole misses the first by 1e-8, between the two precisions tried below: closed at
    // 1e-7, open at 1e-9. The kernel's own IsClosed() is stricter and says open.
    aPoles (4) = gp_Pnt2d (1e-8, 0);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0;
    aKnots (2) = 1;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults (1) = aMults (2) = 4;
    const opencascade::handle<Geom2d_BSplineCurve> aLoop = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 3);
    EXPECT_FALSE (aLoop->IsClosed());
    EXPECT_TRUE (Algo_Curve::IsClosed (aLoop.get(), 1e-7));
    EXPECT_FALSE (Algo_Curve::IsClosed (aLoop.get(), 1e-9));
    EXPECT_TRUE (Algo_Curve::IsClosed (aLoop.get(), -1.)); // no precision: the kernel's confusion
    const opencascade::handle<Geom2d_BSplineCurve> aLoopPeriodic = Algo_Curve::ConvertToPeriodic (aLoop.get(), 1e-7);
    ASSERT_FALSE (aLoopPeriodic.IsNull());
    EXPECT_TRUE (aLoopPeriodic->IsPeriodic());
}

TEST (Algo_CurveTest, IsPeriodic)
{
    EXPECT_TRUE (velto::internal::IsPeriodic (Circle()));
    EXPECT_FALSE (velto::internal::IsPeriodic (opencascade::handle<Geom_Curve> (Cubic())));
    // A trimmed curve counts when it is closed over its range.
    EXPECT_TRUE (velto::internal::IsPeriodic (opencascade::handle<Geom_Curve> (
        new Geom_TrimmedCurve (GeomConvert::CurveToBSplineCurve (Circle()), 0., 2. * M_PI))));
    // The cubic over [0, 1] ends away from its start, so the trimmed curve does not count.
    EXPECT_FALSE (velto::internal::IsPeriodic (opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (Cubic(), 0., 1.))));
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 0));
    EXPECT_FALSE (velto::internal::IsPeriodic (aLine));
}

TEST (Algo_CurveTest, IsoLines)
{
    const auto aBSpline = [] (std::initializer_list<gp_Pnt2d> thePoles) {
        TColgp_Array1OfPnt2d aPoles (1, static_cast<int> (thePoles.size()));
        int i = 1;
        for (const gp_Pnt2d& aP : thePoles) {
            aPoles (i++) = aP;
        }
        TColStd_Array1OfReal aKnots (1, 2);
        aKnots (1) = 0;
        aKnots (2) = 1;
        TColStd_Array1OfInteger aMults (1, 2);
        // Full multiplicity at both ends and degree = poles - 1 make a single Bezier span, so the
        // curve passes through its first and last pole. At least two poles are needed.
        aMults (1) = aMults (2) = aPoles.Length();
        return opencascade::handle<Geom2d_Curve> (new Geom2d_BSplineCurve (aPoles, aKnots, aMults, aPoles.Length() - 1));
    };
    const auto aLineAt = [] (double theAngle) {
        return opencascade::handle<Geom2d_Curve> (new Geom2d_Line (gp_Pnt2d (1, 2), gp_Dir2d (std::cos (theAngle), std::sin (theAngle))));
    };
    struct Case { const char* myName; opencascade::handle<Geom2d_Curve> myCurve; bool myIso, myIsoLike; };
    // IsIso accepts bare lines only, with some angular slack: 1e-9 rad passes, 1e-5 does not.
    // IsIsoLike also takes B-splines and trimmed lines but is stricter on a line's direction, so
    // 1e-9 rad fails. In the first case the second pole shares u with the first and the third
    // shares v with it, which is enough although the curve is not straight.
    const Case aCases[] = {
        { "poles agree in u or v", aBSpline ({ gp_Pnt2d (0, 0), gp_Pnt2d (0, 1), gp_Pnt2d (1, 0) }), false, true },
        { "diagonal poles",        aBSpline ({ gp_Pnt2d (0, 0), gp_Pnt2d (1, 1) }),                   false, false },
        { "poles within 1e-9",     aBSpline ({ gp_Pnt2d (0, 0), gp_Pnt2d (0.5e-9, 1), gp_Pnt2d (0, 2) }), false, true },
        { "line 1e-9 rad off u",   aLineAt (1e-9),                 true,  false },
        { "line along -v",         aLineAt (-M_PI / 2),            true,  true },
        { "line along -u",         aLineAt (M_PI),                 true,  true },
        { "line 1e-5 rad off v",   aLineAt (M_PI / 2 + 1e-5),      false, false },
        { "trimmed line along u",  new Geom2d_TrimmedCurve (aLineAt (0.), 0., 1.), false, true },
    };
    for (const Case& c : aCases) {
        EXPECT_EQ (Algo_Curve::IsIso (c.myCurve), c.myIso) << c.myName;
        EXPECT_EQ (Algo_Curve::IsIsoLike (c.myCurve), c.myIsoLike) << c.myName;
    }
}

TEST (Algo_CurveTest, ApproximateLengthTakesTwentyChords)
{
    const opencascade::handle<Geom_Curve> aSegment = new Geom_TrimmedCurve (new Geom_Line (gp::OX()), 0., 21.);
    // The segment is 21 long but the expected value is 20, twenty chords of length 1. The result
    // is an estimate and may fall short of the true length.
    EXPECT_NEAR (Algo_Curve::ApproximateLength (aSegment), 20., 1e-12);
}

TEST (Algo_CurveTest, AreAligned)
{
    const opencascade::handle<Geom_Curve> aCubic = Cubic();
    EXPECT_TRUE (velto::internal::AreAligned (aCubic, aCubic));
    // Same shape, opposite sense: only the direction of travel tells the two apart.
    EXPECT_FALSE (velto::internal::AreAligned (aCubic, aCubic->Reversed()));
    const opencascade::handle<Geom_Curve> aCircle = Circle();
    EXPECT_TRUE (velto::internal::AreAligned (aCircle, aCircle));
    EXPECT_FALSE (velto::internal::AreAligned (aCircle, aCircle->Reversed()));
    // The second curve is measured over its given range only.
    EXPECT_TRUE (velto::internal::AreAligned (aCubic, 0., 2., aCubic, 0.5, 1.5));

    // Against a figure eight the circle agrees on its right half and
    // disagrees on its left half: the 3 and 6 sample votes are mixed and the
    // 18 samples decide, 10 against 8.
    const opencascade::handle<Geom_Curve> anEight = FigureEight();
    // At (1, 0) both curves go up, while at (-1, 0) the circle goes down and the figure eight
    // still goes up. Sampling only a few points could give either answer.
    EXPECT_TRUE (velto::internal::AreAligned (aCircle, anEight));
    EXPECT_FALSE (velto::internal::AreAligned (aCircle, anEight->Reversed()));
}

TEST (Algo_CurveTest, SectionFrames)
{
    // The frame is read as well as written: its old axes decide the new X direction. It starts as
    // the default one, with main direction Z and X direction X.
    gp_Ax2 aFrame;
    EXPECT_TRUE (velto::internal::Section (boost::intrusive_ptr<Geom_Curve> (Circle (2.).get()), M_PI / 2, aFrame));
    EXPECT_LT (aFrame.Location().Distance (gp_Pnt (0, 2, 0)), 1e-12);
    // At pi / 2 the circle of radius 2 is at (0, 2, 0) and moves along -X, which becomes the main
    // direction.
    EXPECT_TRUE (aFrame.Direction().IsEqual (gp_Dir (-1, 0, 0), 1e-12));
    // The former X direction (1, 0, 0) is opposite to the new main
    // direction: the old main direction becomes the new X direction.
    EXPECT_TRUE (aFrame.XDirection().IsEqual (gp_Dir (0, 0, 1), 1e-12));
    // Follows from the other two axes: (-1, 0, 0) ^ (0, 0, 1) = (0, 1, 0), so the frame stays
    // right-handed.
    EXPECT_TRUE (aFrame.YDirection().IsEqual (gp_Dir (0, 1, 0), 1e-12));
    // Along the old X direction: the old Y direction becomes the new X one.
    gp_Ax2 aFrame2;
    // A new frame is used because the call above has already turned aFrame. At 3 pi / 2 the
    // tangent is (1, 0, 0).
    EXPECT_TRUE (velto::internal::Section (boost::intrusive_ptr<Geom_Curve> (Circle (2.).get()), 3. * M_PI / 2, aFrame2));
    EXPECT_TRUE (aFrame2.XDirection().IsEqual (gp_Dir (0, 1, 0), 1e-12));
    EXPECT_TRUE (aFrame2.YDirection().IsEqual (gp_Dir (0, 0, 1), 1e-12));

    // At a cusp the first derivative vanishes and the second one is used.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0, 0, 0);
    // Repeating the first pole makes the first derivative at 0 vanish, 3 * (P2 - P1) = 0. The
    // second is 6 * (P3 - 2 P2 + P1) = (6, 0, 0), which gives the X direction expected below.
    aPoles (2) = gp_Pnt (0, 0, 0);
    aPoles (3) = gp_Pnt (1, 0, 0);
    aPoles (4) = gp_Pnt (1, 1, 0);
    gp_Ax2 aCusp;
    opencascade::handle<GeomAdaptor_Curve> anAdaptor = new GeomAdaptor_Curve (new Geom_BezierCurve (aPoles));
    EXPECT_TRUE (velto::internal::Section (opencascade::handle<Adaptor3d_Curve> (anAdaptor), 0., aCusp));
    EXPECT_TRUE (aCusp.Direction().IsEqual (gp_Dir (1, 0, 0), 1e-12));

    // A curve collapsed to a point: false, the location moves all the same.
    for (int i = 1; i <= 4; ++i) {
        aPoles (i) = gp_Pnt (3, 4, 5);
    }
    gp_Ax2 aPoint;
    EXPECT_FALSE (velto::internal::Section (boost::intrusive_ptr<Geom_Curve> (new Geom_BezierCurve (aPoles)), 0.5, aPoint));
    EXPECT_EQ (aPoint.Location().X(), 3.);
    // Angular tolerance 0: without a tangent the default main direction Z has to stay exactly as
    // it was, so after false only the location is new.
    EXPECT_TRUE (aPoint.Direction().IsEqual (gp_Dir (0, 0, 1), 0.));
}
