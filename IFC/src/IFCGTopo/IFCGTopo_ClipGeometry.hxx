#ifndef _IFCGTopo_ClipGeometry_HeaderFile
#define _IFCGTopo_ClipGeometry_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <Geom_Plane.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The measures the planar clip and its cuts share on a body as
//! IFCGTopo_ClipBody reads it: areas and insides of rings and faces,
//! distances, the test of a convex tool, and the cap faces closing a cut
//! on a plane.
class VELTO_EXPORT IFCGTopo_ClipGeometry
{
public:
    using Ring = IFCGTopo_ClipBody::Ring;
    using Face = IFCGTopo_ClipBody::Face;
    using Piece = IFCGTopo_ClipBody::Piece;
    using Points = IFCGTopo_ClipBody::Points;

    //! The twice signed area of theRing about theNormal.
    static double Area (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal);

    //! Whether thePoint lies inside theRing, both seen along theNormal.
    static bool IsInside (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal, const gp_Pnt& thePoint);

    //! The cap's faces: the loops of theCapNext, the outer ones (turning about
    //! theOutward) each with the holes in it.
    static bool MakeCaps (const std::map<int, int>& theCapNext, const Points& thePoints, const opencascade::handle<Geom_Plane>& thePlane,
                          const gp_Dir& theOutward, std::vector<Piece>& thePieces);

    //! The same of theCapNext as steps sorted by the point they leave, one
    //! from each point.
    static bool MakeCaps (const std::vector<std::pair<int, int>>& theCapNext, const Points& thePoints,
                          const opencascade::handle<Geom_Plane>& thePlane, const gp_Dir& theOutward, std::vector<Piece>& thePieces);

    //! Whether thePoint lies inside thePolygon, in a plane.
    static bool IsInside (const std::vector<gp_XY>& thePolygon, const gp_XY& thePoint);

    //! The distance between the segments a0 a1 and b0 b1.
    static double SegmentDistance (const gp_XYZ& a0, const gp_XYZ& a1, const gp_XYZ& b0, const gp_XYZ& b1);

    //! Whether thePoint, on the plane of theFace, lies inside it (its outer
    //! ring and none of its holes).
    static bool IsInFace (const Face& theFace, const Points& thePoints, const gp_Pnt& thePoint);

    //! The distance from thePoint to theFace.
    static double FaceDistance (const Face& theFace, const Points& thePoints, const gp_Pnt& thePoint);

    //! Whether thePoint lies inside the solid of theFaces: the parity of the
    //! faces a ray from it crosses, the ray turned until it passes clear of
    //! every edge. False in theIsKnown when no ray does.
    static bool IsInSolid (const std::vector<Face>& theFaces, const Points& thePoints, const gp_Pnt& thePoint, bool& theIsKnown);

    //! The sides' planes and rings checked: each ring on its plane, turning
    //! about its normal, every corner behind every other side.
    static bool IsConvex (const IFCGTopo_PlanarClip::Convex& theConvex);

    //! Whether the cuts exact where the two meet take theTool and a body of
    //! theTolerance: false where the tool is not convex or the body's
    //! tolerances are wider than a rounding, which would let the boolean join
    //! what the cut keeps apart.
    static bool IsTight (const IFCGTopo_PlanarClip::Convex& theTool, double theTolerance);

    //! The twice signed area of thePolygon, in a plane.
    static double Area (const std::vector<gp_XY>& thePolygon);
};

} // namespace internal
} // namespace velto

#endif
