/*
 * Copies a kernel vector by coordinates and checks at compile time the size that the header's
 * in-place casts rely on.
 */
#include <ModelData_Vector.hxx>

#include <gp_Vec.hxx>

namespace velto {

static_assert (sizeof (ModelData_Vector) == sizeof (gp_Vec), "ModelData_Vector must have the layout of gp_Vec");

ModelData_Vector::ModelData_Vector (const gp_Vec& theOther)
{
    *this = theOther;
}

ModelData_Vector& ModelData_Vector::operator= (const gp_Vec& theOther)
{
    SetCoord (theOther.X(), theOther.Y(), theOther.Z());
    return *this;
}

} // namespace velto
