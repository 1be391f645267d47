#include <ModelData_Circle2d.hxx>

#include <Geom2d_Circle.hxx>

#include <new>

namespace velto {

ModelData_Circle2d::ModelData_Circle2d (const ModelData_Axis2Placement2d& thePosition, double theRadius)
    : ModelData_Conic2d (new Geom2d_Circle (static_cast<const gp_Ax22d&> (thePosition), theRadius), ModelData_CT_Circle)
{
}

ModelData_Circle2d::ModelData_Circle2d (const opencascade::handle<Geom2d_Circle>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Circle)
{
}

double ModelData_Circle2d::Radius() const
{
    return Handle (Geom2d_Circle)::DownCast (myImpl.myGeom)->Radius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Circle2d::operator const opencascade::handle<Geom2d_Circle>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Circle>*> (&myImpl.myGeom));
}

} // namespace velto
