#include <AlgoGeom_RollingBallSurface.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RollingBallSurface, AlgoGeom_ProceduralSurface)

AlgoGeom_RollingBallSurface::AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                          const SupportArray& theSupports,
                                                          const std::array<double, 2>& theRadii, double theTolerance)
    : mySpine (theSpine), mySupports (theSupports), myRadii (theRadii), myTolerance (std::max (theTolerance, 1e-7))
{}

} // namespace internal
} // namespace velto
