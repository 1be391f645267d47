#ifndef _AlgoBlend_ProjSFunc_HeaderFile
#define _AlgoBlend_ProjSFunc_HeaderFile

#include <AlgoGeom_SupSupFunc.hxx>

namespace velto {
namespace internal {

class AlgoGeom_Tensor;

//! The foot point of the record's spine point on one support: the contact
//! point's partial derivatives are orthogonal to the vector from the spine
//! point to it.
class VELTO_EXPORT AlgoBlend_ProjSFunc : public AlgoGeom_SupSupFunc
{
public:
    //! theSupport takes position theIndex, the other stays empty.
    AlgoBlend_ProjSFunc (AlgoBlend_SupportV2* theSupport, int theIndex);

    double GetFunctionTolerance() const override { return 1e-6; }

    bool DoComputeValues (const math_Vector& theX, math_Vector& theF, math_Matrix& theD, int theOrder) override;
    bool DoComputeValues (const VectorType& theX, VectorType& theF, MatrixType& theD, int theOrder) override;

    //! The projection equations of the spine point of theFunc's record onto
    //! every support taking part, in variable order (its support data must
    //! be computed): values into theF, the Jacobian for theOrder >= 1 (zeroed
    //! first) and the tensor for theOrder >= 2 (zeroed by its maker), both
    //! block diagonal. Returns the number of variables.
    static int ProjectionEquations (const AlgoGeom_SupSupFunc& theFunc, int theOrder, double theF[4], double theJ[4][4],
                                    AlgoGeom_Tensor* theT);
};

} // namespace internal
} // namespace velto

#endif
