#include <AlgoGeom_RollingBallSurface.hxx>

#include <algorithm>
#include <cmath>

#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RollingBallSurface, AlgoGeom_ProceduralSurface)

AlgoGeom_RollingBallSurface::AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                          const SupportArray& theSupports,
                                                          const std::array<double, 2>& theRadii, double theTolerance)
    : mySpine (theSpine), mySupports (theSupports), myRadii (theRadii), myTolerance (std::max (theTolerance, 1e-7))
{}

double AlgoGeom_RollingBallSurface::VParameterHint (const gp_Pnt& theP, double theU, double) const
{
    // Sampling the section, then halving the step around the best sample.
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    Bounds (aU1, aU2, aV1, aV2);
    if (std::abs (aV1) >= 1e100 || std::abs (aV2) >= 1e100 || aV2 <= aV1) {
        return 0.;
    }
    const int aNb   = 32;
    double    aStep = (aV2 - aV1) / aNb, aBest = aV1, aBestDist = Value (theU, aV1).SquareDistance (theP);
    for (int i = 1; i <= aNb; ++i) {
        const double aV = aV1 + i * aStep, aDist = Value (theU, aV).SquareDistance (theP);
        if (aDist < aBestDist) {
            aBest     = aV;
            aBestDist = aDist;
        }
    }
    for (int k = 0; k < 30 && aStep > 1e-12; ++k) {
        aStep *= 0.5;
        for (const double aV : {std::max (aBest - aStep, aV1), std::min (aBest + aStep, aV2)}) {
            const double aDist = Value (theU, aV).SquareDistance (theP);
            if (aDist < aBestDist) {
                aBest     = aV;
                aBestDist = aDist;
            }
        }
    }
    return aBest;
}

} // namespace internal
} // namespace velto
