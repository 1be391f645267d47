#ifndef _AlgoSplitter_CutFinder_HeaderFile
#define _AlgoSplitter_CutFinder_HeaderFile

#include <AlgoSplitter_Helper.hxx>
#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>

#include <TopoDS_Shell.hxx>

#include <array>

namespace velto {
namespace internal {

//! The edges along which a shell is broken into primitive-like pieces: inner
//! wires, concave corners between planes, and the boundaries of faces on
//! cylinders, cones, spheres and tori (fillet strips, axial lines of holes
//! and convex right-angled rims spared; a planar cap within the radius goes
//! with its face).
class VELTO_EXPORT AlgoSplitter_CutFinder
{
public:
    static AlgoSplitter_EdgeSet Find (const TopoDS_Shell& theShell, const AlgoTopo_EdgeFaceIncidenceMap& theMap);

    //! Whether two faces meet in a concave (inward) corner along the edge;
    //! symmetric.
    static bool IsConcave (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const TopoDS_Edge& theEdge);

    //! The signed angles from the first face's normal to the second's about
    //! the edge's tangent, at its start, middle and end.
    static std::array<double, 3> DihedralAngles (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond,
                                                 const TopoDS_Edge& theEdge);
};

//! For a hole in a planar face whose walls are planes meeting the face
//! convexly, the edges between the walls, which must stay uncut.
VELTO_EXPORT void DoNotCutPlanesInInnerWireHole (const TopoDS_Wire&                   theWire,
                                                 const TopoDS_Face&                   theFace,
                                                 AlgoSplitter_EdgeSet&                theNoCut,
                                                 const AlgoTopo_EdgeFaceIncidenceMap& theMap);

} // namespace internal
} // namespace velto

#endif
