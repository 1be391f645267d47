/*
 * Copies a gp_XY coordinate by coordinate through SetCoord and stops the build if the two types
 * differ in size.
 */
#include <ModelData_XY.hxx>

#include <gp_XY.hxx>

namespace velto {

static_assert (sizeof (ModelData_XY) == sizeof (gp_XY), "ModelData_XY must have the layout of gp_XY");

ModelData_XY::ModelData_XY (const gp_XY& theOther)
{
    *this = theOther;
}

ModelData_XY& ModelData_XY::operator= (const gp_XY& theOther)
{
    SetCoord (theOther.X(), theOther.Y());
    return *this;
}

} // namespace velto
