#include <ModelData_OffsetCurve.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_OffsetCurve.hxx>

#include <new>

namespace velto {

ModelData_OffsetCurve::ModelData_OffsetCurve (const ModelData_Curve& theBasis, double theOffset, const ModelData_Direction& theDirection)
    : ModelData_Curve (new Geom_OffsetCurve (theBasis, theOffset, gp_Dir (theDirection.X(), theDirection.Y(), theDirection.Z()), false),
                       ModelData_CT_Offset)
{
}

ModelData_OffsetCurve::ModelData_OffsetCurve (const opencascade::handle<Geom_OffsetCurve>& theGeom)
    : ModelData_Curve (theGeom, ModelData_CT_Offset)
{
}

ModelData_Curve ModelData_OffsetCurve::BasisCurve() const
{
    return internal::ModelData_Factory::Create (Handle (Geom_OffsetCurve)::DownCast (myImpl.myGeom)->BasisCurve());
}

double ModelData_OffsetCurve::Offset() const
{
    return Handle (Geom_OffsetCurve)::DownCast (myImpl.myGeom)->Offset();
}

const ModelData_Direction& ModelData_OffsetCurve::Direction() const
{
    return reinterpret_cast<const ModelData_Direction&> (Handle (Geom_OffsetCurve)::DownCast (myImpl.myGeom)->Direction());
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_OffsetCurve::operator const opencascade::handle<Geom_OffsetCurve>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_OffsetCurve>*> (&myImpl.myGeom));
}

} // namespace velto
