#include <ModelData_Parabola2d.hxx>

#include <Geom2d_Parabola.hxx>

#include <new>

namespace velto {

ModelData_Parabola2d::ModelData_Parabola2d (const ModelData_Axis2Placement2d& thePosition, double theFocal)
    : ModelData_Conic2d (new Geom2d_Parabola (static_cast<const gp_Ax22d&> (thePosition), theFocal), ModelData_CT_Parabola)
{
}

ModelData_Parabola2d::ModelData_Parabola2d (const opencascade::handle<Geom2d_Parabola>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Parabola)
{
}

double ModelData_Parabola2d::Focal() const
{
    return Handle (Geom2d_Parabola)::DownCast (myImpl.myGeom)->Focal();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Parabola2d::operator const opencascade::handle<Geom2d_Parabola>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Parabola>*> (&myImpl.myGeom));
}

} // namespace velto
