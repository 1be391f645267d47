/*
 * Declares an explicit specialisation of STEPWG_TransientDriver's DoPaste for each listed kernel
 * surface and curve class, through a macro that lives only inside this header. C++ wants such a
 * specialisation declared before any use that would instantiate the member for that class; without
 * the declaration a translation unit may take the general template, and the compiler need not
 * report it. Code that makes these drivers therefore has to include this header before it uses
 * them.
 */
#ifndef _STEPWGGeom_Drivers_HeaderFile
#define _STEPWGGeom_Drivers_HeaderFile

#include <STEPWG_Driver.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

// The conversion of each kernel geometry class; defined beside the other
// drivers of their kind, declared here so that the tables that make the
// drivers see the specialisations.
#define STEPWGGEOM_DECLARE_DRIVER(T)                                                                       \
    template <>                                                                                            \
    VELTO_EXPORT void STEPWG_TransientDriver<T>::DoPaste (const opencascade::handle<Standard_Transient>&, \
                                                          boost::intrusive_ptr<Base_HandledObject>&,      \
                                                          Base_GDriverContext&) const;
// Ten surface classes come first, then six kinds of curve, each in a 3D and a 2D form. A further
// class needs its geometry include, a line here and a definition; a specialisation that is
// declared but not defined fails at link time once used. The macro body ends in a semicolon, so
// these lines carry none.
STEPWGGEOM_DECLARE_DRIVER (Geom_BSplineSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_ConicalSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_CylindricalSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_OffsetSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_Plane)
STEPWGGEOM_DECLARE_DRIVER (Geom_RectangularTrimmedSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_SphericalSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_SurfaceOfLinearExtrusion)
STEPWGGEOM_DECLARE_DRIVER (Geom_SurfaceOfRevolution)
STEPWGGEOM_DECLARE_DRIVER (Geom_ToroidalSurface)
STEPWGGEOM_DECLARE_DRIVER (Geom_BSplineCurve)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_BSplineCurve)
STEPWGGEOM_DECLARE_DRIVER (Geom_Circle)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_Circle)
STEPWGGEOM_DECLARE_DRIVER (Geom_Ellipse)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_Ellipse)
STEPWGGEOM_DECLARE_DRIVER (Geom_Line)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_Line)
STEPWGGEOM_DECLARE_DRIVER (Geom_OffsetCurve)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_OffsetCurve)
STEPWGGEOM_DECLARE_DRIVER (Geom_TrimmedCurve)
STEPWGGEOM_DECLARE_DRIVER (Geom2d_TrimmedCurve)
#undef STEPWGGEOM_DECLARE_DRIVER

} // namespace internal
} // namespace velto

#endif
