#include <Algo_Polygon.hxx>

#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

bool Algo_Polygon::IsConvex (const gp_Pnt* thePoints, size_t theCount)
{
    if (theCount <= 3) {
        return true;
    }
    // The polygon's own normal (Newell's sum) rather than the plane of its
    // first three points, which may lie on one line.
    gp_XYZ aNormal;
    double aSize = 0.;
    for (size_t i = 0; i < theCount; ++i) {
        const gp_XYZ& p = thePoints[i].XYZ();
        const gp_XYZ& q = thePoints[(i + 1) % theCount].XYZ();
        aNormal += gp_XYZ ((p.Y() - q.Y()) * (p.Z() + q.Z()), (p.Z() - q.Z()) * (p.X() + q.X()), (p.X() - q.X()) * (p.Y() + q.Y()));
        aSize = std::max (aSize, (q - thePoints[0].XYZ()).Modulus());
    }
    if (aSize == 0. || aNormal.Modulus() <= 1e-12 * aSize * aSize) {
        return true; // all points on one line (or one point)
    }
    const gp_Ax3 aPlane (thePoints[0], gp_Dir (aNormal));
    std::vector<double> u (theCount), v (theCount);
    for (size_t i = 0; i < theCount; ++i) {
        const gp_XYZ d = thePoints[i].XYZ() - thePoints[0].XYZ();
        u[i] = d.Dot (aPlane.XDirection().XYZ());
        v[i] = d.Dot (aPlane.YDirection().XYZ());
    }
    // The turn at every point, the first one included, against the first
    // turn that is not straight.
    const double aStraight = 1e-12 * aSize * aSize;
    int aReference = 0;
    for (size_t k = 0; k < theCount; ++k) {
        const size_t a = k, b = (k + 1) % theCount, c = (k + 2) % theCount;
        const double aTurn = (v[c] - v[b]) * (u[b] - u[a]) - (u[c] - u[b]) * (v[b] - v[a]);
        if (std::abs (aTurn) <= aStraight) {
            continue;
        }
        const int aSign = aTurn > 0. ? 1 : -1;
        if (aReference == 0) {
            aReference = aSign;
        } else if (aSign != aReference) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
