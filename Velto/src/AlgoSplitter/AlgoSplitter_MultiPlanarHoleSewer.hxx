#ifndef _AlgoSplitter_MultiPlanarHoleSewer_HeaderFile
#define _AlgoSplitter_MultiPlanarHoleSewer_HeaderFile

#include <AlgoSplitter_Helper.hxx>
#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Caps a hole bounded by several planes with plane faces, one planar run
//! of the boundary at a time, each closed by a straight chord that then
//! stands for the run; curved edges in no plane first get a ruled patch to
//! their chord. The hole may stay partly open: the caller tests closedness.
class VELTO_EXPORT AlgoSplitter_MultiPlanarHoleSewer
{
public:
    static TopoDS_Shell Sew (const AlgoSplitter_MultiPlanarHole& theHole);

    //! The ruled face between a curved edge and its chord, added to the shell
    //! and the map; the chord, or the edge itself when no patch is made.
    static TopoDS_Edge MakeRuledPatch (const TopoDS_Edge& theEdge, TopoDS_Shell& theShell, AlgoTopo_EdgeFaceIncidenceMap& theMap);
};

} // namespace internal
} // namespace velto

#endif
