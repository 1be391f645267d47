#ifndef _AlgoInt_InterSSFunc_HeaderFile
#define _AlgoInt_InterSSFunc_HeaderFile

#include <AlgoGeom_SupSupFunc.hxx>

namespace velto {
namespace internal {

//! The meeting point of two supports: S0 - S1 = 0, three equations. Only a
//! surface and a curve give as many unknowns as equations; any other pair
//! answers false without writing.
class VELTO_EXPORT AlgoInt_InterSSFunc : public AlgoGeom_SupSupFunc
{
public:
    explicit AlgoInt_InterSSFunc (const AlgoBlend_SupportV2Pair& theSupports);

    //! Support data of the valid blocks with derivatives to theOrder.
    static void ComputeData (AlgoBlend_PointData& thePD, const AlgoBlend_SupportV2PtrPair& theSupports, int theOrder);

    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) override;
    bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) override;

private:
    //! The difference and its Jacobian columns; false unless both supports
    //! take part with three unknowns in all.
    bool compute (int theOrder, double theF[3], double theJ[3][3]);
};

} // namespace internal
} // namespace velto

#endif
