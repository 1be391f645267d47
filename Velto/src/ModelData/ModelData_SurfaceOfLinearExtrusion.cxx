#include <ModelData_SurfaceOfLinearExtrusion.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

#include <new>

namespace velto {

ModelData_SurfaceOfLinearExtrusion::ModelData_SurfaceOfLinearExtrusion (const ModelData_Curve& theBasis, const ModelData_Direction& theDirection)
    : ModelData_SweptSurface (new Geom_SurfaceOfLinearExtrusion (theBasis, gp_Dir (theDirection.X(), theDirection.Y(), theDirection.Z())), ModelData_SrfT_LinearExtrusion)
{
}

ModelData_SurfaceOfLinearExtrusion::ModelData_SurfaceOfLinearExtrusion (const opencascade::handle<Geom_SurfaceOfLinearExtrusion>& theGeom)
    : ModelData_SweptSurface (theGeom, ModelData_SrfT_LinearExtrusion)
{
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_SurfaceOfLinearExtrusion::operator const opencascade::handle<Geom_SurfaceOfLinearExtrusion>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_SurfaceOfLinearExtrusion>*> (&myImpl.myGeom));
}

} // namespace velto
