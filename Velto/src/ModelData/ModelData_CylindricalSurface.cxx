#include <ModelData_CylindricalSurface.hxx>

#include <Geom_CylindricalSurface.hxx>

namespace velto {

ModelData_CylindricalSurface::ModelData_CylindricalSurface (const ModelData_Axis3Placement& thePosition, double theRadius)
    : ModelData_ElementarySurface (new Geom_CylindricalSurface (thePosition, theRadius), ModelData_SrfT_Cylinder)
{
}

ModelData_CylindricalSurface::ModelData_CylindricalSurface (const opencascade::handle<Geom_CylindricalSurface>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Cylinder)
{
}

double ModelData_CylindricalSurface::Radius() const
{
    return Handle (Geom_CylindricalSurface)::DownCast (myImpl.myGeom)->Radius();
}

} // namespace velto
