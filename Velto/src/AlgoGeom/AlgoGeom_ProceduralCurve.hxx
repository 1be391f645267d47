#ifndef _AlgoGeom_ProceduralCurve_HeaderFile
#define _AlgoGeom_ProceduralCurve_HeaderFile

#include <AlgoGeom_UserDefinedCurve.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

//! Base of the procedural curves: evaluated exactly from their definition,
//! with a B-spline approximation made on first demand and kept for the
//! object's life, for everything that needs a plain kernel curve.
class VELTO_EXPORT AlgoGeom_ProceduralCurve : public AlgoGeom_UserDefinedCurve
{
public:
    AlgoGeom_ProceduralCurve() : myIsKept (false) {}

    //! Copies the kept approximation handle; the lock is the copy's own.
    AlgoGeom_ProceduralCurve (const AlgoGeom_ProceduralCurve& theOther)
        : AlgoGeom_UserDefinedCurve (theOther), myApproximation (theOther.myApproximation),
          myIsKept (theOther.myIsKept.load (std::memory_order_acquire))
    {}

    //! The kept approximation, computed by ComputeApproximation() on the
    //! first call. An empty result or an exception keeps nothing: the next
    //! call asks again. Threads that meet an empty cache compute it once,
    //! under a lock; reading a kept approximation takes no lock.
    const opencascade::handle<Geom_Curve>& Approximation() const;

    //! True when the approximation is already kept; computes nothing.
    bool HasApproximation() const { return !myApproximation.IsNull(); }

    //! A new approximation of the whole range; stores nothing.
    virtual opencascade::handle<Geom_Curve> ComputeApproximation() const;

    //! A new approximation of [theFirst, theLast].
    virtual opencascade::handle<Geom_Curve> ComputeApproximation (double theFirst, double theLast) const = 0;

    //! The index of the source entity; accepted and not kept.
    void SetIndex (int theIndex);

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ProceduralCurve, AlgoGeom_UserDefinedCurve)

protected:
    //! Subclasses may fill it while they are built by one thread.
    mutable opencascade::handle<Geom_Curve> myApproximation;

private:
    mutable std::atomic<bool> myIsKept;
    mutable std::mutex        myLock;
};

} // namespace internal
} // namespace velto

#endif
