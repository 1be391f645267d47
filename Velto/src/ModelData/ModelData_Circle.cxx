#include <ModelData_Circle.hxx>

#include <Geom_Circle.hxx>

namespace velto {

ModelData_Circle::ModelData_Circle (const ModelData_Axis2Placement& thePosition, double theRadius)
    : ModelData_Conic (new Geom_Circle (static_cast<const gp_Ax2&> (thePosition), theRadius), ModelData_CT_Circle)
{
}

ModelData_Circle::ModelData_Circle (const opencascade::handle<Geom_Circle>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Circle)
{
}

double ModelData_Circle::Radius() const
{
    return Handle (Geom_Circle)::DownCast (myImpl.myGeom)->Radius();
}

} // namespace velto
