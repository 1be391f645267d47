#include <ModelData_Ellipse2d.hxx>

#include <Geom2d_Ellipse.hxx>

namespace velto {

ModelData_Ellipse2d::ModelData_Ellipse2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic2d (new Geom2d_Ellipse (static_cast<const gp_Ax22d&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Ellipse)
{
}

ModelData_Ellipse2d::ModelData_Ellipse2d (const opencascade::handle<Geom2d_Ellipse>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Ellipse)
{
}

double ModelData_Ellipse2d::MajorRadius() const
{
    return Handle (Geom2d_Ellipse)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Ellipse2d::MinorRadius() const
{
    return Handle (Geom2d_Ellipse)::DownCast (myImpl.myGeom)->MinorRadius();
}

} // namespace velto
