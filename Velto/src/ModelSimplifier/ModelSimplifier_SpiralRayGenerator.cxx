/*
 * Winds a spiral of points from the main direction towards the opposite pole and returns one ray
 * for each. The azimuth accumulates from point to point, so the points have to be made in order.
 */
#include <ModelSimplifier_SpiralRayGenerator.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelSimplifier_SpiralRayGenerator::ModelSimplifier_SpiralRayGenerator (const gp_Ax2& theFrame, unsigned long theCount,
                                                                        bool theFullSphere)
    : myFrame (theFrame), myCount (theCount), myIsFullSphere (theFullSphere)
{
}

std::vector<gp_Ax1> ModelSimplifier_SpiralRayGenerator::Generate() const
{
    std::vector<gp_Ax1> aRays;
    // The half sphere takes the first points of a spiral of 2c + 1 points.
    const unsigned long m = myIsFullSphere ? myCount : 2 * myCount + 1;
    if (myCount == 0 || m < 2) {
        // One point has no spiral; its one direction is the main one.
        if (myCount == 1) {
            aRays.emplace_back (myFrame.Location(), myFrame.Direction());
        }
        return aRays;
    }
    aRays.reserve (myCount);
    const gp_XYZ aX = myFrame.XDirection().XYZ(), aY = myFrame.YDirection().XYZ(), aZ = myFrame.Direction().XYZ();
    double aPhi = 0.;
    for (unsigned long i = 1; i <= myCount; ++i) {
        // The height along the main direction is -x. For a half sphere with myCount = 4, m is 9
        // and x takes -1, -0.75, -0.5 and -0.25, so every ray stays in front.
        const double x = 2. * double (i - 1) / double (m - 1) - 1.;
        const double aTheta = std::acos (x) - M_PI / 2.;
        // At either pole 1 - x * x is 0 and the step below would divide by zero, so neither end
        // takes it.
        if (i == m) {
            aPhi = 0.;
        } else if (i >= 2) {
            aPhi += 3.6 / std::sqrt (double (m) * (1. - x * x));
        }
        const gp_XYZ aDirection = std::sin (aTheta) * aZ + std::cos (aTheta) * (std::cos (aPhi) * aX + std::sin (aPhi) * aY);
        aRays.emplace_back (myFrame.Location(), gp_Dir (aDirection));
    }
    return aRays;
}

} // namespace internal
} // namespace velto
