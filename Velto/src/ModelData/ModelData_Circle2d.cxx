#include <ModelData_Circle2d.hxx>

#include <Geom2d_Circle.hxx>

namespace velto {

ModelData_Circle2d::ModelData_Circle2d (const ModelData_Axis2Placement2d& thePosition, double theRadius)
    : ModelData_Conic2d (new Geom2d_Circle (static_cast<const gp_Ax22d&> (thePosition), theRadius), ModelData_CT_Circle)
{
}

ModelData_Circle2d::ModelData_Circle2d (const opencascade::handle<Geom2d_Circle>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Circle)
{
}

double ModelData_Circle2d::Radius() const
{
    return Handle (Geom2d_Circle)::DownCast (myImpl.myGeom)->Radius();
}

} // namespace velto
