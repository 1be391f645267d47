#ifndef _AlgoGeom_ProceduralSurface_HeaderFile
#define _AlgoGeom_ProceduralSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

//! Base of the procedural surfaces; see AlgoGeom_ProceduralCurve.
class VELTO_EXPORT AlgoGeom_ProceduralSurface : public AlgoGeom_UserDefinedSurface
{
public:
    AlgoGeom_ProceduralSurface() : myIsKept (false) {}

    //! Copies the kept approximation handle; the lock is the copy's own.
    AlgoGeom_ProceduralSurface (const AlgoGeom_ProceduralSurface& theOther)
        : AlgoGeom_UserDefinedSurface (theOther), myApproximation (theOther.myApproximation),
          myIsKept (theOther.myIsKept.load (std::memory_order_acquire))
    {}

    //! The kept approximation, computed by ComputeApproximation() on the
    //! first call, once, under a lock (see AlgoGeom_ProceduralCurve); an
    //! empty result or an exception keeps nothing.
    const opencascade::handle<Geom_Surface>& Approximation() const;

    //! True when the approximation is already kept; computes nothing.
    bool HasApproximation() const { return !myApproximation.IsNull(); }

    //! A new approximation of the whole surface; stores nothing.
    virtual opencascade::handle<Geom_Surface> ComputeApproximation() const = 0;

    //! The index of the source entity; accepted and not kept.
    void SetIndex (int theIndex);

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ProceduralSurface, AlgoGeom_UserDefinedSurface)

protected:
    //! Subclasses may fill it while they are built by one thread.
    mutable opencascade::handle<Geom_Surface> myApproximation;

private:
    mutable std::atomic<bool> myIsKept;
    mutable std::mutex        myLock;
};

} // namespace internal
} // namespace velto

#endif
