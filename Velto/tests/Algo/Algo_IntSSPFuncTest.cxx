/*
 * Checks two equation sets meant for a root finder: one ties points of two surfaces to a section
 * plane, the other ties one or two supports to a plane. Small helpers wrap surfaces, build a wavy
 * spline and compare a Jacobian with finite differences, and the tests feed hand-picked parameters
 * through them. Parameters go in as one flat vector, residuals and derivatives come out, and the
 * expected numbers are worked out directly from the surfaces. Output arrays are often prefilled
 * with a marker so that a refused evaluation can be told from a written one. Two further tests run
 * the solver on the equations and unwrap offset surfaces to their basis.
 */
#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <Algo_IntSSPFunc.hxx>
#include <Algo_IntSSPV2Func.hxx>

#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <GC_MakeSegment.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <ElSLib.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;

namespace {

// A handle keeps its reference count inside the object, so a second counting pointer can be made
// from the raw address. That is why callers may pass a surface created inline as a temporary
// handle.
boost::intrusive_ptr<Geom_Surface> Algo_IntSSPFuncTest_Ptr (const opencascade::handle<Geom_Surface>& theSurface)
{
    return boost::intrusive_ptr<Geom_Surface> (theSurface.get());
}

//! z = 0.2 sin(x) cos(y) for x, y in [0, 3], a non-periodic B-spline over [0, 1] x [0, 1].
opencascade::handle<Geom_BSplineSurface> Algo_IntSSPFuncTest_Wave()
{
    // Seven samples per direction at a step of 0.5 cover 0 to 3. With its default arguments the
    // kernel approximates these points within a tolerance instead of passing exactly through them,
    // so the tests compare against the surface's own Value and not against the sine formula.
    TColgp_Array2OfPnt aPoints (1, 7, 1, 7);
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 7; ++j) {
            const double aX = (i - 1) * 0.5, aY = (j - 1) * 0.5;
            aPoints (i, j) = gp_Pnt (aX, aY, 0.2 * std::sin (aX) * std::cos (aY));
        }
    }
    return GeomAPI_PointsToBSplineSurface (aPoints).Surface();
}

//! The largest difference between the Jacobian and central differences of
//! the values, relative to the Jacobian's largest entry.
double Algo_IntSSPFuncTest_JacobianError (math_FunctionSetWithDerivatives& theF, const math_Vector& theX)
{
    // Rows follow the equations and columns the variables, so one shifted variable fills a whole
    // column of difference quotients. The function must accept points 1e-6 to both sides of theX,
    // which therefore has to lie inside the domain and not on its edge.
    const int   aN = theF.NbVariables(), aM = theF.NbEquations();
    math_Vector aF (1, aM), aFp (1, aM), aFm (1, aM);
    math_Matrix aD (1, aM, 1, aN);
    // EXPECT is used because the fatal ASSERT macros return without a value and so do not compile
    // in a function that returns double.
    EXPECT_TRUE (theF.Values (theX, aF, aD));
    // The scale starts slightly above zero so that an all-zero Jacobian does not lead to a
    // division by zero.
    double aScale = 1e-12, anError = 0.;
    for (int j = 1; j <= aN; ++j) {
        // A step of 1e-6 keeps both error sources small: truncation is of order 1e-12 and rounding
        // of values near 1 is of order 1e-10. Both stay well below the 1e-6 limit the tests apply.
        const double aH = 1e-6;
        math_Vector  aXp = theX, aXm = theX;
        aXp (j) += aH;
        aXm (j) -= aH;
        EXPECT_TRUE (theF.Value (aXp, aFp));
        EXPECT_TRUE (theF.Value (aXm, aFm));
        for (int i = 1; i <= aM; ++i) {
            anError = std::max (anError, std::abs ((aFp (i) - aFm (i)) / (2. * aH) - aD (i, j)));
            aScale  = std::max (aScale, std::abs (aD (i, j)));
        }
    }
    return anError / aScale;
}

// Builds a vector with lower index 1, the kernel's usual base, so the first listed value becomes
// aX (1).
math_Vector Algo_IntSSPFuncTest_Vector (std::initializer_list<double> theValues)
{
    math_Vector aX (1, static_cast<int> (theValues.size()));
    int         i = 1;
    for (double aV : theValues) {
        aX (i++) = aV;
    }
    return aX;
}

} // namespace

// The unknowns are (u1, v1, u2, v2). Rows 1 to 3 are the coordinates of S1 - S2, and row 4 is (S1
// - aP0) . (aP2 - aP1), which is zero when the first surface's point lies in the plane through aP0
// normal to the chord.
TEST (Algo_IntSSPFuncTest, PlaneSectionValuesAndJacobian)
{
    const gp_Pnt aP0 (1, 0, 0), aP1 (0, 0, 0), aP2 (2, 0.5, 0);
    // The pairs mix elementary, spline and offset surfaces, so the derivatives are checked for
    // analytic and for free-form evaluation.
    const opencascade::handle<Geom_Surface> aPairs[][2] = {
        {new Geom_SphericalSurface (gp_Ax3(), 2.), new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 1), gp_Dir (0.1, 0, 1)))},
        {Algo_IntSSPFuncTest_Wave(), new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (1, 1, 0), gp_Dir (1, 0, 0)), 0.5)},
        {new Geom_OffsetSurface (Algo_IntSSPFuncTest_Wave(), 0.3), new Geom_ToroidalSurface (gp_Ax3(), 3., 1.)},
    };
    for (const auto& aPair : aPairs) {
        vi::Algo_IntSSPV2Func aFunc ({Algo_IntSSPFuncTest_Ptr (aPair[0]), Algo_IntSSPFuncTest_Ptr (aPair[1])}, aP0, aP1, aP2);
        ASSERT_EQ (aFunc.NbVariables(), 4);
        ASSERT_EQ (aFunc.NbEquations(), 4);
        // The first two values must stay in [0, 1], the wave's range, because the wave and its
        // offset stand first in their pairs. The point is not a root, so the residuals are
        // generally nonzero and a wrong sign shows.
        const math_Vector aX = Algo_IntSSPFuncTest_Vector ({0.6, 0.7, 0.4, 1.3});
        EXPECT_LT (Algo_IntSSPFuncTest_JacobianError (aFunc, aX), 1e-6) << aPair[0]->DynamicType()->Name();

        math_Vector aF (1, 4);
        ASSERT_TRUE (aFunc.Value (aX, aF));
        const gp_Pnt aS1 = aPair[0]->Value (0.6, 0.7), aS2 = aPair[1]->Value (0.4, 1.3);
        EXPECT_NEAR (aF (1), aS1.X() - aS2.X(), 1e-14);
        EXPECT_NEAR (aF (3), aS1.Z() - aS2.Z(), 1e-14);
        // The chord is (2, 0.5, 0), so this row equals 2 (x - 1) + 0.5 y for a point (x, y, z) of
        // the first surface. The chord is not normalised: its length scales the row.
        EXPECT_NEAR (aF (4), gp_Vec (aP0, aS1).Dot (gp_Vec (aP1, aP2)), 1e-14);
    }
}

// With equal chord points the section direction is the zero vector, so row 4 and its derivatives
// vanish wherever the first surface's point lies. The evaluation still has to succeed.
TEST (Algo_IntSSPFuncTest, CoincidentChordPointsGiveAZeroRow)
{
    vi::Algo_IntSSPV2Func aFunc ({Algo_IntSSPFuncTest_Ptr (new Geom_Plane (gp_Pln())),
                                  Algo_IntSSPFuncTest_Ptr (new Geom_CylindricalSurface (gp_Ax3(), 1.))},
                                 gp_Pnt (5, 5, 5), gp_Pnt (1, 2, 3), gp_Pnt (1, 2, 3));
    // Lower indices other than 1 are honoured.
    math_Vector aX (0, 3), aF (0, 3);
    // Rows and columns start at 0 here, so the section equation sits in row 3 instead of row 4.
    math_Matrix aD (0, 3, 0, 3);
    aX (0) = 0.3; aX (1) = -0.2; aX (2) = 1.; aX (3) = 0.5;
    ASSERT_TRUE (aFunc.Values (aX, aF, aD));
    EXPECT_EQ (aF (3), 0.);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ (aD (3, j), 0.) << j;
    }
    // The default plane has its U direction along X and its V direction along Y. dS1/du is
    // therefore (1, 0, 0) and dS1/dv is (0, 1, 0), which puts exact ones at (0, 0) and (1, 1).
    EXPECT_EQ (aD (0, 0), 1.);
    EXPECT_EQ (aD (1, 1), 1.);
}

// Free-form surfaces refuse parameters outside their bounds, except along a periodic direction,
// while elementary surfaces accept values far outside their usual range. The three evaluation
// calls have to agree on each verdict.
TEST (Algo_IntSSPFuncTest, DomainCheck)
{
    const opencascade::handle<Geom_Surface> aWave = Algo_IntSSPFuncTest_Wave();
    // A surface of revolution is free-form but periodic in U.
    const opencascade::handle<Geom_Surface> aRevolution = new Geom_SurfaceOfRevolution (
        GC_MakeSegment (gp_Pnt (1, 0, 0), gp_Pnt (2, 0, 1)).Value(), gp_Ax1 (gp_Pnt(), gp_Dir (0, 0, 1)));
    const opencascade::handle<Geom_Surface> anElementary[] = {
        new Geom_Plane (gp_Pln()), new Geom_CylindricalSurface (gp_Ax3(), 1.),
        new Geom_ConicalSurface (gp_Ax3(), 0.3, 1.), new Geom_SphericalSurface (gp_Ax3(), 1.),
        new Geom_ToroidalSurface (gp_Ax3(), 3., 1.)};
    // U and V are the parameters tried on Surface, and Passes is the verdict expected from the
    // evaluation calls.
    struct Case
    {
        opencascade::handle<Geom_Surface> Surface;
        double                            U, V;
        bool                              Passes;
    };
    // The revolution is built on a segment of length sqrt(2), about 1.414, so V = 1.5 is outside,
    // while U = 9 is accepted although it exceeds 2 pi. The offset surface takes its limits from
    // the wave beneath it, so U = 4 fails.
    std::vector<Case> aCases = {
        {aWave, 0.5, 0.5, true},      {aWave, -0.1, 0.5, false},    {aWave, 0.5, 1.1, false},
        {aRevolution, 9., 0.5, true}, {aRevolution, 1., 1.5, false}, // V of the segment is bounded
        {new Geom_OffsetSurface (aWave, 0.1), 4., 1., false},
    };
    for (const opencascade::handle<Geom_Surface>& aSurface : anElementary) {
        aCases.push_back ({aSurface, 1e3, -1e3, true});
    }
    for (const Case& aCase : aCases) {
        // The surface under test is the second of the pair, so its parameters are variables 3 and
        // 4. The plane in front accepts (0, 0), which leaves the verdict to the tested surface.
        vi::Algo_IntSSPV2Func aFunc ({Algo_IntSSPFuncTest_Ptr (new Geom_Plane (gp_Pln())), Algo_IntSSPFuncTest_Ptr (aCase.Surface)},
                                     gp_Pnt(), gp_Pnt(), gp_Pnt (1, 0, 0));
        const math_Vector aX = Algo_IntSSPFuncTest_Vector ({0., 0., aCase.U, aCase.V});
        // The value 7 marks untouched entries.
        math_Vector       aF (1, 4, 7.);
        math_Matrix       aD (1, 4, 1, 4, 7.);
        const std::string aName = aCase.Surface->DynamicType()->Name();
        EXPECT_EQ (aFunc.Value (aX, aF), aCase.Passes) << aName << " " << aCase.U << " " << aCase.V;
        EXPECT_EQ (aFunc.Derivatives (aX, aD), aCase.Passes) << aName;
        EXPECT_EQ (aFunc.Values (aX, aF, aD), aCase.Passes) << aName;
        if (!aCase.Passes) {
            // After a refusal the arrays must still hold the marker, so a caller can keep its
            // earlier values.
            EXPECT_EQ (aF (1), 7.) << aName;
            EXPECT_EQ (aD (4, 4), 7.) << aName;
        }
    }
}

TEST (Algo_IntSSPFuncTest, NewtonFindsThePlaneSectionPoint)
{
    // The sphere of radius 2 meets the plane z = 1 in a circle of radius sqrt(3);
    // the section plane x = 1 picks (1, sqrt(2), 1).
    const opencascade::handle<Geom_Surface> aPlane  = new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)));
    // On this sphere z = 2 sin(v), so z = 1 gives v = pi / 6, about 0.524, and x = sqrt(3) cos(u)
    // = 1 gives u of about 0.955. The start (0.9, 0.5) lies close to that root and away from the
    // mirrored one at y = -sqrt(2).
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3(), 2.);
    vi::Algo_IntSSPV2Func aFunc ({Algo_IntSSPFuncTest_Ptr (aPlane), Algo_IntSSPFuncTest_Ptr (aSphere)},
                                 gp_Pnt (1, 0, 0), gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0));
    // Filled with -1 so that a solver reporting success without storing its result would fail the
    // distance checks.
    math_Vector aSolution (1, 4, -1.);
    ASSERT_TRUE (vi::AlgoGeom_IntersectionCurveHelper::SolveNonlinearSystem (
        Algo_IntSSPFuncTest_Vector ({1.2, 1.2, 0.9, 0.5}), aFunc, aSolution));
    EXPECT_LT (aPlane->Value (aSolution (1), aSolution (2)).Distance (gp_Pnt (1, std::sqrt (2.), 1)), 1e-7);
    EXPECT_LT (aSphere->Value (aSolution (3), aSolution (4)).Distance (gp_Pnt (1, std::sqrt (2.), 1)), 1e-7);

    // No section point: the plane x = 5 misses the circle; the solution is kept.
    vi::Algo_IntSSPV2Func aMiss ({Algo_IntSSPFuncTest_Ptr (aPlane), Algo_IntSSPFuncTest_Ptr (aSphere)},
                                 gp_Pnt (5, 0, 0), gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0));
    // The circle reaches only x = 1.732, so no parameters satisfy all four equations for x = 5.
    // The -1 has to survive the failed search.
    math_Vector aKept (1, 4, -1.);
    EXPECT_FALSE (vi::AlgoGeom_IntersectionCurveHelper::SolveNonlinearSystem (
        Algo_IntSSPFuncTest_Vector ({1.2, 1.2, 0.9, 0.5}), aMiss, aKept));
    EXPECT_EQ (aKept (1), -1.);
}

TEST (Algo_IntSSPFuncTest, BasisSurfaceCollectsOffsets)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Pln());
    const opencascade::handle<Geom_Surface> aTwice = new Geom_OffsetSurface (new Geom_OffsetSurface (aPlane, 0.5), 0.25);
    double anOffset = 1.;
    // The kernel copies the basis and merges nested offsets, so the plane is
    // known by its kind.
    const boost::intrusive_ptr<Geom_Surface> aBasis =
        vi::AlgoGeom_IntersectionCurveHelper::GetBasisSurface (Algo_IntSSPFuncTest_Ptr (aTwice), anOffset);
    ASSERT_TRUE (aBasis);
    EXPECT_EQ (aBasis->DynamicType(), STANDARD_TYPE (Geom_Plane));
    EXPECT_DOUBLE_EQ (anOffset, 1.75);
    EXPECT_FALSE (vi::AlgoGeom_IntersectionCurveHelper::GetBasisSurface (boost::intrusive_ptr<Geom_Surface>()));
}

TEST (Algo_IntSSPFuncTest, SupportsOnAPlane)
{
    // The third argument sets the plane's U direction along Z. It is already perpendicular to the
    // normal (1, 0.2, 0), so it is kept as given.
    const gp_Pln aPlane (gp_Ax3 (gp_Pnt (0.5, 0, 0), gp_Dir (1, 0.2, 0), gp_Dir (0, 0, 1)));
    const auto   aWave  = std::make_shared<vi::AlgoBlend_SurfaceSupport> (
        Algo_IntSSPFuncTest_Ptr (Algo_IntSSPFuncTest_Wave()), false);
    const auto aSphere = std::make_shared<vi::AlgoBlend_SurfaceSupport> (
        Algo_IntSSPFuncTest_Ptr (new Geom_SphericalSurface (gp_Ax3(), 2.)), true);
    const auto aLine = std::make_shared<vi::AlgoBlend_CurveSupport> (boost::intrusive_ptr<Geom_Curve> (
        new Geom_TrimmedCurve (new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (1, 1, 1)), -5., 5.)));

    // Two surfaces: six unknowns, the plane's last, starting at (0, 0).
    vi::Algo_IntSSPFunc aTwo ({aWave, aSphere}, aPlane);
    ASSERT_EQ (aTwo.NbVariables(), 6);
    ASSERT_EQ (aTwo.NbEquations(), 6);
    // GetStart reads its first values from the point data, so the parameters have to be set there
    // before the call.
    aTwo.ChangePointData().Supports[0].Parameters = gp_Pnt2d (1., 2.);
    aTwo.ChangePointData().Supports[1].Parameters = gp_Pnt2d (0.5, 0.25);
    math_Vector aStart (1, 6), aLower (1, 6), anUpper (1, 6);
    aTwo.GetStart (aStart);
    aTwo.GetDomains (aLower, anUpper);
    EXPECT_EQ (aStart (1), 1.);
    EXPECT_EQ (aStart (4), 0.25);
    EXPECT_EQ (aStart (5), 0.);
    EXPECT_EQ (aStart (6), 0.);
    // The support limits come from the surfaces, here [0, 1] for the wave. The plane has no limits
    // and gets plus and minus 2e100, the number the kernel uses for infinity.
    EXPECT_NEAR (aLower (1), 0., 1e-12);
    EXPECT_NEAR (anUpper (2), 1., 1e-12);
    EXPECT_EQ (aLower (5), -2e100);
    EXPECT_EQ (anUpper (6), 2e100);

    // The order is wave (0.6, 0.4), reversed sphere (0.3, 0.6), then the plane (0.7, -0.4).
    const math_Vector aX = Algo_IntSSPFuncTest_Vector ({0.6, 0.4, 0.3, 0.6, 0.7, -0.4});
    EXPECT_LT (Algo_IntSSPFuncTest_JacobianError (aTwo, aX), 1e-6);
    math_Vector aF (1, 6);
    // An evaluation also refreshes the point data. The Jacobian check left it at a shifted point,
    // so this call is needed before the position and normal are read below.
    ASSERT_TRUE (aTwo.Value (aX, aF));
    const gp_Pnt aPl = ElSLib::Value (0.7, -0.4, aPlane);
    const gp_Pnt aS1 = aWave->Surface()->Value (0.6, 0.4), aS2 = aSphere->Surface()->Value (0.3, 0.6);
    // Rows 1 to 3 hold the first support's point minus the plane's point, and rows 4 to 6 the same
    // for the second support. The stored position is the middle of the two support points.
    EXPECT_NEAR (aF (2), aS1.Y() - aPl.Y(), 1e-14);
    EXPECT_NEAR (aF (6), aS2.Z() - aPl.Z(), 1e-14);
    EXPECT_LT (aTwo.PointData().Position.Distance (gp_Pnt ((aS1.XYZ() + aS2.XYZ()) / 2.)), 1e-14);
    // The sphere is centred at the origin, so the vector to aS2 is its outward direction. The true
    // flag given to this support turns the normal inward, which makes the product negative.
    EXPECT_LT (aTwo.PointData().Supports[1].UnitNormal[0].Dot (gp_Vec (gp_Pnt(), aS2)), 0.); // reversed sphere

    // The dense form agrees with the kernel form.
    vi::AlgoGeom_SupSupFunc::VectorType aDenseX (6), aDenseF;
    // The dense results are passed in without a size, so the call has to size them itself. Their
    // indices start at 0, hence the shift by one in the comparison.
    vi::AlgoGeom_SupSupFunc::MatrixType aDenseD;
    for (int i = 0; i < 6; ++i) {
        aDenseX (i) = aX (i + 1);
    }
    math_Matrix aD (1, 6, 1, 6);
    ASSERT_TRUE (aTwo.Values (aX, aF, aD));
    ASSERT_TRUE (aTwo.Values (aDenseX, aDenseF, aDenseD));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ (aDenseF (i), aF (i + 1));
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ (aDenseD (i, j), aD (i + 1, j + 1));
        }
    }

    // A curve alone: three unknowns; at the root the line meets the plane.
    vi::Algo_IntSSPFunc aCurve ({aLine, nullptr}, aPlane);
    // The unknowns are the curve parameter and the plane's two parameters, and the three equations
    // are the curve point minus the plane point.
    ASSERT_EQ (aCurve.NbVariables(), 3);
    EXPECT_LT (Algo_IntSSPFuncTest_JacobianError (aCurve, Algo_IntSSPFuncTest_Vector ({0.3, 0.2, 0.1})), 1e-6);
    math_Vector aF3 (1, 3);
    ASSERT_TRUE (aCurve.Value (Algo_IntSSPFuncTest_Vector ({0.3, 0.2, 0.1}), aF3));
    // The line is parametrised by length along a unit direction, so t = 0.3 gives 0.3 / sqrt(3),
    // about 0.173, for each coordinate.
    const double aC = 0.3 / std::sqrt (3.);
    EXPECT_LT (aCurve.PointData().Position.Distance (gp_Pnt (aC, aC, aC)), 1e-14);
    EXPECT_NEAR (aF3 (1), aC - ElSLib::Value (0.2, 0.1, aPlane).X(), 1e-14);
}

// Equations exist for two surfaces or for a curve alone in the first place. The pairings listed
// here are refused by both evaluation calls, and the outputs keep their marker.
TEST (Algo_IntSSPFuncTest, MixedSupportsHaveNoEquations)
{
    const gp_Pln aPlane;
    const auto   aSurface = std::make_shared<vi::AlgoBlend_SurfaceSupport> (
        Algo_IntSSPFuncTest_Ptr (new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)))), false);
    const auto aCurve = std::make_shared<vi::AlgoBlend_CurveSupport> (boost::intrusive_ptr<Geom_Curve> (
        new Geom_TrimmedCurve (new Geom_Line (gp_Pnt(), gp_Dir (0, 0, 1)), -1., 1.)));
    const vi::AlgoBlend_SupportV2Pair aMixes[] = {{aSurface, aCurve}, {aCurve, aSurface}, {aSurface, nullptr},
                                                  {nullptr, aCurve}, {aCurve, aCurve}};
    for (const vi::AlgoBlend_SupportV2Pair& aMix : aMixes) {
        vi::Algo_IntSSPFunc aFunc (aMix, aPlane);
        // The arrays are sized from the count the function reports, so the test does not assume a
        // dimension for a refused pairing.
        const int           aN = aFunc.NbVariables();
        math_Vector         aX (1, aN, 0.1), aF (1, aN, 7.);
        math_Matrix         aD (1, aN, 1, aN, 7.);
        EXPECT_FALSE (aFunc.Values (aX, aF, aD)) << aN;
        EXPECT_FALSE (aFunc.Value (aX, aF)) << aN;
        // The last entries are checked because a partial write could also reach the end of the
        // arrays.
        EXPECT_EQ (aF (aN), 7.);
        EXPECT_EQ (aD (aN, aN), 7.);
    }
}
