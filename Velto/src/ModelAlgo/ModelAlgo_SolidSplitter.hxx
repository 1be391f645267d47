#ifndef _ModelAlgo_SolidSplitter_HeaderFile
#define _ModelAlgo_SolidSplitter_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Solid.hxx>
#include <VeltoHash.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {

//! Splits a solid whose boundary is made of pieces joined along cut edges
//! (concave corners, inner wires, the rims of cylinders, cones, spheres and
//! tori) into closed solids: the boundary is exploded along the cuts, each
//! piece's openings are capped, adjacent faces on one surface are merged,
//! and cavities are subtracted from the pieces around them. A first pass
//! learns which cuts cannot be used; the second makes the solids. The input
//! is never modified; kernel exceptions pass out of Split.
class VELTO_EXPORT ModelAlgo_SolidSplitter
{
public:
    ModelAlgo_SolidSplitter() {}

    //! The pieces as solid bodies, in the order they were made. When a
    //! piece cannot be closed, or no piece is left, the input solid itself
    //! is the one body (a warning is logged for an open piece).
    ModelData_BodyList Split (const ModelData_Solid& theSolid) const;
};

typedef std::unordered_set<TopoDS_Edge, internal::VeltoHash<TopoDS_Edge>, internal::VeltoEqual<TopoDS_Edge>, Base_Allocator<TopoDS_Edge>>
  ModelAlgo_SolidSplitterEdgeSet;
typedef std::unordered_map<TopoDS_Solid, TopoDS_Solid, internal::VeltoHash<TopoDS_Solid>, internal::VeltoEqual<TopoDS_Solid>>
  ModelAlgo_SolidSplitterInvertedMap;
typedef std::unordered_map<TopoDS_Solid, ModelAlgo_SolidSplitterEdgeSet, internal::VeltoHash<TopoDS_Solid>, internal::VeltoEqual<TopoDS_Solid>>
  ModelAlgo_SolidSplitterFreeEdgeMap;
typedef std::vector<TopoDS_Solid, Base_Allocator<TopoDS_Solid>> ModelAlgo_SolidSplitterSolids;

//! One pass over the solid's outer shell. The collecting pass fills the
//! bad cuts (edges of lone planar faces, boundaries of pieces that stay
//! open, cuts a cavity shares with the one piece around it); the final pass
//! does not cut them and gives the pieces, cavities subtracted. In the final
//! pass a piece that stays open makes the result empty (and is logged).
VELTO_EXPORT ModelAlgo_SolidSplitterSolids
InnerSplit (const TopoDS_Solid& theSolid, bool theIsCollecting, ModelAlgo_SolidSplitterEdgeSet& theBadCuts);

//! Sorts out the pieces whose faces point inwards (cavities). In the
//! collecting pass it only tells which cavity lies in exactly one piece; in
//! the final pass each cavity is subtracted from every piece whose box it
//! touches and dropped. A piece that a cavity cuts apart is replaced by all
//! its parts, in place.
VELTO_EXPORT ModelAlgo_SolidSplitterInvertedMap ResolveInvertedSolids (ModelAlgo_SolidSplitterSolids& theSolids, bool theIsCollecting);

//! The edges of the shell's free boundary.
VELTO_EXPORT ModelAlgo_SolidSplitterEdgeSet GetFreeEdges (const TopoDS_Shell& theShell);

//! The free edges a cavity shares with the one piece around it become bad cuts.
VELTO_EXPORT void FillInBadCutsInfo (ModelAlgo_SolidSplitterEdgeSet&           theBadCuts,
                                     const ModelAlgo_SolidSplitterInvertedMap& theInverted,
                                     const ModelAlgo_SolidSplitterFreeEdgeMap& theFreeEdges);

} // namespace velto

#endif
