#include <ModelData_TrimmedCurve2d.hxx>

#include <ModelData_Factory.hxx>

#include <Geom2d_TrimmedCurve.hxx>

namespace velto {

ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d (const ModelData_Curve2d& theBasis, double theFirst, double theLast)
    : ModelData_Curve2d (new Geom2d_TrimmedCurve (theBasis, theFirst, theLast, true, true), ModelData_CT_Trimmed)
{
}

ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d (const opencascade::handle<Geom2d_TrimmedCurve>& theGeom)
    : ModelData_Curve2d (theGeom, ModelData_CT_Trimmed)
{
}

ModelData_Curve2d ModelData_TrimmedCurve2d::BasisCurve() const
{
    return internal::ModelData_Factory::Create (Handle (Geom2d_TrimmedCurve)::DownCast (myImpl.myGeom)->BasisCurve());
}

} // namespace velto
