#ifndef _ModelData_Axis3Placement_HeaderFile
#define _ModelData_Axis3Placement_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

#include <gp_Ax3.hxx>

namespace velto {

class ModelData_Axis2Placement;

//! A coordinate system of either handedness, held as the kernel's gp_Ax3;
//! it places the elementary surfaces.
class VELTO_EXPORT ModelData_Axis3Placement
{
public:
    ModelData_Axis3Placement() {}

    //! Right-handed, built as for ModelData_Axis2Placement.
    ModelData_Axis3Placement (const ModelData_Point& theLocation,
                              const ModelData_Direction& theAxis,
                              const ModelData_Direction& theXDirection)
        : myAx (theLocation,
                gp_Dir (theAxis.X(), theAxis.Y(), theAxis.Z()),
                gp_Dir (theXDirection.X(), theXDirection.Y(), theXDirection.Z())) {}
    ModelData_Axis3Placement (const ModelData_Axis2Placement& thePlacement);
    ModelData_Axis3Placement (const gp_Ax3& theAx) : myAx (theAx) {}

    const ModelData_Point& Location() const { return *reinterpret_cast<const ModelData_Point*> (&myAx.Location()); }
    const ModelData_Direction& Axis() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.Direction()); }
    const ModelData_Direction& XDirection() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.XDirection()); }
    const ModelData_Direction& YDirection() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.YDirection()); }

    operator const gp_Ax3& () const { return myAx; }
    operator gp_Ax3& () { return myAx; }

    bool IsRightHanded() const { return myAx.Direct(); }

    //! Each direction is transformed on its own, so a mirror turns a
    //! right-handed system into a left-handed one.
    void Transform (const ModelData_Transformation& theTrsf);
    void Mirror (const ModelData_Point& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    void Translate (const ModelData_Vector& theVector);

private:
    gp_Ax3 myAx;
};

} // namespace velto

#endif
