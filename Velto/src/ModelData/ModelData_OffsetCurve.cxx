#include <ModelData_OffsetCurve.hxx>

#include <ModelData_Factory.hxx>

#include <Geom_OffsetCurve.hxx>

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

} // namespace velto
