#include <ModelData_Hyperbola2d.hxx>

#include <Geom2d_Hyperbola.hxx>

#include <new>

namespace velto {

ModelData_Hyperbola2d::ModelData_Hyperbola2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic2d (new Geom2d_Hyperbola (static_cast<const gp_Ax22d&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Hyperbola)
{
}

ModelData_Hyperbola2d::ModelData_Hyperbola2d (const opencascade::handle<Geom2d_Hyperbola>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Hyperbola)
{
}

double ModelData_Hyperbola2d::MajorRadius() const
{
    return Handle (Geom2d_Hyperbola)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Hyperbola2d::MinorRadius() const
{
    return Handle (Geom2d_Hyperbola)::DownCast (myImpl.myGeom)->MinorRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Hyperbola2d::operator const opencascade::handle<Geom2d_Hyperbola>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Hyperbola>*> (&myImpl.myGeom));
}

} // namespace velto
