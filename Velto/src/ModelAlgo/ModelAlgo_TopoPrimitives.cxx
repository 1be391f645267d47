/*
 * Builds box, sphere, cylinder, cone and torus solids by handing the dimensions straight to the
 * BRepPrimAPI makers. Each method uses one temporary maker, so a kernel error over bad dimensions
 * comes out of its constructor or its Solid() call and passes on to the caller. Nothing is checked
 * beforehand and no state is kept between calls. The one thing rearranged is argument order:
 * spheres and tori take the sweep angle ahead of the two bounding angles, while the kernel wants
 * it last.
 */
#include <ModelAlgo_TopoPrimitives.hxx>

#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Point.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

namespace velto {

ModelData_Solid ModelAlgo_TopoPrimitives::CreateBox (double theDX, double theDY, double theDZ)
{
    return BRepPrimAPI_MakeBox (theDX, theDY, theDZ).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateBox (const ModelData_Point& theCorner, double theDX, double theDY, double theDZ)
{
    return BRepPrimAPI_MakeBox (theCorner, theDX, theDY, theDZ).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateBox (const ModelData_Point& theP1, const ModelData_Point& theP2)
{
    // The corners may come in either order, since the kernel sorts the coordinates: (5, 0, 0) and
    // (0, 5, 5) give the box from the origin to (5, 5, 5). Corners that agree in a coordinate
    // would make a flat box and raise an error.
    return BRepPrimAPI_MakeBox (static_cast<const gp_Pnt&> (theP1), static_cast<const gp_Pnt&> (theP2)).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateBox (const ModelData_Axis2Placement& thePosition, double theDX, double theDY, double theDZ)
{
    return BRepPrimAPI_MakeBox (static_cast<const gp_Ax2&> (thePosition), theDX, theDY, theDZ).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateSphere (double theRadius, double theAngle, double theAngle1, double theAngle2)
{
    // The sweep moves from second place to last: (10, pi, 0, pi / 2) becomes MakeSphere (10, 0, pi
    // / 2, pi), the upper half of the ball halved again by longitude. All four are doubles, so a
    // wrong order would still compile.
    return BRepPrimAPI_MakeSphere (theRadius, theAngle1, theAngle2, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateSphere (const ModelData_Point& theCenter, double theRadius,
                                                        double theAngle, double theAngle1, double theAngle2)
{
    return BRepPrimAPI_MakeSphere (static_cast<const gp_Pnt&> (theCenter), theRadius, theAngle1, theAngle2, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateSphere (const ModelData_Axis2Placement& thePosition, double theRadius,
                                                        double theAngle, double theAngle1, double theAngle2)
{
    return BRepPrimAPI_MakeSphere (static_cast<const gp_Ax2&> (thePosition), theRadius, theAngle1, theAngle2, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateCylinder (double theRadius, double theHeight, double theAngle)
{
    return BRepPrimAPI_MakeCylinder (theRadius, theHeight, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateCylinder (const ModelData_Axis2Placement& thePosition,
                                                          double theRadius, double theHeight, double theAngle)
{
    return BRepPrimAPI_MakeCylinder (static_cast<const gp_Ax2&> (thePosition), theRadius, theHeight, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateCone (double theRadius1, double theRadius2, double theHeight, double theAngle)
{
    // One radius may be zero, which gives an apex. Equal radii are no cone to the kernel and raise
    // an error; CreateCylinder covers that case.
    return BRepPrimAPI_MakeCone (theRadius1, theRadius2, theHeight, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateCone (const ModelData_Axis2Placement& thePosition,
                                                      double theRadius1, double theRadius2, double theHeight, double theAngle)
{
    return BRepPrimAPI_MakeCone (static_cast<const gp_Ax2&> (thePosition), theRadius1, theRadius2, theHeight, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateTorus (double theRadius1, double theRadius2,
                                                       double theAngle, double theAngle1, double theAngle2)
{
    // The same shift as for spheres: the bounding angles of the small circle go first and the
    // sweep about the axis goes last.
    return BRepPrimAPI_MakeTorus (theRadius1, theRadius2, theAngle1, theAngle2, theAngle).Solid();
}

ModelData_Solid ModelAlgo_TopoPrimitives::CreateTorus (const ModelData_Axis2Placement& thePosition, double theRadius1, double theRadius2,
                                                       double theAngle, double theAngle1, double theAngle2)
{
    return BRepPrimAPI_MakeTorus (static_cast<const gp_Ax2&> (thePosition), theRadius1, theRadius2, theAngle1, theAngle2, theAngle).Solid();
}

} // namespace velto
