#ifndef _IGESGTopo_Helper_HeaderFile
#define _IGESGTopo_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Edge and boundary repairs of the topology drivers and of healed bodies.
class VELTO_EXPORT IGESGTopo_Helper
{
public:
    //! Makes the edge's curves agree (same parameter, tolerance) once it has
    //! its curve on the surface; kernel failures leave the edge as it was.
    static void FixEdge (const TopoDS_Edge& theEdge, Base_GeneratorV2& theGenerator, const opencascade::handle<Geom_Surface>& theSurface);

    //! Removes folds from the faces' boundaries: an edge that, from its
    //! first vertex, runs back over the edge before it for a while (a cut
    //! curve that hugs a boundary line of the surface before leaving it)
    //! makes the wire cross itself, and the body invalid. The faces are
    //! changed in place, so their identity and what is recorded about them
    //! stay; edges shared with other faces are split there too, so a closed
    //! shell stays closed. Returns the number of folds removed.
    static int RemoveFolds (const TopoDS_Shape& theShape);

    //! Lowers each edge's tolerance to what its p-curves deviate from its
    //! curve. Healing only ever raises tolerances: an edge cut to pieces at a
    //! fold, or one whose p-curve was refitted after, keeps the widest
    //! tolerance an earlier stage needed. Some of those raises cover where
    //! neighbouring p-curves cross near a vertex: such an edge goes down only
    //! as far as its faces stay valid; faces invalid already keep their
    //! edges. Then each vertex goes down to what it needs: its edges'
    //! tolerances, and the distances from its point to the ends of their
    //! curves and p-curves; a face the lowering would make invalid gets its
    //! vertices' tolerances back one by one. Returns the number of edges
    //! and vertices lowered.
    static int SettleTolerances (const TopoDS_Shape& theShape);

    //! Closes the boundary of a body of one face where it is open in the
    //! surface's parameter plane: where the p-curves of consecutive edges
    //! meet farther apart than thePrecision on the surface (their vertices'
    //! tolerances bridge the gap, so the face is valid all the same, but the
    //! area of the region such a loop bounds depends on where it is measured
    //! from), their ends are moved together. Where the closed loop then
    //! crosses itself, the crossing edges are cut there, and a run of edges
    //! that turns back into a slit narrower than thePrecision is left out.
    //! The edges whose p-curves were moved get model curves built anew from
    //! them and their vertices go where the p-curves meet, so that a reader
    //! of the edges' curves alone finds the loop closed too; where that
    //! leaves the face invalid, the edges keep their curves. The face's
    //! wires are replaced in place only when the face comes out valid.
    //! Returns the widest gap closed (0 where nothing was changed);
    //! theHasSlit tells whether a slit was left out.
    static double CloseLoops (const TopoDS_Shape& theShape, double thePrecision, bool& theHasSlit);
};

} // namespace internal
} // namespace velto

#endif
