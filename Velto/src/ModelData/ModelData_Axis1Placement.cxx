/*
 * Implements the axis value type by passing its operations to the wrapped gp_Ax1, which it changes
 * in place. The coaxiality test adds an optional second try with the other axis reversed. The
 * three standard axes are function statics, so their points and directions are fetched on the
 * first call and not during static initialisation.
 */
#include <ModelData_Axis1Placement.hxx>

#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

namespace velto {

// The class may hold nothing besides the gp_Ax1; an extra field or a virtual method would change
// the size and stop the build here.
static_assert (sizeof (ModelData_Axis1Placement) == sizeof (gp_Ax1), "layout of gp_Ax1");

const ModelData_Axis1Placement& ModelData_Axis1Placement::OX()
{
    static const ModelData_Axis1Placement anAxis (ModelData_Point::Origin(), ModelData_Direction::XDir());
    return anAxis;
}

const ModelData_Axis1Placement& ModelData_Axis1Placement::OY()
{
    static const ModelData_Axis1Placement anAxis (ModelData_Point::Origin(), ModelData_Direction::YDir());
    return anAxis;
}

const ModelData_Axis1Placement& ModelData_Axis1Placement::OZ()
{
    static const ModelData_Axis1Placement anAxis (ModelData_Point::Origin(), ModelData_Direction::ZDir());
    return anAxis;
}

bool ModelData_Axis1Placement::IsCoaxial (const ModelData_Axis1Placement& theOther,
                                          double theAngularTolerance,
                                          double theLinearTolerance,
                                          bool theAllowOpposite) const
{
    // The kernel test compares directions with their sense. For +Z against -Z on one line the
    // angle is pi, so this fails at a tolerance of 0.01, and only the reversed try below gives an
    // angle of 0.
    if (myAx.IsCoaxial (theOther.myAx, theAngularTolerance, theLinearTolerance)) {
        return true;
    }
    return theAllowOpposite
        && myAx.IsCoaxial (theOther.myAx.Reversed(), theAngularTolerance, theLinearTolerance);
}

void ModelData_Axis1Placement::Transform (const ModelData_Transformation& theTrsf) { myAx.Transform (theTrsf); }
// Point symmetry also turns the direction: location (1,0,0) along +Z mirrored in the origin
// becomes (-1,0,0) along -Z.
void ModelData_Axis1Placement::Mirror (const ModelData_Point& thePoint)           { myAx.Mirror (static_cast<const gp_Pnt&> (thePoint)); }
void ModelData_Axis1Placement::Mirror (const ModelData_Axis1Placement& theAxis)   { myAx.Mirror (theAxis.myAx); }
void ModelData_Axis1Placement::Mirror (const ModelData_Axis2Placement& thePlane)  { myAx.Mirror (static_cast<const gp_Ax2&> (thePlane)); }
// The angle is in radians.
void ModelData_Axis1Placement::Rotate (const ModelData_Axis1Placement& theAxis, double theAngle) { myAx.Rotate (theAxis.myAx, theAngle); }
// Moves the location only; the direction is unaffected.
void ModelData_Axis1Placement::Translate (const ModelData_Vector& theVector)       { myAx.Translate (static_cast<const gp_Vec&> (theVector)); }

} // namespace velto
