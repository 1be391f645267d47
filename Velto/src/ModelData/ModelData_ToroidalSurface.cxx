#include <ModelData_ToroidalSurface.hxx>

#include <Geom_ToroidalSurface.hxx>

namespace velto {

ModelData_ToroidalSurface::ModelData_ToroidalSurface (const ModelData_Axis3Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_ElementarySurface (new Geom_ToroidalSurface (thePosition, theMajorRadius, theMinorRadius), ModelData_SrfT_Torus)
{
}

ModelData_ToroidalSurface::ModelData_ToroidalSurface (const opencascade::handle<Geom_ToroidalSurface>& theGeom)
    : ModelData_ElementarySurface (theGeom, ModelData_SrfT_Torus)
{
}

double ModelData_ToroidalSurface::MajorRadius() const
{
    return Handle (Geom_ToroidalSurface)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_ToroidalSurface::MinorRadius() const
{
    return Handle (Geom_ToroidalSurface)::DownCast (myImpl.myGeom)->MinorRadius();
}

} // namespace velto
