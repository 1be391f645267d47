#include <ModelData_SweptSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_SweptSurface.hxx>

#include <new>

namespace velto {


ModelData_SweptSurface::ModelData_SweptSurface (const opencascade::handle<Geom_SweptSurface>& theGeom, ModelData_SurfaceType theType)
    : ModelData_Surface (theGeom, theType)
{
}

ModelData_Curve ModelData_SweptSurface::BasisCurve() const
{
    return internal::ModelData_Factory::Create (Handle (Geom_SweptSurface)::DownCast (myImpl.myGeom)->BasisCurve());
}

const ModelData_Direction& ModelData_SweptSurface::Direction() const
{
    return reinterpret_cast<const ModelData_Direction&> (Handle (Geom_SweptSurface)::DownCast (myImpl.myGeom)->Direction());
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_SweptSurface::operator const opencascade::handle<Geom_SweptSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_SweptSurface>*> (&myImpl.myGeom));
}

} // namespace velto
