#include <ModelData_OffsetSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_OffsetSurface.hxx>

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

} // namespace velto
