#include <ModelData_ToroidalSurface.hxx>

#include <Geom_ToroidalSurface.hxx>

#include <new>

namespace velto {

ModelData_ToroidalSurface::ModelData_ToroidalSurface (const ModelData_Axis3Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_ElementarySurface (new Geom_ToroidalSurface (thePosition, theMajorRadius, theMinorRadius), ModelData_SrfT_Torus)
{
}

ModelData_ToroidalSurface::ModelData_ToroidalSurface (const opencascade::handle<Geom_ToroidalSurface>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Torus)
{
}

double ModelData_ToroidalSurface::MajorRadius() const
{
    return Handle (Geom_ToroidalSurface)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_ToroidalSurface::MinorRadius() const
{
    return Handle (Geom_ToroidalSurface)::DownCast (myImpl.myGeom)->MinorRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_ToroidalSurface::operator const opencascade::handle<Geom_ToroidalSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_ToroidalSurface>*> (&myImpl.myGeom));
}

} // namespace velto
