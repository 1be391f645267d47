#include <AlgoGeom_ProceduralCurve.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ProceduralCurve, AlgoGeom_UserDefinedCurve)

const opencascade::handle<Geom_Curve>& AlgoGeom_ProceduralCurve::Approximation() const
{
    if (myIsKept.load (std::memory_order_acquire)) {
        return myApproximation;
    }
    const std::lock_guard<std::mutex> aGuard (myLock);
    if (myApproximation.IsNull()) {
        // Computed into a local first: an exception leaves the cache empty.
        const opencascade::handle<Geom_Curve> aNew = ComputeApproximation();
        myApproximation = aNew;
    }
    if (!myApproximation.IsNull()) {
        myIsKept.store (true, std::memory_order_release);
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
