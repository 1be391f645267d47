/*
 * Runs Newton's method on a two-support system, evaluating values and Jacobian at the current
 * iterate, solving for the step and subtracting it. Perform resets status, solution and the done
 * flag, but keeps the tolerance set earlier. Running out of iterations leaves StatusNone with
 * IsDone false, so the status alone does not show convergence.
 */
#include <AlgoMath_NewtonRaphsonSolver.hxx>

#include <eigen3/Eigen/LU>

namespace velto {
namespace internal {

AlgoMath_NewtonRaphsonSolver::AlgoMath_NewtonRaphsonSolver() : myStatus (StatusNone), myIsDone (false) {}

void AlgoMath_NewtonRaphsonSolver::SetTolerance (const VectorType& theTolerance)
{
    myTolerance = theTolerance;
}

void AlgoMath_NewtonRaphsonSolver::Perform (AlgoGeom_SupSupFunc& theFunction, const VectorType& theStart,
                                            const VectorType&, const VectorType&, unsigned int theNbIterations)
{
    myStatus   = StatusNone;
    mySolution = theStart;
    myIsDone   = false;
    const Eigen::Index n = theStart.size();
    VectorType aF (n);
    MatrixType aJ (n, n);
    // A tolerance of another size is ignored. Without n > 0, the test over an empty step would
    // count as met.
    const bool aHasTolerance = myTolerance.size() == n && n > 0;
    for (unsigned int anIter = 0; anIter < theNbIterations; ++anIter) {
        if (!theFunction.Values (mySolution, aF, aJ)) {
            myStatus = StatusEvalError;
            return;
        }
        if (aF.size() != n || aJ.rows() != n || aJ.cols() != n) {
            myStatus = StatusEvalError;
            return;
        }
        const Eigen::PartialPivLU<MatrixType> aLU (aJ);
        // PartialPivLU does not report a singular matrix: a zero pivot
        // shows it, and would make the step infinite or NaN.
        const MatrixType& aPacked = aLU.matrixLU();
        bool aSingular = false;
        for (Eigen::Index i = 0; i < n; ++i) {
            if (aPacked (i, i) == 0.) {
                aSingular = true;
            }
        }
        // The step solves J * s = F, hence the subtraction below. For F = x * x - 2 at x = 1, F =
        // -1 and J = 2 give s = -0.5, and x becomes 1.5.
        const VectorType aStep = aSingular ? VectorType (VectorType::Zero (n)) : VectorType (aLU.solve (aF));
        if (aSingular || !aStep.allFinite()) {
            myStatus = StatusSingular;
            return;
        }
        mySolution -= aStep;
        // Tested after the update, so the solution already includes the last small step.
        if (aHasTolerance && (aStep.array().abs() <= myTolerance.array()).all()) {
            myIsDone = true;
            return;
        }
    }
}

} // namespace internal
} // namespace velto
