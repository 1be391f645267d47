#include <ModelData_SurfaceOfLinearExtrusion.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

namespace velto {

ModelData_SurfaceOfLinearExtrusion::ModelData_SurfaceOfLinearExtrusion (const ModelData_Curve& theBasis, const ModelData_Direction& theDirection)
    : ModelData_SweptSurface (new Geom_SurfaceOfLinearExtrusion (theBasis, gp_Dir (theDirection.X(), theDirection.Y(), theDirection.Z())), ModelData_SrfT_LinearExtrusion)
{
}

ModelData_SurfaceOfLinearExtrusion::ModelData_SurfaceOfLinearExtrusion (const opencascade::handle<Geom_SurfaceOfLinearExtrusion>& theGeom)
    : ModelData_SweptSurface (theGeom, ModelData_SrfT_LinearExtrusion)
{
}

} // namespace velto
