/*
 * Evaluates the difference between the points of two supports, and its Jacobian, for a solver
 * looking for where they meet. Both DoComputeValues overloads store the trial parameters in the
 * supports, let compute work in plain 3 by 3 arrays, and copy the result into their own vector and
 * matrix types. The trial parameters therefore stay in the object after the call.
 */
#include <AlgoInt_InterSSFunc.hxx>

#include <AlgoGeom_SupSupFuncApplier.hxx>

namespace velto {
namespace internal {

AlgoInt_InterSSFunc::AlgoInt_InterSSFunc (const AlgoBlend_SupportV2Pair& theSupports) : AlgoGeom_SupSupFunc (theSupports) {}

void AlgoInt_InterSSFunc::ComputeData (AlgoBlend_PointData& thePD, const AlgoBlend_SupportV2PtrPair& theSupports,
                                       int theOrder)
{
    AlgoGeom_SupSupFuncApplier::ComputeSupportData (thePD, theSupports, theOrder - 1);
}

bool AlgoInt_InterSSFunc::compute (int theOrder, double theF[3], double theJ[3][3])
{
    // Two curves or two surfaces give 2 or 4 unknowns for 3 equations: the
    // caller's vectors would be too short or partly unset.
    if (!IsPresent (0) || !IsPresent (1) || NbVariables() != 3) {
        return false;
    }
    ComputeData (myData, mySupports, theOrder + 1);
    // gp_Vec (A, B) is B - A, so naming support 1 first yields S0 - S1. The column signs below
    // depend on this order.
    const gp_Vec aD (myData.Supports[1].Position, myData.Supports[0].Position);
    for (int r = 0; r < 3; ++r) {
        theF[r] = aD.Coord (r + 1);
    }
    if (theOrder < 1) {
        return true;
    }
    // The column count runs on across both supports. With the surface first, columns 0 and 1 hold
    // its derivatives and column 2 the negated curve derivative; with the curve first, column 0 is
    // the curve's and columns 1 and 2 the negated surface ones.
    int aCol = 0;
    for (size_t j = 0; j < 2; ++j) {
        const double aSign = j == 0 ? 1. : -1.;
        for (int k = 0; k < mySupports[j]->NbVariables(); ++k, ++aCol) {
            const gp_Vec& aDer = myData.Supports[j].SrfDerivatives[k];
            for (int r = 0; r < 3; ++r) {
                theJ[r][aCol] = aSign * aDer.Coord (r + 1);
            }
        }
    }
    return true;
}

bool AlgoInt_InterSSFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder)
{
    if (NbVariables() != 3) {
        return false;
    }
    // This must come before compute, which takes no parameters and reads them from the supports.
    UpdateSupParam (theX);
    double aF[3], aJ[3][3];
    if (!compute (theOrder, aF, aJ)) {
        return false;
    }
    for (int r = 0; r < 3; ++r) {
        // A math_Vector may start at any index, so the offsets count from its lower bounds; the
        // other overload counts from 0.
        theF (theF.Lower() + r) = aF[r];
        if (theOrder >= 1) {
            for (int c = 0; c < 3; ++c) {
                theD (theD.LowerRow() + r, theD.LowerCol() + c) = aJ[r][c];
            }
        }
    }
    return true;
}

bool AlgoInt_InterSSFunc::DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder)
{
    if (NbVariables() != 3) {
        return false;
    }
    UpdateSupParam (theX);
    double aF[3], aJ[3][3];
    if (!compute (theOrder, aF, aJ)) {
        return false;
    }
    for (int r = 0; r < 3; ++r) {
        theF (r) = aF[r];
        if (theOrder >= 1) {
            for (int c = 0; c < 3; ++c) {
                theD (r, c) = aJ[r][c];
            }
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
