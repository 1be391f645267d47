#include <AlgoGeom_Tensor.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

AlgoGeom_Tensor::AlgoGeom_Tensor (int theN) : myN (std::max (theN, 0)), myValues (size_t (myN) * myN * myN, 0.) {}

math_Matrix AlgoGeom_Tensor::operator* (const math_Vector& theV) const
{
    math_Matrix aM (1, std::max (myN, 1), 1, std::max (myN, 1), 0.);
    for (int i = 1; i <= myN; ++i) {
        for (int j = 1; j <= myN; ++j) {
            double aSum = 0.;
            for (int k = 1; k <= myN; ++k) {
                aSum += (*this) (i, j, k) * theV (theV.Lower() + k - 1);
            }
            aM (i, j) = aSum;
        }
    }
    return aM;
}

double Norm (const math_Matrix& theM)
{
    double aMax = 0.;
    for (int i = std::max (theM.LowerRow(), 0); i <= std::min (theM.UpperRow(), 2); ++i) {
        double aSum = 0.;
        for (int j = theM.LowerCol(); j <= theM.UpperCol(); ++j) {
            aSum += std::abs (theM (i, j));
        }
        aMax = std::max (aMax, aSum);
    }
    return aMax;
}

} // namespace internal
} // namespace velto
