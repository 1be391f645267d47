/*
 * Solves a two-support system for its contact parameters and then differentiates the solved
 * contacts along the spine. FindSolution loads a start record into the function, runs up to two
 * solvers on it, and grades the outcome from the residuals the function kept. The function object
 * carries the state between steps, so the record is read back from it rather than from the solver.
 * ComputeDNOnSupports expects that record to be solved already, since its linear systems hold only
 * where the equations are satisfied.
 */
#include <AlgoGeom_SupSupFuncApplier.hxx>

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_SupSupFunc.hxx>
#include <AlgoGeom_Tensor.hxx>

#include <math_FunctionSetRoot.hxx>
#include <math_Gauss.hxx>
#include <math_NewtonFunctionSetRoot.hxx>
#include <math_SVD.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The kernel's Newton solver with its last step in view.
class AlgoGeom_SupSupFuncApplier_Newton : public math_NewtonFunctionSetRoot
{
public:
    AlgoGeom_SupSupFuncApplier_Newton (math_FunctionSetWithDerivatives& theF, const math_Vector& theXTol, double theFTol,
                                       int theNbIter)
        : math_NewtonFunctionSetRoot (theF, theXTol, theFTol, theNbIter)
    {}

    // DeltaX is a protected member of the kernel class, hence the subclass.
    const math_Vector& LastStep() const { return DeltaX; }
};

} // namespace

void AlgoGeom_SupSupFuncApplier::ComputeSupportData (AlgoBlend_PointData&              thePD,
                                                     const AlgoBlend_SupportV2PtrPair& theSupports,
                                                     int                               theOrder)
{
    for (int j = 0; j < 2; ++j) {
        if (theSupports[j] && thePD.Supports[j].IsValid) {
            theSupports[j]->ComputeSupportData (thePD, j, theOrder);
        }
    }
    // Follows the loop so that the tangency test sees the new data of both supports.
    thePD.UpdateIsTangent (1e-7);
    thePD.XOrder = static_cast<int16_t> (theOrder + 1);
}

int AlgoGeom_SupSupFuncApplier::FindSolution (AlgoGeom_SupSupFunc& theFunc, const AlgoBlend_PointData& theStart,
                                              AlgoBlend_PointData& theOut)
{
    AlgoBlend_PointData aResult = theOut;
    theFunc.Reset (theStart);
    const int n = theFunc.NbVariables();
    // With no support taking part there is nothing to solve; the start is handed back with the
    // failure code.
    if (n < 1) {
        theOut = theFunc.PointData();
        return 2;
    }
    math_Vector aTol (1, n), aStart (1, n), aLower (1, n), anUpper (1, n);
    const double aFTol = theFunc.GetFunctionTolerance();
    theFunc.GetTolerances (aTol);
    theFunc.GetStart (aStart);
    theFunc.GetDomains (aLower, anUpper);

    bool aConverged = false;
    {
        AlgoGeom_SupSupFuncApplier_Newton aNewton (theFunc, aTol, aFTol, 20);
        aNewton.Perform (theFunc, aStart, aLower, anUpper);
        if (aNewton.IsDone()) {
            aConverged = true;
            const math_Vector& aDelta  = aNewton.LastStep();
            const math_Vector& anError = aNewton.FunctionSetErrors();
            // The solver's own success flag is not enough: its last step and reported errors must
            // also lie within tolerance, otherwise the second solver runs.
            for (int i = 1; i <= n && aConverged; ++i) {
                aConverged = std::abs (aDelta (aDelta.Lower() + i - 1)) <= aTol (i)
                          && std::abs (anError (anError.Lower() + i - 1)) <= aFTol;
            }
        }
    }
    if (!aConverged) {
        // Newton's evaluations have overwritten the record and the residuals, so the start is
        // loaded again. This relies on theOut being written only at the end, as it may be the same
        // object as theStart.
        theFunc.Reset (theStart);
        math_FunctionSetRoot aRoot (theFunc, aTol, 100);
        aRoot.Perform (theFunc, aStart, aLower, anUpper, Standard_False);
        aConverged = aRoot.IsDone();
    }
    aResult = theFunc.PointData();

    int aCode = 2;
    if (aConverged) {
        const double aFTol2 = aFTol * aFTol;
        aCode = 0;
        for (size_t j = 0; j < 2; ++j) {
            // The two residuals of a support are judged together. With tolerance 1e-3, 6e-4 and
            // 7e-4 give 8.5e-7 and pass below 1e-6, while 8e-4 and 7e-4 give 1.13e-6 and do not,
            // although both are under 1e-3.
            const double aR = theFunc.Residual (j, 0) * theFunc.Residual (j, 0)
                            + theFunc.Residual (j, 1) * theFunc.Residual (j, 1);
            if (aR < aFTol2) {
                continue;
            }
            aCode = 2;
            const AlgoBlend_SupportV2* aSupport = theFunc.Supports()[j];
            if (aSupport) {
                gp_Pnt2d aUV = aResult.Supports[j].Parameters;
                // A contact held at the edge of the basis domain may be unable to reduce its
                // residual further, so it gets code 1 instead of failure. The first support over
                // tolerance decides the code.
                if (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (aUV, aSupport->BasisDomain())) {
                    aCode = 1;
                }
            }
            break;
        }
    }
    theOut = aResult;
    return aCode;
}

int AlgoGeom_SupSupFuncApplier::FindSolution (AlgoGeom_SupSupFunc& theFunc, double theT,
                                              const AlgoBlend_PointDataVec& theRecords, AlgoBlend_PointData& theOut)
{
    int        anI   = 0;
    const bool anIsAt = theRecords.Locate (theT, anI);
    if (anIsAt) {
        return FindSolution (theFunc, theRecords[anI], theOut);
    }
    // Without an exact match anI is the left neighbour, and the start is interpolated between it
    // and the next record.
    AlgoBlend_PointData aStart;
    aStart.Init (theT, theRecords[anI], theRecords[anI + 1]);
    return FindSolution (theFunc, aStart, theOut);
}

bool AlgoGeom_SupSupFuncApplier::ComputeDNOnSupports (AlgoBlend_BlendFunc& theFunc, int theOrder)
{
    const int n = theFunc.NbVariables();
    if (n < 1) {
        return false;
    }
    AlgoBlend_PointData& aPD = theFunc.ChangePointData();
    math_Vector aX (1, n), aF (1, n);
    theFunc.GetStart (aX);
    if (theOrder <= 0) {
        // A negative order means the record has not been evaluated yet, so the values are computed
        // before they are used.
        if (aPD.XOrder < 0) {
            theFunc.Value (aX, aF);
        }
        theFunc.GetDNOnSupports (aPD, 0, nullptr, nullptr);
        return true;
    }
    const int   anOrder = std::min (theOrder, 2);
    math_Matrix aJ (1, n, 1, n);
    math_Vector aFt (1, n), aRhs1 (1, n), aRhs2 (1, n);
    AlgoGeom_Tensor aT (n);
    math_Matrix aFxt (1, n, 1, n, 0.);
    math_Vector aFtt (1, n, 0.);
    if (anOrder == 1) {
        theFunc.DoComputeValues (aX, aF, aJ, aFt);
    } else {
        theFunc.DoComputeValues (aX, aF, aJ, aFt, aT, aFxt, aFtt);
    }
    // Differentiating F(x(t), t) = 0 once gives J x' = -Ft.
    aRhs1 = -aFt;

    math_Vector aDX (1, n, 0.), aD2X (1, n, 0.);
    // The second derivative satisfies J x'' = -(Ftt + 2 Fxt x' + T x' x'), so aDX must be solved
    // first. For F = x*x - t at x = t = 1, J = 2 and Ft = -1 give x' = 0.5; T = 2 then gives a
    // right side of -0.5 and x'' = -0.25.
    const auto aSecondRhs = [&]() {
        const math_Matrix aM = aT * aDX + 2. * aFxt;
        aRhs2 = -(aFtt + aM * aDX);
    };
    // One factorisation serves both orders; a pivot under 1e-9 counts as singular.
    math_Gauss aGauss (aJ, 1e-9);
    if (aGauss.IsDone()) {
        aGauss.Solve (aRhs1, aDX);
        if (anOrder >= 2) {
            aSecondRhs();
            aGauss.Solve (aRhs2, aD2X);
        }
    } else {
        aPD.IsTangency = 1;
        math_SVD aSVD (aJ);
        if (!aSVD.IsDone()) {
            return false;
        }
        // Singular values that are tiny relative to the largest are ignored, which keeps the
        // derivative finite along the undetermined direction.
        aSVD.Solve (aRhs1, aDX, 1e-6);
        if (anOrder >= 2) {
            aSecondRhs();
            aSVD.Solve (aRhs2, aD2X, 1e-6);
        }
    }
    theFunc.GetDNOnSupports (aPD, anOrder, &aDX, anOrder >= 2 ? &aD2X : nullptr);
    return true;
}

} // namespace internal
} // namespace velto
