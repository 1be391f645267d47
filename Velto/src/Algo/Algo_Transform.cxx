#include <Algo_Transform.hxx>

#include <Precision.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool Algo_Transform::IsIdentity (const gp_Trsf& theTrsf)
{
    if (theTrsf.Form() == gp_Identity) {
        return true;
    }
    // Computed as the kernel confusion / 100 so that the tolerance is the
    // double just below 1e-9: a difference of exactly 1e-9 is not identity.
    const double aTol = Precision::Confusion() / 100.;
    if (std::abs (theTrsf.ScaleFactor() - 1.) > aTol) {
        return false;
    }
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 4; ++aCol) {
            const double anExpected = (aRow == aCol) ? 1. : 0.;
            if (std::abs (theTrsf.Value (aRow, aCol) - anExpected) > aTol) {
                return false;
            }
        }
    }
    return true;
}

bool Algo_Transform::IsIdentity (const gp_Trsf2d& theTrsf)
{
    return theTrsf.Form() == gp_Identity;
}

} // namespace internal
} // namespace velto
