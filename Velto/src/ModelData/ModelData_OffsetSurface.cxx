#include <ModelData_OffsetSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_OffsetSurface.hxx>

#include <new>

namespace velto {

ModelData_OffsetSurface::ModelData_OffsetSurface (const ModelData_Surface& theBasis, double theOffset)
    : ModelData_Surface (new Geom_OffsetSurface (theBasis, theOffset, false), ModelData_SrfT_Offset)
{
}

ModelData_OffsetSurface::ModelData_OffsetSurface (const opencascade::handle<Geom_OffsetSurface>& theGeom)
    : ModelData_Surface (theGeom, ModelData_SrfT_Offset)
{
}

ModelData_Surface ModelData_OffsetSurface::BasisSurface() const
{
    return internal::ModelData_Factory::Create (Handle (Geom_OffsetSurface)::DownCast (myImpl.myGeom)->BasisSurface());
}

double ModelData_OffsetSurface::Offset() const
{
    return Handle (Geom_OffsetSurface)::DownCast (myImpl.myGeom)->Offset();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_OffsetSurface::operator const opencascade::handle<Geom_OffsetSurface>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_OffsetSurface>*> (&myImpl.myGeom));
}

} // namespace velto
