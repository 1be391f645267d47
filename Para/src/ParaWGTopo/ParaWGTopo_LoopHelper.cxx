/*
 * Ties kernel edges to the halfedges of a loop, both for lookup and for giving them back. Both
 * functions go from the edge to its binder and EDGE node, then walk the ring of halfedges through
 * their other links under the binder's lock, and finally look at the twin edges that the generator
 * context holds. FindHalfedge asks the generator to convert the edge, whereas Release looks only
 * at results that already exist.
 */
#include <ParaWGTopo_LoopHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>

#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

opencascade::handle<HALFEDGE> ParaWGTopo_LoopHelper::FindHalfedge (const TopoDS_Edge& theEdge, const opencascade::handle<LOOP>& theLoop,
                                                                   Base_GeneratorV2* theGenerator)
{
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    if (!ParaWGTopo_ShapeDriverHelper::PasteChild (theGenerator, theEdge, aResult, aBinder)) {
        return nullptr;
    }
    const opencascade::handle<EDGE> anEdge = opencascade::handle<EDGE>::DownCast (aResult);
    if (anEdge.IsNull()) {
        return nullptr;
    }
    // The other faces of the edge link their halfedges meanwhile.
    Base_Binder::Mutex::scoped_lock     aLock (ParaWGTopo_ShapeDriverHelper::MutexOf (aBinder));
    const opencascade::handle<HALFEDGE> aFirst = opencascade::handle<HALFEDGE>::DownCast (anEdge->halfedge.Entity());
    // Orientations other than reversed, internal and external included, count as '+'.
    const char                          aSense = theEdge.Orientation() == TopAbs_REVERSED ? '-' : '+';
    ParaBase_WalkGuard                  aGuard;
    for (opencascade::handle<HALFEDGE> aHalf = aFirst; !aHalf.IsNull() && aGuard.Enter (aHalf.get());) {
        const opencascade::handle<HALFEDGE> aNext = opencascade::handle<HALFEDGE>::DownCast (aHalf->other.Entity());
        if (aHalf->loop.get() == theLoop.get()) {
            // Two neighbours of the ring in the same loop are the two sides of a seam, so the
            // sense decides. For a reversed edge aSense is '-': if aHalf has '+', aNext is
            // returned.
            if (!aNext.IsNull() && aNext != aHalf && aNext->loop.get() == theLoop.get()) {
                return aHalf->sense == aSense ? aHalf : aNext;
            }
            // A single match is returned whatever its sense.
            return aHalf;
        }
        // The ring may be closed or end in null; this test stops a closed one, the loop condition
        // an open one.
        if (aNext == aFirst) {
            break;
        }
        aHalf = aNext;
    }
    // The further sides of an edge with more than two.
    if (const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator)) {
        for (const opencascade::handle<EDGE>& aTwin : aContext->Twins (anEdge.get())) {
            const opencascade::handle<HALFEDGE> aPlus  = opencascade::handle<HALFEDGE>::DownCast (aTwin->halfedge.Entity());
            const opencascade::handle<HALFEDGE> aMinus = opencascade::handle<HALFEDGE>::DownCast (aPlus->other.Entity());
            const bool isPlus  = aPlus->loop.get() == theLoop.get();
            const bool isMinus = !aMinus.IsNull() && aMinus->loop.get() == theLoop.get();
            // The same seam rule for a twin, whose first halfedge is taken as the '+' side without
            // reading its sense.
            if (isPlus && isMinus) {
                return aSense == '+' ? aPlus : aMinus;
            }
            if (isPlus || isMinus) {
                return isPlus ? aPlus : aMinus;
            }
        }
    }
    // This halfedge lies in another loop or in none, so a result that is not null does not prove
    // that the edge is used in theLoop.
    return aFirst;
}

void ParaWGTopo_LoopHelper::Release (const TopoDS_Wire& theWire, const opencascade::handle<LOOP>& theLoop, Base_GeneratorV2* theGenerator)
{
    if (theLoop.IsNull()) {
        return;
    }
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        // Edges without a finished EDGE result are passed over; nothing is converted here.
        const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (anIt.Value());
        const EDGE* anEdge = aBinder && aBinder->IsDone() ? dynamic_cast<const EDGE*> (aBinder->Result().get()) : nullptr;
        if (!anEdge) {
            continue;
        }
        Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
        // The lock of the one binder covers the edge and its twins, as in FindHalfedge.
        std::vector<const EDGE*>        anEdges {anEdge};
        if (const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator)) {
            for (const opencascade::handle<EDGE>& aTwin : aContext->Twins (anEdge)) {
                anEdges.push_back (aTwin.get());
            }
        }
        for (const EDGE* aSide : anEdges) {
            HALFEDGE* const    aFirst = dynamic_cast<HALFEDGE*> (aSide->halfedge.get());
            ParaBase_WalkGuard aGuard;
            for (HALFEDGE* aHalf = aFirst; aHalf && aGuard.Enter (aHalf); aHalf = dynamic_cast<HALFEDGE*> (aHalf->other.get())) {
                // The walk goes on after a match because a seam has both halfedges in the loop.
                // The other link is left alone, which keeps the ring whole for this walk and for
                // the neighbouring faces.
                if (aHalf->loop.get() == theLoop.get()) {
                    aHalf->loop.Nullify();
                    aHalf->forward.Nullify();
                    aHalf->backward.Nullify();
                    aHalf->curve.Nullify();
                }
            }
        }
    }
    theLoop->halfedge.Nullify();
    theLoop->face.Nullify();
}

} // namespace internal
} // namespace velto
