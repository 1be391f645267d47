/*
 * Turns a wire into a LOOP node whose halfedges form a closed ring in the order the wire's edges
 * are met. Each edge is converted first; then the halfedge running the wire's way is claimed by
 * setting its loop, under the lock of the edge's binder. When that side is already taken, a free
 * one may come from a coincident twin edge, which the generator context keeps so that later wires
 * can reuse it. The ring is linked only after every edge has succeeded; a wire that fails hands
 * its loop to the loop helper's Release and leaves the result unset.
 */
#include <ParaWGTopo_WireDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_LoopHelper.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

// The halfedge comes back unclaimed: the caller must set its loop before asking again, or the next
// call hands out the same one. Null means no twin could be given, and Paste then fails the wire.
opencascade::handle<HALFEDGE> ParaWGTopo_WireDriver::TwinHalfedge (const opencascade::handle<EDGE>& theEdge, char theSense,
                                                                  Base_GeneratorV2* theGenerator)
{
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    if (!aContext) {
        return nullptr;
    }
    // Which sides go to which coincident edge depends on the order of the
    // faces: a parallel conversion leaves it to a serial one.
    if (!aContext->IsSerial()) {
        // The null result alone looks like any other refusal; this flag is what tells the context
        // that a serial run could give another answer.
        aContext->myIsOrderDependent = true;
        return nullptr;
    }
    // Existing twins are used up before a new one is made. Say both sides of the edge are taken: a
    // third side '+' makes a twin, a fourth side '-' gets the free half of that twin, and a fifth
    // side '+' makes a second twin.
    for (const opencascade::handle<EDGE>& aTwin : aContext->Twins (theEdge.get())) {
        const opencascade::handle<HALFEDGE> aPlus  = opencascade::handle<HALFEDGE>::DownCast (aTwin->halfedge.Entity());
        const opencascade::handle<HALFEDGE> aHalf  = aPlus->sense == theSense ? aPlus : opencascade::handle<HALFEDGE>::DownCast (aPlus->other.Entity());
        if (!aHalf.IsNull() && !aHalf->loop.HasEntity()) {
            return aHalf;
        }
    }
    // Both halfedges of the source edge are needed, because each half of the twin takes its vertex
    // from the source half of the same sense.
    const HALFEDGE* aSourcePlus  = dynamic_cast<const HALFEDGE*> (theEdge->halfedge.get());
    const HALFEDGE* aSourceMinus = aSourcePlus ? dynamic_cast<const HALFEDGE*> (aSourcePlus->other.get()) : nullptr;
    if (!aSourceMinus) {
        return nullptr;
    }
    const opencascade::handle<EDGE>     aTwin  = new EDGE();
    const opencascade::handle<HALFEDGE> aPlus  = new HALFEDGE();
    const opencascade::handle<HALFEDGE> aMinus = new HALFEDGE();
    theGenerator->Bind (aTwin);
    theGenerator->Bind (aPlus);
    theGenerator->Bind (aMinus);
    aPlus->sense  = '+';
    aMinus->sense = '-';
    aPlus->edge.SetEntity (aTwin);
    aMinus->edge.SetEntity (aTwin);
    aPlus->other.SetEntity (aMinus);
    aMinus->other.SetEntity (aPlus);
    // Vertices, curve and tolerance are the source edge's own, so the twin coincides with it
    // exactly and only the edge and its halfedges are new.
    aPlus->vertex.SetEntity (aSourcePlus->vertex.Entity());
    aMinus->vertex.SetEntity (aSourceMinus->vertex.Entity());
    aTwin->halfedge.SetEntity (aPlus);
    aTwin->curve.SetEntity (theEdge->curve.Entity());
    aTwin->tolerance = theEdge->tolerance;
    // Recorded under the source edge, so that the search above finds the twin, and its unused
    // half, the next time.
    aContext->AddTwin (theEdge.get(), aTwin);
    return theSense == '+' ? aPlus : aMinus;
}

void ParaWGTopo_WireDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    typedef ParaWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        return;
    }
    const ParaWGTopo_GeneratorContext* aContext = ParaWGTopo_GeneratorContext::Of (theGenerator);
    const opencascade::handle<LOOP>            aLoop = new LOOP();
    std::vector<opencascade::handle<HALFEDGE>> aRing;
    // Counts every child of the wire from 1, skipped ones included, so the number in a message is
    // the position in the wire and not in the ring.
    int                                        anIndex = 0;
    // Degenerated edges are not counted here: they are dropped without a message.
    int                                        aNbLeftOut = 0;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        ++anIndex;
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            continue;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        // An edge inside the face or outside it bounds nothing: a loop has
        // no place for it, and written as a side of the loop it made the
        // face read back with another boundary. It is left out, and said so.
        if (ModelG_WriterHelper::BoundsNothing (anEdge)) {
            ++aNbLeftOut;
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        const opencascade::handle<EDGE>         aNode =
            Helper::PasteChild (theGenerator, anEdge, aResult, aBinder) ? opencascade::handle<EDGE>::DownCast (aResult) : nullptr;
        // A loop with a gap is no boundary: the wire is not written.
        if (aNode.IsNull()) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate edge %d", anIndex);
            // Halfedges of earlier edges may already name this loop as theirs, so each failing
            // exit from here on releases it before returning.
            ParaWGTopo_LoopHelper::Release (TopoDS::Wire (theShape), aLoop, theGenerator);
            return;
        }
        const char                    aSense = anEdge.Orientation() == TopAbs_REVERSED ? '-' : '+';
        opencascade::handle<HALFEDGE> aHalf  = opencascade::handle<HALFEDGE>::DownCast (aNode->halfedge.Entity());
        // Halfedges around an edge are linked in a ring through other; the guard ends the walk
        // when no member has the wanted sense.
        ParaBase_WalkGuard            aGuard;
        while (!aHalf.IsNull() && aHalf->sense != aSense && aGuard.Enter (aHalf.get())) {
            aHalf = opencascade::handle<HALFEDGE>::DownCast (aHalf->other.Entity());
        }
        if (aHalf.IsNull() || aHalf->sense != aSense) {
            // No halfedge runs the wire's way, so the edge's first one stands in, whatever its
            // sense.
            aHalf = opencascade::handle<HALFEDGE>::DownCast (aNode->halfedge.Entity());
        }
        const char* aFailure      = nullptr;
        bool        isNonManifold = false;
        {
            // Testing whether the side is free and claiming it must be one step: two wires sharing
            // the edge could otherwise both find it free in a parallel conversion.
            Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aBinder));
            if (aHalf->loop.HasEntity()) {
                const HALFEDGE* anOther = dynamic_cast<const HALFEDGE*> (aHalf->other.get());
                // The wanted side is taken. If the opposite side is taken too, or does not exist,
                // the edge has no room left; if it is free, two wires run the edge the same way.
                isNonManifold           = !anOther || anOther->loop.HasEntity();
                // More than two face sides: a solid that touches itself along
                // the edge. Further pairs of sides go to coincident edges. The
                // first two sides met may run the edge the same way while a
                // later one runs it back: the other side stays free for that.
                const bool isManySided = isNonManifold || (aContext && aContext->myManySided.Contains (anEdge));
                const opencascade::handle<HALFEDGE> aTwin = isManySided ? TwinHalfedge (aNode, aSense, theGenerator) : nullptr;
                if (!aTwin.IsNull()) {
                    aHalf = aTwin;
                    aHalf->loop.SetEntity (aLoop);
                } else {
                    aFailure = isNonManifold ? "The edge %d seems to be shared by more than 2 wires or faces (i.e. the shape is "
                                               "non-manifold). The wire cannot be converted"
                                             : "Inconsistent orientation of shared edges in a shell. The wire cannot be converted";
                }
            } else {
                aHalf->loop.SetEntity (aLoop);
            }
        }
        if (aFailure) {
            // The failure is reported after the lock has been let go. Only the non-manifold text
            // has a place for the edge number; the other gets -1, which it does not print.
            Helper::Report (theGenerator, theShape, Message_Fail, aFailure, isNonManifold ? anIndex : -1);
            ParaWGTopo_LoopHelper::Release (TopoDS::Wire (theShape), aLoop, theGenerator);
            return;
        }
        aRing.push_back (aHalf);
    }
    if (aNbLeftOut > 0) {
        // Leaving out edges is a warning as long as something remains; a wire left with no side at
        // all fails instead.
        if (aRing.empty()) {
            Helper::Report (theGenerator, theShape, Message_Fail, ModelG_WriterHelper::TheEmptyWire);
            ParaWGTopo_LoopHelper::Release (TopoDS::Wire (theShape), aLoop, theGenerator);
            return;
        }
        Helper::Report (theGenerator, theShape, Message_Warning, ModelG_WriterHelper::ThePartlyWrittenWire);
    }
    for (size_t i = 0; i < aRing.size(); ++i) {
        // The remainder closes the ring: with three halfedges, index 2 links forward to (2 + 1) %
        // 3 = 0. A single halfedge becomes its own forward and backward.
        aRing[i]->forward.SetEntity (aRing[(i + 1) % aRing.size()]);
        aRing[(i + 1) % aRing.size()]->backward.SetEntity (aRing[i]);
    }
    if (!aRing.empty()) {
        // A wire whose edges were all degenerated gets here with an empty ring and gives a loop
        // without a halfedge.
        aLoop->halfedge.SetEntity (aRing.front());
    }
    // Must be set before the base class's Paste, which is given the finished loop through this
    // argument.
    theResult = aLoop;
    ParaWGTopo_ShapeDriver::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
