#include <ModelData_Ellipse.hxx>

#include <Geom_Ellipse.hxx>

#include <new>

namespace velto {

ModelData_Ellipse::ModelData_Ellipse (const ModelData_Axis2Placement& thePosition, double theMajorRadius, double theMinorRadius)
    : ModelData_Conic (new Geom_Ellipse (static_cast<const gp_Ax2&> (thePosition), theMajorRadius, theMinorRadius), ModelData_CT_Ellipse)
{
}

ModelData_Ellipse::ModelData_Ellipse (const opencascade::handle<Geom_Ellipse>& theGeom)
    : ModelData_Conic (theGeom, ModelData_CT_Ellipse)
{
}

double ModelData_Ellipse::MajorRadius() const
{
    return Handle (Geom_Ellipse)::DownCast (myImpl.myGeom)->MajorRadius();
}

double ModelData_Ellipse::MinorRadius() const
{
    return Handle (Geom_Ellipse)::DownCast (myImpl.myGeom)->MinorRadius();
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_Ellipse::operator const opencascade::handle<Geom_Ellipse>& () const
{
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_Ellipse>*> (&myImpl.myGeom));
}

} // namespace velto
