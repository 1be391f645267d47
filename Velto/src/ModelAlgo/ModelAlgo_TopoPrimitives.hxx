#ifndef _ModelAlgo_TopoPrimitives_HeaderFile
#define _ModelAlgo_TopoPrimitives_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Solid.hxx>

namespace velto {

class ModelData_Axis2Placement;
class ModelData_Point;

//! Solid primitives built by the kernel's primitive builders. Lengths are
//! in model units, angles in radians. For spheres and tori the sweep angle
//! about the axis comes right after the radii, before the two bounding
//! angles. Degenerate dimensions raise the kernel's error.
class VELTO_EXPORT ModelAlgo_TopoPrimitives
{
public:
    //! Corner at the origin, edges along the axes.
    static ModelData_Solid CreateBox (double theDX, double theDY, double theDZ);
    static ModelData_Solid CreateBox (const ModelData_Point& theCorner, double theDX, double theDY, double theDZ);
    //! Between two opposite corners.
    static ModelData_Solid CreateBox (const ModelData_Point& theP1, const ModelData_Point& theP2);
    static ModelData_Solid CreateBox (const ModelData_Axis2Placement& thePosition, double theDX, double theDY, double theDZ);

    //! theAngle is the longitude range, theAngle1 to theAngle2 the latitudes.
    static ModelData_Solid CreateSphere (double theRadius, double theAngle, double theAngle1, double theAngle2);
    static ModelData_Solid CreateSphere (const ModelData_Point& theCenter, double theRadius,
                                         double theAngle, double theAngle1, double theAngle2);
    static ModelData_Solid CreateSphere (const ModelData_Axis2Placement& thePosition, double theRadius,
                                         double theAngle, double theAngle1, double theAngle2);

    //! Along +Z from z = 0; faces in the order lateral, top, bottom.
    static ModelData_Solid CreateCylinder (double theRadius, double theHeight, double theAngle);
    static ModelData_Solid CreateCylinder (const ModelData_Axis2Placement& thePosition,
                                           double theRadius, double theHeight, double theAngle);

    //! theRadius1 at z = 0, theRadius2 at z = theHeight.
    static ModelData_Solid CreateCone (double theRadius1, double theRadius2, double theHeight, double theAngle);
    static ModelData_Solid CreateCone (const ModelData_Axis2Placement& thePosition,
                                       double theRadius1, double theRadius2, double theHeight, double theAngle);

    //! theAngle1 to theAngle2 bound the small circle.
    static ModelData_Solid CreateTorus (double theRadius1, double theRadius2,
                                        double theAngle, double theAngle1, double theAngle2);
    static ModelData_Solid CreateTorus (const ModelData_Axis2Placement& thePosition, double theRadius1, double theRadius2,
                                        double theAngle, double theAngle1, double theAngle2);
};

} // namespace velto

#endif
