#ifndef _ModelProjector_PolyProjector_HeaderFile
#define _ModelProjector_PolyProjector_HeaderFile

#include <ModelData_Plane.hxx>
#include <ModelProjector_PolyCurve.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

//! Puts points and segments onto a plane's (u, v) coordinates.
class VELTO_EXPORT ModelProjector_PolyProjector
{
public:
    static gp_Pnt2d ProjectPointOnPlane (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pnt& thePoint);

    static void Perform (const ModelData_Plane& thePlane, ModelProjector_PolyCurveVector& theCurves);
};

} // namespace internal
} // namespace velto

#endif
