/*
 * Connects the direction type to the kernel's gp_Dir: values are copied in by coordinates, while
 * transformations run on the object itself, viewed as a gp_Dir.
 */
#include <ModelData_Direction.hxx>

#include <ModelData_Transformation.hxx>

#include <gp_Dir.hxx>

namespace velto {

// The header's conversion operators reinterpret the object's address, so a difference in size has
// to stop the build.
static_assert (sizeof (ModelData_Direction) == sizeof (gp_Dir), "ModelData_Direction must have the layout of gp_Dir");

ModelData_Direction::ModelData_Direction (const gp_Dir& theOther)
{
    *this = theOther;
}

ModelData_Direction& ModelData_Direction::operator= (const gp_Dir& theOther)
{
    SetCoord (theOther.X(), theOther.Y(), theOther.Z());
    return *this;
}

const ModelData_Direction& ModelData_Direction::XDir()
{
    static const ModelData_Direction aDir (1., 0., 0.);
    return aDir;
}

const ModelData_Direction& ModelData_Direction::YDir()
{
    static const ModelData_Direction aDir (0., 1., 0.);
    return aDir;
}

const ModelData_Direction& ModelData_Direction::ZDir()
{
    static const ModelData_Direction aDir (0., 0., 1.);
    return aDir;
}

void ModelData_Direction::Transform (const ModelData_Transformation& theTrsf)
{
    // The cast selects operator gp_Dir&, so the kernel writes its result straight into this
    // object.
    static_cast<gp_Dir&> (*this).Transform (theTrsf);
}

} // namespace velto
