#ifndef _Base_DebuggerBuiltinSaveDrivers_HeaderFile
#define _Base_DebuggerBuiltinSaveDrivers_HeaderFile

#include <Base_DebuggerSaveDriver.hxx>

// The seven drivers the debugger registers itself. The adaptor drivers take
// the kernel's handle-held adaptors (the former "H" adaptors are plain
// adaptors held by handle in this kernel version).

namespace velto {
namespace internal {

#define VELTO_DEBUGGER_DRIVER(theClass)                                                                        \
    class VELTO_EXPORT theClass : public Base_DebuggerSaveDriver                                                \
    {                                                                                                           \
    public:                                                                                                     \
        static opencascade::handle<Standard_Type> GetSourceType();                                             \
        opencascade::handle<Standard_Type>        SourceType() const override { return GetSourceType(); }      \
        void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName) const override; \
        DEFINE_STANDARD_RTTIEXT (theClass, Base_DebuggerSaveDriver)                                             \
    };

//! Geom_Geometry: curves and surfaces as kernel text, Cartesian points.
VELTO_DEBUGGER_DRIVER (Base_DebuggerGeometrySaveDriver)
//! Geom2d_Geometry: 2D curves.
VELTO_DEBUGGER_DRIVER (Base_DebuggerGeometry2dSaveDriver)
//! TColgp_HArray1OfPnt: a point list.
VELTO_DEBUGGER_DRIVER (Base_DebuggerArray1OfPntSaveDriver)
//! Adaptor3d_CurveOnSurface: its 2D curve and its surface.
VELTO_DEBUGGER_DRIVER (Base_DebuggerAdaptor3dHCurveOnSurfaceSaveDriver)
//! Geom2dAdaptor_Curve: the trimmed basis curve.
VELTO_DEBUGGER_DRIVER (Base_DebuggerGeom2dAdaptorHCurveSaveDriver)
//! GeomAdaptor_Curve: the trimmed basis curve.
VELTO_DEBUGGER_DRIVER (Base_DebuggerGeomAdaptorHCurveSaveDriver)
//! GeomAdaptor_Surface: the basis surface.
VELTO_DEBUGGER_DRIVER (Base_DebuggerGeomAdaptorHSurfaceSaveDriver)

#undef VELTO_DEBUGGER_DRIVER

} // namespace internal
} // namespace velto

#endif
