/*
 * Checks the derivatives of the point-to-surface and point-to-curve distance functions that a
 * Newton minimiser works on. A shared helper compares the analytic gradient and Hessian with
 * central differences, for one and for two variables. The second test works at the foot found by
 * the kernel's own projectors, where the gradient has to vanish. Vectors with unusual lower bounds
 * run through both tests, since the functions have to index from the caller's bounds.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_CMinDistance.hxx>
#include <AlgoBlend_SMinDistance.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <math_NewtonMinimum.hxx>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

//! Gradient and Hessian against central differences of the value and the
//! gradient, at theX.
void AlgoBlend_MinDistanceTest_Check (math_MultipleVarFunctionWithHessian& theF, const math_Vector& theX)
{
    const int n = theF.NbVariables(), aLow = theX.Lower();
    double aF = 0.;
    math_Vector aG (aLow, aLow + n - 1), aGp (aLow, aLow + n - 1), aGm (aLow, aLow + n - 1);
    math_Matrix aH (1, n, 1, n);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next
    // surface.
    ASSERT_TRUE (theF.Values (theX, aF, aG, aH));
    const double h = 1e-6;
    for (int k = 0; k < n; ++k) {
        math_Vector aXp = theX, aXm = theX;
        aXp (aLow + k) += h;
        aXm (aLow + k) -= h;
        double aFp = 0., aFm = 0.;
        theF.Value (aXp, aFp);
        theF.Value (aXm, aFm);
        // The tolerance is relative above 1 and absolute below it: a component of 200 may be off
        // by 2e-4, one of 0.01 by 1e-6.
        EXPECT_NEAR (aG (aLow + k), (aFp - aFm) / (2. * h), 1e-6 * std::max (1., std::abs (aG (aLow + k))));
        theF.Gradient (aXp, aGp);
        theF.Gradient (aXm, aGm);
        // Column k of the Hessian is the change of the whole gradient along variable k. All n by n
        // entries are compared, so both triangles have to be filled.
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR (aH (1 + i, 1 + k), (aGp (aLow + i) - aGm (aLow + i)) / (2. * h), 1e-5 * std::max (1., std::abs (aH (1 + i, 1 + k))));
        }
    }
}

} // namespace

TEST (AlgoBlend_MinDistanceTest, GradientAndHessianAgainstCentralDifferences)
{
    const gp_Pnt aP (0.3, 1.9, 0.7);
    for (const abt::NamedSurface& aSurface : abt::Surfaces()) {
        SCOPED_TRACE (aSurface.myName);
        vi::AlgoBlend_SMinDistance aF (abt::Ptr (aSurface.mySurface), aP);
        EXPECT_EQ (aF.NbVariables(), 2);
        math_Vector aX (3, 4);
        aX (3) = 0.6;
        aX (4) = 0.4;
        AlgoBlend_MinDistanceTest_Check (aF, aX);
    }
    vi::AlgoBlend_CMinDistance aC (abt::Ptr<Geom_Curve> (abt::Helixish()), aP);
    EXPECT_EQ (aC.NbVariables(), 1);
    math_Vector aX (5, 5);
    aX (5) = 0.7;
    AlgoBlend_MinDistanceTest_Check (aC, aX);
}

TEST (AlgoBlend_MinDistanceTest, ZeroGradientAtTheFootAndHessianFromOwnBounds)
{
    const opencascade::handle<Geom_Surface> aWave = abt::Wave();
    const gp_Pnt aP (1.1, 1.3, 0.6);
    GeomAPI_ProjectPointOnSurf aProjector (aP, aWave);
    double aU = 0., aV = 0.;
    aProjector.LowerDistanceParameters (aU, aV);
    vi::AlgoBlend_SMinDistance aF (abt::Ptr (aWave), aP);
    math_Vector aX (3, 4), aG (3, 4);
    aX (3) = aU;
    aX (4) = aV;
    ASSERT_TRUE (aF.Gradient (aX, aG));
    EXPECT_NEAR (aG (3), 0., 1e-9);
    EXPECT_NEAR (aG (4), 0., 1e-9);

    // A Hessian with other bounds gets the same values from its own corner.
    double aValue = 0.;
    // aH0 has rows 0 to 1 and columns 5 to 6, so its (0, 5) stands for (1, 1) and its (1, 6) for
    // (2, 2).
    math_Matrix aH1 (1, 2, 1, 2), aH0 (0, 1, 5, 6);
    aF.Values (aX, aValue, aG, aH1);
    aF.Values (aX, aValue, aG, aH0);
    EXPECT_EQ (aH0 (0, 5), aH1 (1, 1));
    EXPECT_EQ (aH0 (0, 6), aH1 (1, 2));
    EXPECT_EQ (aH0 (1, 6), aH1 (2, 2));

    // The kernel's Newton minimiser finds the foot from near it.
    math_Vector aStart (1, 2);
    aStart (1) = aU + 0.05;
    aStart (2) = aV - 0.05;
    math_NewtonMinimum aMin (aF);
    aMin.Perform (aF, aStart);
    ASSERT_TRUE (aMin.IsDone());
    EXPECT_NEAR (aMin.Location() (1), aU, 1e-7);
    EXPECT_NEAR (aMin.Location() (2), aV, 1e-7);

    const opencascade::handle<Geom_Curve> aCurve = abt::Helixish();
    GeomAPI_ProjectPointOnCurve aCurveProjector (aP, aCurve);
    vi::AlgoBlend_CMinDistance aC (abt::Ptr (aCurve), aP);
    math_Vector aT (1, 1), aCG (1, 1);
    aT (1) = aCurveProjector.LowerDistanceParameter();
    aC.Gradient (aT, aCG);
    EXPECT_NEAR (aCG (1), 0., 1e-9);
}
