#include <ModelData_Hyperbola.hxx>

#include <Geom_Hyperbola.hxx>

namespace velto {

ModelData_Hyperbola::ModelData_Hyperbola (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic (new Geom_Hyperbola (static_cast<const gp_Ax2&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Hyperbola)
{
}

ModelData_Hyperbola::ModelData_Hyperbola (const opencascade::handle<Geom_Hyperbola>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Hyperbola)
{
}

double ModelData_Hyperbola::MajorRadius() const
{
    return Handle (Geom_Hyperbola)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Hyperbola::MinorRadius() const
{
    return Handle (Geom_Hyperbola)::DownCast (myImpl.myGeom)->MinorRadius();
}

} // namespace velto
