#ifndef _ACISWGTopo_WireDriverHelper_HeaderFile
#define _ACISWGTopo_WireDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <unordered_set>

class Standard_Transient;
class TopoDS_Edge;
class TopoDS_Wire;

namespace velto {
namespace internal {

class ACISTopo_CoEdge;
class ACISTopo_TopoEntity;
class Base_GeneratorV2;

//! The coedge rings of loops and wires, and the partner rings that tie the
//! coedges of one edge together.
class VELTO_EXPORT ACISWGTopo_WireDriverHelper
{
public:
    //! Fills theOwner (a loop or a wire) with the coedge ring of theWire.
    //! False when an edge is not converted.
    static bool Paste (const TopoDS_Wire&                              theWire,
                       const opencascade::handle<ACISTopo_TopoEntity>& theOwner,
                       Base_GeneratorV2*                               theGenerator);

    //! The coedge of theEdge in theLoop whose sense matches the edge's
    //! orientation (for an edge used once in the loop, its coedge there);
    //! null when there is none. Coedges in theTaken are passed over and the
    //! one found joins it: a wire may run along one edge twice the same way,
    //! and each use must get a coedge of its own. Walks the partner ring
    //! under the edge's lock, as other faces may be entering coedges into it.
    static opencascade::handle<ACISTopo_CoEdge> FindLoopCoEdge (const TopoDS_Edge&                             theEdge,
                                                               const opencascade::handle<Standard_Transient>& theLoop,
                                                               Base_GeneratorV2*                              theGenerator,
                                                               std::unordered_set<const ACISTopo_CoEdge*>&    theTaken);

    //! Takes the coedges owned by theLoop out of the partner rings of
    //! theWire's edges, each under its edge's lock, so that a face dropped
    //! after its loops were made leaves nothing reachable behind.
    static void RemoveLoop (const TopoDS_Wire&                             theWire,
                            const opencascade::handle<Standard_Transient>& theLoop,
                            Base_GeneratorV2*                              theGenerator);
};

} // namespace internal
} // namespace velto

#endif
