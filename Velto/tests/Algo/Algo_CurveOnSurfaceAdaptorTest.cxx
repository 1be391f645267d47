/*
 * Checks an adaptor that evaluates a 2D curve laid on a surface as one 3D curve, with the kernel's
 * Adaptor3d_CurveOnSurface as the reference where both should agree. Small helpers build the
 * pcurves and surfaces. The tests then look at where the two differ: closure is judged on the
 * surface instead of in the parameter plane, and parameters outside the range are brought back
 * into it. Reversal, copying and a null surface come last. The tests share no state.
 */
#include <Algo_CurveOnSurfaceAdaptor.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BSplCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_CurveOnSurfaceAdaptor;

namespace {

//! The straight pcurve from theA to theB over [0, length].
opencascade::handle<Geom2d_Curve> Segment2d (const gp_Pnt2d& theA, const gp_Pnt2d& theB)
{
    // gp_Dir2d normalises the vector, so the line's parameter is a length and aD.Magnitude() ends
    // the trim at theB. The two points must differ, because a zero vector has no direction and
    // gp_Dir2d raises.
    const gp_Vec2d aD (theA, theB);
    return new Geom2d_TrimmedCurve (new Geom2d_Line (theA, gp_Dir2d (aD)), 0., aD.Magnitude());
}

opencascade::handle<Geom_Surface> Cylinder()
{
    // U closes after 2 pi while V runs along the axis without closing, so a straight pcurve closes
    // here only at constant V.
    return new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 2.);
}

//! A torus as a B-spline closed in U over [0, 2 pi] and in V over [0, 1].
opencascade::handle<Geom_Surface> TorusLike()
{
    opencascade::handle<Geom_BSplineSurface> aS =
        GeomConvert::SurfaceToBSplineSurface (new Geom_ToroidalSurface (gp_Ax3 (gp::XOY()), 5., 1.));
    TColStd_Array1OfReal aKnots (1, aS->NbVKnots());
    aS->VKnots (aKnots);
    // Rescaling V from [0, 2 pi] to [0, 1] gives the two directions different periods, so mixing
    // them up would show in the results. The map is linear, so the torus keeps its shape.
    BSplCLib::Reparametrize (0., 1., aKnots);
    aS->SetVKnots (aKnots);
    return aS;
}

void ExpectSame (const gp_Pnt& theA, const gp_Pnt& theB)
{
    EXPECT_LT (theA.Distance (theB), 1e-12) << theA.X() << " " << theA.Y() << " " << theA.Z();
}

void ExpectSame (const gp_Vec& theA, const gp_Vec& theB)
{
    EXPECT_LT ((theA - theB).Magnitude(), 1e-10);
}

} // namespace

TEST (Algo_CurveOnSurfaceAdaptorTest, OnceAroundAClosedDirectionIsPeriodic)
{
    struct Case { const char* myName; gp_Pnt2d myA, myB; bool myTorus; bool myPeriodic; };
    const double aTwoPi = 2. * M_PI;
    // In these cases the answer depends on whether the ends meet in 3D. On the cylinder, ending at
    // V = 0.6 leaves them 0.1 apart along the axis, and ending at U = pi puts them on opposite
    // sides. The torus diagonal closes because it makes a full turn in U and in V at once;
    // stopping at V = 0.5 makes only half a turn in V.
    const Case aCases[] = {
        { "once around U",        gp_Pnt2d (0, 0.5), gp_Pnt2d (aTwoPi, 0.5), false, true  },
        { "around U, V moves",    gp_Pnt2d (0, 0.5), gp_Pnt2d (aTwoPi, 0.6), false, false },
        { "half way",             gp_Pnt2d (0, 0.5), gp_Pnt2d (M_PI, 0.5),   false, false },
        { "diagonal on a torus",  gp_Pnt2d (0, 0),   gp_Pnt2d (aTwoPi, 1),   true,  true  },
        { "around V on a torus",  gp_Pnt2d (1, 0),   gp_Pnt2d (1, 1),        true,  true  },
        { "not around on a torus", gp_Pnt2d (0, 0),  gp_Pnt2d (aTwoPi, 0.5), true,  false },
    };
    for (const Case& c : aCases) {
        const opencascade::handle<Geom2d_Curve> aPCurve = Segment2d (c.myA, c.myB);
        Algo_CurveOnSurfaceAdaptor anAdaptor (aPCurve, c.myTorus ? TorusLike() : Cylinder());
        EXPECT_EQ (anAdaptor.IsPeriodic(), c.myPeriodic) << c.myName;
        const double aLength = c.myA.Distance (c.myB);
        if (c.myPeriodic) {
            // The period is the parameter length of the pcurve, not the period of the surface: the
            // torus diagonal gives sqrt (4 pi² + 1), about 6.36, though U closes after 2 pi.
            EXPECT_DOUBLE_EQ (anAdaptor.Period(), aLength) << c.myName;
            EXPECT_TRUE (anAdaptor.IsClosed()) << c.myName;
            // The kernel's adaptor asks the pcurve, which is open.
            Adaptor3d_CurveOnSurface aKernel (new Geom2dAdaptor_Curve (aPCurve),
                                              new GeomAdaptor_Surface (c.myTorus ? TorusLike() : Cylinder()));
            EXPECT_FALSE (aKernel.IsClosed()) << c.myName;
        } else {
            // Period() also answers for a curve that does not repeat, so a caller has to ask
            // IsPeriodic() first.
            EXPECT_DOUBLE_EQ (anAdaptor.Period(), aLength) << c.myName;
        }
    }
}

TEST (Algo_CurveOnSurfaceAdaptorTest, EvaluationEqualsTheKernelInsideTheRange)
{
    const opencascade::handle<Geom_Surface> aSurfaces[] = {
        Cylinder(), TorusLike(), new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (1, 2, 3), gp_Dir (1, 1, 1)), 3.),
        new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 1, 1)))
    };
    // Both pcurves keep V between 0.2 and 0.8, inside the [0, 1] range of the B-spline torus.
    const opencascade::handle<Geom2d_Curve> aPCurves[] = {
        new Geom2d_TrimmedCurve (new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (1, 0.5), gp_Dir2d (1, 0)), 0.3), 0.2, 2.),
        Segment2d (gp_Pnt2d (0.1, 0.2), gp_Pnt2d (1.5, 0.7)),
    };
    for (const opencascade::handle<Geom_Surface>& aS : aSurfaces) {
        for (const opencascade::handle<Geom2d_Curve>& aC : aPCurves) {
            Algo_CurveOnSurfaceAdaptor anOwn (aC, aS);
            Adaptor3d_CurveOnSurface aKernel (new Geom2dAdaptor_Curve (aC), new GeomAdaptor_Surface (aS));
            EXPECT_EQ (anOwn.FirstParameter(), aKernel.FirstParameter());
            EXPECT_EQ (anOwn.LastParameter(), aKernel.LastParameter());
            EXPECT_EQ (anOwn.GetType(), aKernel.GetType());
            EXPECT_EQ (anOwn.NbIntervals (GeomAbs_C2), aKernel.NbIntervals (GeomAbs_C2));
            for (int i = 0; i <= 10; ++i) {
                // Eleven parameters from end to end. The ends matter because wrapping there could
                // send a point to the other side.
                const double aT = aC->FirstParameter() + i * (aC->LastParameter() - aC->FirstParameter()) / 10.;
                gp_Pnt aP1, aP2;
                gp_Vec aV1[3], aV2[3];
                anOwn.D3 (aT, aP1, aV1[0], aV1[1], aV1[2]);
                aKernel.D3 (aT, aP2, aV2[0], aV2[1], aV2[2]);
                ExpectSame (aP1, aP2);
                for (int k = 0; k < 3; ++k) {
                    ExpectSame (aV1[k], aV2[k]);
                }
                ExpectSame (anOwn.Value (aT), aKernel.Value (aT));
                // DN is a separate entry point, so its second derivative is checked although D3
                // has already returned one.
                ExpectSame (anOwn.DN (aT, 2), aKernel.DN (aT, 2));
            }
        }
    }
}

TEST (Algo_CurveOnSurfaceAdaptorTest, ParametersOutsideTheRangeAreWrapped)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 0)), 0., 1.);
    Algo_CurveOnSurfaceAdaptor anAdaptor (aLine, aPlane);
    EXPECT_FALSE (anAdaptor.IsPeriodic());
    // An overshoot of 5e-10 at either end is left untouched. Wrapping it would turn 1 + 5e-10 into
    // 5e-10 and throw the end point back to the start.
    EXPECT_EQ (anAdaptor.AdjustParameter (1. + 5e-10), 1. + 5e-10);
    EXPECT_EQ (anAdaptor.AdjustParameter (-5e-10), -5e-10);
    // Further out, the range length 1 is subtracted or added, although this curve is not periodic.
    EXPECT_DOUBLE_EQ (anAdaptor.AdjustParameter (1.25), 0.25);
    EXPECT_DOUBLE_EQ (anAdaptor.AdjustParameter (-0.25), 0.75);
    EXPECT_NEAR (anAdaptor.Value (1.25).X(), 0.25, 1e-15);
    // The 1e-15 tolerance tells this from a parameter clamped to 1, which would be 5e-10 off.
    EXPECT_NEAR (anAdaptor.Value (1. + 5e-10).X(), 1. + 5e-10, 1e-15);

    // A periodic pcurve is evaluated where it is asked.
    const opencascade::handle<Geom2d_Curve> aCircle = new Geom2d_Circle (gp_Ax22d (gp_Pnt2d (0, 0), gp_Dir2d (1, 0)), 1.);
    Algo_CurveOnSurfaceAdaptor aPeriodic (aCircle, aPlane);
    EXPECT_TRUE (aPeriodic.IsPeriodic());
    EXPECT_EQ (aPeriodic.AdjustParameter (10.), 10.);
    EXPECT_NEAR (aPeriodic.Value (10.).X(), std::cos (10.), 1e-15);
}

TEST (Algo_CurveOnSurfaceAdaptorTest, PeriodOfAnOpenCurveIsItsRange)
{
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (0, 1));
    // The caller's range cuts the infinite line, so the period is 5 - 2 = 3.
    Algo_CurveOnSurfaceAdaptor anAdaptor (aLine, new Geom_Plane (gp::XOY()), 2., 5.);
    EXPECT_FALSE (anAdaptor.IsPeriodic());
    EXPECT_FALSE (anAdaptor.IsClosed());
    EXPECT_DOUBLE_EQ (anAdaptor.Period(), 3.);
}

TEST (Algo_CurveOnSurfaceAdaptorTest, ReverseMapsTheRange)
{
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 0));
    Algo_CurveOnSurfaceAdaptor anAdaptor (aLine, new Geom_Plane (gp::XOY()), 0., 1.);
    // Taken before Reverse() changes the adaptor, to be compared with the new start.
    const gp_Pnt anEnd = anAdaptor.Value (1.);
    anAdaptor.Reverse();
    // Reversing a line maps t to -t, so [0, 1] becomes [-1, 0], the old end sits at -1 and the
    // tangent points the other way.
    EXPECT_DOUBLE_EQ (anAdaptor.FirstParameter(), -1.);
    EXPECT_DOUBLE_EQ (anAdaptor.LastParameter(), 0.);
    ExpectSame (anAdaptor.Value (-1.), anEnd);
    gp_Pnt aP;
    gp_Vec aV;
    anAdaptor.D1 (-0.5, aP, aV);
    ExpectSame (aV, gp_Vec (-1, 0, 0));
    // The wrapping follows the new range.
    EXPECT_DOUBLE_EQ (anAdaptor.AdjustParameter (0.25), -0.75);
}

TEST (Algo_CurveOnSurfaceAdaptorTest, ShallowCopyEvaluatesAlike)
{
    const opencascade::handle<Geom2d_Curve> aPCurve = Segment2d (gp_Pnt2d (0, 0.5), gp_Pnt2d (2. * M_PI, 0.5));
    Algo_CurveOnSurfaceAdaptor anAdaptor (aPCurve, TorusLike());
    const opencascade::handle<Adaptor3d_Curve> aCopy = anAdaptor.ShallowCopy();
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_TRUE (aCopy->IsKind (STANDARD_TYPE (Algo_CurveOnSurfaceAdaptor)));
    EXPECT_EQ (aCopy->IsPeriodic(), anAdaptor.IsPeriodic());
    EXPECT_TRUE (aCopy->IsPeriodic());
    // The copy must hold a surface object of its own, so the equal values below do not come from
    // sharing one.
    EXPECT_NE (opencascade::handle<Algo_CurveOnSurfaceAdaptor>::DownCast (aCopy)->GetSurface(), anAdaptor.GetSurface());
    // 7 and -2 lie outside [0, 2 pi], so the copy also has to treat such parameters like its
    // source.
    for (double aT : { 0., 1., 3., 7., -2. }) {
        ExpectSame (aCopy->Value (aT), anAdaptor.Value (aT));
    }
}

TEST (Algo_CurveOnSurfaceAdaptorTest, NullSurfaceRaises)
{
    const opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0, 0), gp_Dir2d (1, 0));
    // The exception has to come from the constructor, before there is an adaptor to evaluate.
    EXPECT_THROW (Algo_CurveOnSurfaceAdaptor (aLine, opencascade::handle<Geom_Surface>(), 0., 1.), Standard_NullObject);
}
