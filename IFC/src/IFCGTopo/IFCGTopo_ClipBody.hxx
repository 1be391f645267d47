#ifndef _IFCGTopo_ClipBody_HeaderFile
#define _IFCGTopo_ClipBody_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Plane.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! A solid of planar faces bounded by straight edges in the form the planar
//! clip and cuts work on: its corners as points, its faces as rings of
//! their indices. Read once from a shape, cut (the result of one cut being
//! the body of the next) and built back into solids.
class VELTO_EXPORT IFCGTopo_ClipBody
{
public:
    using Ring = std::vector<int>;

    //! A face of the body: its plane, the normal pointing out of the body,
    //! and its rings of corner indices, each running with the material on
    //! its left seen from outside.
    struct Face
    {
        opencascade::handle<Geom_Plane> Plane;
        gp_Dir                          Outward;
        std::vector<Ring>               Rings;
    };

    //! A face of the result: rings of point indices on a plane, the first
    //! the outer one, turning as above. One of the same form as the body's
    //! faces: the result of one cut is the body of the next.
    using Piece = Face;

    //! The points of the clip: the body's corners first, then the points
    //! where its edges cross the plane, one per edge (by its two corners).
    struct Points
    {
        std::vector<gp_Pnt>                Positions;
        std::vector<double>                Distances;
        std::vector<TopoDS_Vertex>         Vertices;
        std::map<std::pair<int, int>, int> Crossings;
        int                                Corners = 0;

        //! The point where the edge from corner a to corner b crosses the
        //! plane (by their Distances), made on first use.
        int Crossing (int a, int b);
    };

    //! The corners (theBody's vertices, in thePoints with their positions),
    //! the faces and the widest tolerance of theBody, a solid of one shell
    //! of planar faces bounded by straight edges, each corner within the
    //! planar clip's SnapGap of the plane of every face it bounds; false
    //! for any other.
    static bool Read (const TopoDS_Shape& theBody, Points& thePoints, std::vector<Face>& theFaces, double& theTolerance);

    //! The solids of thePieces, one per set of faces joined through edges,
    //! a solid or a compound of them; null where an edge cannot be made.
    //! Points of thePoints without a vertex get one, of theTolerance.
    static TopoDS_Shape Build (const std::vector<Piece>& thePieces, Points& thePoints, double theTolerance);

    //! thePieces, the faces of a cut's result on thePoints, as a body to cut
    //! again: theBody receives the points they use, numbered in the order
    //! the pieces use them, every one a corner, the pieces' rings renumbered
    //! to them. False where the pieces make more than one solid (faces
    //! joined through their edges, as Build joins them into shells).
    static bool TakePieces (const Points& thePoints, std::vector<Piece>& thePieces, Points& theBody);
};

} // namespace internal
} // namespace velto

#endif
