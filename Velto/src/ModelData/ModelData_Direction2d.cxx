/*
 * Plane counterpart of the 3D direction: coordinates are copied in from gp_Dir2d, and
 * transformations are left to the kernel through an in-place view.
 */
#include <ModelData_Direction2d.hxx>

#include <ModelData_Transformation2d.hxx>

#include <gp_Dir2d.hxx>

namespace velto {

// Guards the reinterpreting casts in the header, which would otherwise read or write past the
// object.
static_assert (sizeof (ModelData_Direction2d) == sizeof (gp_Dir2d), "ModelData_Direction2d must have the layout of gp_Dir2d");

ModelData_Direction2d::ModelData_Direction2d (const gp_Dir2d& theOther)
{
    *this = theOther;
}

ModelData_Direction2d& ModelData_Direction2d::operator= (const gp_Dir2d& theOther)
{
    SetCoord (theOther.X(), theOther.Y());
    return *this;
}

const ModelData_Direction2d& ModelData_Direction2d::XDir()
{
    static const ModelData_Direction2d aDir (1., 0.);
    return aDir;
}

const ModelData_Direction2d& ModelData_Direction2d::YDir()
{
    static const ModelData_Direction2d aDir (0., 1.);
    return aDir;
}

void ModelData_Direction2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    // No copy back is needed, because the kernel works on this object's own coordinates.
    static_cast<gp_Dir2d&> (*this).Transform (theTrsf);
}

} // namespace velto
