#include <ModelData_TrimmedCurve.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_TrimmedCurve.hxx>

namespace velto {

ModelData_TrimmedCurve::ModelData_TrimmedCurve (const ModelData_Curve& theBasis, double theFirst, double theLast)
    : ModelData_Curve (new Geom_TrimmedCurve (theBasis, theFirst, theLast, true, true), ModelData_CT_Trimmed)
{
}

ModelData_TrimmedCurve::ModelData_TrimmedCurve (const opencascade::handle<Geom_TrimmedCurve>& theGeom)
    : ModelData_Curve (theGeom, ModelData_CT_Trimmed)
{
}

ModelData_Curve ModelData_TrimmedCurve::BasisCurve() const
{
    return internal::ModelData_Factory::Create (Handle (Geom_TrimmedCurve)::DownCast (myImpl.myGeom)->BasisCurve());
}

} // namespace velto
