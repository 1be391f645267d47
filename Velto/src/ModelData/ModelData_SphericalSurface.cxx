#include <ModelData_SphericalSurface.hxx>

#include <Geom_SphericalSurface.hxx>

#include <new>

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

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_SphericalSurface::operator const opencascade::handle<Geom_SphericalSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_SphericalSurface>*> (&myImpl.myGeom));
}

} // namespace velto
