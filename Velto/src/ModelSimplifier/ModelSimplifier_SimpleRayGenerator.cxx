/*
 * Builds a fixed fan of rays from one origin, ring by ring from the main direction downwards.
 * Directions are composed along the axes of the stored frame, so the whole pattern turns with it.
 */
#include <ModelSimplifier_SimpleRayGenerator.hxx>

#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

ModelSimplifier_SimpleRayGenerator::ModelSimplifier_SimpleRayGenerator (const gp_Pnt& theOrigin, bool theFullSphere)
    : myFrame (theOrigin, gp::DZ()), myIsFullSphere (theFullSphere)
{
}

ModelSimplifier_SimpleRayGenerator::ModelSimplifier_SimpleRayGenerator (const gp_Ax2& theFrame, bool theFullSphere)
    : myFrame (theFrame), myIsFullSphere (theFullSphere)
{
}

std::vector<gp_Ax1> ModelSimplifier_SimpleRayGenerator::Generate() const
{
    static const int aRingSizes[5] = { 1, 4, 8, 4, 1 };
    // Three rings end at latitude 0, so the half space still includes the 8 rays at right angles
    // to the main direction.
    const int aNbRings = myIsFullSphere ? 5 : 3;
    const gp_XYZ aX = myFrame.XDirection().XYZ(), aY = myFrame.YDirection().XYZ(), aZ = myFrame.Direction().XYZ();
    std::vector<gp_Ax1> aRays;
    for (int j = 0; j < aNbRings; ++j) {
        const double aLatitude = M_PI / 2. - j * M_PI / 4.;
        // Evenly around the ring: a full turn divided by its size.
        for (int k = 0; k < aRingSizes[j]; ++k) {
            // The leading double keeps the division from truncating: k = 1 gives 90 degrees in a
            // ring of 4 and 45 in the ring of 8.
            const double anAzimuth = 2. * M_PI * k / aRingSizes[j];
            const gp_XYZ aDirection = std::cos (aLatitude) * (std::cos (anAzimuth) * aX + std::sin (anAzimuth) * aY)
                                    + std::sin (aLatitude) * aZ;
            aRays.emplace_back (myFrame.Location(), gp_Dir (aDirection));
        }
    }
    return aRays;
}

} // namespace internal
} // namespace velto
