/*
 * Evaluates the equations that place both contact points at the feet of a spine point C(t), with
 * their derivatives in the contact variables and in t. The kernel-vector overloads of
 * DoComputeValues ask evaluate for different orders, and evaluate refreshes the shared record
 * myData from theX and the spine before it assembles the derivatives. Given the solution's
 * derivatives along the spine, GetDNOnSupports turns them into curve and normal derivatives on the
 * supports.
 */
#include <AlgoBlend_BlendFunc.hxx>

#include <AlgoBlend_ProjSFunc.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>
#include <AlgoGeom_Tensor.hxx>

#include <algorithm>

namespace velto {
namespace internal {

AlgoBlend_BlendFunc::AlgoBlend_BlendFunc (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                          const AlgoBlend_SupportV2Pair&          theSupports,
                                          const std::array<double, 2>&            theRadii)
    : AlgoGeom_SupSupFunc (theSupports), mySpine (theSpine), myRadii (theRadii)
{}

void AlgoBlend_BlendFunc::ComputePathCurve (int theOrder)
{
    // The unit tangent is the normalised C', so its derivative of order n needs C to order n + 1.
    AlgoGeom_EvaluationHelper::DN (*mySpine, myData.Parameter, theOrder + 1, myData.Position, myData.Derivatives);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (theOrder, myData.Derivatives, myData.UnitTangent);
    myData.TOrder = static_cast<int16_t> (theOrder);
}

bool AlgoBlend_BlendFunc::evaluate (const math_Vector& theX, math_Vector& theF, math_Matrix* theD, int theA, int theB,
                                    math_Vector* theFt, AlgoGeom_Tensor* theT, math_Matrix* theFxt, math_Vector* theFtt)
{
    UpdateSupParam (theX);
    AlgoGeom_SupSupFuncApplier::ComputeSupportData (myData, mySupports, theA);
    // Order 1 already brings C' and C'', the highest that F_tt reads. A tangency contact keeps the
    // full theB, which at 2 adds the unit tangent's second derivative.
    ComputePathCurve (myData.IsTangency ? theB : std::min (theB, 1));

    double    aF[4], aJ[4][4];
    const int aN = AlgoBlend_ProjSFunc::ProjectionEquations (*this, theA, aF, aJ, theT);
    for (int i = 0; i < aN; ++i) {
        theF (theF.Lower() + i) = aF[i];
        if (theA >= 1 && theD) {
            for (int j = 0; j < aN; ++j) {
                (*theD) (theD->LowerRow() + i, theD->LowerCol() + j) = aJ[i][j];
            }
        }
    }
    if (theB < 1) {
        return true;
    }
    const gp_Vec& aC1 = myData.Derivatives[0];
    const gp_Vec& aC2 = myData.Derivatives[1];
    if (theB >= 2 && theFxt) {
        // Entries that couple one support's equations to the other's variables are not written
        // below, so they must start at zero. Two supports of two variables each fill two 2x2
        // blocks of a 4x4 matrix.
        theFxt->Init (0.);
    }
    int aK = 0;
    for (size_t j = 0; j < 2; ++j) {
        if (!IsPresent (j)) {
            continue;
        }
        const gp_Vec* aS   = myData.Supports[j].SrfDerivatives;
        const int     aNbV = mySupports[j]->NbVariables();
        // The partial derivatives of variable k, and the mixed ones of k, l.
        const gp_Vec* aFirst[2]     = {&aS[0], &aS[1]};
        // SrfDerivatives is read as S_u, S_v, S_uu, S_vv, S_uv in that order, so the mixed
        // derivative at index 4 serves both off-diagonal places.
        const gp_Vec* aSecond[2][2] = {{&aS[2], &aS[4]}, {&aS[4], &aS[3]}};
        for (int k = 0; k < aNbV; ++k) {
            // In S_k · (S - C) just C moves with t, so each t-derivative is minus S_k, or S_kl for
            // F_xt, times a derivative of C. With S_u = (1, 0, 0) and C' = (2, 5, 0), F_t is -2.
            if (theFt) {
                (*theFt) (theFt->Lower() + aK + k) = -aFirst[k]->Dot (aC1);
            }
            if (theB >= 2) {
                if (theFtt) {
                    (*theFtt) (theFtt->Lower() + aK + k) = -aFirst[k]->Dot (aC2);
                }
                if (theFxt) {
                    for (int l = 0; l < aNbV; ++l) {
                        (*theFxt) (theFxt->LowerRow() + aK + k, theFxt->LowerCol() + aK + l) = -aSecond[k][l]->Dot (aC1);
                    }
                }
            }
        }
        aK += aNbV;
    }
    return true;
}

bool AlgoBlend_BlendFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder)
{
    return evaluate (theX, theF, &theD, theOrder, 0, nullptr, nullptr, nullptr, nullptr);
}

bool AlgoBlend_BlendFunc::DoComputeValues (const VectorType&, VectorType&, MatrixType&, int)
{
    return false;
}

bool AlgoBlend_BlendFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD,
                                           math_Vector& theFt)
{
    return evaluate (theX, theF, &theD, 1, 1, &theFt, nullptr, nullptr, nullptr);
}

bool AlgoBlend_BlendFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD,
                                           math_Vector& theFt, AlgoGeom_Tensor& theT, math_Matrix& theFxt,
                                           math_Vector& theFtt)
{
    return evaluate (theX, theF, &theD, 2, 2, &theFt, &theT, &theFxt, &theFtt);
}

void AlgoBlend_BlendFunc::GetDNOnSupports (AlgoBlend_PointData& thePD, int theOrder, const math_Vector* theDX,
                                           const math_Vector* theD2X) const
{
    // Position in the solution vectors, which hold no variables for a skipped support. If the
    // first support is skipped, the second one's variables begin at index 1.
    int aK = 1;
    for (size_t j = 0; j < 2; ++j) {
        if (!mySupports[j] || !thePD.Supports[j].IsValid) {
            continue;
        }
        AlgoBlend_PointData::SupportData& aB   = thePD.Supports[j];
        const int                         aNbV = mySupports[j]->NbVariables();
        if (theOrder > 0) {
            // Zeroing first leaves the second coordinate at 0 for a support with a single
            // variable.
            aB.CrvDerivatives[0] = gp_Vec2d (0., 0.);
            if (theOrder != 1) {
                aB.CrvDerivatives[1] = gp_Vec2d (0., 0.);
            }
            for (int k = 0; k < aNbV; ++k) {
                if (theDX) {
                    aB.CrvDerivatives[0].SetCoord (k + 1, (*theDX) (aK + k));
                }
                if (theOrder != 1 && theD2X) {
                    aB.CrvDerivatives[1].SetCoord (k + 1, (*theD2X) (aK + k));
                }
            }
            thePD.UpdateTangent (j, theOrder);
        }
        aK += aNbV;
        gp_Vec aND[3] = {gp_Vec (0., 0., 0.), gp_Vec (0., 0., 0.), gp_Vec (0., 0., 0.)};
        mySupports[j]->ComputeNormalDerivatives (thePD, static_cast<int> (j), theOrder, aND);
        thePD.UpdateUnitNormalDerivatives (aND, static_cast<int> (j), theOrder);
    }
    thePD.UpdateIsTangent (1e-7);
}

} // namespace internal
} // namespace velto
