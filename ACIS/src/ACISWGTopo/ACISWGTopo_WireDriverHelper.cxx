/*
 * Turns the edges of a wire into coedges and links these in two kinds of rings: one round the
 * owner through nextCoedge and previousCoedge, and one round each edge through partner, which
 * joins the coedges of the owners using that edge. Paste builds both, FindLoopCoEdge searches an
 * edge's ring later, and RemoveLoop takes an owner's coedges out of the edge rings again. Edges
 * are shared between conversions, so the partner rings are read and changed under the mutex of the
 * edge's binder. A coedge that is alone on its edge has no partner.
 */
#include <ACISWGTopo_WireDriverHelper.hxx>

#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_Wire.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

bool ACISWGTopo_WireDriverHelper::Paste (const TopoDS_Wire&                              theWire,
                                         const opencascade::handle<ACISTopo_TopoEntity>& theOwner,
                                         Base_GeneratorV2*                               theGenerator)
{
    typedef ACISWGTopo_ShapeDriverHelper Helper;
    // A null wire is reported as a fail but returns true, so the caller keeps an owner without
    // coedges.
    if (theWire.IsNull()) {
        Helper::Report (theGenerator, theWire, Message_Fail, "Null wire");
        Helper::Paste (theWire, theOwner, theGenerator);
        return true;
    }
    // The owner's type decides two things below: which entity receives the first coedge, and
    // whether edges that bound nothing are left out, which is done for a loop only.
    const opencascade::handle<ACISTopo_Loop> aLoop = opencascade::handle<ACISTopo_Loop>::DownCast (theOwner);
    const opencascade::handle<ACISTopo_Wire> anAcisWire = opencascade::handle<ACISTopo_Wire>::DownCast (theOwner);
    opencascade::handle<ACISTopo_CoEdge>     aFirst, aPrevious;
    int                                      anIndex = 0;
    int                                      aNbLeftOut = 0;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        ++anIndex;
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        // Degenerated edges are not counted as left out, so a wire made of nothing else ends
        // without coedges, without a message and with true.
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        // An edge inside or outside the face bounds nothing: written as a
        // coedge of the loop it gave the face another boundary, which the
        // kernel found invalid. A face's loop goes round without it.
        if (!aLoop.IsNull() && ModelG_WriterHelper::BoundsNothing (anEdge)) {
            ++aNbLeftOut;
            continue;
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Helper::PasteChild (theGenerator, anEdge, aResult, aBinder);
        const opencascade::handle<ACISTopo_Edge> anAcisEdge = opencascade::handle<ACISTopo_Edge>::DownCast (aResult);
        if (anAcisEdge.IsNull()) {
            Helper::Report (theGenerator, theWire, Message_Fail, "Failed to translate edge %d", anIndex);
            // The owner is dropped: its coedges must not stay in shared rings.
            RemoveLoop (theWire, theOwner, theGenerator);
            return false;
        }
        opencascade::handle<ACISTopo_CoEdge> aCoEdge = new ACISTopo_CoEdge();
        theGenerator->Bind (aCoEdge);
        aCoEdge->edge.SetEntity (anAcisEdge);
        // Set before the coedge joins the edge's ring: other faces' threads
        // read the ring's owners and senses under the edge's lock.
        aCoEdge->owner.SetEntity (theOwner);
        // The iterator combines the wire's orientation with that of the edge, so a reversed wire
        // flips the sense of its coedges.
        aCoEdge->reversed = anEdge.Orientation() == TopAbs_REVERSED;
        {
            Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aBinder));
            // Adds the coedge at the end of the edge's ring. The first one, A, becomes the head
            // and has no partner. B then gives A to B to A. C points to the head, and the walk
            // finds B as the last one, giving A to B to C to A. The walk ends only because a ring
            // of two or more is kept closed.
            const opencascade::handle<ACISTopo_CoEdge> aHead = anAcisEdge->coedge.Entity();
            if (aHead.IsNull()) {
                anAcisEdge->coedge.SetEntity (aCoEdge);
            } else {
                aCoEdge->partner.SetEntity (aHead);
                if (!aHead->partner.HasEntity()) {
                    aHead->partner.SetEntity (aCoEdge);
                } else {
                    opencascade::handle<ACISTopo_CoEdge> aLast = aHead->partner.Entity();
                    while (aLast->partner.Entity() != aHead) {
                        aLast = aLast->partner.Entity();
                    }
                    aLast->partner.SetEntity (aCoEdge);
                }
            }
        }
        if (aPrevious.IsNull()) {
            aFirst = aCoEdge;
            if (!aLoop.IsNull()) {
                aLoop->coedge.SetEntity (aCoEdge);
            } else if (!anAcisWire.IsNull()) {
                anAcisWire->coedge.SetEntity (aCoEdge);
            }
        } else {
            aPrevious->nextCoedge.SetEntity (aCoEdge);
            aCoEdge->previousCoedge.SetEntity (aPrevious);
        }
        // The owner's ring is closed again after each coedge, so it is whole whichever edge proves
        // to be the last. A lone coedge becomes its own next and previous; when a second one
        // joins, both links are overwritten.
        aCoEdge->nextCoedge.SetEntity (aFirst);
        aFirst->previousCoedge.SetEntity (aCoEdge);
        aPrevious = aCoEdge;
    }
    if (aNbLeftOut > 0) {
        // With no coedge made there is nothing to take out of the edge rings, so the owner can be
        // refused without RemoveLoop. If some edges remain, the owner is kept and a warning tells
        // of the rest.
        if (aFirst.IsNull()) {
            Helper::Report (theGenerator, theWire, Message_Fail, ModelG_WriterHelper::TheEmptyWire);
            return false;
        }
        Helper::Report (theGenerator, theWire, Message_Warning, ModelG_WriterHelper::ThePartlyWrittenWire);
    }
    Helper::Paste (theWire, theOwner, theGenerator);
    return true;
}

// theEdge must have the orientation it has in the wire, since that selects the sense. The caller
// keeps theTaken from one edge of a loop to the next: a seam edge lies twice in its loop, and its
// forward use gets the coedge with reversed false, its reversed use the other one. Null when the
// edge has no free coedge in the loop.
opencascade::handle<ACISTopo_CoEdge> ACISWGTopo_WireDriverHelper::FindLoopCoEdge (const TopoDS_Edge&                             theEdge,
                                                                                 const opencascade::handle<Standard_Transient>& theLoop,
                                                                                 Base_GeneratorV2*                              theGenerator,
                                                                                 std::unordered_set<const ACISTopo_CoEdge*>&    theTaken)
{
    // This only looks up an existing result; an edge not converted yet gives null and is not
    // converted here.
    const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (theEdge);
    if (!aBinder) {
        return nullptr;
    }
    Base_Binder::Mutex::scoped_lock          aLock (aBinder->GetMutex());
    const opencascade::handle<ACISTopo_Edge> anAcisEdge = opencascade::handle<ACISTopo_Edge>::DownCast (aBinder->Result());
    if (anAcisEdge.IsNull() || !anAcisEdge->coedge.HasEntity()) {
        return nullptr;
    }
    const bool                                  isReversed = theEdge.Orientation() == TopAbs_REVERSED;
    const opencascade::handle<ACISTopo_CoEdge>& aHead      = anAcisEdge->coedge.Entity();
    // The first free coedge of the loop with the edge's sense; failing that,
    // the first free one of the loop (an edge used once in it).
    opencascade::handle<ACISTopo_CoEdge> aFound, anyFree;
    opencascade::handle<ACISTopo_CoEdge> aCoEdge = aHead;
    // The first step has to be let through, as the walk starts at the head, which is also where it
    // ends. A lone coedge leaves by the missing partner instead.
    for (int aStep = 0; aStep == 0 || aCoEdge != aHead; ++aStep) {
        if (aCoEdge->owner.Entity() == theLoop && theTaken.count (aCoEdge.get()) == 0) {
            if (aCoEdge->reversed == isReversed) {
                aFound = aCoEdge;
                break;
            }
            if (anyFree.IsNull()) {
                anyFree = aCoEdge;
            }
        }
        if (!aCoEdge->partner.HasEntity()) {
            break;
        }
        aCoEdge = aCoEdge->partner.Entity();
    }
    if (aFound.IsNull()) {
        aFound = anyFree;
    }
    if (!aFound.IsNull()) {
        theTaken.insert (aFound.get());
    }
    return aFound;
}

void ACISWGTopo_WireDriverHelper::RemoveLoop (const TopoDS_Wire&                             theWire,
                                              const opencascade::handle<Standard_Transient>& theLoop,
                                              Base_GeneratorV2*                              theGenerator)
{
    // Edges that Paste did not reach are visited too: without a result they are skipped, and
    // otherwise their ring is linked again as it was. An edge found twice in the wire loses all of
    // the loop's coedges on the first visit.
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (anIt.Value());
        if (!aBinder) {
            continue;
        }
        Base_Binder::Mutex::scoped_lock          aLock (aBinder->GetMutex());
        const opencascade::handle<ACISTopo_Edge> anEdge = opencascade::handle<ACISTopo_Edge>::DownCast (aBinder->Result());
        if (anEdge.IsNull()) {
            continue;
        }
        // Collect the ring, drop the loop's coedges and link the rest again.
        std::vector<opencascade::handle<ACISTopo_CoEdge>> aKept;
        const opencascade::handle<ACISTopo_CoEdge>        aHead = anEdge->coedge.Entity();
        // Links are only read here and changed after the whole ring is collected, since the walk
        // depends on them. An edge without coedges gives a null head and ends it at once.
        for (opencascade::handle<ACISTopo_CoEdge> aCoEdge = aHead; !aCoEdge.IsNull();) {
            if (aCoEdge->owner.Entity() != theLoop) {
                aKept.push_back (aCoEdge);
            }
            aCoEdge = aCoEdge->partner.Entity();
            if (aCoEdge == aHead) {
                break;
            }
        }
        for (size_t i = 0; i < aKept.size(); ++i) {
            // A single coedge must have no partner, as Paste and FindLoopCoEdge take a missing
            // partner for a ring of one. If B is dropped from A, B, C, A points to C, and C, at
            // index 1, to (1 + 1) % 2 = 0, which is A.
            if (aKept.size() == 1) {
                aKept[i]->partner.Nullify();
            } else {
                aKept[i]->partner.SetEntity (aKept[(i + 1) % aKept.size()]);
            }
        }
        // The old head may be one of the dropped coedges, so the edge is pointed at the first one
        // kept, or at none.
        if (aKept.empty()) {
            anEdge->coedge.Nullify();
        } else {
            anEdge->coedge.SetEntity (aKept.front());
        }
    }
}

} // namespace internal
} // namespace velto
