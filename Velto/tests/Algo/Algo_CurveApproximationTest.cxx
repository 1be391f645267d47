/*
 * Tests three conversions of curves: fitting a B-spline within a tolerance, unwrapping a curve
 * down to the basis an edge needs, and rebuilding a 3D curve from a pcurve on a surface. Fitted
 * and rebuilt curves are judged mainly by distance: points sampled on a reference are projected on
 * the result, so the two may be parametrised differently. The pcurve cases run once with the
 * process-wide procedural geometry setting on and once with it off, and a guard object puts the
 * old value back after each pass. A small procedural curve with a known circular approximation
 * lets the unwrapping be checked by type alone.
 */
#include <Algo_Curve.hxx>

#include <AlgoGeom_ProceduralCurve.hxx>
#include <Base_Settings.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <GeomConvert.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;
using vi::Algo_Curve;

namespace {

//! A procedural curve whose approximation is a trimmed circle arc.
class Algo_CurveApproximationTest_Procedural : public vi::AlgoGeom_ProceduralCurve
{
public:
    // The circle comes back inside a trim, so a caller that wants the bare circle has two layers
    // to remove: the procedural curve first, then the trimmed curve it yields.
    opencascade::handle<Geom_Curve> ComputeApproximation (double theFirst, double theLast) const override
    {
        return new Geom_TrimmedCurve (new Geom_Circle (gp::XOY(), 1.), theFirst, theLast);
    }
    using vi::AlgoGeom_ProceduralCurve::ComputeApproximation;

    // The point is the one the approximating circle has at the same u, so the two agree over the
    // whole range. The requested order is ignored and the derivative array is not written.
    bool DN (double u, int, gp_Pnt& P, gp_Vec*) const override { P.SetCoord (std::cos (u), std::sin (u), 0.); return true; }
    using vi::AlgoGeom_ProceduralCurve::DN;
    int NbIntervals (GeomAbs_Shape) const override { return 1; }
    // One interval needs two bounds. They go to the ends of the caller's array, whatever its lower
    // index, and must stay equal to FirstParameter() and LastParameter().
    void Intervals (NCollection_Array1<double>& T, GeomAbs_Shape) const override { T (T.Lower()) = 0.; T (T.Upper()) = 3.; }
    double Resolution (double theTol) const override { return theTol; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 0., 0. }; }
    void Transform (const gp_Trsf&) override {}
    // Geom_TrimmedCurve copies the basis it is given, so the trimmed case in CurveForEdge goes
    // through here. The class adds no fields, hence a new object will do as the copy.
    opencascade::handle<Geom_Geometry> Copy() const override { return new Algo_CurveApproximationTest_Procedural(); }
    void Reverse() override {}
    // Maps [0, 3] onto itself with the ends swapped: 0.5 gives 2.5.
    Standard_Real ReversedParameter (const Standard_Real u) const override { return 3. - u; }
    Standard_Real FirstParameter() const override { return 0.; }
    Standard_Real LastParameter() const override { return 3.; }
    Standard_Boolean IsClosed() const override { return false; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
};

//! Restores the process-wide setting on the way out.
class ProceduralSetting
{
public:
    // The old value is read in the initializer list, before the body overwrites it; reading it
    // later would save the new value instead.
    explicit ProceduralSetting (bool theValue)
        : myOld (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ProceduralGeometry, true))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ProceduralGeometry, theValue);
    }
    // Also runs when a failed ASSERT returns from the test early, so the tests that follow in the
    // same process still find the old value.
    ~ProceduralSetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ProceduralGeometry, myOld); }

private:
    bool myOld;
};

} // namespace

TEST (Algo_CurveApproximationTest, ComputeApproximationKeepsItsTolerance)
{
    TColgp_Array1OfPnt aPoles (1, 5);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (2, 3, 1);
    aPoles (3) = gp_Pnt (4, -2, 0);
    aPoles (4) = gp_Pnt (6, 4, -1);
    aPoles (5) = gp_Pnt (8, 0, 0);
    const opencascade::handle<Geom_Curve> aCurves[] = {
        new Geom_BezierCurve (aPoles),
        new Geom_OffsetCurve (new Geom_Ellipse (gp::XOY(), 5., 2.), 0.5, gp::DZ()),
        // The splitter walks an offset's basis: its samples are not the offset's points.
        new Geom_OffsetCurve (GeomConvert::CurveToBSplineCurve (new Geom_BezierCurve (aPoles)), 0.5, gp_Dir (0, 0.3, 1)),
        new Geom_TrimmedCurve (new Geom_Circle (gp::XOY(), 3.), 0.2, 4.),
    };
    for (const opencascade::handle<Geom_Curve>& aCurve : aCurves) {
        for (const double aTolerance : { 1e-2, 1e-4 }) {
            const boost::intrusive_ptr<Geom_BSplineCurve> anApproximation =
                Algo_Curve::ComputeApproximation (aCurve.get(), aTolerance);
            // An ASSERT rather than an EXPECT, because the projection below needs a curve to work
            // on.
            ASSERT_TRUE (anApproximation) << aCurve->DynamicType()->Name();
            double aMax = 0.;
            for (int i = 0; i <= 1000; ++i) {
                // Takes 1001 evenly spaced samples with both ends included, so an approximation
                // that falls short at an end is noticed too.
                const double aT = aCurve->FirstParameter() + i * (aCurve->LastParameter() - aCurve->FirstParameter()) / 1000.;
                // Projecting measures the distance to the nearest point of the approximation, not
                // to its point at aT, so only the shape is held to the tolerance.
                GeomAPI_ProjectPointOnCurve aProjector (aCurve->Value (aT), anApproximation.get());
                aMax = std::max (aMax, aProjector.LowerDistance());
            }
            EXPECT_LT (aMax, aTolerance) << aCurve->DynamicType()->Name();
        }
    }
    // A closed curve that is not periodic gives a periodic B-spline.
    const opencascade::handle<Geom_Curve> aLoop = new Geom_TrimmedCurve (new Geom_Ellipse (gp::XOY(), 5., 2.), 0., 2. * M_PI);
    // Secures the premise: with a periodic input, a periodic result would show nothing about how
    // closed curves are treated.
    ASSERT_FALSE (aLoop->IsPeriodic());
    const boost::intrusive_ptr<Geom_BSplineCurve> aClosed = Algo_Curve::ComputeApproximation (aLoop.get(), 1e-3);
    ASSERT_TRUE (aClosed);
    EXPECT_TRUE (aClosed->IsPeriodic());
}

TEST (Algo_CurveApproximationTest, CurveForEdge)
{
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 2.);
    // Only the type can be compared here, since the trimmed curve holds a copy of aCircle. The
    // bare circle in the next check has nothing to unwrap and must come back as the very same
    // handle.
    EXPECT_EQ (Algo_Curve::CurveForEdge (new Geom_TrimmedCurve (new Geom_TrimmedCurve (aCircle, 0., 1.), 0.2, 0.8), 0.2, 0.8)
                   ->DynamicType(), STANDARD_TYPE (Geom_Circle));
    EXPECT_EQ (Algo_Curve::CurveForEdge (aCircle, 0., 1.), aCircle);
    // A procedural curve: its approximation, unwrapped in turn.
    const opencascade::handle<Geom_Curve> aProcedural = new Algo_CurveApproximationTest_Procedural();
    EXPECT_EQ (Algo_Curve::CurveForEdge (aProcedural, 0.5, 2.)->DynamicType(), STANDARD_TYPE (Geom_Circle));
    // The longest chain: trim, procedural curve, trim, circle. The outer trim has to go before the
    // procedural curve can be recognised. Its range 0.5 to 2 lies within the 0 to 3 of the basis,
    // as the trimmed curve's constructor requires.
    EXPECT_EQ (Algo_Curve::CurveForEdge (new Geom_TrimmedCurve (aProcedural, 0.5, 2.), 0.5, 2.)->DynamicType(),
               STANDARD_TYPE (Geom_Circle));
}

TEST (Algo_CurveApproximationTest, PCurvesBecome3DCurves)
{
    // A pcurve going once round a cylinder: a closed curve, periodic.
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 2.);
    // gp_Dir2d normalises (1, 0.1), so a unit of parameter advances u by only cos (atan (0.1)).
    // Dividing 2 pi by that gives one full turn in u, while v climbs from 1 to about 1.63. The
    // ends lie one above the other and the curve stays open.
    const opencascade::handle<Geom2d_Curve> aRound =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 1), gp_Dir2d (1, 0.1)), 0., 2. * M_PI / std::cos (std::atan (0.1)));
    // Here v stays at 1, so both ends fall on (2, 0, 1) and the 3D curve closes.
    const opencascade::handle<Geom2d_Curve> aRing =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 1), gp_Dir2d (1, 0)), 0., 2. * M_PI);
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3 (gp::XOY()), 3.);
    // The normalised direction moves u and v by sqrt (2) each over the range, from (0.2, -1) to
    // about (1.61, 0.41), which keeps clear of the poles at v = -pi / 2 and pi / 2.
    const opencascade::handle<Geom2d_Curve> anArc =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0.2, -1), gp_Dir2d (1, 1)), 0., 2.);
    struct Case { const char* myName; opencascade::handle<Geom2d_Curve> myPCurve; opencascade::handle<Geom_Surface> mySurface; bool myPeriodic; };
    const Case aCases[] = { { "ring on a cylinder", aRing, aCylinder, true },
                            { "helix piece", aRound, aCylinder, false },
                            { "arc on a sphere", anArc, aSphere, false } };
    for (const bool aProcedural : { true, false }) {
        // Scoped to one pass of the loop: the guard is destroyed before the next one is built, so
        // the second guard again saves the original value and not the first pass's true.
        const ProceduralSetting aSetting (aProcedural);
        for (const Case& c : aCases) {
            const double aTolerance = 1e-5;
            const opencascade::handle<Geom_Curve> aCurve = vi::MakeCurve (c.myPCurve, c.mySurface, aTolerance);
            ASSERT_FALSE (aCurve.IsNull()) << c.myName << aProcedural;
            // Against the kernel's own construction from the same pcurve.
            const double aF = c.myPCurve->FirstParameter(), aL = c.myPCurve->LastParameter();
            // The adaptor covers the same range aF to aL as the pcurve, so the reference and the
            // tested curve describe the same piece.
            Adaptor3d_CurveOnSurface aCOS (new Geom2dAdaptor_Curve (c.myPCurve, aF, aL), new GeomAdaptor_Surface (c.mySurface));
            opencascade::handle<Geom_Curve> aKernel;
            double aMaxDev = 0., anAvgDev = 0.;
            GeomLib::BuildCurve3d (aTolerance, aCOS, aF, aL, aKernel, aMaxDev, anAvgDev, GeomAbs_C1, 25, 10000);
            ASSERT_FALSE (aKernel.IsNull());
            double aMax = 0.;
            for (int i = 0; i <= 200; ++i) {
                GeomAPI_ProjectPointOnCurve aProjector (aKernel->Value (aF + i * (aL - aF) / 200.), aCurve);
                aMax = std::max (aMax, aProjector.LowerDistance());
            }
            // Both curves are approximations with errors of their own, so the bound has to be
            // wider than the 1e-5 asked for: two errors of that size add up to 2e-5, still below
            // 1e-4. The procedural pass is given a wider margin.
            EXPECT_LT (aMax, aProcedural ? 0.01 : 1e-4) << c.myName << aProcedural;
            EXPECT_EQ (aCurve->IsPeriodic(), c.myPeriodic) << c.myName << aProcedural;
        }
    }
    // Through a 3D curve: its pcurve first.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 1), gp::DZ()), 2.);
    // The circle of radius 2 at height 1 lies on the cylinder, so projecting it loses nothing and
    // the rebuilt curve must start at (2, 0, 1). The guards are gone by now, so this runs under
    // the setting the process had before.
    const opencascade::handle<Geom_Curve> aRebuilt = vi::MakeCurve (aCircle, 0., 2., aCylinder, 1e-6);
    ASSERT_FALSE (aRebuilt.IsNull());
    EXPECT_LT (aRebuilt->Value (aRebuilt->FirstParameter()).Distance (aCircle->Value (0.)), 1e-4);
    // A null curve must give a null result, not an exception.
    EXPECT_TRUE (vi::MakeCurve (opencascade::handle<Geom_Curve>(), 0., 2., aCylinder, 1e-6).IsNull());
}
