#include <ModelData_Parabola.hxx>

#include <Geom_Parabola.hxx>

namespace velto {

ModelData_Parabola::ModelData_Parabola (const ModelData_Axis2Placement& thePosition, double theFocal)
    : ModelData_Conic (new Geom_Parabola (static_cast<const gp_Ax2&> (thePosition), theFocal), ModelData_CT_Parabola)
{
}

ModelData_Parabola::ModelData_Parabola (const opencascade::handle<Geom_Parabola>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Parabola)
{
}

double ModelData_Parabola::Focal() const
{
    return Handle (Geom_Parabola)::DownCast (myImpl.myGeom)->Focal();
}

} // namespace velto
