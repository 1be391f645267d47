#include <ModelData_CylindricalSurface.hxx>

#include <Geom_CylindricalSurface.hxx>

#include <new>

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

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_CylindricalSurface::operator const opencascade::handle<Geom_CylindricalSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_CylindricalSurface>*> (&myImpl.myGeom));
}

} // namespace velto
