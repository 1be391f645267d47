#include <ModelData_TrimmedCurve2d.hxx>

#include <ModelData_Factory.hxx>

#include <Geom2d_TrimmedCurve.hxx>

#include <new>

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

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_TrimmedCurve2d::operator const opencascade::handle<Geom2d_TrimmedCurve>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_TrimmedCurve>*> (&myImpl.myGeom));
}

} // namespace velto
