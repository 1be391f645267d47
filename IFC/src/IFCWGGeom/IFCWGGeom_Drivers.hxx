/*
 * Declares the explicit specialisations of the driver template's DoPaste, one for each kernel
 * curve or surface class listed, so that code naming these drivers links to their own bodies. A
 * conversion takes the kernel object by handle, hands its result back through the object reference
 * and reads units and messages from the context. The macro exists only inside this header and is
 * undefined at the end, so including the header leaves no helper name behind.
 */
#ifndef _IFCWGGeom_Drivers_HeaderFile
#define _IFCWGGeom_Drivers_HeaderFile

#include <IFCWG_Driver.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

// Each kernel geometry class's conversion, defined with the others of its
// kind; declared here for the driver tables.
#define IFCWGGEOM_DECLARE_DRIVER(T)                                                                       \
    template <>                                                                                           \
    VELTO_EXPORT void IFCWG_TransientDriver<T>::DoPaste (const opencascade::handle<Standard_Transient>&, \
                                                         boost::intrusive_ptr<Base_HandledObject>&,      \
                                                         Base_GDriverContext&) const;
// C++ wants a specialisation declared before its first use in a source that would otherwise
// instantiate the general template. Supporting a further class therefore takes its kernel include,
// a line here and a definition.
IFCWGGEOM_DECLARE_DRIVER (Geom_BSplineCurve)
IFCWGGEOM_DECLARE_DRIVER (Geom_Circle)
IFCWGGEOM_DECLARE_DRIVER (Geom_Ellipse)
IFCWGGEOM_DECLARE_DRIVER (Geom_Line)
IFCWGGEOM_DECLARE_DRIVER (Geom_OffsetCurve)
IFCWGGEOM_DECLARE_DRIVER (Geom_TrimmedCurve)
IFCWGGEOM_DECLARE_DRIVER (Geom_BSplineSurface)
IFCWGGEOM_DECLARE_DRIVER (Geom_ConicalSurface)
IFCWGGEOM_DECLARE_DRIVER (Geom_CylindricalSurface)
IFCWGGEOM_DECLARE_DRIVER (Geom_Plane)
IFCWGGEOM_DECLARE_DRIVER (Geom_RectangularTrimmedSurface)
IFCWGGEOM_DECLARE_DRIVER (Geom_SphericalSurface)
IFCWGGEOM_DECLARE_DRIVER (Geom_SurfaceOfLinearExtrusion)
IFCWGGEOM_DECLARE_DRIVER (Geom_SurfaceOfRevolution)
IFCWGGEOM_DECLARE_DRIVER (Geom_ToroidalSurface)
#undef IFCWGGEOM_DECLARE_DRIVER

} // namespace internal
} // namespace velto

#endif
