#ifndef _ParaWGTopo_LoopHelper_HeaderFile
#define _ParaWGTopo_LoopHelper_HeaderFile

#include <ParaBase_Entity.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class HALFEDGE;
class LOOP;

//! The halfedges of loops: which one an edge uses in a loop, and giving a
//! loop's halfedges back when its wire or face cannot be written.
class VELTO_EXPORT ParaWGTopo_LoopHelper
{
public:
    //! The edge's halfedge in theLoop; of a seam's two, the one whose sense
    //! matches the kernel edge's orientation; the edge's first halfedge when
    //! none lies in theLoop; null when the edge has no node.
    static opencascade::handle<HALFEDGE> FindHalfedge (const TopoDS_Edge& theEdge, const opencascade::handle<LOOP>& theLoop,
                                                       Base_GeneratorV2* theGenerator);

    //! Unlinks the halfedges that theWire's edges have in theLoop from it
    //! (loop, ring links and face-side curves), each under its edge's lock,
    //! and the loop from its face: a neighbour of a face that is not written
    //! shows a free side there.
    static void Release (const TopoDS_Wire& theWire, const opencascade::handle<LOOP>& theLoop, Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
