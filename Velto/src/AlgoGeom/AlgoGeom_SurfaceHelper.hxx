#ifndef _AlgoGeom_SurfaceHelper_HeaderFile
#define _AlgoGeom_SurfaceHelper_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>

class gp_Trsf2d;

namespace velto {
namespace internal {

class BaseGGeom_Surface;

//! Surface copies, and the tests that decide whether a pcurve made on one
//! surface serves on another: the same geometry up to a change of
//! parameters (IsSame, with that change), an offset of it, or a surface that
//! shares its parametrisation (CanUsePCurves).
class VELTO_EXPORT AlgoGeom_SurfaceHelper
{
public:
    //! The library's angular tolerance, 1e-12 rad: directions within it are
    //! parallel, within pi minus it opposite.
    static double AngularTolerance() { return 1e-12; }

    //! The surface's own Copy (own surfaces copy themselves with their data).
    static boost::intrusive_ptr<Geom_Surface> Copy (const Geom_Surface& theSurface);

    //! An empty pointer for an empty argument.
    static boost::intrusive_ptr<Geom_Surface> Copy (const boost::intrusive_ptr<Geom_Surface>& theSurface);
    static boost::intrusive_ptr<Geom_Surface> Copy (const opencascade::handle<Geom_Surface>& theSurface);

    //! True when both wrap elementary surfaces of the same class that are the
    //! same geometry up to a change of parameters; theTrsf is then the map
    //! from the first surface's (u, v) to the second's (the identity
    //! otherwise). Planes and spheres only with equal positions; cylinders,
    //! spheres and tori with radii within 1e-5; cones whatever their radius
    //! and angle.
    static bool IsSame (const BaseGGeom_Surface& theS1, const BaseGGeom_Surface& theS2, gp_Trsf2d& theTrsf);

    //! True when a pcurve on the first surface is valid unchanged on the
    //! second: the same object, offsets of one another, rolling-ball blends
    //! on such supports, or elementary surfaces sharing their
    //! parametrisation. theTrsf is set to the identity.
    static bool CanUsePCurves (const BaseGGeom_Surface& theS1, const BaseGGeom_Surface& theS2, gp_Trsf2d& theTrsf);
    static bool CanUsePCurves (const boost::intrusive_ptr<Geom_Surface>& theS1, const boost::intrusive_ptr<Geom_Surface>& theS2);

    //! True when one is an own offset surface of the other, or both are own
    //! offsets of the same basis object.
    static bool IsOffset (boost::intrusive_ptr<Geom_Surface> theS1, boost::intrusive_ptr<Geom_Surface> theS2);
};

} // namespace internal
} // namespace velto

#endif
