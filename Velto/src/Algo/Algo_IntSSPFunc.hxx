#ifndef _Algo_IntSSPFunc_HeaderFile
#define _Algo_IntSSPFunc_HeaderFile

#include <AlgoGeom_SupSupFunc.hxx>

#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

//! The point of the supports that lies on a plane: the supports' unknowns
//! followed by the plane's (u, v). Two configurations have equations: a
//! curve support alone (C - Pl, three unknowns) and two surface supports
//! (S1 - Pl, S2 - Pl, six unknowns); every other one evaluates to false.
class VELTO_EXPORT Algo_IntSSPFunc : public AlgoGeom_SupSupFunc
{
public:
    Algo_IntSSPFunc (const AlgoBlend_SupportV2Pair& theSupports, const gp_Pln& thePlane);

    Standard_Integer NbVariables() const override { return AlgoGeom_SupSupFunc::NbVariables() + 2; }

    //! The plane's start is (0, 0).
    void GetStart (math_Vector& theX) const override;
    void GetStart (VectorType& theX) const override;

    //! The plane is unbounded: [-2e100, 2e100] in both directions.
    void GetDomains (math_Vector& theLower, math_Vector& theUpper) const override;
    void GetDomains (VectorType& theLower, VectorType& theUpper) const override;

protected:
    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) override;
    bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) override;

private:
    gp_Pln myPlane;
    double myU;
    double myV;
    gp_Pnt myPlanePoint;
    gp_Vec myPlaneDU;
    gp_Vec myPlaneDV;
};

} // namespace internal
} // namespace velto

#endif
