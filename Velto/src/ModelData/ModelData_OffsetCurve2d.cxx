#include <ModelData_OffsetCurve2d.hxx>

#include <ModelData_Factory.hxx>

#include <Geom2d_OffsetCurve.hxx>

#include <new>

namespace velto {

ModelData_OffsetCurve2d::ModelData_OffsetCurve2d (const ModelData_Curve2d& theBasis, double theOffset)
    : ModelData_Curve2d (new Geom2d_OffsetCurve (theBasis, theOffset, false), ModelData_CT_Offset)
{
}

ModelData_OffsetCurve2d::ModelData_OffsetCurve2d (const opencascade::handle<Geom2d_OffsetCurve>& theGeom)
    : ModelData_Curve2d (theGeom, ModelData_CT_Offset)
{
}

ModelData_Curve2d ModelData_OffsetCurve2d::BasisCurve() const
{
    return internal::ModelData_Factory::Create (Handle (Geom2d_OffsetCurve)::DownCast (myImpl.myGeom)->BasisCurve());
}

double ModelData_OffsetCurve2d::Offset() const
{
    return Handle (Geom2d_OffsetCurve)::DownCast (myImpl.myGeom)->Offset();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_OffsetCurve2d::operator const opencascade::handle<Geom2d_OffsetCurve>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_OffsetCurve>*> (&myImpl.myGeom));
}

} // namespace velto
