/*
 * Tests what the user-defined surface base builds on the operations of PolySurface: the
 * fixed-order evaluators, the continuity queries and the iso curves. The last test turns to the
 * curve helper, which copies curves given through several pointer kinds and measures their
 * parameter range. An iso curve made by the surface serves there as the own curve to copy.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveHelper.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_UserDefinedSurface.hxx>

#include <Geom_Line.hxx>
#include <Geom2d_Circle.hxx>
#include <gp_Ax2d.hxx>

using AlgoGeom_TestTools::PolySurface;
using velto::internal::AlgoGeom_CurveHelper;
using velto::internal::AlgoGeom_IsoCurve;
using velto::internal::AlgoGeom_UserDefinedSurface;

TEST (AlgoGeom_UserDefinedSurfaceTest, FixedOrderEvaluatorsGoThroughArrayEntry)
{
    const Handle (PolySurface) aS = new PolySurface();
    // The point lies well inside [0, 1] x [0, 2], so the small steps to each side stay in the
    // domain.
    AlgoGeom_TestTools::CheckSurfaceDerivatives (*aS, 0.3, 1.2, 1e-6);
    gp_Pnt aP;
    aS->D0 (0.5, 1., aP);
    EXPECT_DOUBLE_EQ (aP.Z(), 0.25 + 0.5 + 1.);

    // A refused order writes the point but leaves every derivative output.
    const Handle (PolySurface) aLimited = new PolySurface (1);
    gp_Vec aD[9];
    for (gp_Vec& aV : aD) {
        aV.SetCoord (7., 7., 7.);
    }
    // A limit of 1 refuses orders 2 and 3 alike, so the marks of 7 must survive both calls.
    aLimited->D2 (0.5, 1., aP, aD[0], aD[1], aD[2], aD[3], aD[4]);
    aLimited->D3 (0.5, 1., aP, aD[0], aD[1], aD[2], aD[3], aD[4], aD[5], aD[6], aD[7], aD[8]);
    for (const gp_Vec& aV : aD) {
        EXPECT_EQ (aV.X(), 7.);
    }
    // Order 1 is within the limit, so D1U = (1, 0, 2u + v) replaces the mark.
    aLimited->D1 (0.5, 1., aP, aD[0], aD[1]);
    EXPECT_EQ (aD[0].X(), 1.);
}

TEST (AlgoGeom_UserDefinedSurfaceTest, ContinuityAndIsCN)
{
    // The sign of n is dropped, and Continuity() is the lower of the two directions in the order
    // C0, G1, C1, G2, C2, C3, CN. In the first row C2 satisfies n = 2 and C1 does not, and the
    // lower one, C1, is the result.
    const struct { GeomAbs_Shape myU, myV; int myN; bool myIsCNu, myIsCNv; GeomAbs_Shape myCont; } aCases[] = {
        { GeomAbs_C2, GeomAbs_C1, 2, true, false, GeomAbs_C1 },
        { GeomAbs_C2, GeomAbs_CN, -2, true, true, GeomAbs_C2 },     // |n|
        { GeomAbs_C1, GeomAbs_C2, -2, false, true, GeomAbs_C1 },
        { GeomAbs_C3, GeomAbs_CN, 7, false, true, GeomAbs_C3 },     // beyond 3 asks for CN
        { GeomAbs_CN, GeomAbs_G2, 1, true, true, GeomAbs_G2 },
        { GeomAbs_G1, GeomAbs_C0, 1, false, false, GeomAbs_C0 },
        { GeomAbs_G1, GeomAbs_C0, 0, true, true, GeomAbs_C0 },
    };
    for (const auto& c : aCases) {
        const Handle (PolySurface) aS = new PolySurface (3, c.myU, c.myV);
        EXPECT_EQ (bool (aS->IsCNu (c.myN)), c.myIsCNu) << c.myU << " " << c.myN;
        EXPECT_EQ (bool (aS->IsCNv (c.myN)), c.myIsCNv) << c.myV << " " << c.myN;
        EXPECT_EQ (aS->Continuity(), c.myCont);
    }
}

TEST (AlgoGeom_UserDefinedSurfaceTest, IsoCurvesFollowTheSurface)
{
    const Handle (PolySurface) aS = new PolySurface();
    // UIso fixes u and runs along v, so its range is [0, 2]; VIso runs along u over [0, 1].
    const Handle (Geom_Curve) aU = aS->UIso (0.25);
    const Handle (Geom_Curve) aV = aS->VIso (1.5);
    ASSERT_TRUE (aU->IsKind (STANDARD_TYPE (AlgoGeom_IsoCurve)));
    ASSERT_TRUE (aV->IsKind (STANDARD_TYPE (AlgoGeom_IsoCurve)));
    EXPECT_EQ (aU->FirstParameter(), 0.);
    EXPECT_EQ (aU->LastParameter(), 2.);
    EXPECT_EQ (aV->LastParameter(), 1.);
    // Steps of 0.25 are exact in binary, so the loop reaches t = 1. The tolerance of 0 asks for
    // the very same point from curve and surface.
    for (double t = 0.; t <= 1.; t += 0.25) {
        AlgoGeom_TestTools::ExpectNear (aU->Value (2. * t), aS->Value (0.25, 2. * t), 0., "UIso");
        AlgoGeom_TestTools::ExpectNear (aV->Value (t), aS->Value (t, 1.5), 0., "VIso");
    }
    // The iso curve holds the surface: it outlives the caller's handle.
    const Handle (Geom_Curve) anIso = Handle (PolySurface) (new PolySurface())->UIso (0.5);
    EXPECT_NEAR (anIso->Value (1.).Z(), 0.25 + 0.5 + 1., 1e-15);
}

TEST (AlgoGeom_UserDefinedSurfaceTest, CurveHelperCopies)
{
    const Handle (Geom_Curve) aLine = new Geom_Line (gp_Pnt (1., 2., 3.), gp_Dir (0., 0., 1.));
    const boost::intrusive_ptr<Geom_Curve> aCopy = AlgoGeom_CurveHelper::Copy (aLine);
    ASSERT_TRUE (aCopy);
    EXPECT_NE (aCopy.get(), aLine.get());
    EXPECT_TRUE (aCopy->IsInstance (STANDARD_TYPE (Geom_Line)));
    // An empty pointer of either kind, 3D or 2D, gives an empty result.
    EXPECT_FALSE (AlgoGeom_CurveHelper::Copy (boost::intrusive_ptr<Geom_Curve>()));
    EXPECT_FALSE (AlgoGeom_CurveHelper::Copy (Handle (Geom_Curve)()));
    EXPECT_FALSE (AlgoGeom_CurveHelper::Copy (boost::intrusive_ptr<Geom2d_Curve>()));
    EXPECT_FALSE (AlgoGeom_CurveHelper::Copy (Handle (Geom2d_Curve)()));

    // An own curve copies into its own kind.
    const Handle (Geom_Curve) anIso = Handle (PolySurface) (new PolySurface())->VIso (1.);
    const boost::intrusive_ptr<Geom_Curve> anIsoCopy = AlgoGeom_CurveHelper::Copy (*anIso);
    EXPECT_TRUE (anIsoCopy->IsInstance (STANDARD_TYPE (AlgoGeom_IsoCurve)));
    EXPECT_NE (anIsoCopy.get(), anIso.get());

    const Handle (Geom2d_Curve) aCircle = new Geom2d_Circle (gp_Ax2d(), 2.);
    const boost::intrusive_ptr<Geom2d_Curve> aCircleCopy = AlgoGeom_CurveHelper::Copy (boost::intrusive_ptr<Geom2d_Curve> (aCircle.get()));
    EXPECT_TRUE (aCircleCopy->IsInstance (STANDARD_TYPE (Geom2d_Circle)));
    // The length is that of the parameter range, not of the arc: a circle of radius 2 gives 2 pi,
    // not 4 pi. The iso curve runs over u from 0 to 1.
    EXPECT_DOUBLE_EQ (AlgoGeom_CurveHelper::ParametricLength (*aCircle), 2. * M_PI);
    EXPECT_DOUBLE_EQ (AlgoGeom_CurveHelper::ParametricLength (*anIso), 1.);
}
