#ifndef _AlgoGeom_ProceduralSurface_HeaderFile
#define _AlgoGeom_ProceduralSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>

namespace velto {
namespace internal {

//! Base of the procedural surfaces; see AlgoGeom_ProceduralCurve.
class VELTO_EXPORT AlgoGeom_ProceduralSurface : public AlgoGeom_UserDefinedSurface
{
public:
    //! The kept approximation, computed by ComputeApproximation() on the
    //! first call; an empty result is not kept.
    const opencascade::handle<Geom_Surface>& Approximation() const;

    //! True when the approximation is already kept; computes nothing.
    bool HasApproximation() const { return !myApproximation.IsNull(); }

    //! A new approximation of the whole surface; stores nothing.
    virtual opencascade::handle<Geom_Surface> ComputeApproximation() const = 0;

    //! The index of the source entity; accepted and not kept.
    void SetIndex (int theIndex);

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ProceduralSurface, AlgoGeom_UserDefinedSurface)

protected:
    mutable opencascade::handle<Geom_Surface> myApproximation;
};

} // namespace internal
} // namespace velto

#endif
