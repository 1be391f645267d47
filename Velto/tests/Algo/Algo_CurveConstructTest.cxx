/*
 * Tests the builders that make degree 1 B-splines from points, and the projection of a 3D curve to
 * a pcurve on a surface. The segment and polyline inputs are simple enough to work out by hand,
 * and many results are compared exactly, so a change in how the knots are chosen shows at once.
 * Pcurves on curved surfaces are checked by evaluating the surface at the pcurve's point and
 * comparing with the 3D curve at the same parameter, which tests position and parametrisation
 * together.
 */
#include <Algo_Curve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;

TEST (Algo_CurveConstructTest, Segments)
{
    // With no range given, the parameter is the length along the segment: the points are sqrt (9 +
    // 16) = 5 apart, so the range is 0 to 5 and 2.5 is the midpoint.
    const opencascade::handle<Geom_BSplineCurve> aSegment = vi::MakeCurve (gp_Pnt (0, 0, 0), gp_Pnt (3, 4, 0));
    EXPECT_EQ (aSegment->Degree(), 1);
    EXPECT_FALSE (aSegment->IsRational());
    EXPECT_FALSE (aSegment->IsPeriodic());
    EXPECT_EQ (aSegment->FirstParameter(), 0.);
    EXPECT_EQ (aSegment->LastParameter(), 5.);
    EXPECT_LT (aSegment->Value (2.5).Distance (gp_Pnt (1.5, 2, 0)), 1e-15);

    // A given range replaces the length: the segment is 2 long but spans one unit of parameter, so
    // 10.5 is halfway, at z = 2.
    const opencascade::handle<Geom_BSplineCurve> aRanged = vi::MakeCurve (gp_Pnt (1, 1, 1), gp_Pnt (1, 1, 3), 10., 11.);
    EXPECT_EQ (aRanged->FirstParameter(), 10.);
    EXPECT_LT (aRanged->Value (10.5).Distance (gp_Pnt (1, 1, 2)), 1e-15);

    // One point with a range gives a constant curve that still has a proper parameter range, here
    // -1 to 2.
    const opencascade::handle<Geom_BSplineCurve> aPoint = vi::MakeCurve (gp_Pnt (1, 2, 3), -1., 2.);
    EXPECT_EQ (aPoint->FirstParameter(), -1.);
    EXPECT_EQ (aPoint->LastParameter(), 2.);
    EXPECT_EQ (aPoint->Value (0.7).Distance (gp_Pnt (1, 2, 3)), 0.);

    const opencascade::handle<Geom2d_BSplineCurve> aSegment2d = vi::MakeCurve (gp_Pnt2d (1, 0), gp_Pnt2d (1, 2));
    EXPECT_EQ (aSegment2d->LastParameter(), 2.);
    const opencascade::handle<Geom2d_BSplineCurve> aLaw = vi::MakeCurve (gp_Pnt2d (3, 0), gp_Pnt2d (3, 1), 0., 1.);
    EXPECT_EQ (aLaw->Value (0.25).X(), 3.);
    // A multiplicity of 2, degree plus one, at both ends clamps the curve to its two poles.
    EXPECT_EQ (aLaw->Multiplicity (1), 2);
    EXPECT_EQ (aLaw->Multiplicity (2), 2);
}

TEST (Algo_CurveConstructTest, Polylines)
{
    // One point makes no segment, so the result is null. The lower bound of 5 also shows that the
    // array's length counts, not its upper index.
    TColgp_Array1OfPnt aOne (5, 5);
    EXPECT_TRUE (vi::MakeCurve (aOne).IsNull());
    // Starts at index 0, so the builder must go by the array's own bounds rather than assume 1.
    TColgp_Array1OfPnt aThree (0, 2);
    aThree (0) = gp_Pnt (0, 0, 0);
    aThree (1) = gp_Pnt (1, 0, 0);
    aThree (2) = gp_Pnt (1, 1, 0);
    const opencascade::handle<Geom_BSplineCurve> aPolyline = vi::MakeCurve (aThree);
    ASSERT_EQ (aPolyline->NbKnots(), 3);
    for (int i = 1; i <= 3; ++i) {
        // Knots count the points, 0, 1, 2, and do not follow the lengths of the legs.
        EXPECT_EQ (aPolyline->Knot (i), i - 1.);
    }
    EXPECT_EQ (aPolyline->Multiplicity (1), 2);
    EXPECT_EQ (aPolyline->Multiplicity (2), 1);
    EXPECT_EQ (aPolyline->Multiplicity (3), 2);
    // Halfway along the second leg, from (1, 0, 0) to (1, 1, 0).
    EXPECT_LT (aPolyline->Value (1.5).Distance (gp_Pnt (1, 0.5, 0)), 1e-15);

    TColgp_Array1OfPnt2d aTwo (1, 2);
    aTwo (1) = gp_Pnt2d (0, 0);
    aTwo (2) = gp_Pnt2d (2, 0);
    // The points are 2 apart, yet the range ends at 1: the array form numbers its points, whereas
    // the form taking two points uses their distance.
    EXPECT_EQ (vi::MakeCurve (aTwo)->LastParameter(), 1.);
}

TEST (Algo_CurveConstructTest, PCurves)
{
    // A line on a plane: a pcurve cut to exactly the given range.
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)));
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp_Pnt (1, 1, 1), gp_Dir (1, 0, 0));
    const opencascade::handle<Geom2d_Curve> aPCurve = vi::MakeCurve2d (aLine, 2., 5., aPlane, 1e-7);
    ASSERT_FALSE (aPCurve.IsNull());
    EXPECT_DOUBLE_EQ (aPCurve->FirstParameter(), 2.);
    EXPECT_DOUBLE_EQ (aPCurve->LastParameter(), 5.);
    // At 3 the line is at (4, 1, 1); measured from the plane's origin (0, 0, 1), that is u = 4, v
    // = 1.
    EXPECT_LT (aPCurve->Value (3.).Distance (gp_Pnt2d (4, 1)), 1e-9);

    // A circle on a cylinder: the pcurve follows the 3D parameter.
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 2.);
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 3), gp_Dir (0, 0, 1)), 2.);
    const opencascade::handle<Geom2d_Curve> aCirclePCurve = vi::MakeCurve2d (aCircle, 0.5, 2., aCylinder, 1e-7);
    ASSERT_FALSE (aCirclePCurve.IsNull());
    // Both ends and a point between them, each compared at equal parameter, so a pcurve of the
    // right shape but another speed would fail.
    for (double aT : { 0.5, 1., 2. }) {
        const gp_Pnt2d aUV = aCirclePCurve->Value (aT);
        EXPECT_LT (aCylinder->Value (aUV.X(), aUV.Y()).Distance (aCircle->Value (aT)), 1e-7) << aT;
    }

    // A circle on a sphere: the projector's trimmed result becomes a
    // B-spline over the given range.
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3 (gp::XOY()), 2.);
    const opencascade::handle<Geom_Curve> anEquator = new Geom_Circle (gp::XOY(), 2.);
    const opencascade::handle<Geom2d_Curve> anEquatorPCurve = vi::MakeCurve2d (anEquator, 1., 3., aSphere, 1e-7);
    ASSERT_FALSE (anEquatorPCurve.IsNull());
    EXPECT_DOUBLE_EQ (anEquatorPCurve->FirstParameter(), 1.);
    EXPECT_DOUBLE_EQ (anEquatorPCurve->LastParameter(), 3.);
    const gp_Pnt2d aMid = anEquatorPCurve->Value (2.);
    EXPECT_LT (aSphere->Value (aMid.X(), aMid.Y()).Distance (anEquator->Value (2.)), 1e-6);

    // Nothing to project: null, nothing raised.
    EXPECT_TRUE (vi::MakeCurve2d (opencascade::handle<Geom_Curve>(), 0., 1., aPlane, 1e-7).IsNull());
    // The reversed range, 5 down to 2, counts as empty. The line and plane are the ones that
    // worked above, so the range alone causes the null.
    EXPECT_TRUE (vi::MakeCurve2d (aLine, 5., 2., aPlane, 1e-7).IsNull());
    EXPECT_TRUE (vi::MakeCurve2d (aLine, 0., 1., opencascade::handle<Geom_Surface>(), 1e-7).IsNull());
}
