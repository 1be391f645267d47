#include <ModelData_Hyperbola2d.hxx>

#include <Geom2d_Hyperbola.hxx>

namespace velto {

ModelData_Hyperbola2d::ModelData_Hyperbola2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic2d (new Geom2d_Hyperbola (static_cast<const gp_Ax22d&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Hyperbola)
{
}

ModelData_Hyperbola2d::ModelData_Hyperbola2d (const opencascade::handle<Geom2d_Hyperbola>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Hyperbola)
{
}

double ModelData_Hyperbola2d::MajorRadius() const
{
    return Handle (Geom2d_Hyperbola)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Hyperbola2d::MinorRadius() const
{
    return Handle (Geom2d_Hyperbola)::DownCast (myImpl.myGeom)->MinorRadius();
}

} // namespace velto
