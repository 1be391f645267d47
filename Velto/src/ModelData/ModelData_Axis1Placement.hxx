#ifndef _ModelData_Axis1Placement_HeaderFile
#define _ModelData_Axis1Placement_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

#include <gp_Ax1.hxx>

namespace velto {

//! An axis: a location and a unit direction, held as the kernel's gp_Ax1 so
//! that it reaches the kernel without conversion.
class VELTO_EXPORT ModelData_Axis1Placement
{
public:
    //! Through the origin along +Z.
    ModelData_Axis1Placement() {}
    ModelData_Axis1Placement (const ModelData_Point& theLocation, const ModelData_Direction& theDirection)
        : myAx (theLocation, gp_Dir (theDirection.X(), theDirection.Y(), theDirection.Z())) {}
    ModelData_Axis1Placement (const gp_Ax1& theAx) : myAx (theAx) {}

    //! Shared axes through the origin along X, Y and Z, built on first use.
    static const ModelData_Axis1Placement& OX();
    static const ModelData_Axis1Placement& OY();
    static const ModelData_Axis1Placement& OZ();

    const ModelData_Point& Location() const { return *reinterpret_cast<const ModelData_Point*> (&myAx.Location()); }
    const ModelData_Direction& Direction() const { return *reinterpret_cast<const ModelData_Direction*> (&myAx.Direction()); }

    operator const gp_Ax1& () const { return myAx; }
    operator gp_Ax1& () { return myAx; }

    //! Coaxial within the tolerances; with theAllowOpposite, an axis on the
    //! same line pointing the other way counts as well.
    bool IsCoaxial (const ModelData_Axis1Placement& theOther,
                    double theAngularTolerance,
                    double theLinearTolerance,
                    bool theAllowOpposite) const;

    void Transform (const ModelData_Transformation& theTrsf);
    void Mirror (const ModelData_Point& thePoint);
    void Mirror (const ModelData_Axis1Placement& theAxis);
    void Mirror (const ModelData_Axis2Placement& thePlane);
    void Rotate (const ModelData_Axis1Placement& theAxis, double theAngle);
    void Translate (const ModelData_Vector& theVector);

private:
    gp_Ax1 myAx;
};

} // namespace velto

#endif
