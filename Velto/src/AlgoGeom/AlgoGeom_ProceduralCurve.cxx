#include <AlgoGeom_ProceduralCurve.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ProceduralCurve, AlgoGeom_UserDefinedCurve)

const opencascade::handle<Geom_Curve>& AlgoGeom_ProceduralCurve::Approximation() const
{
    if (myApproximation.IsNull()) {
        myApproximation = ComputeApproximation();
    }
    return myApproximation;
}

opencascade::handle<Geom_Curve> AlgoGeom_ProceduralCurve::ComputeApproximation() const
{
    return ComputeApproximation (FirstParameter(), LastParameter());
}

void AlgoGeom_ProceduralCurve::SetIndex (int) {}

} // namespace internal
} // namespace velto
