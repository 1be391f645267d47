#ifndef _ModelProjector_Projector_HeaderFile
#define _ModelProjector_Projector_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

//! Projects 3D curves along a plane's normal into the plane's (u, v)
//! coordinates, keeping the curves' parameters.
class VELTO_EXPORT ModelProjector_Projector
{
public:
    static opencascade::handle<Geom2d_Curve> Project (const opencascade::handle<Geom_Curve>& theCurve,
                                                      const opencascade::handle<Geom_Plane>& thePlane);

    //! Null for a null curve or a range below 1e-6.
    static opencascade::handle<Geom2d_Curve> Project (const opencascade::handle<Geom_Curve>& theCurve,
                                                      const opencascade::handle<Geom_Plane>& thePlane, double theFirst,
                                                      double theLast);
};

} // namespace internal
} // namespace velto

#endif
