#include <ModelData_ConicalSurface.hxx>

#include <Geom_ConicalSurface.hxx>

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

} // namespace velto
