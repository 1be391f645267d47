#include <ModelData_SphericalSurface.hxx>

#include <Geom_SphericalSurface.hxx>

namespace velto {

ModelData_SphericalSurface::ModelData_SphericalSurface (const ModelData_Axis3Placement& thePosition, double theRadius)
    : ModelData_ElementarySurface (new Geom_SphericalSurface (thePosition, theRadius), ModelData_SrfT_Sphere)
{
}

ModelData_SphericalSurface::ModelData_SphericalSurface (const opencascade::handle<Geom_SphericalSurface>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Sphere)
{
}

double ModelData_SphericalSurface::Radius() const
{
    return Handle (Geom_SphericalSurface)::DownCast (myImpl.myGeom)->Radius();
}

} // namespace velto
