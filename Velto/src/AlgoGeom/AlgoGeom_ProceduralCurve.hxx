#ifndef _AlgoGeom_ProceduralCurve_HeaderFile
#define _AlgoGeom_ProceduralCurve_HeaderFile

#include <AlgoGeom_UserDefinedCurve.hxx>

namespace velto {
namespace internal {

//! Base of the procedural curves: evaluated exactly from their definition,
//! with a B-spline approximation made on first demand and kept for the
//! object's life, for everything that needs a plain kernel curve.
class VELTO_EXPORT AlgoGeom_ProceduralCurve : public AlgoGeom_UserDefinedCurve
{
public:
    //! The kept approximation, computed by ComputeApproximation() on the
    //! first call. An empty result is not kept: the next call asks again.
    //! Not guarded: callers that share the curve between threads make sure
    //! the approximation exists first.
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
    mutable opencascade::handle<Geom_Curve> myApproximation;
};

} // namespace internal
} // namespace velto

#endif
