#include <ModelData_SurfaceOfRevolution.hxx>

#include <Geom_SurfaceOfRevolution.hxx>

namespace velto {

ModelData_SurfaceOfRevolution::ModelData_SurfaceOfRevolution (const ModelData_Curve& theMeridian,
                                                              const ModelData_Point& theAxisLocation,
                                                              const ModelData_Direction& theAxisDirection)
    : ModelData_SweptSurface (new Geom_SurfaceOfRevolution (theMeridian, gp_Ax1 (theAxisLocation, gp_Dir (theAxisDirection.X(), theAxisDirection.Y(), theAxisDirection.Z()))),
                              ModelData_SrfT_Revolution)
{
}

ModelData_SurfaceOfRevolution::ModelData_SurfaceOfRevolution (const opencascade::handle<Geom_SurfaceOfRevolution>& theGeom)
    : ModelData_SweptSurface (theGeom, ModelData_SrfT_Revolution)
{
}

const ModelData_Point& ModelData_SurfaceOfRevolution::Location() const
{
    return reinterpret_cast<const ModelData_Point&> (Handle (Geom_SurfaceOfRevolution)::DownCast (myImpl.myGeom)->Location());
}

} // namespace velto
