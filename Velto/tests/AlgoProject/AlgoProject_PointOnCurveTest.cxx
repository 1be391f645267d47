/*
 * Projects two points onto a curve and checks the parameters found, their order and the returned
 * flag. The curve is given as an adaptor, a 3D curve or a 2D curve on a surface. The shapes are
 * chosen so that a parameter can be read off directly: x on the line along the X axis, the angle
 * on the circle and the cylinder. Open curves clamp to their ends, while closed ones may run past
 * the seam.
 */
#include <AlgoProject_PointOnCurve.hxx>

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::AlgoProject_PointOnCurve;

namespace {

// Trimmed to [0, 10] on the X axis, so a point's parameter is its x coordinate.
opencascade::handle<Geom_Curve> Segment()
{
    return new Geom_TrimmedCurve (new Geom_Line (gp::OX()), 0., 10.);
}

} // namespace

TEST (AlgoProject_PointOnCurveTest, OpenCurve)
{
    // The expected parameters belong to myP1 and myP2 in that order, and myResult says whether
    // they increase. Equal parameters give false: x = 11 and 12 both clamp to 10. The last two
    // rows have the same gap of 0.0003. At 0.01 from the curve the gap is smaller than the
    // distance and the parameters come back exchanged; at 0.0001 it is larger and the reversed
    // order stands.
    struct Case { const char* myName; gp_Pnt myP1, myP2; bool myResult; double myT1, myT2; };
    const Case aCases[] = {
        { "in order",            gp_Pnt (2, 1, 0),  gp_Pnt (7, 0, 1),  true,  2., 7. },
        { "reversed",            gp_Pnt (7, 0, 0),  gp_Pnt (2, 0, 0),  false, 7., 2. },
        { "beyond both ends",    gp_Pnt (-3, 0, 0), gp_Pnt (12, 0, 0), true,  0., 10. },
        { "beyond the same end", gp_Pnt (11, 0, 0), gp_Pnt (12, 0, 0), false, 10., 10. },
        { "far, barely reversed", gp_Pnt (5.0004, 0.01, 0), gp_Pnt (5.0001, 0, 0.01), true, 5.0001, 5.0004 },
        { "near, barely reversed", gp_Pnt (5.0004, 0.0001, 0), gp_Pnt (5.0001, 0, 0), false, 5.0004, 5.0001 },
    };
    // The adaptor's range is [0, 10] of an infinite line.
    const GeomAdaptor_Curve anAdaptor (new Geom_Line (gp::OX()), 0., 10.);
    for (const Case& c : aCases) {
        double aT1 = 0., aT2 = 0.;
        EXPECT_EQ (AlgoProject_PointOnCurve::Perform (anAdaptor, c.myP1, c.myP2, 1e-7, aT1, aT2), c.myResult) << c.myName;
        EXPECT_NEAR (aT1, c.myT1, 1e-9) << c.myName;
        EXPECT_NEAR (aT2, c.myT2, 1e-9) << c.myName;
    }
    double aT1 = 0., aT2 = 0.;
    // The trimmed curve brings its own range, so this overload needs no bounds.
    EXPECT_TRUE (AlgoProject_PointOnCurve::Perform (Segment(), gp_Pnt (2, 0, 0), gp_Pnt (7, 0, 0), 1e-7, aT1, aT2));
    EXPECT_FALSE (AlgoProject_PointOnCurve::Perform (opencascade::handle<Geom_Curve>(), gp_Pnt(), gp_Pnt(), 1e-7, aT1, aT2));
}

TEST (AlgoProject_PointOnCurveTest, ClosedCurveRangesCrossTheSeam)
{
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    double aT1 = 0., aT2 = 0.;
    EXPECT_TRUE (AlgoProject_PointOnCurve::Perform (aCircle, gp_Pnt (0, -2, 0), gp_Pnt (0, 2, 0), 1e-7, aT1, aT2));
    // (0, -2) lies at 3π/2 and (0, 2) at π/2. The second is raised by a full turn to 5π/2, which
    // keeps the range increasing across the seam.
    EXPECT_NEAR (aT1, 3. * M_PI / 2., 1e-9);
    EXPECT_NEAR (aT2, 5. * M_PI / 2., 1e-9);
    // One point: the whole closed curve.
    EXPECT_TRUE (AlgoProject_PointOnCurve::Perform (aCircle, gp_Pnt (0, 2, 0), gp_Pnt (0, 2, 0), 1e-7, aT1, aT2));
    EXPECT_NEAR (aT1, M_PI / 2., 1e-9);
    EXPECT_NEAR (aT2, M_PI / 2. + 2. * M_PI, 1e-9);
}

TEST (AlgoProject_PointOnCurveTest, PairGivesSquaredDistances)
{
    const GeomAdaptor_Curve anAdaptor (Segment());
    const gp_Pnt aPoints[2] = { gp_Pnt (2, 3, 0), gp_Pnt (7, 0, 0.5) };
    double aParams[2] = { 0., 0. };
    // Squared distances cannot be negative, so -1 would reveal a value that was never written.
    double aDistances[2] = { -1., -1. };
    ASSERT_TRUE (AlgoProject_PointOnCurve::Perform (anAdaptor, aPoints, 1e-7, aParams, aDistances));
    EXPECT_NEAR (aParams[0], 2., 1e-9);
    // The first point is 3 away from the line, giving 9; the second is 0.5 away, giving 0.25.
    EXPECT_NEAR (aDistances[0], 9., 1e-9);
    EXPECT_NEAR (aDistances[1], 0.25, 1e-9);
}

TEST (AlgoProject_PointOnCurveTest, PCurveOnASurface)
{
    // A pcurve once around a cylinder: a closed curve on the surface.
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 1.);
    // The line v = 1 with u from 0 to 2π. Its ends differ in the parameter plane but meet on the
    // cylinder, so closure has to be judged in space. The parameter equals the angle, which puts
    // (0, -1, 1) at 3π/2.
    const opencascade::handle<Geom2d_Curve> aPCurve =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 1), gp_Dir2d (1, 0)), 0., 2. * M_PI);
    double aT1 = 0., aT2 = 0.;
    EXPECT_TRUE (AlgoProject_PointOnCurve::Perform (aPCurve, aCylinder, gp_Pnt (0, -1, 1), gp_Pnt (0, 1, 1), 1e-7, aT1, aT2));
    EXPECT_NEAR (aT1, 3. * M_PI / 2., 1e-7);
    EXPECT_NEAR (aT2, 5. * M_PI / 2., 1e-7);

    // Values no projection here would give. They must survive the call with a null surface
    // unchanged.
    aT1 = 11.;
    aT2 = 12.;
    EXPECT_FALSE (AlgoProject_PointOnCurve::Perform (aPCurve, opencascade::handle<Geom_Surface>(), gp_Pnt(), gp_Pnt(), 1e-7, aT1, aT2));
    EXPECT_EQ (aT1, 11.);
    EXPECT_EQ (aT2, 12.);
}
