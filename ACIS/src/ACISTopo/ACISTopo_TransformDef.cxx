/*
 * Tests whether a transform leaves geometry unchanged within a tolerance, checking matrix,
 * translation and scale in turn.
 */
#include <ACISTopo_TransformDef.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ACISTopo_TransformDef::IsIdentity() const
{
    const double aTolerance = 1e-7;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The negated comparison also rejects NaN, which a plain "greater or equal" test would
            // let through.
            if (!(std::fabs (matrix.Value (i, j) - (i == j ? 1.0 : 0.0)) < aTolerance)) {
                return false;
            }
        }
    }
    if (!(translation.SquareModulus() < aTolerance * aTolerance)) {
        return false;
    }
    return std::fabs (scale - 1.0) < aTolerance;
}

} // namespace internal
} // namespace velto
