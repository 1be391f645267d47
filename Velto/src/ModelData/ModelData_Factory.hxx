#ifndef _ModelData_Factory_HeaderFile
#define _ModelData_Factory_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Surface.hxx>

#include <Standard_Handle.hxx>

class Geom_Curve;
class Geom2d_Curve;
class Geom_Surface;

namespace velto {
namespace internal {

//! Wraps kernel geometry in the handle class of its kind, sharing the kernel
//! object. Kernel classes it does not know (the kit's own extended and
//! procedural geometry among them) give a null handle.
class VELTO_EXPORT ModelData_Factory
{
public:
    static ModelData_Curve   Create (const opencascade::handle<Geom_Curve>& theCurve);
    static ModelData_Curve2d Create (const opencascade::handle<Geom2d_Curve>& theCurve);
    static ModelData_Surface Create (const opencascade::handle<Geom_Surface>& theSurface);
};

//! A second entry point for 3D curves with the same result.
class VELTO_EXPORT ModelData_CurveFactory
{
public:
    static ModelData_Curve Create (const opencascade::handle<Geom_Curve>& theCurve);
};

} // namespace internal
} // namespace velto

#endif
