#include <ModelData_Plane.hxx>

#include <Geom_Plane.hxx>

namespace velto {

ModelData_Plane::ModelData_Plane (const ModelData_Axis3Placement& thePosition)
    : ModelData_ElementarySurface (new Geom_Plane (thePosition), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (const ModelData_Point& theOrigin, const ModelData_Direction& theNormal)
    : ModelData_ElementarySurface (new Geom_Plane (theOrigin, gp_Dir (theNormal.X(), theNormal.Y(), theNormal.Z())), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (double theA, double theB, double theC, double theD)
    : ModelData_ElementarySurface (new Geom_Plane (theA, theB, theC, theD), ModelData_SrfT_Plane)
{
}

ModelData_Plane::ModelData_Plane (const opencascade::handle<Geom_Plane>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Plane)
{
}

} // namespace velto
