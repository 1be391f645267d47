#include <ModelData_SweptSurface.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_SweptSurface.hxx>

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

} // namespace velto
