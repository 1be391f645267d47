/*
 * Keeps a lazily computed approximation with double-checked locking: a reader that sees the
 * acquire flag set returns the handle without taking the lock.
 */
#include <AlgoGeom_ProceduralSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_ProceduralSurface, AlgoGeom_UserDefinedSurface)

const opencascade::handle<Geom_Surface>& AlgoGeom_ProceduralSurface::Approximation() const
{
    if (myIsKept.load (std::memory_order_acquire)) {
        return myApproximation;
    }
    const std::lock_guard<std::mutex> aGuard (myLock);
    if (myApproximation.IsNull()) {
        // Computed into a local first: an exception leaves the cache empty.
        const opencascade::handle<Geom_Surface> aNew = ComputeApproximation();
        myApproximation = aNew;
    }
    // The flag is set after the handle, so the release store publishes a finished handle; a null
    // result leaves it unset and the next call computes again.
    if (!myApproximation.IsNull()) {
        myIsKept.store (true, std::memory_order_release);
    }
    return myApproximation;
}

void AlgoGeom_ProceduralSurface::SetIndex (int) {}

} // namespace internal
} // namespace velto
