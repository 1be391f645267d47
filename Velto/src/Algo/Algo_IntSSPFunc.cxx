/*
 * Evaluates the residuals and Jacobian of a system that puts points of the supports onto a plane:
 * one curve against the plane, or two surfaces that must meet it in one common point. The unknowns
 * are the supports' own parameters followed by the plane's two, which take the last places.
 * GetStart and GetDomains let AlgoGeom_SupSupFunc fill its share first and then write those two.
 * The math_Vector forms convert and delegate to the VectorType forms.
 */
#include <Algo_IntSSPFunc.hxx>

#include <AlgoInt_InterSSFunc.hxx>

#include <ElSLib.hxx>

namespace velto {
namespace internal {

Algo_IntSSPFunc::Algo_IntSSPFunc (const AlgoBlend_SupportV2Pair& theSupports, const gp_Pln& thePlane)
    : AlgoGeom_SupSupFunc (theSupports), myPlane (thePlane), myU (0.), myV (0.), myPlanePoint (0, 0, 0)
{
    // Every support given takes part from the start.
    for (int i = 0; i < 2; ++i) {
        myData.Supports[i].IsValid = theSupports[i] ? 1 : 0;
    }
}

void Algo_IntSSPFunc::GetStart (VectorType& theX) const
{
    AlgoGeom_SupSupFunc::GetStart (theX);
    const int aN = NbVariables();
    theX (aN - 2) = 0.;
    theX (aN - 1) = 0.;
}

void Algo_IntSSPFunc::GetStart (math_Vector& theX) const
{
    VectorType aX (NbVariables());
    GetStart (aX);
    FromDense (aX, theX);
}

void Algo_IntSSPFunc::GetDomains (VectorType& theLower, VectorType& theUpper) const
{
    AlgoGeom_SupSupFunc::GetDomains (theLower, theUpper);
    const int aN = NbVariables();
    // The plane has no natural borders, so its two parameters get limits that do not constrain in
    // practice.
    theLower (aN - 2) = theLower (aN - 1) = -2e100;
    theUpper (aN - 2) = theUpper (aN - 1) = 2e100;
}

void Algo_IntSSPFunc::GetDomains (math_Vector& theLower, math_Vector& theUpper) const
{
    VectorType aLower (NbVariables()), anUpper (NbVariables());
    GetDomains (aLower, anUpper);
    FromDense (aLower, theLower);
    FromDense (anUpper, theUpper);
}

bool Algo_IntSSPFunc::DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder)
{
    const AlgoBlend_SupportV2* aS0 = mySupports[0];
    const AlgoBlend_SupportV2* aS1 = mySupports[1];
    const bool aCurveAlone = aS0 && !aS1 && aS0->Type() == AlgoBlend_SupportV2::CurveType;
    const bool aSurfaces   = aS0 && aS1 && aS0->Type() == AlgoBlend_SupportV2::SurfaceType
                           && aS1->Type() == AlgoBlend_SupportV2::SurfaceType;
    // Any other mix has more unknowns than equations written here; answering
    // would leave entries of the caller's system unset.
    const int aN = NbVariables();
    if (!(aCurveAlone || aSurfaces) || theX.size() < aN || theF.size() < aN
        || (theOrder > 0 && (theD.rows() < aN || theD.cols() < aN))) {
        return false;
    }

    // A refused call has returned by now, so the stored data changes only for a supported mix. The
    // parameters must be updated before ComputeData evaluates the supports.
    UpdateSupParam (theX);
    myU = theX (aN - 2);
    myV = theX (aN - 1);
    AlgoInt_InterSSFunc::ComputeData (myData, mySupports, theOrder);
    if (theOrder <= 0) {
        ElSLib::PlaneD0 (myU, myV, myPlane.Position(), myPlanePoint);
    } else {
        ElSLib::PlaneD1 (myU, myV, myPlane.Position(), myPlanePoint, myPlaneDU, myPlaneDV);
    }

    const AlgoBlend_PointData::SupportData& aB0 = myData.Supports[0];
    if (aCurveAlone) {
        for (int r = 0; r < 3; ++r) {
            // The residual is support minus plane: (1, 2, 3) against (1, 2, 0) gives (0, 0, 3).
            // Rows count from 0, Coord from 1.
            theF (r) = aB0.Position.Coord (r + 1) - myPlanePoint.Coord (r + 1);
        }
        myData.Position = aB0.Position;
        if (theOrder > 0) {
            for (int r = 0; r < 3; ++r) {
                theD (r, 0) = aB0.SrfDerivatives[0].Coord (r + 1);
                // The plane point is subtracted in the residual, hence the minus on its
                // derivatives.
                theD (r, 1) = -myPlaneDU.Coord (r + 1);
                theD (r, 2) = -myPlaneDV.Coord (r + 1);
            }
        }
        return true;
    }

    const AlgoBlend_PointData::SupportData& aB1 = myData.Supports[1];
    for (int r = 0; r < 3; ++r) {
        theF (r)     = aB0.Position.Coord (r + 1) - myPlanePoint.Coord (r + 1);
        theF (r + 3) = aB1.Position.Coord (r + 1) - myPlanePoint.Coord (r + 1);
    }
    // At a solution both points coincide with the plane's; until then their middle is stored, (1,
    // 0, 0) for (0, 0, 0) and (2, 0, 0).
    myData.Position = gp_Pnt ((aB0.Position.XYZ() + aB1.Position.XYZ()) / 2.);
    if (theOrder > 0) {
        // Neither surface depends on the other's parameters, and the loop does not write those
        // entries, so they must be zeroed first.
        theD.setZero();
        for (int r = 0; r < 3; ++r) {
            theD (r, 0)     = aB0.SrfDerivatives[0].Coord (r + 1);
            theD (r, 1)     = aB0.SrfDerivatives[1].Coord (r + 1);
            theD (r + 3, 2) = aB1.SrfDerivatives[0].Coord (r + 1);
            theD (r + 3, 3) = aB1.SrfDerivatives[1].Coord (r + 1);
            for (int aRow : {r, r + 3}) {
                theD (aRow, 4) = -myPlaneDU.Coord (r + 1);
                theD (aRow, 5) = -myPlaneDV.Coord (r + 1);
            }
        }
    }
    return true;
}

bool Algo_IntSSPFunc::DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder)
{
    const int aN = NbVariables();
    if (theX.Length() < aN || theF.Length() < aN
        || (theOrder > 0 && (theD.RowNumber() < aN || theD.ColNumber() < aN))) {
        return false;
    }
    // Results go to local copies first, so a refused call leaves theF and theD as they were.
    VectorType aF (aN);
    MatrixType aD (aN, aN);
    if (!DoComputeValues (ToDense (theX), aF, aD, theOrder)) {
        return false;
    }
    FromDense (aF, theF);
    if (theOrder > 0) {
        FromDense (aD, theD);
    }
    return true;
}

} // namespace internal
} // namespace velto
