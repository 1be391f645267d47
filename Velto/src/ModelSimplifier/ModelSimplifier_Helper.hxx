#ifndef _ModelSimplifier_Helper_HeaderFile
#define _ModelSimplifier_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <Poly_Triangulation.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>

#include <array>

class Bnd_Box;
class TopoDS_Face;
class gp_Dir;

namespace velto {
namespace internal {

//! Geometry of the model simplifier: face meshes made on demand, a geodesic
//! distance estimate, and rays against boxes and triangles. A ray is a
//! gp_Ax1: its location is the origin, its direction the unit direction.
class VELTO_EXPORT ModelSimplifier_Helper
{
public:
    typedef std::array<gp_Pnt, 3> Triangle;

    //! The face's triangulation (its location not applied); a face without
    //! one is meshed first (relative 0.01, 90 degrees, the kernel's
    //! incremental mesher), and the mesh stays in the face. Null when
    //! meshing makes none.
    static Handle (Poly_Triangulation) GetFaceMesh (const TopoDS_Face& theFace);

    //! The distance along a surface between two of its points estimated from
    //! their normals: the chord when the normals agree along it, else the
    //! chord scaled by the arc it spans; 0 below 1e-7.
    static double ApproximateGeodesicDistance (const gp_Pnt& theP1, const gp_Pnt& theP2,
                                               const gp_Dir& theNormal1, const gp_Dir& theNormal2);

    //! Whether the ray passes through the box (gap included) in front of its
    //! origin: a box touched in one point or lying behind is not crossed; a
    //! box around the origin is.
    static bool DoesRayCrossBndBox (const gp_Ax1& theRay, const Bnd_Box& theBox);

    //! Moeller-Trumbore: true, with the ray parameter of the hit (negative
    //! behind the origin), when the ray's line meets the triangle, edges and
    //! corners included; false for a ray parallel to the triangle's plane.
    static bool ComputeRayTriangleIntersection (const gp_Ax1& theRay, const Triangle& theTriangle, double& theParameter);

    //! A hit in front of the origin (parameter above -1e-9).
    static bool DoesRayIntersectTriangle (const gp_Ax1& theRay, const Triangle& theTriangle);
};

} // namespace internal
} // namespace velto

#endif
