#include <ModelData_SurfaceOfRevolution.hxx>

#include <Geom_SurfaceOfRevolution.hxx>

#include <new>

namespace velto {

ModelData_SurfaceOfRevolution::ModelData_SurfaceOfRevolution (const ModelData_Curve& theMeridian,
                                                              const ModelData_Point& theAxisLocation,
                                                              const ModelData_Direction& theAxisDirection)
    : ModelData_SweptSurface (new Geom_SurfaceOfRevolution (theMeridian, gp_Ax1 (theAxisLocation, gp_Dir (theAxisDirection.X(), theAxisDirection.Y(), theAxisDirection.Z()))),
                              ModelData_SrfT_Revolution)
{
}

ModelData_SurfaceOfRevolution::ModelData_SurfaceOfRevolution (const opencascade::handle<Geom_SurfaceOfRevolution>& theGeom)
    : ModelData_SweptSurface (theGeom, ModelData_SrfT_Revolution)
{
}

const ModelData_Point& ModelData_SurfaceOfRevolution::Location() const
{
    return reinterpret_cast<const ModelData_Point&> (Handle (Geom_SurfaceOfRevolution)::DownCast (myImpl.myGeom)->Location());
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_SurfaceOfRevolution::operator const opencascade::handle<Geom_SurfaceOfRevolution>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_SurfaceOfRevolution>*> (&myImpl.myGeom));
}

} // namespace velto
