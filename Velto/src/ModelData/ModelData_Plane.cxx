#include <ModelData_Plane.hxx>

#include <Geom_Plane.hxx>

#include <new>

namespace velto {

ModelData_Plane::ModelData_Plane (const ModelData_Axis3Placement& thePosition)
    : ModelData_ElementarySurface (new Geom_Plane (thePosition), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (const ModelData_Point& theOrigin, const ModelData_Direction& theNormal)
    : ModelData_ElementarySurface (new Geom_Plane (theOrigin, gp_Dir (theNormal.X(), theNormal.Y(), theNormal.Z())), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (double theA, double theB, double theC, double theD)
    : ModelData_ElementarySurface (new Geom_Plane (theA, theB, theC, theD), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (const opencascade::handle<Geom_Plane>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Plane)
{
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Plane::operator const opencascade::handle<Geom_Plane>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Plane>*> (&myImpl.myGeom));
}

} // namespace velto
