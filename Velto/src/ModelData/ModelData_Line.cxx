#include <ModelData_Line.hxx>

#include <ElCLib.hxx>
#include <Geom_Line.hxx>

#include <new>

namespace velto {

ModelData_Line::ModelData_Line (const ModelData_Point& theOrigin, const ModelData_Direction& theDirection)
    : ModelData_Curve (new Geom_Line (theOrigin, gp_Dir (theDirection.X(), theDirection.Y(), theDirection.Z())), ModelData_CT_Line)
{
}

ModelData_Line::ModelData_Line (const opencascade::handle<Geom_Line>& theGeom)
    : ModelData_Curve (theGeom, ModelData_CT_Line)
{
}

const ModelData_Point& ModelData_Line::Location() const
{
    return reinterpret_cast<const ModelData_Point&> (Handle (Geom_Line)::DownCast (myImpl.myGeom)->Position().Location());
}

const ModelData_Direction& ModelData_Line::Direction() const
{
    return reinterpret_cast<const ModelData_Direction&> (Handle (Geom_Line)::DownCast (myImpl.myGeom)->Position().Direction());
}

double ModelData_Line::Parameter (const ModelData_Point& thePoint) const
{
    return ElCLib::Parameter (Handle (Geom_Line)::DownCast (myImpl.myGeom)->Lin(), thePoint);
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Line::operator const opencascade::handle<Geom_Line>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Line>*> (&myImpl.myGeom));
}

} // namespace velto
