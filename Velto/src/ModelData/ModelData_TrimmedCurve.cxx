#include <ModelData_TrimmedCurve.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_TrimmedCurve.hxx>

#include <new>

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

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_TrimmedCurve::operator const opencascade::handle<Geom_TrimmedCurve>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_TrimmedCurve>*> (&myImpl.myGeom));
}

} // namespace velto
