/*
 * Supplies the mesh lookup and the geometric tests used to sample faces and trace rays. The
 * functions keep no state of their own, but GetFaceMesh may store a new mesh in the face it is
 * given. The two ray tests serve the hierarchy walk: the box test discards whole nodes, and the
 * triangle test decides on what remains.
 */
#include <ModelSimplifier_Helper.hxx>

#include <Base_IncrementalMeshTriangulator.hxx>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

Handle (Poly_Triangulation) ModelSimplifier_Helper::GetFaceMesh (const TopoDS_Face& theFace)
{
    TopLoc_Location aLocation;
    Handle (Poly_Triangulation) aMesh = BRep_Tool::Triangulation (theFace, aLocation);
    // An existing mesh is returned whatever its precision; the settings below apply only to a face
    // that has none.
    if (!aMesh.IsNull()) {
        return aMesh;
    }
    Base_IncrementalMeshTriangulator aTriangulator (theFace, 0.01, true, 1.5707963267948966, 1e-7, true,
                                                    Base_IncrementalMeshTriangulator::V2);
    aTriangulator.Perform();
    // The mesher stores its result in the face, so the same lookup is repeated. The location is
    // dropped, and the nodes stay in the face's local coordinates.
    return BRep_Tool::Triangulation (theFace, aLocation);
}

// On a circular arc with radial normals the result is exact. For (1,0,0) and (0,1,0) on the unit
// circle the chord is 1.4142 and the cosines are 0.7071 and -0.7071, so 1.4142 * 1.5708 / 1.4142 =
// 1.5708, the quarter arc.
double ModelSimplifier_Helper::ApproximateGeodesicDistance (const gp_Pnt& theP1, const gp_Pnt& theP2,
                                                            const gp_Dir& theNormal1, const gp_Dir& theNormal2)
{
    const gp_Vec aChord (theP2, theP1);
    const double aDistance = aChord.Magnitude();
    if (aDistance < 1e-7) {
        return 0.;
    }
    const gp_Vec aW = aChord / aDistance;
    const double aC1 = aW.Dot (gp_Vec (theNormal1));
    const double aC2 = aW.Dot (gp_Vec (theNormal2));
    // Guards the division: on a plane both cosines are 0 and the chord is already the distance.
    if (std::abs (aC1 - aC2) < 1e-9) {
        return aDistance;
    }
    return aDistance * (std::asin (aC1) - std::asin (aC2)) / (aC1 - aC2);
}

bool ModelSimplifier_Helper::DoesRayCrossBndBox (const gp_Ax1& theRay, const Bnd_Box& theBox)
{
    // Has to come first, as the corners of a void box cannot be asked for.
    if (theBox.IsVoid()) {
        return false;
    }
    const gp_Pnt aMin = theBox.CornerMin();
    const gp_Pnt aMax = theBox.CornerMax();
    const gp_Pnt& anOrigin = theRay.Location();
    const gp_Dir& aDir = theRay.Direction();
    double anEntry = -std::numeric_limits<double>::infinity();
    double anExit  = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= 3; ++i) {
        // Handled apart because 1 / 0 times a zero offset would give NaN for an origin lying on
        // the slab's face.
        if (aDir.Coord (i) == 0.) {
            // Parallel to the slab: it holds the whole line or none of it.
            if (anOrigin.Coord (i) < aMin.Coord (i) || anOrigin.Coord (i) > aMax.Coord (i)) {
                return false;
            }
            continue;
        }
        const double anInverse = 1. / aDir.Coord (i);
        const double aT1 = (aMin.Coord (i) - anOrigin.Coord (i)) * anInverse;
        const double aT2 = (aMax.Coord (i) - anOrigin.Coord (i)) * anInverse;
        anEntry = std::max (anEntry, std::min (aT1, aT2));
        anExit  = std::min (anExit, std::max (aT1, aT2));
    }
    // For the box 0..1 on each axis and a ray along +X at y = z = 0.5, starting at x = -1 gives
    // entry 1 and exit 2, a crossing; starting at x = 3 gives exit -2, behind the origin, so none.
    return anExit > std::max (anEntry, 0.);
}

bool ModelSimplifier_Helper::ComputeRayTriangleIntersection (const gp_Ax1& theRay, const Triangle& theTriangle, double& theParameter)
{
    const gp_Vec anE1 (theTriangle[0], theTriangle[1]);
    const gp_Vec anE2 (theTriangle[0], theTriangle[2]);
    const gp_Vec aDir (theRay.Direction());
    const gp_Vec aP = aDir.Crossed (anE2);
    const double aDet = anE1.Dot (aP);
    // The absolute value lets triangles be hit from either side. The determinant also scales with
    // the triangle's area, so a degenerate triangle is rejected here too.
    if (std::abs (aDet) < 1e-7) {
        return false;
    }
    const gp_Vec aS (theTriangle[0], theRay.Location());
    const double aU = aS.Dot (aP) / aDet;
    if (aU < 0. || aU > 1.) {
        return false;
    }
    const gp_Vec aQ = aS.Crossed (anE1);
    const double aV = aDir.Dot (aQ) / aDet;
    if (aV < 0. || aU + aV > 1.) {
        return false;
    }
    // The direction has unit length, so this is a signed distance. It is written only on success;
    // callers must not read it after false.
    theParameter = anE2.Dot (aQ) / aDet;
    return true;
}

bool ModelSimplifier_Helper::DoesRayIntersectTriangle (const gp_Ax1& theRay, const Triangle& theTriangle)
{
    double aParameter = 0.;
    // The small negative bound counts a hit at the origin itself, so a triangle touching the ray's
    // start blocks it.
    return ComputeRayTriangleIntersection (theRay, theTriangle, aParameter) && aParameter > -1e-9;
}

} // namespace internal
} // namespace velto
