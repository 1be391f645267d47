#ifndef _IGESWGGeom_Drivers_HeaderFile
#define _IGESWGGeom_Drivers_HeaderFile

#include <IGESBase_GDriver.hxx>

#include <Geom2d_Curve.hxx>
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
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

typedef Base_GDriverV3C<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&> IGESWGGeom_GeometryDriver;

// Curve drivers make one IGES curve entity, handed out in a wrapper; they
// read the range and the parameter-space flag from an IGESWGGeom_CurveContext
// (a plain context writes the curve's own bounds).
#define IGESWGGEOM_CURVE_DRIVER(N, T)                                                                        \
    class VELTO_EXPORT IGESWGGeom_##N##Driver : public IGESBase_GDriver<IGESWGGeom_GeometryDriver>           \
    {                                                                                                        \
    public:                                                                                                  \
        static const opencascade::handle<Standard_Type>& GetSourceType() { return STANDARD_TYPE (T); }       \
        const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); } \
        void DoPaste (const opencascade::handle<Standard_Transient>& theSource,                              \
                      boost::intrusive_ptr<Base_HandledObject>&      theObject,                              \
                      Base_GDriverContext&                           theContext) const override;             \
    };
IGESWGGEOM_CURVE_DRIVER (BSplineCurve, Geom_BSplineCurve)
IGESWGGEOM_CURVE_DRIVER (Circle, Geom_Circle)
IGESWGGEOM_CURVE_DRIVER (Ellipse, Geom_Ellipse)
IGESWGGEOM_CURVE_DRIVER (Line, Geom_Line)
IGESWGGEOM_CURVE_DRIVER (OffsetCurve, Geom_OffsetCurve)
IGESWGGEOM_CURVE_DRIVER (TrimmedCurve, Geom_TrimmedCurve)
IGESWGGEOM_CURVE_DRIVER (Curve2d, Geom2d_Curve)
#undef IGESWGGEOM_CURVE_DRIVER

// Surface drivers hand out an IGESWGGeom_Surface (the entity and the map of
// the kernel parameters onto the entity's); they read the face's bounds and
// orientation from an IGESWGGeom_SurfaceContext.
#define IGESWGGEOM_SURFACE_DRIVER(N, T)                                                                      \
    class VELTO_EXPORT IGESWGGeom_##N##Driver : public IGESWGGeom_GeometryDriver                             \
    {                                                                                                        \
    public:                                                                                                  \
        using IGESWGGeom_GeometryDriver::Paste;                                                              \
        static const opencascade::handle<Standard_Type>& GetSourceType() { return STANDARD_TYPE (T); }       \
        const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); } \
        void Paste (const opencascade::handle<Standard_Transient>& theSource,                                \
                    opencascade::handle<Standard_Transient>&       theResult,                                \
                    Base_GDriverContext&                           theContext) const override;               \
    };
IGESWGGEOM_SURFACE_DRIVER (Plane, Geom_Plane)
IGESWGGEOM_SURFACE_DRIVER (CylindricalSurface, Geom_CylindricalSurface)
IGESWGGEOM_SURFACE_DRIVER (ConicalSurface, Geom_ConicalSurface)
IGESWGGEOM_SURFACE_DRIVER (SphericalSurface, Geom_SphericalSurface)
IGESWGGEOM_SURFACE_DRIVER (ToroidalSurface, Geom_ToroidalSurface)
IGESWGGEOM_SURFACE_DRIVER (BSplineSurface, Geom_BSplineSurface)
IGESWGGEOM_SURFACE_DRIVER (SurfaceOfRevolution, Geom_SurfaceOfRevolution)
IGESWGGEOM_SURFACE_DRIVER (SurfaceOfLinearExtrusion, Geom_SurfaceOfLinearExtrusion)
IGESWGGEOM_SURFACE_DRIVER (OffsetSurface, Geom_OffsetSurface)
#undef IGESWGGEOM_SURFACE_DRIVER

} // namespace internal
} // namespace velto

#endif
