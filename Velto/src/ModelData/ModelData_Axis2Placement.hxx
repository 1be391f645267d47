#ifndef _ModelData_Axis2Placement_HeaderFile
#define _ModelData_Axis2Placement_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

#include <gp_Ax2.hxx>

namespace velto {

//! A right-handed coordinate system, held as the kernel's gp_Ax2.
class VELTO_EXPORT ModelData_Axis2Placement
{
public:
    //! The standard system at the origin.
    ModelData_Axis2Placement() {}

    //! The X direction is the part of theXDirection perpendicular to
    //! theAxis; the kernel rejects an X direction parallel to the axis.
    ModelData_Axis2Placement (const ModelData_Point& theLocation,
                              const ModelData_Direction& theAxis,
                              const ModelData_Direction& theXDirection)
        : myAx (theLocation,
                gp_Dir (theAxis.X(), theAxis.Y(), theAxis.Z()),
                gp_Dir (theXDirection.X(), theXDirection.Y(), theXDirection.Z())) {}
    ModelData_Axis2Placement (const gp_Ax2& theAx) : myAx (theAx) {}

    static const ModelData_Axis2Placement& XOY();
    static const ModelData_Axis2Placement& YOZ();
    static const ModelData_Axis2Placement& ZOX();

    const ModelData_Point& Location() const { return *reinterpret_cast<const ModelData_Point*> (&myAx.Location()); }
    const ModelData_Direction& Axis() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.Direction()); }
    const ModelData_Direction& XDirection() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.XDirection()); }
    const ModelData_Direction& YDirection() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.YDirection()); }

    operator const gp_Ax2& () const { return myAx; }
    operator gp_Ax2& () { return myAx; }

    //! The main direction is recomputed from X and Y, so the system stays
    //! right-handed under a mirroring transformation.
    void Transform (const ModelData_Transformation& theTrsf);
    void Mirror (const ModelData_Point& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    void Translate (const ModelData_Vector& theVector);

private:
    gp_Ax2 myAx;
};

} // namespace velto

#endif
