/*
 * Wraps a kernel surface of linear extrusion, either built from a basis curve and a direction or
 * taken from an existing kernel handle; both ways record the kind ModelData_SrfT_LinearExtrusion
 * next to the one handle kept by the base class.
 */
#ifndef _ModelData_SurfaceOfLinearExtrusion_HeaderFile
#define _ModelData_SurfaceOfLinearExtrusion_HeaderFile

#include <ModelData_SweptSurface.hxx>

class Geom_SurfaceOfLinearExtrusion;

namespace velto {

//! A curve swept along a direction.
class VELTO_EXPORT ModelData_SurfaceOfLinearExtrusion : public ModelData_SweptSurface
{
public:
    ModelData_SurfaceOfLinearExtrusion (const ModelData_Curve& theBasis, const ModelData_Direction& theDirection);

    ModelData_SurfaceOfLinearExtrusion (const opencascade::handle<Geom_SurfaceOfLinearExtrusion>& theGeom);

    operator const opencascade::handle<Geom_SurfaceOfLinearExtrusion>& () const;
};

} // namespace velto

#endif
