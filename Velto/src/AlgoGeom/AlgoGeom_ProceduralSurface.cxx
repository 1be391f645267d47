#include <AlgoGeom_ProceduralSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ProceduralSurface, AlgoGeom_UserDefinedSurface)

const opencascade::handle<Geom_Surface>& AlgoGeom_ProceduralSurface::Approximation() const
{
    if (myApproximation.IsNull()) {
        myApproximation = ComputeApproximation();
    }
    return myApproximation;
}

void AlgoGeom_ProceduralSurface::SetIndex (int) {}

} // namespace internal
} // namespace velto
