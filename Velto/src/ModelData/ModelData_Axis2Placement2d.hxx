#ifndef _ModelData_Axis2Placement2d_HeaderFile
#define _ModelData_Axis2Placement2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Direction2d.hxx>
#include <ModelData_Point2d.hxx>

#include <gp_Ax22d.hxx>

namespace velto {

//! A plane coordinate system, held as the kernel's gp_Ax22d; both axes fix
//! the sense of the 2D conics placed on it.
class VELTO_EXPORT ModelData_Axis2Placement2d
{
public:
    ModelData_Axis2Placement2d() {}

    //! Y is X turned by +90 degrees when theIsDirect is true, by -90 otherwise.
    ModelData_Axis2Placement2d (const ModelData_Point2d& theLocation,
                                const ModelData_Direction2d& theXDirection,
                                bool theIsDirect = true)
        : myAx (theLocation, gp_Dir2d (theXDirection.X(), theXDirection.Y()), theIsDirect) {}
    ModelData_Axis2Placement2d (const gp_Ax22d& theAx) : myAx (theAx) {}

    const ModelData_Point2d& Location() const { return *reinterpret_cast<const ModelData_Point2d*> (&myAx.Location()); }
    const ModelData_Direction2d& XDirection() const { return *reinterpret_cast<const ModelData_Direction2d*> (&myAx.XDirection()); }
    const ModelData_Direction2d& YDirection() const { return *reinterpret_cast<const ModelData_Direction2d*> (&myAx.YDirection()); }

    operator const gp_Ax22d& () const { return myAx; }
    operator gp_Ax22d& () { return myAx; }

private:
    gp_Ax22d myAx;
};

} // namespace velto

#endif
