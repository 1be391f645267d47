#include <DXFBase_OCS.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

bool DXFBase_OCS::Axes (const double theNormal[3], double theAxes[3][3])
{
    // Scaled by its largest component first: a direction such as
    // (1e308, 1e308, 0) is one whose length alone would overflow.
    const double aLargest = std::max ({ std::abs (theNormal[0]), std::abs (theNormal[1]), std::abs (theNormal[2]) });
    if (!(aLargest > 0.0) || !std::isfinite (aLargest)) {
        return false;
    }
    double* const aX = theAxes[0];
    double* const aY = theAxes[1];
    double* const aZ = theAxes[2];
    for (int k = 0; k < 3; ++k) {
        aZ[k] = theNormal[k] / aLargest;
    }
    const double aLength = std::sqrt (aZ[0] * aZ[0] + aZ[1] * aZ[1] + aZ[2] * aZ[2]);
    for (int k = 0; k < 3; ++k) {
        aZ[k] /= aLength;
    }
    if (std::abs (aZ[0]) < 1.0 / 64.0 && std::abs (aZ[1]) < 1.0 / 64.0) {
        aX[0] = aZ[2], aX[1] = 0.0, aX[2] = -aZ[0]; // world Y x Z
    } else {
        aX[0] = -aZ[1], aX[1] = aZ[0], aX[2] = 0.0; // world Z x Z
    }
    const double anX = std::sqrt (aX[0] * aX[0] + aX[1] * aX[1] + aX[2] * aX[2]);
    for (int k = 0; k < 3; ++k) {
        aX[k] /= anX;
    }
    aY[0] = aZ[1] * aX[2] - aZ[2] * aX[1];
    aY[1] = aZ[2] * aX[0] - aZ[0] * aX[2];
    aY[2] = aZ[0] * aX[1] - aZ[1] * aX[0];
    return true;
}

} // namespace internal
} // namespace velto
