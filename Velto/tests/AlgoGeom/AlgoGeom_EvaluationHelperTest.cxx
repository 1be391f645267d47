/*
 * Tests the evaluation helpers for curves and surfaces: derivative calls by order, the rules for
 * dot and cross products, vector length and normalised vectors, and the chain rule on a surface.
 * Expected values come from a circle, whose results are known exactly, or from polynomials
 * compared with central differences. Marker values placed in the output arrays show how far each
 * call writes. A last test reads parameter bounds from both a surface and an adaptor.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_DomainHelper.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>

#include <Geom2d_Circle.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>
#include <functional>

using velto::internal::AlgoGeom_EvaluationHelper;

namespace {

// A vector function of t as polynomial coefficients per axis, so that its
// exact derivatives are at hand for the product rules.
struct AlgoGeom_EvalHelperTest_Poly
{
    // Indexed by axis, then by power of t, lowest first.
    double myC[3][4];
    // Gives the k-th derivative for k from 0 to 3, 0 being the function itself. For the x axis of
    // THE_EVAL_A at t = 0.4 these are 1.672, 1.44, -0.8 and 3.
    gp_Vec D (int k, double t) const
    {
        double aR[3];
        for (int a = 0; a < 3; ++a) {
            const double* c = myC[a];
            switch (k) {
                case 0: aR[a] = c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t; break;
                case 1: aR[a] = c[1] + 2. * c[2] * t + 3. * c[3] * t * t; break;
                case 2: aR[a] = 2. * c[2] + 6. * c[3] * t; break;
                default: aR[a] = 6. * c[3]; break;
            }
        }
        return gp_Vec (aR[0], aR[1], aR[2]);
    }
    // theOut needs room for four vectors. Its index is the derivative order, with the function at
    // 0, as the product rules expect; the arrays filled by DN instead start with the first
    // derivative.
    void Fill (double t, gp_Vec* theOut) const
    {
        for (int k = 0; k < 4; ++k) {
            theOut[k] = D (k, t);
        }
    }
};

const AlgoGeom_EvalHelperTest_Poly THE_EVAL_A = { { { 1., 2., -1., 0.5 }, { 0.5, -1., 3., 0.2 }, { 2., 0.3, 0.1, -0.4 } } };
const AlgoGeom_EvalHelperTest_Poly THE_EVAL_B = { { { -1., 0.5, 2., 0.1 }, { 3., 1., -0.5, 0.3 }, { 0.2, -2., 1., 0.7 } } };

} // namespace

TEST (AlgoGeom_EvaluationHelperTest, DNOfCurvesAndSurfaces)
{
    const Handle (Geom_Circle) aC = new Geom_Circle (gp_Ax2(), 2.);
    gp_Pnt aP (9., 9., 9.);
    gp_Vec aV[3] = { gp_Vec (5., 5., 5.), gp_Vec (5., 5., 5.), gp_Vec (5., 5., 5.) };
    // Orders outside 0 to 3 are refused. For order 4 the point and the first vector must also keep
    // their old values.
    EXPECT_FALSE (AlgoGeom_EvaluationHelper::DN (*aC, 0.3, 4, aP, aV));
    EXPECT_EQ (aP.X(), 9.);
    EXPECT_EQ (aV[0].X(), 5.);
    EXPECT_FALSE (AlgoGeom_EvaluationHelper::DN (*aC, 0.3, -1, aP, aV));
    ASSERT_TRUE (AlgoGeom_EvaluationHelper::DN (*aC, 0.3, 3, aP, aV));
    // Index 2 holds the third derivative, since the point is returned separately.
    AlgoGeom_TestTools::ExpectNear (aV[2], aC->DN (0.3, 3), 1e-15, "D3");

    const Handle (Geom2d_Circle) aC2 = new Geom2d_Circle (gp_Ax2d(), 2.);
    gp_Pnt2d aP2;
    gp_Vec2d aV2[3];
    EXPECT_FALSE (AlgoGeom_EvaluationHelper::DN (*aC2, 0.3, 4, aP2, aV2));
    ASSERT_TRUE (AlgoGeom_EvaluationHelper::DN (*aC2, 0.3, 2, aP2, aV2));
    EXPECT_NEAR ((aV2[1] - aC2->DN (0.3, 2)).Magnitude(), 0., 1e-15);

    const AlgoGeom_TestTools::PolySurface aS;
    // Nine vectors are enough for all partial derivatives up to order 3.
    gp_Vec aD[9];
    EXPECT_FALSE (AlgoGeom_EvaluationHelper::DN (aS, gp_Pnt2d (0.5, 1.), 4, aP, aD));
    ASSERT_TRUE (AlgoGeom_EvaluationHelper::DN (aS, gp_Pnt2d (0.5, 1.), 3, aP, aD));
    // These two entries pin the layout: the mixed second derivative comes at index 4, after both
    // pure ones, and the third derivative in v at index 6.
    AlgoGeom_TestTools::ExpectNear (aD[6], gp_Vec (0., 0., 6.), 0., "D3V");
    AlgoGeom_TestTools::ExpectNear (aD[4], gp_Vec (0., 0., 1.), 0., "D2UV");

    // Order k adds k + 1 partial derivatives, so the sizes are 2, 2 + 3 = 5 and 5 + 4 = 9. Orders
    // above 3 and negative ones give the full size of 9.
    const struct { int myN; size_t mySize; } aSizes[] = { { 0, 0 }, { 1, 2 }, { 2, 5 }, { 3, 9 }, { 7, 9 }, { -1, 9 } };
    for (const auto& c : aSizes) {
        EXPECT_EQ (AlgoGeom_EvaluationHelper::SurfaceDSize (c.myN), c.mySize) << c.myN;
    }
}

TEST (AlgoGeom_EvaluationHelperTest, LengthAndNormalisedVectorOfACircle)
{
    const double r = 3., t = 0.7;
    // A circle's position with its first two derivatives. The length is always r, so its
    // derivatives vanish, and the normalised vector's derivatives are simply A[k] / r.
    const gp_Vec A[3] = { gp_Vec (std::cos (t), std::sin (t), 0.) * r, gp_Vec (-std::sin (t), std::cos (t), 0.) * r,
                          gp_Vec (-std::cos (t), -std::sin (t), 0.) * r };
    double aOut[4] = { -1., -1., -1., -1. };
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (0, A, aOut);
    EXPECT_EQ (aOut[1], -1.);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (1, A, aOut);
    EXPECT_EQ (aOut[2], -1.);   // two values written
    // The order is capped at 2. A has three entries, so following the request for order 5 would
    // read beyond it.
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (5, A, aOut);
    EXPECT_EQ (aOut[3], -1.);   // three at most
    EXPECT_NEAR (aOut[0], r, 1e-15);
    EXPECT_NEAR (aOut[1], 0., 1e-15);
    EXPECT_NEAR (aOut[2], 0., 1e-14);
    EXPECT_NEAR (AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (A), 0., 1e-15);

    gp_Vec aN[4];
    // Marks the slot after the last one that may be written when the order is capped.
    aN[3].SetCoord (8., 8., 8.);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (5, A, aN);
    for (int k = 0; k < 3; ++k) {
        AlgoGeom_TestTools::ExpectNear (aN[k], A[k] / r, 1e-14, "normalised " + std::to_string (k));
    }
    EXPECT_EQ (aN[3].X(), 8.);
    gp_Vec aUntouched (4., 4., 4.);
    // A negative order writes nothing, not even the vector itself.
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (-1, A, &aUntouched);
    EXPECT_EQ (aUntouched.X(), 4.);
}

// Every product rule against central differences of the exact expression.
TEST (AlgoGeom_EvaluationHelperTest, ProductRulesAgainstFiniteDifferences)
{
    // First differences divide by 2e-5 and second ones by 1e-10, which enlarges rounding errors of
    // about 1e-16 to around 1e-6. That is why the second derivatives below get the looser
    // tolerance of 1e-3.
    const double t = 0.4, h = 1e-5;
    gp_Vec A[4], B[4];
    THE_EVAL_A.Fill (t, A);
    THE_EVAL_B.Fill (t, B);
    auto aDiff = [&] (const std::function<gp_Vec (double)>& f) { return (f (t + h) - f (t - h)) / (2. * h); };
    auto aDiff2 = [&] (const std::function<gp_Vec (double)>& f) { return (f (t + h) - 2. * f (t) + f (t - h)) / (h * h); };

    double aDot[3], aLen[3];
    gp_Vec aCross[3], aNorm[3];
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfDotProduct (2, A, B, aDot);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfCrossProduct (2, A, B, aCross);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (2, A, aLen);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (2, A, aNorm);

    // The scalar results travel in the x component, so that the same difference functions serve
    // both scalars and vectors.
    const auto aDotF = [] (double s) { return gp_Vec (THE_EVAL_A.D (0, s).Dot (THE_EVAL_B.D (0, s)), 0., 0.); };
    const auto aCrossF = [] (double s) { return THE_EVAL_A.D (0, s).Crossed (THE_EVAL_B.D (0, s)); };
    const auto aLenF = [] (double s) { return gp_Vec (THE_EVAL_A.D (0, s).Magnitude(), 0., 0.); };
    const auto aNormF = [] (double s) { return THE_EVAL_A.D (0, s).Normalized(); };
    EXPECT_NEAR (aDot[1], aDiff (aDotF).X(), 1e-6);
    EXPECT_NEAR (aDot[2], aDiff2 (aDotF).X(), 1e-3);
    AlgoGeom_TestTools::ExpectNear (aCross[1], aDiff (aCrossF), 1e-6, "cross'");
    AlgoGeom_TestTools::ExpectNear (aCross[2], aDiff2 (aCrossF), 1e-3, "cross''");
    EXPECT_NEAR (aLen[1], aDiff (aLenF).X(), 1e-6);
    EXPECT_NEAR (aLen[2], aDiff2 (aLenF).X(), 1e-3);
    AlgoGeom_TestTools::ExpectNear (aNorm[1], aDiff (aNormF), 1e-6, "normalised'");
    AlgoGeom_TestTools::ExpectNear (aNorm[2], aDiff2 (aNormF), 1e-3, "normalised''");

    // Swapping the operands of the cross product changes every sign.
    gp_Vec aSwapped[3];
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfCrossProduct (2, B, A, aSwapped);
    for (int k = 0; k < 3; ++k) {
        AlgoGeom_TestTools::ExpectNear (aSwapped[k], -aCross[k], 1e-12, "swapped cross");
    }
}

// C(t) = S(u(t), v(t)) on the polynomial surface along a polynomial path.
TEST (AlgoGeom_EvaluationHelperTest, ChainRuleOnSurface)
{
    const AlgoGeom_TestTools::PolySurface aS;
    const auto aUV = [] (double t) { return gp_Pnt2d (0.2 + 0.5 * t - 0.1 * t * t * t, 0.3 + t * t); };
    const auto aC = [&] (double t) { const gp_Pnt2d p = aUV (t); return gp_Vec (aS.Value (p.X(), p.Y()).XYZ()); };
    // A larger step than in the product rule test, because the third difference divides by h
    // cubed: 1e-5 would leave rounding errors near 0.1, 1e-4 keeps them near 1e-4.
    const double t = 0.6, h = 1e-4;
    // The path's derivatives by hand, first order at index 0. They must follow any change to aUV.
    // At t = 0.6 the first is (0.392, 1.2).
    const gp_Vec2d aW[3] = { gp_Vec2d (0.5 - 0.3 * t * t, 2. * t), gp_Vec2d (-0.6 * t, 2.), gp_Vec2d (-0.6, 0.) };
    gp_Pnt aP;
    gp_Vec aD[9];
    ASSERT_TRUE (AlgoGeom_EvaluationHelper::DN (aS, aUV (t), 3, aP, aD));
    gp_Vec aOut[4];
    // The output starts with the first derivative, so order n fills n vectors and the next slot
    // must keep its marker.
    aOut[1].SetCoord (5., 5., 5.);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (1, aW, aD, aOut);
    EXPECT_EQ (aOut[1].X(), 5.);   // n = 1 writes one vector
    aOut[3].SetCoord (6., 6., 6.);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (0, aW, aD, aOut + 3);
    EXPECT_EQ (aOut[3].X(), 6.);   // n = 0 writes nothing
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (3, aW, aD, aOut);
    EXPECT_EQ (aOut[3].X(), 6.);
    AlgoGeom_TestTools::ExpectNear (aOut[0], (aC (t + h) - aC (t - h)) / (2. * h), 1e-6, "C'");
    AlgoGeom_TestTools::ExpectNear (aOut[1], (aC (t + h) - 2. * aC (t) + aC (t - h)) / (h * h), 1e-5, "C''");
    // The central third difference over four points; the centre value cancels out.
    AlgoGeom_TestTools::ExpectNear (aOut[2], (aC (t + 2. * h) - 2. * aC (t + h) + 2. * aC (t - h) - aC (t - 2. * h)) / (2. * h * h * h),
                                    1e-3, "C'''");
}

TEST (AlgoGeom_EvaluationHelperTest, DomainHelperReadsBothForms)
{
    const Handle (Geom_Surface) aS = new Geom_RectangularTrimmedSurface (new Geom_Plane (gp_Ax3()), -1., 2., -3., 4.);
    double aB[4];
    velto::internal::AlgoGeom_DomainHelper<Geom_Surface>::Bounds (*aS, aB[0], aB[1], aB[2], aB[3]);
    EXPECT_EQ (aB[0], -1.);
    EXPECT_EQ (aB[3], 4.);
    // The adaptor covers a smaller window than the surface beneath it. The results 0, 1, 0.5 and
    // 1.5 show that its own range is read, not the surface's -1 to 2 and -3 to 4, in the order u
    // first, u last, v first, v last.
    const GeomAdaptor_Surface anAdaptor (aS, 0., 1., 0.5, 1.5);
    velto::internal::AlgoGeom_DomainHelper<Adaptor3d_Surface>::Bounds (anAdaptor, aB[0], aB[1], aB[2], aB[3]);
    EXPECT_EQ (aB[0], 0.);
    EXPECT_EQ (aB[1], 1.);
    EXPECT_EQ (aB[2], 0.5);
    EXPECT_EQ (aB[3], 1.5);
}
