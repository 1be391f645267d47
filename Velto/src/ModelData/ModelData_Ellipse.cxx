#include <ModelData_Ellipse.hxx>

#include <Geom_Ellipse.hxx>

namespace velto {

ModelData_Ellipse::ModelData_Ellipse (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic (new Geom_Ellipse (static_cast<const gp_Ax2&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Ellipse)
{
}

ModelData_Ellipse::ModelData_Ellipse (const opencascade::handle<Geom_Ellipse>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Ellipse)
{
}

double ModelData_Ellipse::MajorRadius() const
{
    return Handle (Geom_Ellipse)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Ellipse::MinorRadius() const
{
    return Handle (Geom_Ellipse)::DownCast (myImpl.myGeom)->MinorRadius();
}

} // namespace velto
