/*
 * Checks how AlgoGeom_SurfaceAdaptor answers the Adaptor3d_Surface queries for two kinds of
 * surface. For kernel surfaces a GeomAdaptor_Surface over the same object is the reference, and a
 * shared helper walks through bounds, continuity, intervals and derivatives of both, asking for
 * equal numbers without a tolerance. The adaptor's shallow copy goes through the same walk. A
 * surface class of the program's own has no such reference here, so its expected values are
 * written out by hand for one PolySurface.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_SurfaceAdaptor.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

using velto::internal::AlgoGeom_SurfaceAdaptor;

namespace {

// theB is the reference: it decides which periods are asked for, how long the interval arrays are
// and where points are sampled, so the adaptor under test belongs in theA. The comparisons are
// exact, so a different order of arithmetic in the adaptor can fail here through rounding alone.
void AlgoGeom_SurfaceAdaptorTest_Compare (const Adaptor3d_Surface& theA, const Adaptor3d_Surface& theB, const std::string& theWhat)
{
    SCOPED_TRACE (theWhat);
    EXPECT_EQ (theA.FirstUParameter(), theB.FirstUParameter());
    EXPECT_EQ (theA.LastUParameter(), theB.LastUParameter());
    EXPECT_EQ (theA.FirstVParameter(), theB.FirstVParameter());
    EXPECT_EQ (theA.LastVParameter(), theB.LastVParameter());
    EXPECT_EQ (theA.UContinuity(), theB.UContinuity());
    EXPECT_EQ (theA.VContinuity(), theB.VContinuity());
    EXPECT_EQ (theA.IsUClosed(), theB.IsUClosed());
    EXPECT_EQ (theA.IsVClosed(), theB.IsVClosed());
    EXPECT_EQ (theA.IsUPeriodic(), theB.IsUPeriodic());
    EXPECT_EQ (theA.IsVPeriodic(), theB.IsVPeriodic());
    // A period exists only in a periodic direction and the kernel raises an exception otherwise,
    // so the flag guards the call.
    if (theB.IsUPeriodic()) {
        EXPECT_EQ (theA.UPeriod(), theB.UPeriod());
    }
    if (theB.IsVPeriodic()) {
        EXPECT_EQ (theA.VPeriod(), theB.VPeriod());
    }
    EXPECT_EQ (theA.GetType(), theB.GetType());
    EXPECT_EQ (theA.UResolution (0.01), theB.UResolution (0.01));
    EXPECT_EQ (theA.VResolution (0.01), theB.VResolution (0.01));
    for (GeomAbs_Shape aS : { GeomAbs_C0, GeomAbs_C1, GeomAbs_C2, GeomAbs_CN }) {
        const int aNbU = theB.NbUIntervals (aS), aNbV = theB.NbVIntervals (aS);
        // Differing counts must stop the helper here, because the arrays below are sized from theB
        // and theA writes its bounds into them. ASSERT leaves only this function; the calling test
        // goes on.
        ASSERT_EQ (theA.NbUIntervals (aS), aNbU);
        ASSERT_EQ (theA.NbVIntervals (aS), aNbV);
        // N intervals have N + 1 bounds, so even a single interval needs two slots.
        TColStd_Array1OfReal aUA (1, aNbU + 1), aUB (1, aNbU + 1), aVA (1, aNbV + 1), aVB (1, aNbV + 1);
        theA.UIntervals (aUA, aS);
        theB.UIntervals (aUB, aS);
        theA.VIntervals (aVA, aS);
        theB.VIntervals (aVB, aS);
        for (int i = 1; i <= aNbU + 1; ++i) {
            EXPECT_EQ (aUA (i), aUB (i));
        }
        for (int i = 1; i <= aNbV + 1; ++i) {
            EXPECT_EQ (aVA (i), aVB (i));
        }
    }
    // A plane is unbounded in both directions and a cylinder in v, so sampling is clipped to
    // -5..5. The trimmed case keeps its own 0.2..0.8 by 0.5..1.5.
    const double aU1 = std::max (theB.FirstUParameter(), -5.), aU2 = std::min (theB.LastUParameter(), 5.);
    const double aV1 = std::max (theB.FirstVParameter(), -5.), aV2 = std::min (theB.LastVParameter(), 5.);
    for (int k = 0; k <= 3; ++k) {
        // u climbs while v falls, so the samples run from one corner to the opposite one. On the
        // plane k = 0 gives (-5, 5), k = 1 about (-1.67, 1.67) and k = 3 gives (5, -5).
        const double u = aU1 + (aU2 - aU1) * k / 3., v = aV2 - (aV2 - aV1) * k / 3.;
        gp_Pnt aPA, aPB;
        gp_Vec aA[9], aB[9];
        // D3 fills the vectors in the order D1U, D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV.
        // Index 8 is therefore the same derivative as DN with orders 1 and 2.
        theA.D3 (u, v, aPA, aA[0], aA[1], aA[2], aA[3], aA[4], aA[5], aA[6], aA[7], aA[8]);
        theB.D3 (u, v, aPB, aB[0], aB[1], aB[2], aB[3], aB[4], aB[5], aB[6], aB[7], aB[8]);
        EXPECT_TRUE (aPA.IsEqual (aPB, 0.));
        EXPECT_TRUE (theA.Value (u, v).IsEqual (theB.Value (u, v), 0.));
        for (int d = 0; d < 9; ++d) {
            EXPECT_EQ ((aA[d] - aB[d]).Magnitude(), 0.) << d;
        }
        EXPECT_EQ ((theA.DN (u, v, 1, 2) - theB.DN (u, v, 1, 2)).Magnitude(), 0.);
        // The lower orders reuse the arrays, and only the last vector that each call writes is
        // compared: index 4 (D2UV) for D2 and index 1 (D1V) for D1.
        theA.D2 (u, v, aPA, aA[0], aA[1], aA[2], aA[3], aA[4]);
        theB.D2 (u, v, aPB, aB[0], aB[1], aB[2], aB[3], aB[4]);
        EXPECT_EQ ((aA[4] - aB[4]).Magnitude(), 0.);
        theA.D1 (u, v, aPA, aA[0], aA[1]);
        theB.D1 (u, v, aPB, aB[0], aB[1]);
        EXPECT_EQ ((aA[1] - aB[1]).Magnitude(), 0.);
        theA.D0 (u, v, aPA);
        theB.D0 (u, v, aPB);
        EXPECT_TRUE (aPA.IsEqual (aPB, 0.));
    }
}

} // namespace

TEST (AlgoGeom_SurfaceAdaptorTest, KernelSurfacesAnswerAsTheKernelAdaptor)
{
    const Handle (Geom_Surface) aBSpline = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 3, 2);
    const struct { Handle (Geom_Surface) mySurface; const char* myName; } aCases[] = {
        { new Geom_Plane (gp_Ax3 (gp_Pnt (1., 2., 3.), gp_Dir (0., 1., 1.))), "plane" },
        { new Geom_CylindricalSurface (gp_Ax3(), 2.), "cylinder" },
        { new Geom_SphericalSurface (gp_Ax3(), 2.), "sphere" },
        { aBSpline, "b-spline" },
        { new Geom_RectangularTrimmedSurface (aBSpline, 0.2, 0.8, 0.5, 1.5), "trimmed" },
        { new Geom_SurfaceOfRevolution (AlgoGeom_TestTools::MakeBSplineCurve (0., 1.), gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.))), "revolution" },
        { new Geom_OffsetSurface (aBSpline, 0.3), "offset" },
    };
    for (const auto& c : aCases) {
        const Handle (AlgoGeom_SurfaceAdaptor) anAdaptor = new AlgoGeom_SurfaceAdaptor (boost::intrusive_ptr<Geom_Surface> (c.mySurface.get()));
        EXPECT_FALSE (anAdaptor->IsUserDefined());
        const GeomAdaptor_Surface aKernel (c.mySurface);
        AlgoGeom_SurfaceAdaptorTest_Compare (*anAdaptor, aKernel, c.myName);
        AlgoGeom_SurfaceAdaptorTest_Compare (*anAdaptor->ShallowCopy(), aKernel, c.myName);
    }

    const Handle (Geom_Plane) aPlane = new Geom_Plane (gp_Pnt (0., 0., 5.), gp_Dir (0., 0., 1.));
    const Handle (AlgoGeom_SurfaceAdaptor) aPlaneAdaptor = new AlgoGeom_SurfaceAdaptor (boost::intrusive_ptr<Geom_Surface> (aPlane.get()));
    EXPECT_EQ (aPlaneAdaptor->GetType(), GeomAbs_Plane);
    EXPECT_EQ (aPlaneAdaptor->Plane().Location().Z(), 5.);
    // A kernel surface yields a trimmed adaptor even at zero tolerance, whereas an own surface is
    // expected to yield a null handle.
    EXPECT_FALSE (aPlaneAdaptor->UTrim (0., 1., 0.).IsNull());
    EXPECT_THROW (aPlaneAdaptor->Cylinder(), Standard_NoSuchObject);
}

TEST (AlgoGeom_SurfaceAdaptorTest, OwnSurfacesAnswerForThemselves)
{
    // The expected answers differ between u and v, for example last parameter 1 against 2 and
    // resolution 0.5 against 0.25, so an adaptor that exchanged the directions would fail.
    const boost::intrusive_ptr<Geom_Surface> aSurface (new AlgoGeom_TestTools::PolySurface (3, GeomAbs_C2, GeomAbs_C1));
    const Handle (AlgoGeom_SurfaceAdaptor) anAdaptor = new AlgoGeom_SurfaceAdaptor (aSurface);
    EXPECT_TRUE (anAdaptor->IsUserDefined());
    EXPECT_TRUE (anAdaptor->Ref().IsNull());
    EXPECT_EQ (anAdaptor->UDSurface(), aSurface);
    EXPECT_EQ (anAdaptor->GetType(), GeomAbs_OtherSurface);
    EXPECT_EQ (anAdaptor->FirstUParameter(), 0.);
    EXPECT_EQ (anAdaptor->LastUParameter(), 1.);
    EXPECT_EQ (anAdaptor->FirstVParameter(), 0.);
    EXPECT_EQ (anAdaptor->LastVParameter(), 2.);
    EXPECT_EQ (anAdaptor->UContinuity(), GeomAbs_C2);
    EXPECT_EQ (anAdaptor->VContinuity(), GeomAbs_C1);
    EXPECT_EQ (anAdaptor->NbUIntervals (GeomAbs_C2), 2);
    EXPECT_EQ (anAdaptor->NbVIntervals (GeomAbs_C2), 1);
    // Two C2 intervals in u have three bounds, hence the array 1..3 with the inner break at index
    // 2.
    TColStd_Array1OfReal aT (1, 3);
    anAdaptor->UIntervals (aT, GeomAbs_C2);
    EXPECT_EQ (aT (2), 0.5);
    EXPECT_EQ (anAdaptor->UResolution (1.), 0.5);
    EXPECT_EQ (anAdaptor->VResolution (1.), 0.25);
    EXPECT_FALSE (anAdaptor->IsUPeriodic());
    for (double aTol : { 0., 1e-7, 1. }) {
        EXPECT_TRUE (anAdaptor->UTrim (0.1, 0.9, aTol).IsNull());
        EXPECT_TRUE (anAdaptor->VTrim (0.1, 0.9, aTol).IsNull());
    }
    EXPECT_THROW (anAdaptor->Plane(), Standard_NoSuchObject);
    EXPECT_EQ (anAdaptor->Value (0.5, 1.).Z(), 1.75);
    // Both sixes fit a v cubed term in z: its third derivative is 6 everywhere, and its second,
    // 6v, is 6 at v = 1. aD[3] below is that second derivative in v.
    EXPECT_EQ (anAdaptor->DN (0.5, 1., 0, 3).Z(), 6.);
    gp_Pnt aP;
    gp_Vec aD[9];
    anAdaptor->D3 (0.5, 1., aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
    EXPECT_EQ (aD[3].Z(), 6.);
    const Handle (Adaptor3d_Surface) aCopy = anAdaptor->ShallowCopy();
    // The copy must refer to the very same surface object, since the pointers are compared by
    // address.
    EXPECT_EQ (Handle (AlgoGeom_SurfaceAdaptor)::DownCast (aCopy)->UDSurface(), aSurface);

    // A kernel offset surface over an own surface is a kernel surface here.
    const Handle (Geom_OffsetSurface) anOffset = new Geom_OffsetSurface (new AlgoGeom_TestTools::PolySurface(), 0.2);
    EXPECT_FALSE (Handle (AlgoGeom_SurfaceAdaptor) (new AlgoGeom_SurfaceAdaptor (boost::intrusive_ptr<Geom_Surface> (anOffset.get())))->IsUserDefined());

    EXPECT_THROW (AlgoGeom_SurfaceAdaptor (boost::intrusive_ptr<Geom_Surface>()), Standard_NullObject);
}
