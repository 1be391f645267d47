/*
 * Runs the Newton solver on small systems whose roots are known and checks the solution, the
 * status and the number of evaluations. The local system supplies the equations: Perform receives
 * it and asks it for F and the derivative matrix, while its public switches choose the residual
 * form or force a failure. One solver object serves several runs, so state left from an earlier
 * run must not show in the next.
 */
#include <AlgoMath_NewtonRaphsonSolver.hxx>

#include <eigen3/Eigen/LU>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::AlgoBlend_SupportV2Pair;
using velto::internal::AlgoMath_NewtonRaphsonSolver;

namespace {

// F(x) = A x - b, or with theQuadratic F_i(x) = x_i² - b_i; evaluation may
// be made to fail.
class NewtonRaphsonTest_System : public velto::internal::AlgoGeom_SupSupFunc
{
public:
    NewtonRaphsonTest_System (const MatrixType& theA, const VectorType& theB)
        : AlgoGeom_SupSupFunc (AlgoBlend_SupportV2Pair()), myA (theA), myB (theB)
    {}

    Standard_Integer NbVariables() const override { return static_cast<int> (myB.size()); }

    int  myCalls     = 0;
    bool myFail      = false;
    bool myQuadratic = false;

protected:
    bool DoComputeValues (const math_Vector&, math_Vector&, math_Matrix&, int) override { return false; }

    bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int) override
    {
        ++myCalls;
        if (myFail) {
            return false;
        }
        theF.resize (myB.size());
        theD.resize (myB.size(), myB.size());
        if (myQuadratic) {
            // Only the diagonal is written below and resize does not clear the storage, so without
            // this the other terms would be undefined.
            theD.setZero();
            for (Eigen::Index i = 0; i < myB.size(); ++i) {
                theF[i]     = theX[i] * theX[i] - myB[i];
                theD (i, i) = 2. * theX[i];
            }
        } else {
            theF = myA * theX - myB;
            theD = myA;
        }
        return true;
    }

private:
    MatrixType myA;
    VectorType myB;
};

} // namespace

TEST (AlgoMath_NewtonRaphsonSolverTest, LinearSystemConvergesInOneStep)
{
    for (int n : {2, 6}) {
        AlgoMath_NewtonRaphsonSolver::MatrixType anA (n, n);
        AlgoMath_NewtonRaphsonSolver::VectorType aB (n), aStart (n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // The diagonal outweighs the rest of its row, which keeps the matrix invertible:
                // for n = 2 it is (4, 0.5; 0.5, 5).
                anA (i, j) = i == j ? 4. + i : 1. / (1. + i + j);
            }
            aB[i]     = i - 2.;
            aStart[i] = 10. * i;
        }
        NewtonRaphsonTest_System aSystem (anA, aB);
        AlgoMath_NewtonRaphsonSolver aSolver;
        // On a linear system one Newton step reaches the root from any start, x - A⁻¹(A x - b) =
        // A⁻¹ b, so a count of 1 is enough.
        aSolver.Perform (aSystem, aStart, aStart, aStart, 1);
        const AlgoMath_NewtonRaphsonSolver::VectorType anExact = anA.lu().solve (aB);
        EXPECT_LT ((aSolver.Solution() - anExact).norm(), 1e-12) << n;
        EXPECT_EQ (aSolver.GetStatus(), AlgoMath_NewtonRaphsonSolver::StatusNone);
        // More iterations leave it there.
        aSolver.Perform (aSystem, aStart, aStart, aStart, 5);
        EXPECT_LT ((aSolver.Solution() - anExact).norm(), 1e-12) << n;
        // No tolerance was set on this solver, so it is not done even at the root.
        EXPECT_FALSE (aSolver.IsDone());
    }
}

TEST (AlgoMath_NewtonRaphsonSolverTest, StopsOnCountFailureSingularityAndTolerance)
{
    AlgoMath_NewtonRaphsonSolver::MatrixType anA (2, 2);
    anA << 1., 2., 2., 4.;   // singular
    AlgoMath_NewtonRaphsonSolver::VectorType aB (2), aStart (2);
    aB << 1., 1.;
    aStart << 0.5, -0.5;

    NewtonRaphsonTest_System aSystem (anA, aB);
    AlgoMath_NewtonRaphsonSolver aSolver;
    aSolver.Perform (aSystem, aStart, aStart, aStart, 0);
    EXPECT_EQ (aSolver.Solution(), aStart);
    EXPECT_EQ (aSystem.myCalls, 0);

    // Row two is twice row one, so no step can be solved for and the start must come back
    // unchanged.
    aSolver.Perform (aSystem, aStart, aStart, aStart, 10);
    EXPECT_EQ (aSolver.GetStatus(), AlgoMath_NewtonRaphsonSolver::StatusSingular);
    EXPECT_EQ (aSolver.Solution(), aStart);
    EXPECT_TRUE (aSolver.Solution().allFinite());

    // The matrix is still singular here, so the status also shows that a failed evaluation is
    // reported ahead of singularity.
    aSystem.myFail = true;
    aSolver.Perform (aSystem, aStart, aStart, aStart, 10);
    EXPECT_EQ (aSolver.GetStatus(), AlgoMath_NewtonRaphsonSolver::StatusEvalError);
    EXPECT_EQ (aSolver.Solution(), aStart);

    // x² = (2, 9) from (1, 1): quadratic convergence, done once the steps
    // are within their tolerances, well before the count.
    anA.setIdentity();
    aB << 2., 9.;
    NewtonRaphsonTest_System aQuadratic (anA, aB);
    aQuadratic.myQuadratic = true;
    AlgoMath_NewtonRaphsonSolver::VectorType aTol (2);
    aTol << 1e-10, 1e-10;
    aSolver.SetTolerance (aTol);
    // The derivative 2x must not vanish at the start. The second unknown then runs 1, 5, 3.4, 3.02
    // towards 3.
    aStart << 1., 1.;
    aSolver.Perform (aQuadratic, aStart, aStart, aStart, 100);
    EXPECT_TRUE (aSolver.IsDone());
    EXPECT_LT (aQuadratic.myCalls, 20);
    EXPECT_NEAR (aSolver.Solution()[0], std::sqrt (2.), 1e-12);
    EXPECT_NEAR (aSolver.Solution()[1], 3., 1e-12);
}
