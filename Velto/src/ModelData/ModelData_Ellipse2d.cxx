#include <ModelData_Ellipse2d.hxx>

#include <Geom2d_Ellipse.hxx>

#include <new>

namespace velto {

ModelData_Ellipse2d::ModelData_Ellipse2d (const ModelData_Axis2Placement2d& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic2d (new Geom2d_Ellipse (static_cast<const gp_Ax22d&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Ellipse)
{
}

ModelData_Ellipse2d::ModelData_Ellipse2d (const opencascade::handle<Geom2d_Ellipse>& theGeom)
    : ModelData_Conic2d (theGeom, ModelData_CT_Ellipse)
{
}

double ModelData_Ellipse2d::MajorRadius() const
{
    return Handle (Geom2d_Ellipse)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Ellipse2d::MinorRadius() const
{
    return Handle (Geom2d_Ellipse)::DownCast (myImpl.myGeom)->MinorRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Ellipse2d::operator const opencascade::handle<Geom2d_Ellipse>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_Ellipse>*> (&myImpl.myGeom));
}

} // namespace velto
