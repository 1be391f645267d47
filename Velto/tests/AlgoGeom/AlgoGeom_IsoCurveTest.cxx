/*
 * Checks that AlgoGeom_IsoCurve behaves as the curve got by fixing one parameter of a surface, and
 * that offset surfaces have the right derivatives. Expected values come from closed forms on a
 * cylinder, from direct calls on the surface or its adaptor, and from the kernel's own iso curves
 * and offset surface. Mind the swap of directions throughout: an IsoU curve holds U and runs along
 * V, so its range, continuity and derivatives are those of V, and the reverse holds for IsoV.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_OffsetSurfaceHelper.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax3.hxx>

using velto::internal::AlgoGeom_IsoCurve;
using velto::internal::AlgoGeom_OffsetSurface;

namespace {

// With the U flag false the two bounds cut V, and U keeps its full turn. One direction is thus
// periodic and the other bounded, so a mix-up of the two shows in the assertions.
boost::intrusive_ptr<Geom_Surface> AlgoGeom_IsoCurveTest_Cylinder()
{
    // Periodic in U, V trimmed to [0, 10].
    return boost::intrusive_ptr<Geom_Surface> (
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 2.), 0., 10., Standard_False));
}

} // namespace

TEST (AlgoGeom_IsoCurveTest, RangeAndPeriodicityOfTheRunningDirection)
{
    const boost::intrusive_ptr<Geom_Surface> aCyl = AlgoGeom_IsoCurveTest_Cylinder();
    const Handle (AlgoGeom_IsoCurve) aU = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoU, 0.5);
    EXPECT_FALSE (aU->IsPeriodic());
    EXPECT_FALSE (aU->IsClosed());
    EXPECT_EQ (aU->FirstParameter(), 0.);
    EXPECT_EQ (aU->LastParameter(), 10.);

    // V is fixed at 3, so the curve is the circle of radius 2 at height 3, running over one turn
    // of U.
    const Handle (AlgoGeom_IsoCurve) aV = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoV, 3.);
    EXPECT_TRUE (aV->IsPeriodic());
    EXPECT_TRUE (aV->IsClosed());
    EXPECT_DOUBLE_EQ (aV->Period(), 2. * M_PI);
    EXPECT_DOUBLE_EQ (aV->LastParameter(), 2. * M_PI);
    // A quarter turn gives (2 cos u, 2 sin u, 3), about (0, 2, 3). Y passes through a sine and
    // gets a tolerance; Z must come out exactly.
    EXPECT_NEAR (aV->Value (M_PI / 2.).Y(), 2., 1e-15);
    EXPECT_EQ (aV->Value (M_PI / 2.).Z(), 3.);

    EXPECT_THROW (AlgoGeom_IsoCurve (boost::intrusive_ptr<Geom_Surface>(), GeomAbs_IsoU, 0.), Standard_NullObject);
}

TEST (AlgoGeom_IsoCurveTest, DerivativesAreTheSurfaceDerivativesInTheRunningDirection)
{
    const boost::intrusive_ptr<Geom_Surface> aBSpline (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 2, 3).get());
    for (GeomAbs_IsoType aType : { GeomAbs_IsoU, GeomAbs_IsoV }) {
        const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aBSpline, aType, 0.3);
        for (double t : { 0.15, 0.4, 0.9 }) {
            AlgoGeom_TestTools::CheckCurveDerivatives (*anIso, t, 1e-5);
        }
        const gp_Pnt aP = anIso->Value (0.7);
        // The curve parameter goes into the free slot: IsoU gives S(0.3, 0.7) and IsoV gives
        // S(0.7, 0.3). The zero tolerance below demands the very same point, not a close one.
        const gp_Pnt aS = aType == GeomAbs_IsoU ? aBSpline->Value (0.3, 0.7) : aBSpline->Value (0.7, 0.3);
        EXPECT_TRUE (aP.IsEqual (aS, 0.));

        // Continuity, intervals and resolution of the running direction.
        const velto::internal::AlgoGeom_SurfaceAdaptor anAdaptor (aBSpline);
        const bool isU = aType == GeomAbs_IsoU;
        // The count must come from the running direction, hence V for IsoU; Intervals then needs
        // one more bound than there are intervals.
        EXPECT_EQ (anIso->NbIntervals (GeomAbs_C2), isU ? anAdaptor.NbVIntervals (GeomAbs_C2) : anAdaptor.NbUIntervals (GeomAbs_C2));
        EXPECT_EQ (anIso->Continuity(), isU ? anAdaptor.VContinuity() : anAdaptor.UContinuity());
        EXPECT_EQ (anIso->Resolution (0.1), isU ? anAdaptor.VResolution (0.1) : anAdaptor.UResolution (0.1));
        TColStd_Array1OfReal aT (1, anIso->NbIntervals (GeomAbs_C2) + 1);
        anIso->Intervals (aT, GeomAbs_C2);
        EXPECT_EQ (aT (aT.Upper()), isU ? 2. : 1.);
        // Both entries start at 1, so a call that wrote nothing would leave a sum of 2 and fail.
        std::array<double, 2> anExt { 1., 1. };
        anIso->DomainExtension (anExt);
        EXPECT_EQ (anExt[0] + anExt[1], 0.);
    }

    // Own surfaces are evaluated through their own evaluators.
    const boost::intrusive_ptr<Geom_Surface> aPoly (new AlgoGeom_TestTools::PolySurface());
    AlgoGeom_TestTools::CheckCurveDerivatives (*Handle (AlgoGeom_IsoCurve) (new AlgoGeom_IsoCurve (aPoly, GeomAbs_IsoU, 0.4)), 1.1, 1e-5);
    AlgoGeom_TestTools::CheckCurveDerivatives (*Handle (AlgoGeom_IsoCurve) (new AlgoGeom_IsoCurve (aPoly, GeomAbs_IsoV, 1.4)), 0.2, 1e-5);

    // Order 4: nothing evaluated, still true.
    const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aBSpline, GeomAbs_IsoU, 0.3);
    gp_Pnt aP (9., 9., 9.);
    gp_Vec aV[4];
    EXPECT_TRUE (anIso->DN (0.5, 4, aP, aV));
    EXPECT_EQ (aP.X(), 9.);
}

TEST (AlgoGeom_IsoCurveTest, ReverseOnlyChangesTheReversedParameter)
{
    const boost::intrusive_ptr<Geom_Surface> aCyl = AlgoGeom_IsoCurveTest_Cylinder();
    const Handle (AlgoGeom_IsoCurve) anIso = new AlgoGeom_IsoCurve (aCyl, GeomAbs_IsoU, 1.);
    const gp_Pnt aBefore = anIso->Value (3.);
    // Before Reverse the mapping is the identity. Afterwards it is first + last - t, here 0 + 10 -
    // 3 = 7; for 12 that gives -2 and for -4 it gives 14, hence the clamping to 0 and 10.
    EXPECT_EQ (anIso->ReversedParameter (3.), 3.);
    anIso->Reverse();
    EXPECT_EQ (anIso->ReversedParameter (3.), 7.);
    EXPECT_EQ (anIso->ReversedParameter (12.), 0.);    // clamped
    EXPECT_EQ (anIso->ReversedParameter (-4.), 10.);
    // Evaluation ignores the reversal: the same parameter still gives the same point, so Reverse
    // does not turn the curve round for a caller.
    EXPECT_TRUE (anIso->Value (3.).IsEqual (aBefore, 0.));

    const Handle (AlgoGeom_IsoCurve) aCopy = Handle (AlgoGeom_IsoCurve)::DownCast (anIso->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_EQ (aCopy->ReversedParameter (3.), 3.);       // a copy is not reversed
    EXPECT_NE (aCopy->Surface(), anIso->Surface());      // and has its own surface
    EXPECT_EQ (aCopy->IsoType(), GeomAbs_IsoU);
    EXPECT_EQ (aCopy->IsoValue(), 1.);
    EXPECT_TRUE (aCopy->Value (3.).IsEqual (aBefore, 0.));

    anIso->Transform (gp_Trsf());
    EXPECT_EQ (anIso->TransformedParameter (4., gp_Trsf()), 4.);
    EXPECT_EQ (anIso->ParametricTransformation (gp_Trsf()), 1.);
}

TEST (AlgoGeom_IsoCurveTest, IsoAndOffsetAgainstTheKernel)
{
    const boost::intrusive_ptr<Geom_Surface> aSurfaces[] = {
        new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1)), 2.),
        new Geom_ToroidalSurface (gp_Ax3(), 5., 1.5),
        AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 3, 3).get(),
    };
    // The pairs stay inside [0, 1] x [0, 2], the domain of the B-spline, which is the narrowest of
    // the three surfaces.
    const double aUV[][2] = {{0.2, 0.3}, {0.7, 1.1}, {0.45, 0.05}};
    for (const boost::intrusive_ptr<Geom_Surface>& aSurface : aSurfaces) {
        const std::string aName = aSurface->DynamicType()->Name();
        for (const double* uv : aUV) {
            // Iso curves: value and D1 to D3 as the kernel's UIso / VIso.
            for (GeomAbs_IsoType aType : {GeomAbs_IsoU, GeomAbs_IsoV}) {
                const double aFixed = aType == GeomAbs_IsoU ? uv[0] : uv[1];
                const double t      = aType == GeomAbs_IsoU ? uv[1] : uv[0];
                const Handle (AlgoGeom_IsoCurve) anOwn = new AlgoGeom_IsoCurve (aSurface, aType, aFixed);
                const Handle (Geom_Curve) aKernel = aType == GeomAbs_IsoU ? aSurface->UIso (aFixed) : aSurface->VIso (aFixed);
                gp_Pnt aP1, aP2;
                gp_Vec a1[3], a2[3];
                anOwn->D3 (t, aP1, a1[0], a1[1], a1[2]);
                aKernel->D3 (t, aP2, a2[0], a2[1], a2[2]);
                // The allowance grows with the third derivative: a magnitude of 99 gives 1e-10.
                // The same value serves all three orders, while the point itself is held to a
                // fixed 1e-12.
                const double aTol = 1e-12 * (1. + a2[2].Magnitude());
                AlgoGeom_TestTools::ExpectNear (aP1, aP2, 1e-12, aName + " iso value");
                for (int k = 0; k < 3; ++k) {
                    AlgoGeom_TestTools::ExpectNear (a1[k], a2[k], aTol, aName + " iso D" + std::to_string (k + 1));
                }
            }
            // Own offset against the kernel offset surface, D0 to D3.
            const Handle (AlgoGeom_OffsetSurface) anOffset = new AlgoGeom_OffsetSurface (aSurface, 0.4);
            const Handle (Geom_OffsetSurface) aKernelOffset =
                new Geom_OffsetSurface (opencascade::handle<Geom_Surface> (aSurface.get()), 0.4);
            gp_Pnt aP1, aP2;
            gp_Vec a1[9], a2[9];
            // The nine vectors follow the kernel's D3 order: DU, DV, D2U, D2V, D2UV, D3U, D3V,
            // D3UUV, D3UVV. Both calls must fill them alike, since the loop below compares slot by
            // slot.
            anOffset->D3 (uv[0], uv[1], aP1, a1[0], a1[1], a1[2], a1[3], a1[4], a1[5], a1[6], a1[7], a1[8]);
            aKernelOffset->D3 (uv[0], uv[1], aP2, a2[0], a2[1], a2[2], a2[3], a2[4], a2[5], a2[6], a2[7], a2[8]);
            AlgoGeom_TestTools::ExpectNear (aP1, aP2, 1e-12, aName + " offset D0");
            for (int k = 0; k < 9; ++k) {
                AlgoGeom_TestTools::ExpectNear (a1[k], a2[k], 1e-9 * (1. + a2[k].Magnitude()),
                                                aName + " offset derivative " + std::to_string (k));
            }
        }
    }
}

TEST (AlgoGeom_IsoCurveTest, OffsetDerivativeAtTheBSplineSpherePole)
{
    // A rational B-spline sphere: its first U derivative vanishes at the
    // poles. The V derivative of the offset there must be the limit of the
    // one-sided difference of points approaching the pole.
    const Handle (Geom_BSplineSurface) aSphere =
        GeomConvert::SurfaceToBSplineSurface (new Geom_SphericalSurface (gp_Ax3(), 2.));
    const double d = 0.5;
    const Handle (Geom_OffsetSurface) anOffset = new Geom_OffsetSurface (aSphere, d);
    double aU1, aU2, aV1, aV2;
    aSphere->Bounds (aU1, aU2, aV1, aV2);
    // The offset point is built by hand as S + d * N, with N the normalized cross product of the
    // first derivatives. It must not be called at the pole itself, where the U derivative vanishes
    // and there is no cross product to normalize.
    const auto anOffsetPoint = [&] (double u, double v) {
        gp_Pnt aP;
        gp_Vec aDu, aDv;
        aSphere->D1 (u, v, aP, aDu, aDv);
        return aP.Translated (aDu.Crossed (aDv).Normalized() * d);
    };
    for (const double u : {0.3, 2.}) {
        const double h = 1e-6;
        // gp_Vec (A, B) is B - A, so this is P(v - 2h) - P(v - h), and dividing by -h turns it
        // into the slope for growing V. Both samples lie just below the pole, at h and 2h, which
        // keeps the normal defined.
        const gp_Vec aFd = gp_Vec (anOffsetPoint (u, aV2 - h), anOffsetPoint (u, aV2 - 2. * h)) / (-h);
        const gp_Vec aDN = velto::internal::AlgoGeom_OffsetSurfaceHelper::DN (*anOffset, u, aV2, 0, 1);
        AlgoGeom_TestTools::ExpectNear (aDN, aFd, 1e-4 * (1. + aFd.Magnitude()), "pole");
    }
}
