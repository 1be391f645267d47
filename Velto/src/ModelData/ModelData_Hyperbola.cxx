#include <ModelData_Hyperbola.hxx>

#include <Geom_Hyperbola.hxx>

#include <new>

namespace velto {

ModelData_Hyperbola::ModelData_Hyperbola (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic (new Geom_Hyperbola (static_cast<const gp_Ax2&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Hyperbola)
{
}

ModelData_Hyperbola::ModelData_Hyperbola (const opencascade::handle<Geom_Hyperbola>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Hyperbola)
{
}

double ModelData_Hyperbola::MajorRadius() const
{
    return Handle (Geom_Hyperbola)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Hyperbola::MinorRadius() const
{
    return Handle (Geom_Hyperbola)::DownCast (myImpl.myGeom)->MinorRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Hyperbola::operator const opencascade::handle<Geom_Hyperbola>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Hyperbola>*> (&myImpl.myGeom));
}

} // namespace velto
