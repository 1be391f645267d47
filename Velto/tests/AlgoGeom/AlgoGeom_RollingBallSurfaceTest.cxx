#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>

#include <AlgoGeom_TestTools.hxx>

#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_UndefinedDerivative.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <exception>
#include <iostream>

using velto::internal::AlgoGeom_BlendBoundSurface;
using velto::internal::AlgoGeom_RollingBallSurface;

namespace {

// A ball of radius r between the planes y = 0 and z = 0, its centre on
// the line (t, r, r), t in [0, 4].
boost::intrusive_ptr<AlgoGeom_RollingBallSurface> RollingBallTest_Quarter (double r, bool theSwap = false)
{
    AlgoGeom_RollingBallSurface::LimitArray aLimits;
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Count = aLimits[1].Count = 1;
    aLimits[0].Points[0] = gp_Pnt (0, r, r);
    aLimits[1].Points[0] = gp_Pnt (4, r, r);
    const boost::intrusive_ptr<Geom_Surface> aY = new Geom_Plane (gp_Pln (gp::Origin(), gp::DY()));
    const boost::intrusive_ptr<Geom_Surface> aZ = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    AlgoGeom_RollingBallSurface::SurfaceArray aSurfaces = {std::make_pair (aY, false), std::make_pair (aZ, false)};
    if (theSwap) {
        std::swap (aSurfaces[0], aSurfaces[1]);
    }
    return AlgoGeom_RollingBallSurface::Build (new Geom_Line (gp_Pnt (0, r, r), gp::DX()), aLimits, aSurfaces, {r, r}, false,
                                               AlgoGeom_RollingBallSurface::BlendTypeR);
}

} // namespace

TEST (AlgoGeom_RollingBallSurfaceTest, QuarterCylinderBetweenPlanes)
{
    const double r = 0.75;
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = RollingBallTest_Quarter (r);
    ASSERT_EQ (aBall->Chart().size(), 1u);
    EXPECT_NEAR (aBall->PathRange()[0], 0., 1e-9);
    EXPECT_NEAR (aBall->PathRange()[1], 4., 1e-9);
    ASSERT_TRUE (aBall->HasApproximation());
    for (const double t : {0., 1.3, 4.}) {
        const gp_Pnt C (t, r, r);
        const gp_Pnt A = aBall->Value (t, 0.);
        const gp_Pnt B = aBall->Value (t, 1.);
        // Contacts on the supports, along the supports' normals.
        EXPECT_NEAR (std::min (std::abs (A.Y()), std::abs (A.Z())), 0., 1e-9);
        EXPECT_NEAR (std::min (std::abs (B.Y()), std::abs (B.Z())), 0., 1e-9);
        EXPECT_NEAR (A.Distance (C), r, 1e-9);
        EXPECT_NEAR (gp_Vec (C, A).Crossed (gp_Vec (C, B)).Magnitude(), r * r, 1e-9);   // a right angle
        for (int k = 0; k <= 8; ++k) {
            const double v = k / 8.;
            const gp_Pnt P = aBall->Value (t, v);
            EXPECT_NEAR (P.Distance (C), r, 1e-9) << t << " " << v;
            EXPECT_NEAR (P.X(), t, 1e-9);
            // Closed form: a quarter turn from A to B.
            const gp_Pnt anExpected = C.Translated (gp_Vec (C, A) * std::cos (v * M_PI / 2.) + gp_Vec (C, B) * std::sin (v * M_PI / 2.));
            EXPECT_LT (P.Distance (anExpected), 1e-9);
            // The approximation's section is the arc itself, in the
            // rational parametrisation of a conic: on the ball, between
            // the contacts, and through the contacts and the arc's middle.
            const gp_Pnt Q = aBall->Approximation()->Value (t, v);
            EXPECT_NEAR (Q.Distance (C), r, 1e-12) << t << " " << v;
            EXPECT_NEAR (Q.X(), t, 1e-12);
            EXPECT_GE (Q.Y(), -1e-12);
            EXPECT_GE (Q.Z(), -1e-12);
            if (k % 4 == 0) {
                EXPECT_LT (Q.Distance (P), 1e-12) << t << " " << v;
            }
        }
        // The section: the quarter arc as a rational quadratic, its middle
        // pole on the box edge where the tangents at the contacts meet.
        const opencascade::handle<Geom_BezierCurve> aSection = aBall->GetIsoU (t);
        ASSERT_EQ (aSection->NbPoles(), 3);
        EXPECT_NEAR (aSection->Weight (2), std::sqrt (0.5), 1e-12);
        EXPECT_LT (aSection->Pole (2).Distance (gp_Pnt (t, 0, 0)), 1e-12);
        EXPECT_LT (aSection->Pole (1).Distance (A), 1e-12);
        EXPECT_LT (aSection->Pole (3).Distance (B), 1e-12);
        gp_Pnt P;
        gp_Vec aDu, aDv;
        aBall->D1 (t, 0.5, P, aDu, aDv);
        AlgoGeom_TestTools::ExpectNear (aDu, gp_Vec (1, 0, 0), 1e-6, "du");
        EXPECT_NEAR (aDv.Magnitude(), r * M_PI / 2., 1e-9);
    }
    EXPECT_NEAR (aBall->VResolution (r * std::sqrt (2.)), M_PI / 2., 1e-12);
    EXPECT_FALSE (aBall->IsUClosed());
}

TEST (AlgoGeom_RollingBallSurfaceTest, AgainstTheKernelFilletOfABoxEdge)
{
    const double r = 1.5;
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double a, b;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, a, b);
        const gp_Pnt P1 = aCurve->Value (a), P2 = aCurve->Value (b);
        // The edge along x at y = z = 0.
        if (P1.Y() == 0. && P1.Z() == 0. && P2.Y() == 0. && P2.Z() == 0.) {
            aFillet.Add (r, anEdge);
            break;
        }
    }
    aFillet.Build();
    ASSERT_TRUE (aFillet.IsDone());
    ASSERT_GE (aFillet.NbSurfaces(), 1);
    const TopoDS_Face& aFace = TopoDS::Face (aFillet.NewFaces (1).First());
    const opencascade::handle<Geom_Surface> aKernel = BRep_Tool::Surface (aFace);

    // The same blend inside the box: planes y = 0 and z = 0, centre (t, r, r).
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = RollingBallTest_Quarter (r);
    double aMax = 0.;
    for (int i = 0; i <= 10; ++i) {
        for (int k = 0; k <= 4; ++k) {
            const gp_Pnt P = aBall->Value (0.4 * i, k / 4.);
            GeomAPI_ProjectPointOnSurf aProj (P, aKernel);
            ASSERT_GT (aProj.NbPoints(), 0);
            aMax = std::max (aMax, aProj.LowerDistance());
        }
    }
    EXPECT_LT (aMax, 1e-6);
}

TEST (AlgoGeom_RollingBallSurfaceTest, TorusPatchAlongACircle)
{
    // A cylinder of radius 5 standing on the plane z = 0; a ball of radius 1
    // outside it rolls along the circle of radius 6 at height 1.
    const double R = 5., r = 1.;
    const boost::intrusive_ptr<Geom_Surface> aPlane    = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    const boost::intrusive_ptr<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), R);
    const boost::intrusive_ptr<Geom_Curve>   aSpine    = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, r), gp::DZ()), R + r);
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = AlgoGeom_RollingBallSurface::Build (
        aSpine, AlgoGeom_RollingBallSurface::LimitArray(), {std::make_pair (aPlane, false), std::make_pair (aCylinder, false)},
        {r, r}, false, AlgoGeom_RollingBallSurface::BlendTypeE);
    EXPECT_EQ (aBall->Flags() & 2, 2);
    EXPECT_TRUE (aBall->IsUClosed());
    const opencascade::handle<Geom_BSplineSurface> anApprox =
        opencascade::handle<Geom_BSplineSurface>::DownCast (aBall->Approximation());
    ASSERT_FALSE (anApprox.IsNull());
    EXPECT_TRUE (anApprox->IsUPeriodic());
    // Off the torus: the distance from the spine circle less r.
    auto anOffTorus = [&] (const gp_Pnt& P) { return std::abs (std::hypot (std::hypot (P.X(), P.Y()) - (R + r), P.Z() - r) - r); };
    double aMaxExact = 0., aMaxApprox = 0., aMaxSections = 0.;
    for (int i = 0; i < 40; ++i) {
        const double u = 2. * M_PI * i / 40.;
        const gp_Pnt C = aSpine->Value (u);
        for (int k = 0; k <= 8; ++k) {
            const double v = k / 8.;
            const gp_Pnt P = aBall->Value (u, v);
            // Torus: at distance r from the spine point, in its meridian.
            aMaxExact  = std::max (aMaxExact, std::abs (P.Distance (C) - r));
            aMaxApprox = std::max (aMaxApprox, anOffTorus (anApprox->Value (u, v)));
            if (k % 4 == 0) {
                aMaxSections = std::max (aMaxSections, anApprox->Value (u, v).Distance (P));
            }
        }
    }
    EXPECT_LT (aMaxExact, 1e-7);
    // The sections are exact (parabolas were 1e-2 r off the torus): what
    // is left is the cubic along the spine between chart samples 15 degrees
    // apart, about 6e-5 r.
    EXPECT_LT (aMaxApprox, 1e-4 * r);
    EXPECT_LT (aMaxSections, 1e-4 * r);
    std::cout << "torus patch: approximation off the torus on a 40 x 9 grid " << aMaxApprox << ", off the exact contacts and middles "
              << aMaxSections << ", poles " << anApprox->NbUPoles() << " x " << anApprox->NbVPoles() << std::endl;
}

TEST (AlgoGeom_RollingBallSurfaceTest, DegenerateCases)
{
    // Parallel supports: opposite contacts; the section is the half turn
    // in the plane normal to the spine.
    const boost::intrusive_ptr<Geom_Surface> aLow  = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    const boost::intrusive_ptr<Geom_Surface> aHigh = new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 2), gp::DZ()));
    AlgoGeom_RollingBallSurface::LimitArray aLimits;
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Points[0] = gp_Pnt (0, 0, 1);
    aLimits[1].Points[0] = gp_Pnt (3, 0, 1);
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBetween = AlgoGeom_RollingBallSurface::Build (
        new Geom_Line (gp_Pnt (0, 0, 1), gp::DX()), aLimits, {std::make_pair (aLow, false), std::make_pair (aHigh, false)},
        {1., 1.}, false, AlgoGeom_RollingBallSurface::BlendTypeR);
    for (int k = 0; k <= 4; ++k) {
        gp_Pnt P;
        gp_Vec aDu, aDv;
        aBetween->D1 (1., k / 4., P, aDu, aDv);
        ASSERT_TRUE (std::isfinite (P.X()) && std::isfinite (P.Y()) && std::isfinite (P.Z()));
        EXPECT_NEAR (P.Distance (gp_Pnt (1, 0, 1)), 1., 1e-9);
        EXPECT_NEAR (P.X(), 1., 1e-9);
        EXPECT_NEAR (aDv.Magnitude(), M_PI, 1e-9);
        // No conic of positive weights is a half turn: the approximation's
        // middle weight keeps a floor of 1e-3, which leaves its section
        // within 3e-4 of the circle, through both contacts and the middle.
        const gp_Pnt Q = aBetween->Approximation()->Value (1., k / 4.);
        EXPECT_NEAR (Q.Distance (gp_Pnt (1, 0, 1)), 1., 3e-4) << k;
        if (k % 2 == 0) {
            EXPECT_LT (Q.Distance (P), 1e-9) << k;
        }
    }

    // No chart (radius below 1e-7): evaluation fails cleanly.
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aPoint = AlgoGeom_RollingBallSurface::Build (
        new Geom_Line (gp_Pnt (0, 0, 0), gp::DX()), aLimits, {std::make_pair (aLow, false), std::make_pair (aHigh, false)},
        {0., 0.}, false, AlgoGeom_RollingBallSurface::BlendTypeR);
    EXPECT_TRUE (aPoint->IsCurve());
    EXPECT_FALSE (aPoint->HasApproximation());
    EXPECT_THROW (aPoint->Value (0.5, 0.5), std::exception);

    // An unbounded curved spine without limits cannot be sampled.
    EXPECT_THROW (AlgoGeom_RollingBallSurface::Build (
                      new Geom_Parabola (gp_Ax2 (gp_Pnt (0, 0, 1), gp::DZ()), 1.), AlgoGeom_RollingBallSurface::LimitArray(),
                      {std::make_pair (aLow, false), std::make_pair (aHigh, false)}, {1., 1.}, false,
                      AlgoGeom_RollingBallSurface::BlendTypeR),
                  std::exception);

    // Second and third derivatives: the approximation's, never zeros.
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = RollingBallTest_Quarter (1.);
    gp_Pnt P, Q;
    gp_Vec D[9], E[9];
    aBall->D3 (2., 0.3, P, D[0], D[1], D[2], D[3], D[4], D[5], D[6], D[7], D[8]);
    aBall->Approximation()->D3 (2., 0.3, Q, E[0], E[1], E[2], E[3], E[4], E[5], E[6], E[7], E[8]);
    for (int k = 2; k < 9; ++k) {
        AlgoGeom_TestTools::ExpectNear (D[k], E[k], 1e-12, "order " + std::to_string (k));
    }
    EXPECT_GT (D[3].Magnitude(), 0.1);   // the section's curvature
    AlgoGeom_TestTools::ExpectNear (aBall->DN (2., 0.3, 0, 2), E[3], 1e-12, "DN(0, 2)");
}

TEST (AlgoGeom_RollingBallSurfaceTest, BlendBoundaries)
{
    for (const bool aSwap : {false, true}) {
        const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = RollingBallTest_Quarter (1., aSwap);
        const bool aSwapped = (aBall->Flags() & 1) != 0;
        for (const int b : {0, 1}) {
            const opencascade::handle<AlgoGeom_BlendBoundSurface> aBound = new AlgoGeom_BlendBoundSurface (aBall, b, true);
            EXPECT_EQ (aBound->RealBoundary(), aSwapped ? b : 1 - b) << aSwap << b;
            double aU1, aU2, aV1, aV2;
            aBound->Bounds (aU1, aU2, aV1, aV2);
            EXPECT_EQ (aV1, aV2);
            EXPECT_EQ (aV1, aBound->RealBoundary());
            gp_Pnt P;
            gp_Vec aDu, aDv;
            aBound->D1 (1., aV1, P, aDu, aDv);
            EXPECT_EQ (aDv.Magnitude(), 0.);
            EXPECT_GT (aDu.Magnitude(), 0.5);
            const opencascade::handle<Geom_Curve> anEdge = aBound->Approximation();
            ASSERT_FALSE (anEdge.IsNull());
            EXPECT_LT (anEdge->Value (1.).Distance (P), 1e-6);
        }
    }
    // The supports swapped: the sense rule swaps them back.
    EXPECT_NE (RollingBallTest_Quarter (1., false)->Flags() & 1, RollingBallTest_Quarter (1., true)->Flags() & 1);
}

TEST (AlgoGeom_RollingBallSurfaceTest, SectionsThatOpenAndCloseAlongTheSpine)
{
    // A ball of radius 1 on the plane z = 0 rolling round a cylinder of
    // radius 3 whose axis leans 30 degrees over the plane: its centre runs
    // on the ellipse at height 1 and 4 from the axis, and the angle between
    // its contacts changes all the way round (the middle weight with it).
    const double r = 1., R = 3., anAngle = M_PI / 6.;
    const boost::intrusive_ptr<Geom_Surface> aPlane = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    const boost::intrusive_ptr<Geom_Surface> aCylinder =
        new Geom_CylindricalSurface (gp_Ax3 (gp::Origin(), gp_Dir (std::cos (anAngle), 0., std::sin (anAngle))), R);
    const boost::intrusive_ptr<Geom_Curve> aSpine =
        new Geom_Ellipse (gp_Ax2 (gp_Pnt (r / std::tan (anAngle), 0., r), gp::DZ(), gp::DX()), (R + r) / std::sin (anAngle), R + r);
    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall = AlgoGeom_RollingBallSurface::Build (
        aSpine, AlgoGeom_RollingBallSurface::LimitArray(), {std::make_pair (aPlane, false), std::make_pair (aCylinder, false)},
        {r, r}, false, AlgoGeom_RollingBallSurface::BlendTypeR);
    const opencascade::handle<Geom_Surface>& anApprox = aBall->Approximation();
    ASSERT_FALSE (anApprox.IsNull());
    double aMinWeight = 1., aMaxWeight = 0., aMaxOff = 0., aMaxExact = 0.;
    GeomAPI_ProjectPointOnCurve aProjector;
    for (int i = 0; i < 48; ++i) {
        const double u = 2. * M_PI * (i + 0.5) / 48.;
        const double w = aBall->GetIsoU (u)->Weight (2);
        aMinWeight = std::min (aMinWeight, w);
        aMaxWeight = std::max (aMaxWeight, w);
        for (int k = 0; k <= 8; ++k) {
            const double v = k / 8.;
            aMaxExact = std::max (aMaxExact, std::abs (aBall->Value (u, v).Distance (aSpine->Value (u)) - r));
            const gp_Pnt Q = anApprox->Value (u, v);
            aProjector.Init (Q, opencascade::handle<Geom_Curve> (aSpine.get()));
            ASSERT_GT (aProjector.NbPoints(), 0);
            aMaxOff = std::max (aMaxOff, std::abs (aProjector.LowerDistance() - r));
        }
    }
    EXPECT_LT (aMaxExact, 1e-7);
    EXPECT_LT (aMinWeight, 0.6);
    EXPECT_GT (aMaxWeight, 0.8);
    // On the ball's path within what the cubic along the spine leaves
    // (3e-4 r; parabolic sections were 7e-2 r off, sections of a fixed
    // middle weight between the samples 6e-3 r).
    EXPECT_LT (aMaxOff, 5e-4 * r);
    std::cout << "tilted cylinder: middle weights " << aMinWeight << " to " << aMaxWeight << ", approximation off the ball " << aMaxOff
              << std::endl;
}
