/*
 * Checks two curve processors and the helper that chains them. The first peels trims and offsets
 * off a curve until a simpler one with the same points is left; the second converts curves to
 * B-splines, in 3D only for the types registered with it. Both write the result to an output
 * handle and return whether the curve changed; in the cases here that return false, the output is
 * the input itself. Results are compared with their source at equal parameters, so a right shape
 * with a shifted parameter fails too.
 */
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_Curve.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>

#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_BSplineCurveProcessor;
using velto::internal::Algo_SimplifyCurveProcessor;

namespace {

// The largest gap over 51 parameters, both ends included. Points are paired by parameter and not
// by nearest distance, so this also measures whether the parametrisation was kept. It takes 2D and
// 3D handles alike.
template <typename Curve>
double MaxDistance (const Curve& theA, const Curve& theB, double theFirst, double theLast)
{
    double aMax = 0.;
    for (int i = 0; i <= 50; ++i) {
        const double aT = theFirst + i * (theLast - theFirst) / 50.;
        aMax = std::max (aMax, theA->Value (aT).Distance (theB->Value (aT)));
    }
    return aMax;
}

opencascade::handle<Geom_Curve> Bezier()
{
    // The third pole leaves the plane z = 0, so the cubic is a true space curve and a conversion
    // that flattened it would be noticed.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (1, 2, 0);
    aPoles (3) = gp_Pnt (2, -1, 1);
    aPoles (4) = gp_Pnt (3, 0, 0);
    return new Geom_BezierCurve (aPoles);
}

} // namespace

TEST (Algo_CurveProcessorTest, SimplifyUnwrapsTrims)
{
    const Algo_SimplifyCurveProcessor aProcessor;
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    const opencascade::handle<Geom_Curve> aTrim = new Geom_TrimmedCurve (new Geom_TrimmedCurve (aCircle, 1., 2.), 1.2, 1.8);
    opencascade::handle<Geom_Curve> aResult;
    // A trimmed curve keeps a copy of its basis, so the result is recognised by its type and not
    // by comparing it with aCircle.
    EXPECT_TRUE (aProcessor.Process (aTrim, 1.2, 1.8, aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_Circle)));
    // With the last argument false the trim is kept: the call reports no change and hands back the
    // same object.
    EXPECT_FALSE (aProcessor.Process (aTrim, 1.2, 1.8, aResult, false));
    EXPECT_EQ (aResult, aTrim);
    // In place.
    opencascade::handle<Geom_Curve> aCurve = aTrim;
    // Input and output are the same handle here, so the processor may not lose the input before it
    // has finished reading it.
    EXPECT_TRUE (aProcessor.Process (aCurve, aCurve));
    EXPECT_TRUE (aCurve->IsInstance (STANDARD_TYPE (Geom_Circle)));
    // A curve that is already bare comes back as the same object, with false.
    EXPECT_FALSE (aProcessor.Process (aCircle, aResult));
    EXPECT_EQ (aResult, aCircle);
}

TEST (Algo_CurveProcessorTest, SimplifyOffsets)
{
    const Algo_SimplifyCurveProcessor aProcessor;
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp_Pnt (1, 2, 3), gp_Dir (1, 0, 0));
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0)), 2.);
    struct Case { const char* myName; opencascade::handle<Geom_Curve> myBasis; double myOffset; gp_Dir myD; bool mySimplified; };
    // The kernel shifts each point by the offset along tangent ^ direction, normalised. For a line
    // this is constant: the X line with direction Z and offset 5 moves by (0, -5, 0), and an
    // oblique direction still gives one fixed shift. For a circle it is radial only when the
    // direction is parallel to the axis, so a tilt of 1e-6 is enough to keep the offset.
    const Case aCases[] = {
        { "line, perpendicular direction", aLine,   5.,  gp_Dir (0, 0, 1),  true },
        { "line, oblique direction",       aLine,   -2., gp_Dir (1, 1, 1),  true },
        { "circle, inward past the centre", aCircle, -3., gp_Dir (0, 0, 1), true },
        { "circle, reversed direction",    aCircle, -3., gp_Dir (0, 0, -1), true },
        { "circle, outward",               aCircle, 1.5, gp_Dir (0, 0, 1),  true },
        { "circle, tilted direction",      aCircle, 1.,  gp_Dir (0, 1e-6, 1), false },
    };
    for (const Case& c : aCases) {
        const opencascade::handle<Geom_Curve> anOffset = new Geom_OffsetCurve (c.myBasis, c.myOffset, c.myD);
        opencascade::handle<Geom_Curve> aResult;
        EXPECT_EQ (aProcessor.Process (anOffset, 0., 3., aResult), c.mySimplified) << c.myName;
        if (c.mySimplified) {
            EXPECT_FALSE (aResult->IsKind (STANDARD_TYPE (Geom_OffsetCurve))) << c.myName;
            // For offset -3 on radius 2 the point at parameter 0 is (2 - 3, 0, 1) = (-1, 0, 1).
            // The new circle therefore has to start half a turn round; the right radius alone
            // would fail here.
            EXPECT_LT (MaxDistance (aResult, anOffset, 0., 3.), 1e-12) << c.myName;
        } else {
            EXPECT_EQ (aResult, anOffset) << c.myName;
        }
    }
    opencascade::handle<Geom_Curve> aResult;
    aProcessor.Process (new Geom_OffsetCurve (aCircle, -3., gp_Dir (0, 0, 1)), 0., 1., aResult);
    // The signed radius is 2 - 3 = -1, so the circle has radius 1. Turning the direction round
    // flips the side, and the next case gives 2 + 3 = 5.
    EXPECT_DOUBLE_EQ (opencascade::handle<Geom_Circle>::DownCast (aResult)->Radius(), 1.);
    aProcessor.Process (new Geom_OffsetCurve (aCircle, -3., gp_Dir (0, 0, -1)), 0., 1., aResult);
    EXPECT_DOUBLE_EQ (opencascade::handle<Geom_Circle>::DownCast (aResult)->Radius(), 5.);

    // A zero offset, and an offset of a trimmed line. (The kernel merges an
    // offset of an offset when it builds it, and refuses offsets that cancel.)
    const opencascade::handle<Geom_Curve> aBezier = Bezier();
    EXPECT_TRUE (aProcessor.Process (new Geom_OffsetCurve (aBezier, 0., gp_Dir (0, 0, 1)), 0., 1., aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_BezierCurve)));
    EXPECT_LT (MaxDistance (aResult, aBezier, 0., 1.), 1e-15);
    const opencascade::handle<Geom_Curve> anOffsetTrim = new Geom_OffsetCurve (new Geom_TrimmedCurve (aLine, 0., 4.), 1., gp_Dir (0, 1, 0));
    // Both layers have to go, the offset and the trim beneath it, before a bare line is left.
    EXPECT_TRUE (aProcessor.Process (anOffsetTrim, 0., 4., aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_Line)));
    EXPECT_LT (MaxDistance (aResult, anOffsetTrim, 0., 4.), 1e-12);
    // A basis that changed but stays an offset: a rebuilt offset, true.
    const opencascade::handle<Geom_Curve> anOffsetBezier = new Geom_OffsetCurve (new Geom_TrimmedCurve (aBezier, 0., 0.5), 1., gp_Dir (0, 0, 1));
    EXPECT_TRUE (aProcessor.Process (anOffsetBezier, 0., 0.5, aResult));
    // ASSERT ends the test here, because the DownCast below would give a null handle for another
    // type.
    ASSERT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_OffsetCurve)));
    EXPECT_TRUE (opencascade::handle<Geom_OffsetCurve>::DownCast (aResult)->BasisCurve()->IsInstance (STANDARD_TYPE (Geom_BezierCurve)));
    EXPECT_LT (MaxDistance (aResult, anOffsetBezier, 0., 0.5), 1e-12);
}

TEST (Algo_CurveProcessorTest, SimplifyOffsets2d)
{
    const Algo_SimplifyCurveProcessor aProcessor;
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (1, 2), gp_Dir2d (1, 1));
    // The two circles differ only in sense. In 2D the kernel offsets to the right of the tangent,
    // so a positive offset grows the counter-clockwise circle and shrinks the clockwise one.
    const opencascade::handle<Geom2d_Curve> aCCW = new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (1, 1), gp_Dir2d (1, 0), true), 2.);
    const opencascade::handle<Geom2d_Curve> aCW = new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (1, 1), gp_Dir2d (1, 0), false), 2.);
    struct Case { opencascade::handle<Geom2d_Curve> myBasis; double myOffset; };
    // The radii to expect are 2 + 1 = 3 and |2 - 3| = 1 for aCCW, 2 - 1 = 1 and |2 - 3| = 1 for
    // aCW, and |2 - 2.5| = 0.5 for the trimmed one. Where the sign turns negative, the result
    // starts on the opposite side.
    const Case aCases[] = { { aLine, 1.5 }, { aCCW, 1. }, { aCCW, -3. }, { aCW, 1. }, { aCW, 3. },
                            { new Geom2d_TrimmedCurve (aCW, 0., 2.), 2.5 } };
    for (const Case& c : aCases) {
        const opencascade::handle<Geom2d_Curve> anOffset = new Geom2d_OffsetCurve (c.myBasis, c.myOffset);
        opencascade::handle<Geom2d_Curve> aResult;
        EXPECT_TRUE (aProcessor.Process (anOffset, 0., 2., aResult)) << c.myOffset;
        EXPECT_FALSE (aResult->IsKind (STANDARD_TYPE (Geom2d_OffsetCurve)));
        EXPECT_LT (MaxDistance (aResult, anOffset, 0., 2.), 1e-12) << c.myOffset;
    }
    opencascade::handle<Geom2d_Curve> aResult;
    // Offsets that cancel (the kernel has merged them into a zero offset).
    EXPECT_TRUE (aProcessor.Process (new Geom2d_OffsetCurve (new Geom2d_OffsetCurve (aCCW, 2.), -2.), 0., 1., aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom2d_Circle)));
    EXPECT_LT (MaxDistance (aResult, aCCW, 0., 6.), 1e-15);
    EXPECT_TRUE (aProcessor.Process (new Geom2d_TrimmedCurve (aLine, 0., 1.), 0., 1., aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom2d_Line)));
    EXPECT_FALSE (aProcessor.Process (aLine, 0., 1., aResult));
}

TEST (Algo_CurveProcessorTest, BSplineConversionByType)
{
    Algo_BSplineCurveProcessor aProcessor;
    const opencascade::handle<Geom_Curve> aBezier = Bezier();
    opencascade::handle<Geom_Curve> aResult;
    // This has to run before the type is added below: until then a Bezier curve passes through
    // untouched.
    EXPECT_FALSE (aProcessor.Process (aBezier, aResult));
    EXPECT_EQ (aResult, aBezier);

    // Types() gives access to the processor's own set, so what is added here holds for the calls
    // that follow.
    aProcessor.Types().Add (STANDARD_TYPE (Geom_BezierCurve));
    EXPECT_TRUE (aProcessor.Process (aBezier, aResult));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    EXPECT_LT (MaxDistance (aResult, aBezier, 0., 1.), 1e-7);

    // A type found through its ancestors; a whole period comes back periodic.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    // Only Geom_BezierCurve is registered so far, so the circle is left alone until its base class
    // Geom_Conic joins the set.
    EXPECT_FALSE (aProcessor.Process (aCircle, aResult));
    aProcessor.Types().Add (STANDARD_TYPE (Geom_Conic));
    EXPECT_TRUE (aProcessor.Process (aCircle, 0., 2. * M_PI, aResult));
    ASSERT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    EXPECT_TRUE (aResult->IsPeriodic());
    // At equal parameters the B-spline has to follow the angle of the circle, not just its
    // outline.
    EXPECT_LT (MaxDistance (aResult, aCircle, 0., 2. * M_PI), 1e-6);
    EXPECT_TRUE (aProcessor.Process (aCircle, 0.5, 2., aResult));
    EXPECT_FALSE (aResult->IsPeriodic());

    // aResult still holds the B-spline of the call before, so a null input has to clear the output
    // as well as return false.
    EXPECT_FALSE (aProcessor.Process (opencascade::handle<Geom_Curve>(), 0., 1., aResult));
    EXPECT_TRUE (aResult.IsNull());

    // Every 2D curve is converted, whatever the set holds.
    const Algo_BSplineCurveProcessor anEmpty;
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 2));
    opencascade::handle<Geom2d_Curve> aResult2d;
    // The line is infinite; the range 0 to 3 is what bounds the B-spline built from it.
    EXPECT_TRUE (anEmpty.Process (aLine, 0., 3., aResult2d));
    EXPECT_TRUE (aResult2d->IsInstance (STANDARD_TYPE (Geom2d_BSplineCurve)));
    EXPECT_LT (MaxDistance (aResult2d, aLine, 0., 3.), 1e-9);
}

TEST (Algo_CurveProcessorTest, PreprocessCurve)
{
    opencascade::handle<Geom_Curve> aCurve = new Geom_Parabola (gp::XOY(), 1.);
    // PreprocessCurve replaces the handle it is given, so the original is kept here for the
    // comparison.
    const opencascade::handle<Geom_Curve> aParabola = aCurve;
    EXPECT_TRUE (velto::internal::Algo_Curve::PreprocessCurve (aCurve, -1., 1.));
    ASSERT_TRUE (aCurve->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    EXPECT_LT (MaxDistance (aCurve, aParabola, -1., 1.), 1e-6);

    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp::OX());
    aCurve = aLine;
    // A line needs neither step: false, and the handle still points to the same object.
    EXPECT_FALSE (velto::internal::Algo_Curve::PreprocessCurve (aCurve, 0., 1.));
    EXPECT_EQ (aCurve, aLine);

    // A trimmed Bezier: unwrapped, then converted.
    aCurve = new Geom_TrimmedCurve (Bezier(), 0.2, 0.7);
    EXPECT_TRUE (velto::internal::Algo_Curve::PreprocessCurve (aCurve, 0.2, 0.7));
    EXPECT_TRUE (aCurve->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
}
