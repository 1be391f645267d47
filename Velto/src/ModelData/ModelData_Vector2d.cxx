/*
 * Copies a 2D kernel vector by coordinates and lets the kernel carry out transformations on this
 * object's own memory.
 */
#include <ModelData_Vector2d.hxx>

#include <ModelData_Transformation2d.hxx>

#include <gp_Vec2d.hxx>

namespace velto {

static_assert (sizeof (ModelData_Vector2d) == sizeof (gp_Vec2d), "ModelData_Vector2d must have the layout of gp_Vec2d");

ModelData_Vector2d::ModelData_Vector2d (const gp_Vec2d& theOther)
{
    *this = theOther;
}

ModelData_Vector2d& ModelData_Vector2d::operator= (const gp_Vec2d& theOther)
{
    SetCoord (theOther.X(), theOther.Y());
    return *this;
}

void ModelData_Vector2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    // The result lands directly in this object through the reference.
    static_cast<gp_Vec2d&> (*this).Transform (theTrsf);
}

} // namespace velto
