/*
 * Checks how blend sections are built in planes across a spine. A support, surface or curve, is
 * cut by the plane into a set of 2D curves or points; a section object picks a contact on each of
 * two such sets and fills poles and weights; the sweep function repeats this along the spine. The
 * tests follow that path and end with contact curves whose pipe is measured against the kernel's
 * own fillet. Where results are compared in space, the 2D values are first lifted with the axes of
 * the same cutting plane.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_InterCurveAdaptor.hxx>
#include <AlgoBlend_Support.hxx>
#include <Algo_Curve.hxx>
#include <Algo_VarBlendSection.hxx>
#include <Algo_VarBlendSweepFunction.hxx>

#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

typedef opencascade::handle<vi::AlgoBlend_HArray1OfIntersection> AlgoBlend_PlaneSectionTest_Set;

//! The plane x = theX with the standard frame of its normal (1, 0, 0).
struct AlgoBlend_PlaneSectionTest_Plane
{
    explicit AlgoBlend_PlaneSectionTest_Plane (double theX)
        : myAxes (gp_Pnt (theX, 0, 0), gp_Dir (1, 0, 0)), myPln (gp_Ax3 (myAxes)), myPlane (new Geom_Plane (myPln))
    {}
    // Members initialise in declaration order, and myPln is built from myAxes and myPlane from
    // myPln, so this order has to stay. All three share one frame, which lets a 2D point be lifted
    // with either the axes or the plane.
    gp_Ax2                          myAxes;
    gp_Pln                          myPln;
    opencascade::handle<Geom_Plane> myPlane;
};

// Builds a 1-based set by hand, so that a section can be tested without cutting a support. Each
// entry is an unbounded line; the 0 beside it is the kind used for curves, as 1 is for points.
AlgoBlend_PlaneSectionTest_Set AlgoBlend_PlaneSectionTest_Lines (std::initializer_list<std::pair<gp_Pnt2d, gp_Dir2d>> theLines)
{
    AlgoBlend_PlaneSectionTest_Set aSet = new vi::AlgoBlend_HArray1OfIntersection (1, static_cast<int> (theLines.size()));
    int i = 1;
    for (const auto& aLine : theLines) {
        aSet->SetValue (i++, vi::AlgoBlend_Intersection (new Geom2d_Line (aLine.first, aLine.second), 0));
    }
    return aSet;
}

// Evaluates a section at theT in [0, 1] as a single rational Bezier span, with its poles lifted to
// z = 0. The poles are copied to a 1-based array, so thePoles may start at any index; theWeights
// is passed on as it is and must have the same length.
gp_Pnt2d AlgoBlend_PlaneSectionTest_Bezier (const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                                            double theT)
{
    TColgp_Array1OfPnt aPoles (1, thePoles.Length());
    for (int i = 1; i <= thePoles.Length(); ++i) {
        aPoles (i) = gp_Pnt (thePoles (thePoles.Lower() + i - 1).X(), thePoles (thePoles.Lower() + i - 1).Y(), 0.);
    }
    const gp_Pnt aP = opencascade::handle<Geom_BezierCurve> (new Geom_BezierCurve (aPoles, theWeights))->Value (theT);
    return gp_Pnt2d (aP.X(), aP.Y());
}

} // namespace

TEST (AlgoBlend_PlaneSectionTest, CuttingSupports)
{
    const AlgoBlend_PlaneSectionTest_Plane aPlane (1.);

    // A circle crossing the plane twice: two points on the plane, two curve
    // parameters on the support.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)), 2.);
    AlgoBlend_PlaneSectionTest_Set anOnPlane, anOnSupport;
    // With radius 2 the circle meets x = 1 at y = sqrt(3) and y = -sqrt(3), at the parameters pi /
    // 3 and 5 pi / 3. The checks do not rely on which comes first.
    ASSERT_TRUE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (aCircle), false,
                                                   anOnPlane, anOnSupport));
    ASSERT_EQ (anOnPlane->Length(), 2);
    ASSERT_EQ (anOnSupport->Length(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ (anOnPlane->Value (i).Kind(), 1);
        EXPECT_EQ (anOnSupport->Value (i).Kind(), 1);
        // Entries with the same index describe the same crossing: the plane's side holds local
        // coordinates, the support's side the curve parameter in X and 0 in Y. Both have to lead
        // to one point in space.
        const gp_Pnt2d aXY = anOnPlane->Value (i).Point()->Pnt2d();
        const gp_Pnt   aP  = ElSLib::PlaneValue (aXY.X(), aXY.Y(), aPlane.myPln.Position());
        const gp_Pnt2d aW  = anOnSupport->Value (i).Point()->Pnt2d();
        EXPECT_EQ (aW.Y(), 0.);
        EXPECT_LT (aCircle->Value (aW.X()).Distance (aP), 1e-9);
        EXPECT_NEAR (aP.X(), 1., 1e-12);
    }

    // A line in the plane has no crossing point: it stands whole for the
    // section, with nothing on the support's side.
    const opencascade::handle<Geom_Curve> anInPlane = new Geom_Line (gp_Pnt (1, 0, 0), gp_Dir (0, 1, 1));
    ASSERT_TRUE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (anInPlane), false,
                                                   anOnPlane, anOnSupport));
    ASSERT_EQ (anOnPlane->Length(), 1);
    // The kinds differ by side here: 0, a curve, on the plane and 2, with null geometry, on the
    // support. Code that pairs the two sets has to check for this before it reads the support's
    // side.
    EXPECT_EQ (anOnPlane->Value (1).Kind(), 0);
    EXPECT_EQ (anOnSupport->Value (1).Kind(), 2);
    EXPECT_TRUE (anOnSupport->Value (1).Geometry().IsNull());

    // A cylinder along X cut by x = 1: its section on both sides.
    const opencascade::handle<Geom_Surface> aCylinder =
        new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0)), 2.);
    // The axis is Y and the radius 2, so the cut x = 1 consists of the lines z = sqrt(3) and z =
    // -sqrt(3).
    ASSERT_TRUE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (aCylinder), true,
                                                   anOnPlane, anOnSupport));
    ASSERT_EQ (anOnPlane->Length(), anOnSupport->Length());
    for (int i = 1; i <= anOnPlane->Length(); ++i) {
        const opencascade::handle<Geom2d_Curve> aC = anOnPlane->Value (i).Curve();
        const opencascade::handle<Geom2d_Curve> aS = anOnSupport->Value (i).Curve();
        ASSERT_FALSE (aC.IsNull() || aS.IsNull());
        // The two curves of a pair share one parameter, so the same t has to give the same point
        // through the plane and through the cylinder's (u, v). On an unbounded line the middle of
        // the range is 0.
        const double t = 0.5 * (aC->FirstParameter() + aC->LastParameter());
        const gp_Pnt aOnPlane = ElCLib::To3d (aPlane.myAxes, aC->Value (t));
        const gp_Pnt2d aUV = aS->Value (t);
        EXPECT_LT (aCylinder->Value (aUV.X(), aUV.Y()).Distance (aOnPlane), 1e-6);
    }

    // A plane parallel to the cut has no section.
    const opencascade::handle<Geom_Surface> aParallel = new Geom_Plane (gp_Pnt (3, 0, 0), gp_Dir (1, 0, 0));
    // The handles are compared below, so a failed cut has to leave the caller's old set in place.
    // That set stays readable, and only the return value tells that it is stale.
    AlgoBlend_PlaneSectionTest_Set aKept = anOnPlane;
    EXPECT_FALSE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (aParallel), false,
                                                    anOnPlane));
    EXPECT_EQ (anOnPlane, aKept) << "untouched";
}

TEST (AlgoBlend_PlaneSectionTest, PointsAtADistance)
{
    const AlgoBlend_PlaneSectionTest_Set aSet = new vi::AlgoBlend_HArray1OfIntersection (1, 3);
    aSet->SetValue (1, vi::AlgoBlend_Intersection (new Geom2d_CartesianPoint (3., 0.), 1));
    aSet->SetValue (2, vi::AlgoBlend_Intersection (new Geom2d_CartesianPoint (0., 1.), 1));
    // A segment from (5, 5) to (6, 5): the centre projects beyond its start.
    aSet->SetValue (3, vi::AlgoBlend_Intersection (
                           new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0, 5), gp_Dir2d (1, 0)), 5., 6.), 0));
    gp_Pnt2d aResult;
    double   aDistance = 0.;
    // From the origin the candidates lie at 3, 1, sqrt(50) = 7.07 and sqrt(61) = 7.81, and the one
    // whose distance is closest to the last argument wins. For 2.9 that is the point at 3, off by
    // 0.1; for 7.6 it is the end (6, 5), off by 0.21 against 0.53 for (5, 5). The distance given
    // back is the real one, not the difference.
    ASSERT_TRUE (vi::AlgoBlend_Support::Project (gp_Pnt2d (0, 0), aSet, aResult, aDistance, 0.));
    EXPECT_EQ (aResult.Y(), 1.) << "the nearest for r = 0";
    ASSERT_TRUE (vi::AlgoBlend_Support::Project (gp_Pnt2d (0, 0), aSet, aResult, aDistance, 2.9));
    EXPECT_EQ (aResult.X(), 3.);
    ASSERT_TRUE (vi::AlgoBlend_Support::Project (gp_Pnt2d (0, 0), aSet, aResult, aDistance, 7.6));
    EXPECT_NEAR (aResult.X(), 6., 1e-12) << "an end point competes";
    EXPECT_NEAR (aDistance, std::sqrt (61.), 1e-12);

    // The set has length 1, but its entry was never given any geometry, so there is no candidate
    // to choose.
    const AlgoBlend_PlaneSectionTest_Set anEmpty = new vi::AlgoBlend_HArray1OfIntersection (1, 1);
    EXPECT_FALSE (vi::AlgoBlend_Support::Project (gp_Pnt2d (0, 0), anEmpty, aResult, aDistance, 1.));
    EXPECT_EQ (aDistance, DBL_MAX);
}

TEST (AlgoBlend_PlaneSectionTest, SectionKindsInAPlane)
{
    const AlgoBlend_PlaneSectionTest_Plane aPlane (0.);
    // The arc sections write seven poles and weights into arrays that the caller has to size
    // beforehand.
    TColgp_Array1OfPnt2d aPoles (1, 7);
    TColStd_Array1OfReal aWeights (1, 7);

    // Rolling ball: contacts opposite across the spine point give a half circle.
    const AlgoBlend_PlaneSectionTest_Set aLeft  = AlgoBlend_PlaneSectionTest_Lines ({{gp_Pnt2d (-1, 0), gp_Dir2d (0, 1)}});
    const AlgoBlend_PlaneSectionTest_Set aRight = AlgoBlend_PlaneSectionTest_Lines ({{gp_Pnt2d (1, 0), gp_Dir2d (0, 1)}});
    const opencascade::handle<vi::RollingBallSection> aBall = new vi::RollingBallSection();
    // The law's X is the ball radius: on x = -1 and x = 1 the points at distance 1 from the origin
    // are (-1, 0) and (1, 0).
    ASSERT_TRUE (aBall->ComputeSection (aPlane.myAxes, aLeft, gp_Pnt2d (1, 0), aRight, gp_Pnt2d (1, 0), aPoles, aWeights));
    EXPECT_LT (aPoles (1).Distance (gp_Pnt2d (-1, 0)), 1e-12);
    EXPECT_LT (aPoles (7).Distance (gp_Pnt2d (1, 0)), 1e-12);
    // Both ways round a half circle are equally long, so only the radius is checked, not the side
    // on which the arc runs.
    for (double t : {0.25, 0.5, 0.75}) {
        EXPECT_NEAR (AlgoBlend_PlaneSectionTest_Bezier (aPoles, aWeights, t).Distance (gp_Pnt2d (0, 0)), 1., 1e-12);
    }
    // Same side: the shorter arc, here a quarter.
    const AlgoBlend_PlaneSectionTest_Set aFloor = AlgoBlend_PlaneSectionTest_Lines ({{gp_Pnt2d (0, -1), gp_Dir2d (1, 0)}});
    ASSERT_TRUE (aBall->ComputeSection (aPlane.myAxes, aRight, gp_Pnt2d (1, 0), aFloor, gp_Pnt2d (1, 0), aPoles, aWeights));
    // The contacts are (1, 0) and (0, -1). The signs of the middle point tell the quarter between
    // them from the three quarters on the other side.
    const gp_Pnt2d aMid = AlgoBlend_PlaneSectionTest_Bezier (aPoles, aWeights, 0.5);
    EXPECT_GT (aMid.X(), 0.);
    EXPECT_LT (aMid.Y(), 0.);

    // Chamfer: the nearest points, whatever the laws say.
    const opencascade::handle<vi::ChamferSection> aChamfer = new vi::ChamferSection();
    TColgp_Array1OfPnt2d aTwo (1, 2);
    TColStd_Array1OfReal aTwoWeights (1, 2);
    ASSERT_TRUE (aChamfer->ComputeSection (aPlane.myAxes, aRight, gp_Pnt2d (9, 9), aFloor, gp_Pnt2d (7, 7), aTwo, aTwoWeights));
    EXPECT_LT (aTwo (1).Distance (gp_Pnt2d (1, 0)), 1e-12);
    EXPECT_LT (aTwo (2).Distance (gp_Pnt2d (0, -1)), 1e-12);
    EXPECT_EQ (aTwoWeights (2), 1.);

    // Rotated ellipse with equal law values: a circle-like arc whose major
    // point is the start support's.
    const opencascade::handle<vi::RotEllipseSection> anEllipse = new vi::RotEllipseSection (true);
    ASSERT_TRUE (anEllipse->ComputeSection (aPlane.myAxes, aRight, gp_Pnt2d (0.5, 0.5), aFloor, gp_Pnt2d (0.5, 0.5), aPoles,
                                            aWeights));
    EXPECT_LT (aPoles (1).Distance (gp_Pnt2d (1, -0.5)), 1e-9);
    EXPECT_LT (aPoles (7).Distance (gp_Pnt2d (0.5, -1)), 1e-9);
    // The centre (0.5, -0.5) is 0.5 away from both x = 1 and y = -1, so the arc touches both
    // lines. Only equal law values make the ellipse a circle, for which one radius can be checked.
    for (double t : {0.25, 0.5, 0.75}) {
        EXPECT_NEAR (AlgoBlend_PlaneSectionTest_Bezier (aPoles, aWeights, t).Distance (gp_Pnt2d (0.5, -0.5)), 0.5, 1e-9);
    }

    // An arc whose start is the centre collapses to it.
    vi::VarBlendSection::Arc (gp_Pnt2d (2, 2), gp_Pnt2d (2, 2 + 5e-8), gp_Pnt2d (3, 3), aPoles, aWeights);
    EXPECT_EQ (aPoles (4).X(), 2.);
    EXPECT_EQ (aWeights (4), 1.);
    vi::VarBlendSection::Arc (gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (1, 1e-12), aPoles, aWeights);
    EXPECT_EQ (aPoles (7).X(), 1.) << "a vanishing angle collapses to the start";

    int aNbPoles = 0, aNbKnots = 0, aDegree = 0;
    aChamfer->SectionShape (aNbPoles, aNbKnots, aDegree);
    EXPECT_EQ (aNbPoles * 10 + aNbKnots * 100 + aDegree, 2 * 10 + 2 * 100 + 1);
    // The array starts at 0, so Mults has to fill it from its own lower bound. Two knots of
    // multiplicity 7 fit one span of degree 6 with seven poles: 7 + 7 = 7 + 6 + 1.
    TColStd_Array1OfInteger aMults (0, 1);
    anEllipse->Mults (aMults);
    EXPECT_EQ (aMults (0), 7);
    EXPECT_EQ (aMults (1), 7);
}

TEST (AlgoBlend_PlaneSectionTest, CircularSectionBetweenSurfaces)
{
    // The planes z = 0 and y = 0 along the X axis, and a cylinder of radius 3
    // around it: sections in the plane x = 2.
    const opencascade::handle<Geom_Surface> aFloor = new Geom_Plane (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    const opencascade::handle<Geom_Surface> aWall  = new Geom_Plane (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0));
    const AlgoBlend_PlaneSectionTest_Plane  aPlane (2.);
    AlgoBlend_PlaneSectionTest_Set aFloorSet, aWallSet;
    ASSERT_TRUE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (aFloor), false, aFloorSet));
    ASSERT_TRUE (vi::AlgoBlend_Support::Intersect (aPlane.myPlane, aPlane.myPln, vi::AlgoBlend_Support (aWall), false, aWallSet));
    TColgp_Array1OfPnt2d aPoles (1, 7);
    TColStd_Array1OfReal aWeights (1, 7);
    for (bool aSide : {false, true}) {
        // The section takes the surfaces beside their cuts, as their normals decide where the
        // circle lies. Radius 0.5 puts its centre at (2, 0.5, 0.5) and, with the flag, at (2,
        // -0.5, -0.5).
        const opencascade::handle<vi::CircularSection> aSection = new vi::CircularSection (aFloor, aWall, aSide);
        ASSERT_TRUE (aSection->ComputeSection (aPlane.myAxes, aFloorSet, gp_Pnt2d (0.5, 0), aWallSet, gp_Pnt2d (0.5, 0),
                                               aPoles, aWeights));
        const gp_Pnt aStart = ElCLib::To3d (aPlane.myAxes, aPoles (1)), anEnd = ElCLib::To3d (aPlane.myAxes, aPoles (7));
        const double s = aSide ? -1. : 1.;
        // Without the flag the circle lies on the side the normals point to.
        abt::ExpectNear (aStart, gp_Pnt (2, s * 0.5, 0), 1e-9, "on the floor");
        abt::ExpectNear (anEnd, gp_Pnt (2, 0, s * 0.5), 1e-9, "on the wall");
        const gp_Pnt aMid = ElCLib::To3d (aPlane.myAxes, AlgoBlend_PlaneSectionTest_Bezier (aPoles, aWeights, 0.5));
        EXPECT_NEAR (aMid.Distance (gp_Pnt (2, s * 0.5, s * 0.5)), 0.5, 1e-9);
    }
    // A curve support has no surface to offset from.
    const opencascade::handle<vi::CircularSection> aNoSurface = new vi::CircularSection (aFloor, nullptr, false);
    // Both sets are the ones that succeeded above, so the null surface alone makes the call fail.
    EXPECT_FALSE (aNoSurface->ComputeSection (aPlane.myAxes, aFloorSet, gp_Pnt2d (0.5, 0), aWallSet, gp_Pnt2d (0.5, 0),
                                              aPoles, aWeights));
}

TEST (AlgoBlend_PlaneSectionTest, VariableSweepFunction)
{
    // A Bezier spine whose first derivative vanishes at its start.
    TColgp_Array1OfPnt aSpinePoles (1, 4);
    // Poles 1 and 2 coincide, so the derivative at 0, three times their difference, is zero. D0 at
    // s = 0 still needs a section plane there, and the first derivative cannot give its normal.
    aSpinePoles (1) = gp_Pnt (0, 1, 1);
    aSpinePoles (2) = gp_Pnt (0, 1, 1);
    aSpinePoles (3) = gp_Pnt (2, 1, 1);
    aSpinePoles (4) = gp_Pnt (4, 1, 1);
    const opencascade::handle<Geom_Curve> aSpine = new Geom_BezierCurve (aSpinePoles);
    const opencascade::handle<Geom_Surface> aFloor = new Geom_Plane (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    const opencascade::handle<Geom_Surface> aWall  = new Geom_Plane (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0));
    const opencascade::handle<vi::Algo_VarBlendSweepFunction> aFunction =
        new vi::Algo_VarBlendSweepFunction (new GeomAdaptor_Curve (aSpine), aFloor, aWall);
    aFunction->SetRollingBall (1.);
    aFunction->SetURange (2., 5.);
    EXPECT_EQ (aFunction->LeftLaw(), aFunction->RightLaw());

    TColgp_Array1OfPnt   aPoles (1, 7);
    TColgp_Array1OfPnt2d aPoles2d (1, 1);
    TColStd_Array1OfReal aWeights (1, 7);
    aPoles2d (1) = gp_Pnt2d (42, 42);
    for (double s : {0., 0.5}) {
        ASSERT_TRUE (aFunction->D0 (s, 0., 1., aPoles, aPoles2d, aWeights)) << s;
        // At s = 0.5 the spine is at x = (3 * 2 + 4) / 8 = 1.25, one unit from both planes, so the
        // ball of radius 1 touches them at (1.25, 1, 0) and (1.25, 0, 1).
        const gp_Pnt aCentre = aSpine->Value (s);
        abt::ExpectNear (aPoles (1), gp_Pnt (aCentre.X(), 1, 0), 1e-9, "on the floor");
        abt::ExpectNear (aPoles (7), gp_Pnt (aCentre.X(), 0, 1), 1e-9, "on the wall");
    }
    EXPECT_EQ (aPoles2d (1).X(), 42.) << "the 2D poles are not used";

    TColStd_Array1OfReal aKnots (0, 1);
    aFunction->Knots (aKnots);
    EXPECT_EQ (aKnots (0), 2.) << "from the array's own lower bound";
    EXPECT_EQ (aKnots (1), 5.);
    EXPECT_NEAR (aFunction->MaximalSection(), 2. * M_PI, 1e-6);
    TColStd_Array1OfReal aMin (1, 7);
    aFunction->GetMinimalWeight (aMin);
    EXPECT_EQ (aMin (1), aMin (7)) << "the weights of the section at the spine's start";
    EXPECT_LT (aMin (4), aMin (1));

    TColgp_Array1OfVec   aDPoles (1, 7);
    TColgp_Array1OfVec2d aDPoles2d (1, 1);
    TColStd_Array1OfReal aDWeights (1, 7);
    // D0 accepts s = 0.5 but D1 refuses it, so a caller has to check the return value before it
    // reads the derivative arrays.
    EXPECT_FALSE (aFunction->D1 (0.5, 0., 1., aPoles, aDPoles, aPoles2d, aDPoles2d, aWeights, aDWeights));

    // The chamfer and the circle on the same supports.
    const opencascade::handle<Geom2d_BSplineCurve> aLaw = vi::MakeCurve (gp_Pnt2d (1., 0.), gp_Pnt2d (1., 1.));
    // Each setter changes the kind of section on the same function. The chamfer writes two poles
    // instead of seven, so the arrays have to follow the kind chosen last.
    aFunction->SetChamfer (aLaw, aLaw);
    TColgp_Array1OfPnt   aTwo (1, 2);
    TColStd_Array1OfReal aTwoWeights (1, 2);
    ASSERT_TRUE (aFunction->D0 (0.5, 0., 1., aTwo, aPoles2d, aTwoWeights));
    abt::ExpectNear (aTwo (1), gp_Pnt (aSpine->Value (0.5).X(), 1, 0), 1e-9, "chamfer on the floor");
    aFunction->SetCircular (aLaw, false);
    ASSERT_TRUE (aFunction->D0 (0.5, 0., 1., aPoles, aPoles2d, aWeights));
    abt::ExpectNear (aPoles (1), gp_Pnt (aSpine->Value (0.5).X(), 1, 0), 1e-9, "circle on the floor");
    aFunction->SetCircular (aLaw, true);
    ASSERT_TRUE (aFunction->D0 (0.5, 0., 1., aPoles, aPoles2d, aWeights));
    abt::ExpectNear (aPoles (1), gp_Pnt (aSpine->Value (0.5).X(), -1, 0), 1e-9, "the side flag turns the circle over");
}

// The contact curves of the box fillet: points in the spine's normal planes
// at the ball's radius, tangents that follow them, and a pipe through them
// that lies on the kernel's fillet.
TEST (AlgoBlend_PlaneSectionTest, ContactCurvesOfTheBoxFillet)
{
    const double r = 2.;
    // The spine is the path of the ball's centre, 2 away from the front y = 0 and 2 from the top z
    // = 10. It starts at x = 0 with a unit direction, so the parameter s is also the x coordinate
    // of the contacts.
    const opencascade::handle<Geom_Curve> aSpineCurve = new Geom_Line (gp_Pnt (0, r, 10. - r), gp_Dir (1, 0, 0));
    const opencascade::handle<GeomAdaptor_Curve> aSpine = new GeomAdaptor_Curve (aSpineCurve, 0.5, 9.5);
    const opencascade::handle<Geom2d_Curve> aLaw = vi::MakeCurve (gp_Pnt2d (r, 0.), gp_Pnt2d (r, 1.));
    const opencascade::handle<Geom_Surface> aFront = new Geom_Plane (gp_Pnt (0, 0, 0), gp_Dir (0, -1, 0));
    const opencascade::handle<Geom_Surface> aTop   = new Geom_Plane (gp_Pnt (0, 0, 10), gp_Dir (0, 0, 1));
    const opencascade::handle<vi::AlgoBlend_InterCurveAdaptor> aOnFront =
        new vi::AlgoBlend_InterCurveAdaptor (aSpine, vi::AlgoBlend_Support (aFront), aLaw);
    const opencascade::handle<vi::AlgoBlend_InterCurveAdaptor> aOnTop =
        new vi::AlgoBlend_InterCurveAdaptor (aSpine, vi::AlgoBlend_Support (aTop), aLaw);

    const opencascade::handle<Adaptor3d_Curve> aTrimmed = aOnFront->Trim (2., 3., 1e-9);
    EXPECT_EQ (aTrimmed->NbIntervals (GeomAbs_C1), aSpine->NbIntervals (GeomAbs_C1));
    for (double s : {2., 2.5, 3.}) {
        abt::ExpectNear (aOnFront->Value (s), gp_Pnt (s, 0, 10. - r), 1e-12, "front contact");
        abt::ExpectNear (aOnTop->Value (s), gp_Pnt (s, r, 10.), 1e-12, "top contact");
        EXPECT_EQ (aTrimmed->Value (s).X(), aOnFront->Value (s).X()) << "the trim keeps the law's scale";
        gp_Pnt aP;
        gp_Vec aV;
        aOnTop->D1 (s, aP, aV);
        abt::ExpectNear (aV, gp_Vec (1, 0, 0), 1e-9, "tangent");
    }

    // A spine with no frame at a point leaves its own point there.
    const opencascade::handle<GeomAdaptor_Curve> aStill = new GeomAdaptor_Curve (vi::MakeCurve (gp_Pnt (1, 2, 3), 0., 1.));
    const vi::AlgoBlend_InterCurveAdaptor aDegenerate (aStill, vi::AlgoBlend_Support (aTop), aLaw);
    abt::ExpectNear (aDegenerate.Value (0.5), gp_Pnt (1, 2, 3), 0., "spine point");

    // The kernel's pipe through the two contact curves against its fillet.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (TopoDS::Edge (anExp.Current()), aV1, aV2);
        const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
        // Only the edge between front and top has y = 0 and z = 10 at both ends. The explorer
        // meets it once from each of its two faces, so Add can run twice for it, with the same
        // radius.
        if (aP1.Y() == 0. && aP2.Y() == 0. && aP1.Z() == 10. && aP2.Z() == 10.) {
            aFillet.Add (r, TopoDS::Edge (anExp.Current()));
        }
    }
    aFillet.Build();
    ASSERT_TRUE (aFillet.IsDone());
    // The two contact curves guide the ends of the pipe's arcs around the spine, so r has to be
    // the radius that their law holds.
    GeomFill_Pipe aPipe (aSpine, aOnFront, aOnTop, r);
    // The false allows rational sections, which can represent circular arcs exactly; 9 is the
    // highest degree and 50 the most spans.
    aPipe.Perform (1e-7, false, GeomAbs_C1, 9, 50);
    ASSERT_TRUE (aPipe.IsDone());
    const opencascade::handle<Geom_Surface> aSurface = aPipe.Surface();
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const TopoDS_Vertex aVertex =
                BRepBuilderAPI_MakeVertex (aSurface->Value (aU1 + (aU2 - aU1) * i / 4., aV1 + (aV2 - aV1) * j / 4.)).Vertex();
            // The start value is huge, so an empty list of fillet faces fails the check instead of
            // passing it. The minimum is taken because a point of the pipe needs to lie on just
            // one of the faces.
            double aBest = 1e100;
            for (const TopoDS_Shape& aFace : aFillet.NewFaces (1)) {
                BRepExtrema_DistShapeShape aDist (aVertex, aFace);
                aBest = std::min (aBest, aDist.Value());
            }
            EXPECT_LE (aBest, 1e-5) << i << " " << j;
        }
    }
}
