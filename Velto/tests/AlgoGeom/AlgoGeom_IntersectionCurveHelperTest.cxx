/*
 * Checks numerical helpers for intersection curves against answers worked out by hand or found by
 * the kernel's projection classes. The linear solver and the Hermite interpolation are held to
 * closed-form results, and the unwrapping of layered surfaces to a hand-made sum of offsets. The
 * two projection tests move a known point off its surface or curve along a normal, ask GeomAPI for
 * the nearest point and expect the helper to land in the same place. The tests share no state, so
 * they can run in any order.
 */
#include <AlgoGeom_IntersectionCurveHelper.hxx>

#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_TestTools.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

using velto::internal::AlgoGeom_ExtendedSurface;
using velto::internal::AlgoGeom_IntersectionCurveHelper;
using velto::internal::AlgoGeom_OffsetSurface;

// Each equation is passed as its two coefficients followed by its right-hand side, first row, then
// second. The singular system gives the pair (0, 0), which is also a valid solution of other
// systems, so the result alone does not tell a caller that solving failed.
TEST (AlgoGeom_IntersectionCurveHelperTest, SolveLinearSystem)
{
    const std::pair<double, double> aRegular = AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (1, 0, 2, 0, 1, 3);
    EXPECT_DOUBLE_EQ (aRegular.first, 2.);
    EXPECT_DOUBLE_EQ (aRegular.second, 3.);
    const std::pair<double, double> aSingular = AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (0, 0, 1, 0, 0, 1);
    EXPECT_EQ (aSingular.first, 0.);
    EXPECT_EQ (aSingular.second, 0.);
    // NaN compares false with every number, so a threshold test on the determinant can let it
    // pass. The zeros expected here show that it does not reach the result.
    const std::pair<double, double> aNan = AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (NAN, 1, 1, 1, 1, 1);
    EXPECT_EQ (aNan.first, 0.);
    EXPECT_EQ (aNan.second, 0.);
    // A general system: 2x + y = 5, x - 3y = -1.
    const std::pair<double, double> aGeneral = AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (2, 1, 5, 1, -3, -1);
    // The determinant is 2 * -3 - 1 * 1 = -7, so x = (5 * -3 - 1 * -1) / -7 = 2 and y = (2 * -1 -
    // 5 * 1) / -7 = 1.
    EXPECT_NEAR (aGeneral.first, 2., 1e-14);
    EXPECT_NEAR (aGeneral.second, 1., 1e-14);
}

TEST (AlgoGeom_IntersectionCurveHelperTest, InterpolatePointIsHermite)
{
    const gp_Pnt aP0 (0, 0, 0), aP1 (1, 2, 3);
    const gp_Vec aV0 (1, 0, 0), aV1 (0, 1, 0);
    // This overload runs over [0, 1]. Both ends must be met exactly, with no tolerance, so the end
    // slopes may leave no rounding residue there.
    EXPECT_EQ (AlgoGeom_IntersectionCurveHelper::InterpolatePoint (aP0, aP1, aV0, aV1, 0.).Distance (aP0), 0.);
    EXPECT_EQ (AlgoGeom_IntersectionCurveHelper::InterpolatePoint (aP0, aP1, aV0, aV1, 1.).Distance (aP1), 0.);
    // On [2, 4] the derivatives are per unit of t: a cubic t -> t³ is
    // reproduced exactly from its end values and slopes.
    const auto aCube = [] (double t) { return gp_Pnt (t * t * t, t, 0.); };
    const auto aSlope = [] (double t) { return gp_Vec (3. * t * t, 1., 0.); };
    for (double t = 2.; t <= 4.; t += 0.25) {
        // The slopes must be scaled by the interval length 2. At t = 3 the x values 8 and 64 with
        // slopes 12 and 48 give (8 + 64) / 2 + 2 * (12 - 48) / 8 = 27 = 3³; unscaled slopes would
        // give 31.5.
        const gp_Pnt aP =
            AlgoGeom_IntersectionCurveHelper::InterpolatePoint (aCube (2.), aCube (4.), aSlope (2.), aSlope (4.), 2., 4., t);
        EXPECT_LT (aP.Distance (aCube (t)), 1e-12) << t;
    }
}

TEST (AlgoGeom_IntersectionCurveHelperTest, GetBasisSurfaceUnwrapsEveryLayer)
{
    const boost::intrusive_ptr<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    const boost::intrusive_ptr<Geom_Surface> anOwn = new AlgoGeom_OffsetSurface (aPlane, 1.5);
    const boost::intrusive_ptr<Geom_Surface> anExt =
        new AlgoGeom_ExtendedSurface (anOwn, AlgoGeom_ExtendedSurface::DefaultExtFactor());
    const boost::intrusive_ptr<Geom_Surface> aTop = new Geom_OffsetSurface (anExt.get(), 2.);
    double anOffset = 0.25;
    EXPECT_EQ (AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aTop, anOffset), aPlane);
    // The layers add to the value passed in instead of replacing it: 0.25 + 2 + 1.5 = 3.75, with
    // nothing from the extended surface. A caller that wants the plain sum has to start from 0.
    EXPECT_DOUBLE_EQ (anOffset, 3.75);
    EXPECT_EQ (AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aPlane), aPlane);
    EXPECT_FALSE (AlgoGeom_IntersectionCurveHelper::GetBasisSurface (boost::intrusive_ptr<Geom_Surface>()));
}

TEST (AlgoGeom_IntersectionCurveHelperTest, SurfaceParametersAgainstKernelProjection)
{
    struct Case
    {
        const char*                        Name;
        boost::intrusive_ptr<Geom_Surface> Surface;
        // The first guess handed to the helper.
        gp_Pnt2d                           Start;
        // The parameters of the true foot, a short way from Start: for the cylinder sqrt(0.1² +
        // 0.2²), about 0.22.
        gp_Pnt2d                           Near;
    };
    const Case aCases[] = {
        {"cylinder", new Geom_CylindricalSurface (gp::XOY(), 2.), gp_Pnt2d (1., 1.), gp_Pnt2d (1.1, 1.2)},
        {"torus", new Geom_ToroidalSurface (gp::XOY(), 5., 1.), gp_Pnt2d (0.5, 1.), gp_Pnt2d (0.6, 1.1)},
        {"sphere", new Geom_SphericalSurface (gp::XOY(), 3.), gp_Pnt2d (2., 0.3), gp_Pnt2d (2.1, 0.35)},
        {"bspline", AlgoGeom_TestTools::MakeBSplineSurface().get(), gp_Pnt2d (0.4, 0.4), gp_Pnt2d (0.45, 0.5)},
    };
    for (const Case& aCase : aCases) {
        gp_Pnt aS;
        gp_Vec aDu, aDv;
        aCase.Surface->D1 (aCase.Near.X(), aCase.Near.Y(), aS, aDu, aDv);
        // A point off the surface along its normal: its foot is aS.
        const gp_Pnt aPoint = aS.Translated (0.05 * aDu.Crossed (aDv).Normalized());
        GeomAPI_ProjectPointOnSurf anOracle (aPoint, aCase.Surface.get());
        ASSERT_TRUE (anOracle.NbPoints() > 0) << aCase.Name;
        gp_Pnt2d aResult;
        ASSERT_TRUE (AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (aCase.Surface, aPoint, aCase.Start,
                                                                                    aResult, 0., true, 1e-7))
            << aCase.Name;
        // Points are compared, not parameters, because on a periodic surface the same point may
        // come back with u shifted by a full turn.
        EXPECT_LT (aCase.Surface->Value (aResult.X(), aResult.Y()).Distance (anOracle.NearestPoint()), 1e-6) << aCase.Name;

        // Not precise: one Gauss-Newton step, closer than the start.
        gp_Pnt2d aStep;
        ASSERT_TRUE (AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (aCase.Surface, aPoint, aCase.Start,
                                                                                    aStep, 0., false, 1e-7));
        // This comparison is made in (u, v), so the step also has to stay in the same period as
        // the start.
        EXPECT_LT (aStep.Distance (aCase.Near), aCase.Start.Distance (aCase.Near)) << aCase.Name;
    }
    gp_Pnt2d aResult;
    EXPECT_FALSE (AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (
        boost::intrusive_ptr<Geom_Surface>(), gp_Pnt(), gp_Pnt2d(), aResult, 0., true, 1e-7));
}

TEST (AlgoGeom_IntersectionCurveHelperTest, GlobalSearchAgainstKernelProjection)
{
    const boost::intrusive_ptr<Geom_Curve> aCircle =
        new Geom_TrimmedCurve (new Geom_Circle (gp_Ax2 (gp::Origin(), gp::DZ()), 4.), 0.2, 5.5);
    // The intrusive pointer takes its reference before the temporary handle dies at the end of the
    // statement; a raw pointer kept instead would dangle.
    const boost::intrusive_ptr<Geom_Curve> aSpline = AlgoGeom_TestTools::MakeBSplineCurve().get();
    const boost::intrusive_ptr<Geom_Curve> aCurves[] = {aCircle, aSpline};
    for (const boost::intrusive_ptr<Geom_Curve>& aCurve : aCurves) {
        const double aFirst = aCurve->FirstParameter();
        const double aLast  = aCurve->LastParameter();
        // Gives s = 0.15, 0.35, 0.55 and 0.75, so the feet stay clear of the curve's ends, where
        // the nearest point need not be a perpendicular foot.
        for (double s = 0.15; s < 0.9; s += 0.2) {
            const double t0 = aFirst + s * (aLast - aFirst);
            gp_Pnt aC;
            gp_Vec aD1, aD2;
            aCurve->D2 (t0, aC, aD1, aD2);
            // Off the curve in its normal plane, at distance 0.3.
            gp_Vec aN = aD1.Crossed (gp::DZ());
            // A tangent parallel to Z makes the first cross product vanish, and normalizing it
            // would fail. X is then certain not to be parallel to the tangent.
            if (aN.SquareMagnitude() < 1e-12) {
                aN = aD1.Crossed (gp::DX());
            }
            const gp_Pnt aPoint = aC.Translated (0.3 * aN.Normalized());
            GeomAPI_ProjectPointOnCurve anOracle (aPoint, aCurve.get());
            ASSERT_GT (anOracle.NbPoints(), 0);
            double t = 0.;
            EXPECT_TRUE (AlgoGeom_IntersectionCurveHelper::GlobalSearch (aCurve, aPoint, 0.2, 0.1, t, 1e-7));
            // The reference is the kernel's nearest foot and not t0, since another stretch of the
            // spline could lie closer to the point than the place it was moved from.
            EXPECT_NEAR (t, anOracle.LowerDistanceParameter(), 1e-7);
            // The distance matches neither 0.5 nor 0.1 here: found by the
            // projection itself.
            EXPECT_LT (aCurve->Value (t).Distance (anOracle.NearestPoint()), 1e-7);
        }
    }
    double t = 0.;
    EXPECT_FALSE (AlgoGeom_IntersectionCurveHelper::GlobalSearch (boost::intrusive_ptr<Geom_Curve>(), gp_Pnt(), 1., 0., t,
                                                                  1e-7));
}
