#include <ModelData_Parabola2d.hxx>

#include <Geom2d_Parabola.hxx>

namespace velto {

ModelData_Parabola2d::ModelData_Parabola2d (const ModelData_Axis2Placement2d& thePosition, double theFocal)
    : ModelData_Conic2d (new Geom2d_Parabola (static_cast<const gp_Ax22d&> (thePosition), theFocal), ModelData_CT_Parabola)
{
}

ModelData_Parabola2d::ModelData_Parabola2d (const opencascade::handle<Geom2d_Parabola>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Parabola)
{
}

double ModelData_Parabola2d::Focal() const
{
    return Handle (Geom2d_Parabola)::DownCast (myImpl.myGeom)->Focal();
}

} // namespace velto
