#include <ModelData_Circle.hxx>

#include <Geom_Circle.hxx>

#include <new>

namespace velto {

ModelData_Circle::ModelData_Circle (const ModelData_Axis2Placement& thePosition, double theRadius)
    : ModelData_Conic (new Geom_Circle (static_cast<const gp_Ax2&> (thePosition), theRadius), ModelData_CT_Circle)
{
}

ModelData_Circle::ModelData_Circle (const opencascade::handle<Geom_Circle>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Circle)
{
}

double ModelData_Circle::Radius() const
{
    return Handle (Geom_Circle)::DownCast (myImpl.myGeom)->Radius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Circle::operator const opencascade::handle<Geom_Circle>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Circle>*> (&myImpl.myGeom));
}

} // namespace velto
