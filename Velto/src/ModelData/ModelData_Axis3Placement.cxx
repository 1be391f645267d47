/*
 * Edits a coordinate system in place by handing each operation to the wrapped gp_Ax3, after
 * casting the arguments to their kernel types.
 */
#include <ModelData_Axis3Placement.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

namespace velto {

// Fails the build if a member or virtual function makes the wrapper larger than gp_Ax3.
static_assert (sizeof (ModelData_Axis3Placement) == sizeof (gp_Ax3), "layout of gp_Ax3");

// A gp_Ax2 is right-handed by construction, so IsRightHanded() starts true.
ModelData_Axis3Placement::ModelData_Axis3Placement (const ModelData_Axis2Placement& thePlacement)
    : myAx (static_cast<const gp_Ax2&> (thePlacement))
{
}

void ModelData_Axis3Placement::Transform (const ModelData_Transformation& theTrsf) { myAx.Transform (theTrsf); }
void ModelData_Axis3Placement::Mirror (const ModelData_Point& thePoint)           { myAx.Mirror (static_cast<const gp_Pnt&> (thePoint)); }
// A half-turn about the axis, so unlike the point and plane mirrors it keeps the handedness.
void ModelData_Axis3Placement::Mirror (const ModelData_Axis1Placement& theAxis)   { myAx.Mirror (static_cast<const gp_Ax1&> (theAxis)); }
void ModelData_Axis3Placement::Mirror (const ModelData_Axis2Placement& thePlane)  { myAx.Mirror (static_cast<const gp_Ax2&> (thePlane)); }
// The angle is in radians.
void ModelData_Axis3Placement::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle) { myAx.Rotate (static_cast<const gp_Ax1&> (theAxis), theAngle); }
void ModelData_Axis3Placement::Translate (const ModelData_Vector& theVector)       { myAx.Translate (static_cast<const gp_Vec&> (theVector)); }

} // namespace velto
