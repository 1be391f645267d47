#ifndef _AlgoGeom_Tensor_HeaderFile
#define _AlgoGeom_Tensor_HeaderFile

#include <Base_Macro.hxx>

#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <boost/container/small_vector.hpp>

#include <cstddef>

namespace velto {
namespace internal {

//! The n x n x n second derivatives of n equations in n unknowns, T(i, j, k)
//! = d2 F_i / dx_j dx_k, indices from 1; small ones live inside the object.
class VELTO_EXPORT AlgoGeom_Tensor
{
public:
    explicit AlgoGeom_Tensor (int theN);

    int N() const { return myN; }

    double& operator() (size_t theI, size_t theJ, size_t theK)
    {
        return myValues[(theK - 1) + myN * ((theJ - 1) + myN * (theI - 1))];
    }
    double operator() (size_t theI, size_t theJ, size_t theK) const
    {
        return myValues[(theK - 1) + myN * ((theJ - 1) + myN * (theI - 1))];
    }

    //! M(i, j) = sum over k of T(i, j, k) v(k); bounds 1..n, v read from its
    //! lower bound.
    math_Matrix operator* (const math_Vector& theV) const;

private:
    int                                        myN;
    boost::container::small_vector<double, 64> myValues;
};

//! Small helpers over kernel matrices.
class VELTO_EXPORT MathHelper
{
public:
    static int  Lower (const math_Matrix& theM) { return theM.LowerRow(); }
    static void ZeroInit (math_Matrix& theM) { theM.Init (0.); }
};

//! The largest absolute row sum of a matrix with rows among 0..2; 0 for a
//! matrix without rows.
VELTO_EXPORT double Norm (const math_Matrix& theM);

} // namespace internal
} // namespace velto

#endif
