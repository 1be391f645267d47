#include <ModelData_ConicalSurface.hxx>

#include <Geom_ConicalSurface.hxx>

#include <new>

namespace velto {

ModelData_ConicalSurface::ModelData_ConicalSurface (const ModelData_Axis3Placement& thePosition, double theSemiAngle, double theRefRadius)
    : ModelData_ElementarySurface (new Geom_ConicalSurface (thePosition, theSemiAngle, theRefRadius), ModelData_SrfT_Cone)
{
}

ModelData_ConicalSurface::ModelData_ConicalSurface (const opencascade::handle<Geom_ConicalSurface>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Cone)
{
}

double ModelData_ConicalSurface::Angle() const
{
    return Handle (Geom_ConicalSurface)::DownCast (myImpl.myGeom)->SemiAngle();
}

double ModelData_ConicalSurface::Radius() const
{
    return Handle (Geom_ConicalSurface)::DownCast (myImpl.myGeom)->RefRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_ConicalSurface::operator const opencascade::handle<Geom_ConicalSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_ConicalSurface>*> (&myImpl.myGeom));
}

} // namespace velto
