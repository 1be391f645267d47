/*
 * Sets up the equations whose root is the foot of a spine point on a support, and evaluates them
 * for a solver. Each evaluation first stores the solver's variables in the record, then computes
 * the support data there, and only then forms the equations from that data. The static routine
 * does the algebra for one or two supports, so other functions over the same kind of record can
 * use it; the two evaluation overloads differ in their vector types and in how they treat the
 * order.
 */
#include <AlgoBlend_ProjSFunc.hxx>

#include <AlgoGeom_SupSupFuncApplier.hxx>
#include <AlgoGeom_Tensor.hxx>

namespace velto {
namespace internal {

AlgoBlend_ProjSFunc::AlgoBlend_ProjSFunc (AlgoBlend_SupportV2* theSupport, int theIndex)
{
    mySupports[theIndex == 0 ? 0 : 1] = theSupport;
}

int AlgoBlend_ProjSFunc::ProjectionEquations (const AlgoGeom_SupSupFunc& theFunc, int theOrder, double theF[4],
                                              double theJ[4][4], AlgoGeom_Tensor* theT)
{
    const AlgoBlend_PointData& aPD = theFunc.PointData();
    if (theOrder >= 1) {
        // Each support's equations depend on its own variables alone, so the entries coupling two
        // supports are never written below and must be zero beforehand.
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                theJ[i][j] = 0.;
            }
        }
    }
    int aK = 0;
    for (size_t j = 0; j < 2; ++j) {
        // An absent support takes up no variables, and its pointer must not be followed below.
        if (!theFunc.IsPresent (j)) {
            continue;
        }
        const AlgoBlend_PointData::SupportData& aB = aPD.Supports[j];
        const gp_Vec  aD (aPD.Position, aB.Position);
        const gp_Vec* aS = aB.SrfDerivatives;
        const int     aU = aK;
        // A support with one variable is a curve: entries 0, 2 and 5 serve as its first, second
        // and third derivatives. For the curve (t, t*t, 0), the spine point at the origin and t =
        // 1, the value is 3, the Jacobian 7 and the tensor entry 12.
        if (theFunc.Supports()[j]->NbVariables() == 1) {
            theF[aU] = aS[0].Dot (aD);
            if (theOrder >= 1) {
                theJ[aU][aU] = aS[0].Dot (aS[0]) + aS[2].Dot (aD);
            }
            if (theOrder >= 2 && theT) {
                (*theT) (aU + 1, aU + 1, aU + 1) = 3. * aS[0].Dot (aS[2]) + aS[5].Dot (aD);
            }
            aK += 1;
            continue;
        }
        const int aV = aK + 1;
        // Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv
        const gp_Vec &Su = aS[0], &Sv = aS[1], &Suu = aS[2], &Svv = aS[3], &Suv = aS[4];
        theF[aU] = Su.Dot (aD);
        theF[aV] = Sv.Dot (aD);
        if (theOrder >= 1) {
            theJ[aU][aU] = Su.Dot (Su) + Suu.Dot (aD);
            // Mixed partial derivatives do not depend on their order, so the block is symmetric
            // and one value serves both entries.
            theJ[aU][aV] = theJ[aV][aU] = Su.Dot (Sv) + Suv.Dot (aD);
            theJ[aV][aV] = Sv.Dot (Sv) + Svv.Dot (aD);
        }
        if (theOrder >= 2 && theT) {
            const gp_Vec &Suuu = aS[5], &Svvv = aS[6], &Suuv = aS[7], &Suvv = aS[8];
            // The tensor counts from 1, while theF and theJ count from 0.
            const size_t u = aU + 1, v = aV + 1;
            AlgoGeom_Tensor& T = *theT;
            T (u, u, u) = 3. * Su.Dot (Suu) + Suuu.Dot (aD);
            T (u, u, v) = T (u, v, u) = T (v, u, u) = 2. * Su.Dot (Suv) + Suu.Dot (Sv) + Suuv.Dot (aD);
            T (u, v, v) = T (v, u, v) = T (v, v, u) = 2. * Sv.Dot (Suv) + Svv.Dot (Su) + Suvv.Dot (aD);
            T (v, v, v) = 3. * Sv.Dot (Svv) + Svvv.Dot (aD);
        }
        aK += 2;
    }
    // A surface followed by a curve uses indices 0 and 1, then 2, and gives 3.
    return aK;
}

bool AlgoBlend_ProjSFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder)
{
    UpdateSupParam (theX);
    AlgoGeom_SupSupFuncApplier::ComputeSupportData (myData, mySupports, theOrder);
    double    aF[4], aJ[4][4];
    // No tensor is passed, so an order of 2 still yields only values and the Jacobian here.
    const int aN = ProjectionEquations (*this, theOrder, aF, aJ, nullptr);
    for (int i = 0; i < aN; ++i) {
        // Offsets from the lower bounds let the caller pass vectors and matrices that do not start
        // at 1.
        theF (theF.Lower() + i) = aF[i];
        if (theOrder >= 1) {
            for (int j = 0; j < aN; ++j) {
                theD (theD.LowerRow() + i, theD.LowerCol() + j) = aJ[i][j];
            }
        }
    }
    return true;
}

bool AlgoBlend_ProjSFunc::DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder)
{
    UpdateSupParam (theX);
    // theD has room for first derivatives only, so higher orders are cut to 1 before the support
    // data is computed.
    const int anOrder = std::min (theOrder, 1);
    AlgoGeom_SupSupFuncApplier::ComputeSupportData (myData, mySupports, anOrder);
    double    aF[4], aJ[4][4];
    const int aN = ProjectionEquations (*this, anOrder, aF, aJ, nullptr);
    for (int i = 0; i < aN; ++i) {
        theF (i) = aF[i];
        if (anOrder >= 1) {
            for (int j = 0; j < aN; ++j) {
                theD (i, j) = aJ[i][j];
            }
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
