#include <ModelData_Parabola.hxx>

#include <Geom_Parabola.hxx>

#include <new>

namespace velto {

ModelData_Parabola::ModelData_Parabola (const ModelData_Axis2Placement& thePosition, double theFocal)
    : ModelData_Conic (new Geom_Parabola (static_cast<const gp_Ax2&> (thePosition), theFocal), ModelData_CT_Parabola)
{
}

ModelData_Parabola::ModelData_Parabola (const opencascade::handle<Geom_Parabola>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Parabola)
{
}

double ModelData_Parabola::Focal() const
{
    return Handle (Geom_Parabola)::DownCast (myImpl.myGeom)->Focal();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Parabola::operator const opencascade::handle<Geom_Parabola>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Parabola>*> (&myImpl.myGeom));
}

} // namespace velto
