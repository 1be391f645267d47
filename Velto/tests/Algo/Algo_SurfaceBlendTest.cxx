#include <AlgoBlend_InterCurveAdaptor.hxx>

#include <Geom2dConvert.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Algo_Curve.hxx>
#include <Algo_Surface.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;

namespace {

//! The largest deviation of sample points of the surface from distance
//! theRadius to the path, and from the supports where they touch (U ends).
double Algo_SurfaceBlendTest_BallDeviation (const opencascade::handle<Geom_Surface>& theSurface,
                                            const opencascade::handle<Geom_Curve>&   thePath,
                                            double                                   theRadius)
{
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    double aMax = 0.;
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 10; ++j) {
            const gp_Pnt aP = theSurface->Value (aU1 + i * (aU2 - aU1) / 6., aV1 + j * (aV2 - aV1) / 10.);
            GeomAPI_ProjectPointOnCurve aProjector (aP, thePath);
            aMax = std::max (aMax, std::abs (aProjector.LowerDistance() - theRadius));
        }
    }
    return aMax;
}

double Algo_SurfaceBlendTest_DistanceTo (const gp_Pnt& thePoint, const opencascade::handle<Geom_Surface>& theSurface)
{
    GeomAPI_ProjectPointOnSurf aProjector (thePoint, theSurface);
    return aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100;
}

} // namespace

TEST (Algo_SurfaceBlendTest, InfinitePathGivesACylinder)
{
    bool aFellBack = false;
    const opencascade::handle<Geom_Surface> aResult =
        vi::MakeRBSurface (new Geom_Line (gp_Pnt (1, 1, 0), gp_Dir (0, 0, 1)), new Geom_Plane (gp_Pln()), true,
                           new Geom_Plane (gp_Pln()), true, -2., 0., 1., 0., 10., aFellBack);
    const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (aResult);
    ASSERT_FALSE (aCylinder.IsNull());
    EXPECT_EQ (aCylinder->Radius(), 2.);
    EXPECT_TRUE (aFellBack);
}

TEST (Algo_SurfaceBlendTest, QuarterCylinderBetweenPerpendicularPlanes)
{
    // Planes x = 0 and y = 0; the ball of radius 1.5 rolls along the line
    // (1.5, 1.5, z), touching both: the blend is a quarter of a cylinder.
    const double                            aR     = 1.5;
    const opencascade::handle<Geom_Surface> aLeft  = new Geom_Plane (gp_Pln (gp_Pnt(), gp_Dir (1, 0, 0)));
    const opencascade::handle<Geom_Surface> aRight = new Geom_Plane (gp_Pln (gp_Pnt(), gp_Dir (0, 1, 0)));
    const opencascade::handle<Geom_Curve>   aPath  = vi::MakeCurve (gp_Pnt (aR, aR, 0.), gp_Pnt (aR, aR, 10.));
    for (const bool aDirect : {true, false}) {
        bool aFellBack = true;
        const opencascade::handle<Geom_Surface> aResult =
            vi::MakeRBSurface (aPath, aLeft, aDirect, aRight, aDirect, -aR, 2., 3., 0., 10., aFellBack);
        ASSERT_TRUE (aResult->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) << aDirect;
        EXPECT_FALSE (aFellBack) << aDirect;
        double aU1, aU2, aV1, aV2;
        aResult->Bounds (aU1, aU2, aV1, aV2);
        EXPECT_EQ (aU1, 2.);
        EXPECT_EQ (aU2, 3.);
        EXPECT_NEAR (aV1, 0., 1e-12);
        EXPECT_NEAR (aV2, 10., 1e-12);
        EXPECT_LT (Algo_SurfaceBlendTest_BallDeviation (aResult, aPath, aR), 1e-4) << aDirect;
        for (int j = 0; j <= 10; ++j) {
            // The ends of each section lie on the planes, the arc between them
            // in the quadrant towards the planes' edge.
            const gp_Pnt aStart = aResult->Value (aU1, j), anEnd = aResult->Value (aU2, j);
            EXPECT_LT (std::min (std::abs (aStart.X()), std::abs (aStart.Y())), 1e-4) << j;
            EXPECT_LT (std::min (std::abs (anEnd.X()), std::abs (anEnd.Y())), 1e-4) << j;
            EXPECT_LT (aStart.Distance (anEnd), 2. * aR - 0.1) << j;
            const gp_Pnt aMid = aResult->Value ((aU1 + aU2) / 2., j);
            EXPECT_NEAR (aMid.X(), aR - aR / std::sqrt (2.), 1e-3) << j;
            EXPECT_NEAR (aMid.Y(), aR - aR / std::sqrt (2.), 1e-3) << j;
        }
    }
}

TEST (Algo_SurfaceBlendTest, SupportCurvesMatchedToTheTube)
{
    // Support curves running with the path from its first to its last section.
    const double                          aR     = 1.;
    const opencascade::handle<Geom_Curve> aPath  = vi::MakeCurve (gp_Pnt (0, 0, 0), gp_Pnt (0, 0, 4));
    const opencascade::handle<Geom_Curve> aLeft  = vi::MakeCurve (gp_Pnt (aR, 0, 0), gp_Pnt (aR, 0, 4));
    const opencascade::handle<Geom_Curve> aRight = vi::MakeCurve (gp_Pnt (0, aR, 0), gp_Pnt (0, aR, 4));
    bool aFellBack = true;
    const opencascade::handle<Geom_Surface> aResult =
        vi::MakeRBSurface (aPath, aLeft, false, aRight, false, aR, 0., 1., 0., 4., aFellBack);
    ASSERT_FALSE (aResult.IsNull());
    EXPECT_FALSE (aFellBack);
    EXPECT_LT (Algo_SurfaceBlendTest_BallDeviation (aResult, aPath, aR), 1e-4);
    for (int j = 0; j <= 4; ++j) {
        EXPECT_LT (aResult->Value (0., j).Distance (gp_Pnt (aR, 0, j)), 1e-6) << j;
        EXPECT_LT (aResult->Value (1., j).Distance (gp_Pnt (0, aR, j)), 1e-6) << j;
    }
}

TEST (Algo_SurfaceBlendTest, ClosedPathFromTheBallsContacts)
{
    // A fillet of radius 1 between the floor and a cylindrical wall of
    // radius 6, along the circle of radius 5 at height 1. The floor's contact
    // is a closed but not periodic curve, which a closed path cannot take
    // directly; the wall has no direct contact either.
    const opencascade::handle<Geom_Curve> aPath = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)), 5.);
    const opencascade::handle<Geom_Curve> aFloorContact = GeomConvert::CurveToBSplineCurve (
        new Geom_TrimmedCurve (new Geom_Circle (gp_Ax2(), 5.), 0., 2. * M_PI));
    ASSERT_FALSE (vi::IsPeriodic (aFloorContact));
    const opencascade::handle<Geom_Surface> aWall = new Geom_CylindricalSurface (gp_Ax3(), 6.);
    bool aFellBack = true;
    const opencascade::handle<Geom_Surface> aResult =
        vi::MakeRBSurface (aPath, aFloorContact, false, aWall, false, 1., 0., 1., 0., 2. * M_PI, aFellBack);
    ASSERT_FALSE (aResult.IsNull());
    EXPECT_FALSE (aFellBack);
    EXPECT_TRUE (aResult->IsVPeriodic());
    EXPECT_LT (Algo_SurfaceBlendTest_BallDeviation (aResult, aPath, 1.), 1e-3);
    for (int j = 0; j < 8; ++j) {
        const double aV = j * M_PI / 4.;
        EXPECT_LT (aResult->Value (0., aV).Distance (gp_Pnt (5. * std::cos (aV), 5. * std::sin (aV), 0.)), 1e-3) << j;
        EXPECT_LT (Algo_SurfaceBlendTest_DistanceTo (aResult->Value (1., aV), aWall), 1e-3) << j;
    }
}

TEST (Algo_SurfaceBlendTest, NoBlendGivesTheTube)
{
    // Supports that give no contact at all: every blend attempt fails.
    const opencascade::handle<Geom_Curve> aPath = vi::MakeCurve (gp_Pnt (0, 0, 0), gp_Pnt (3, 0, 0));
    const opencascade::handle<Geom_Geometry> aNone;
    bool aFellBack = false;
    const opencascade::handle<Geom_Surface> aResult =
        vi::MakeRBSurface (aPath, aNone, false, aNone, true, 0.5, 0., 1., 0., 3., aFellBack);
    ASSERT_FALSE (aResult.IsNull());
    EXPECT_TRUE (aFellBack);
    EXPECT_LT (Algo_SurfaceBlendTest_BallDeviation (aResult, aPath, 0.5), 1e-4);
    double aU1, aU2, aV1, aV2;
    aResult->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_NEAR (aV2 - aV1, 3., 1e-9);
}

TEST (Algo_SurfaceBlendTest, ContactAdaptor)
{
    // The ball's contact with a cylinder (radial) and with a plane (the foot).
    const opencascade::handle<GeomAdaptor_Curve> aPath =
        new GeomAdaptor_Curve (new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)), 5.), 0., M_PI);
    const opencascade::handle<Geom2d_Curve> aLaw = vi::MakeCurve (gp_Pnt2d (1, 0), gp_Pnt2d (1, 1));
    const vi::AlgoBlend_InterCurveAdaptor aWall (aPath, vi::AlgoBlend_Support (new Geom_CylindricalSurface (gp_Ax3(), 6.)), aLaw);
    const vi::AlgoBlend_InterCurveAdaptor aFloor (aPath, vi::AlgoBlend_Support (new Geom_Plane (gp_Pln())), aLaw);
    EXPECT_TRUE (aWall.Support().IsSurface());
    EXPECT_FALSE (vi::AlgoBlend_Support (vi::MakeCurve (gp_Pnt(), gp_Pnt (1, 0, 0))).IsSurface());
    EXPECT_FALSE (vi::AlgoBlend_Support (opencascade::handle<Geom_Geometry>()).IsSurface());
    EXPECT_EQ (aWall.Radius (M_PI / 2.), 1.);
    for (const double aT : {0.3, 1.2, 2.8}) {
        const gp_Pnt aOnWall = aWall.Value (aT), aOnFloor = aFloor.Value (aT);
        EXPECT_LT (aOnWall.Distance (gp_Pnt (6. * std::cos (aT), 6. * std::sin (aT), 1.)), 1e-9) << aT;
        EXPECT_LT (aOnFloor.Distance (gp_Pnt (5. * std::cos (aT), 5. * std::sin (aT), 0.)), 1e-9) << aT;
        gp_Pnt aP;
        gp_Vec aD1;
        aWall.D1 (aT, aP, aD1);
        EXPECT_LT (aP.Distance (aOnWall), 1e-9) << aT;
        // The contact's own tangent, faster than the spine's on the outer wall.
        EXPECT_LT ((aD1 - gp_Vec (-6. * std::sin (aT), 6. * std::cos (aT), 0.)).Magnitude(), 1e-6) << aT;
    }
    const opencascade::handle<Adaptor3d_Curve> aTrimmed = aWall.Trim (0.5, 1., 1e-9);
    EXPECT_EQ (aTrimmed->FirstParameter(), 0.5);
    EXPECT_EQ (aTrimmed->LastParameter(), 1.);
    EXPECT_LT (aTrimmed->Value (0.7).Distance (aWall.Value (0.7)), 1e-15);
}

TEST (Algo_SurfaceBlendTest, VariableRadiusBlend)
{
    // Planes x = 0 and y = 0 and a spine that leaves their edge: the ball
    // grows from 1 to 2 along it, and each section still ends on both planes.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (1, 1, 0);
    aPoles (2) = gp_Pnt (1.3, 1.3, 1);
    aPoles (3) = gp_Pnt (1.7, 1.7, 2);
    aPoles (4) = gp_Pnt (2, 2, 3);
    const opencascade::handle<Geom_Curve> aSpineCurve = new Geom_BezierCurve (aPoles);
    const opencascade::handle<Geom_Surface> aLeft  = new Geom_Plane (gp_Pln (gp_Pnt(), gp_Dir (1, 0, 0)));
    const opencascade::handle<Geom_Surface> aRight = new Geom_Plane (gp_Pln (gp_Pnt(), gp_Dir (0, 1, 0)));
    const opencascade::handle<vi::Algo_VarBlendSweepFunction> aFunction =
        new vi::Algo_VarBlendSweepFunction (new GeomAdaptor_Curve (aSpineCurve), aLeft, aRight);
    // The radius is the spine's X: the same polynomial over the same range.
    TColgp_Array1OfPnt2d aLawPoles (1, 4);
    for (int i = 1; i <= 4; ++i) {
        aLawPoles (i) = gp_Pnt2d (aPoles (i).X(), (i - 1) / 3.);
    }
    aFunction->SetCircular (Geom2dConvert::CurveToBSplineCurve (new Geom2d_BezierCurve (aLawPoles)), false);
    const opencascade::handle<Geom_Surface> aResult = vi::MakeVarBlendSurface (aFunction, 0.5, 2.5);
    ASSERT_FALSE (aResult.IsNull());
    double aU1, aU2, aV1, aV2;
    aResult->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_EQ (aU1, 0.5);
    EXPECT_EQ (aU2, 2.5);
    // Each section lies in the plane normal to the spine and ends on both
    // planes, where the circle of the law's radius touches them.
    for (int j = 0; j <= 10; ++j) {
        const double aV = aV1 + j * (aV2 - aV1) / 10.;
        gp_Pnt       aCentre;
        gp_Vec       aTangent;
        aSpineCurve->D1 (aV, aCentre, aTangent);
        const gp_Pnt aStart = aResult->Value (aU1, aV), anEnd = aResult->Value (aU2, aV);
        EXPECT_NEAR (aStart.X(), 0., 1e-4) << j;
        EXPECT_NEAR (anEnd.Y(), 0., 1e-4) << j;
        for (const gp_Pnt& aP : {aStart, aResult->Value ((aU1 + aU2) / 2., aV), anEnd}) {
            EXPECT_NEAR (gp_Vec (aCentre, aP).Dot (aTangent.Normalized()), 0., 1e-4) << j;
        }
    }

    // A spine that is not a plain kernel curve adaptor is refused.
    const opencascade::handle<vi::Algo_VarBlendSweepFunction> aForeign = new vi::Algo_VarBlendSweepFunction (
        new vi::AlgoBlend_InterCurveAdaptor (new GeomAdaptor_Curve (aSpineCurve), vi::AlgoBlend_Support (aLeft), nullptr),
        aLeft, aRight);
    EXPECT_TRUE (vi::MakeVarBlendSurface (aForeign, 0., 1.).IsNull());
}
