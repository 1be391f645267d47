/*
 * Copies a gp_XYZ coordinate by coordinate through SetCoord and stops the build if the two types
 * differ in size.
 */
#include <ModelData_XYZ.hxx>

#include <gp_XYZ.hxx>

namespace velto {

static_assert (sizeof (ModelData_XYZ) == sizeof (gp_XYZ), "ModelData_XYZ must have the layout of gp_XYZ");

ModelData_XYZ::ModelData_XYZ (const gp_XYZ& theOther)
{
    *this = theOther;
}

ModelData_XYZ& ModelData_XYZ::operator= (const gp_XYZ& theOther)
{
    SetCoord (theOther.X(), theOther.Y(), theOther.Z());
    return *this;
}

} // namespace velto
