#include <ModelData_Line2d.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Line.hxx>

#include <new>

namespace velto {

ModelData_Line2d::ModelData_Line2d (const ModelData_Point2d& theOrigin, const ModelData_Direction2d& theDirection)
    : ModelData_Curve2d (new Geom2d_Line (theOrigin, gp_Dir2d (theDirection.X(), theDirection.Y())), ModelData_CT_Line)
{
}

ModelData_Line2d::ModelData_Line2d (const opencascade::handle<Geom2d_Line>& theGeom)
    : ModelData_Curve2d (theGeom, ModelData_CT_Line)
{
}

const ModelData_Point2d& ModelData_Line2d::Location() const
{
    return reinterpret_cast<const ModelData_Point2d&> (Handle (Geom2d_Line)::DownCast (myImpl.myGeom)->Position().Location());
}

const ModelData_Direction2d& ModelData_Line2d::Direction() const
{
    return reinterpret_cast<const ModelData_Direction2d&> (Handle (Geom2d_Line)::DownCast (myImpl.myGeom)->Position().Direction());
}

double ModelData_Line2d::Parameter (const ModelData_Point2d& thePoint) const
{
    return ElCLib::Parameter (Handle (Geom2d_Line)::DownCast (myImpl.myGeom)->Lin2d(), thePoint);
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Line2d::operator const opencascade::handle<Geom2d_Line>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Line>*> (&myImpl.myGeom));
}

} // namespace velto
