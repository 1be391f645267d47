/*
 * Implements the coordinate system value type by passing its operations to the wrapped gp_Ax2,
 * which it changes in place and which keeps the three directions perpendicular and right-handed.
 */
#include <ModelData_Axis2Placement.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <gp.hxx>

namespace velto {

static_assert (sizeof (ModelData_Axis2Placement) == sizeof (gp_Ax2), "layout of gp_Ax2");

const ModelData_Axis2Placement& ModelData_Axis2Placement::XOY()
{
    static const ModelData_Axis2Placement anAx (gp::XOY());
    return anAx;
}

const ModelData_Axis2Placement& ModelData_Axis2Placement::YOZ()
{
    // The main direction is X and the X direction is Y, so the Y direction is Z.
    static const ModelData_Axis2Placement anAx (gp::YOZ());
    return anAx;
}

const ModelData_Axis2Placement& ModelData_Axis2Placement::ZOX()
{
    // Here the main direction is Y and the X direction is Z.
    static const ModelData_Axis2Placement anAx (gp::ZOX());
    return anAx;
}

void ModelData_Axis2Placement::Transform (const ModelData_Transformation& theTrsf) { myAx.Transform (theTrsf); }
// Reverses the X and Y directions and keeps the main one, unlike the same call on an axis
// placement.
void ModelData_Axis2Placement::Mirror (const ModelData_Point& thePoint)           { myAx.Mirror (static_cast<const gp_Pnt&> (thePoint)); }
void ModelData_Axis2Placement::Mirror (const ModelData_Axis1Placement& theAxis)   { myAx.Mirror (static_cast<const gp_Ax1&> (theAxis)); }
// Mirroring the standard system at (0,0,1) in the XOY plane moves it to (0,0,-1), but its main
// direction stays +Z, the cross product of the unchanged X and Y.
void ModelData_Axis2Placement::Mirror (const ModelData_Axis2Placement& thePlane)  { myAx.Mirror (thePlane.myAx); }
void ModelData_Axis2Placement::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle) { myAx.Rotate (static_cast<const gp_Ax1&> (theAxis), theAngle); }
void ModelData_Axis2Placement::Translate (const ModelData_Vector& theVector)       { myAx.Translate (static_cast<const gp_Vec&> (theVector)); }

} // namespace velto
