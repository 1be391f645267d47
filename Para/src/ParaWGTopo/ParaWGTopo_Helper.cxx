/*
 * Links the nodes of an XT body and puts those links into a repeatable order. ConnectTopEntities
 * joins regions and shells to the body, while the other Connect and Remove methods each run a
 * visitor over the graph. OrderLinks first walks regions, shells, faces, loops and halfedges to
 * list the nodes, then rebuilds the vertex chains, the curve and surface rings and the geometric
 * owner rings from those lists. The hash containers serve only for lookup, so memory addresses do
 * not influence the resulting order.
 */
#include <ParaWGTopo_Helper.hxx>

#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_GEOMETRIC_OWNER.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_OFFSET_SURF.hxx>
#include <ParaSchema_REGION.hxx>
#include <ParaSchema_SHELL.hxx>
#include <ParaSchema_SPUN_SURF.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_SWEPT_SURF.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaWGTopo_BodyConnector.hxx>
#include <ParaWGTopo_EdgeCurveRemover.hxx>
#include <ParaWGTopo_ProductStructureProcessor.hxx>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace ParaWGTopo_HelperLocal {

// Clears the key along with setting the pointer, so no key from an earlier target stays beside the
// new node.
template <typename T>
void Set (ParaBase_EntityRef& theRef, const opencascade::handle<T>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

//! Follows a sibling chain from theFirst, calling theVisit for each node
//! once; ends at an empty link or at a node met before.
template <typename T, typename Next, typename Visit>
void EachInChain (const ParaBase_EntityRef& theFirst, Next theNext, Visit theVisit)
{
    // The guard lets the same walk serve both null-ended chains and rings: a loop h1, h2, h3 that
    // returns to h1 gives three visits. A node of another type fails the cast and also ends the
    // walk. The next link is read after theVisit returns, so a visitor must not relink the node it
    // is given.
    ParaBase_WalkGuard aGuard;
    for (T* aNode = dynamic_cast<T*> (theFirst.get()); aNode && aGuard.Enter (aNode); aNode = dynamic_cast<T*> (theNext (*aNode).get())) {
        theVisit (*aNode);
    }
}

//! The nodes of one body in a fixed order, and what hangs on them.
class Order
{
public:
    // Nodes are kept as raw pointers, so the body must keep them alive while the passes run.
    // Collect has to come first, since the other passes read only what it gathered.
    explicit Order (BODY& theBody) : myBody (theBody) {}

    void Collect()
    {
        EachInChain<REGION> (myBody.region, [] (REGION& r) -> ParaBase_EntityRef& { return r.next; }, [this] (REGION& theRegion) {
            EachInChain<SHELL> (theRegion.shell, [] (SHELL& s) -> ParaBase_EntityRef& { return s.next; }, [this] (SHELL& theShell) {
                // Each chain walk has its own guard, so this set is what catches a shell reached
                // from two regions.
                if (!myShells.insert (&theShell).second) {
                    return;
                }
                // Faces go before the shell's own edges, so an edge reached through a loop takes
                // its place from there and is skipped if the shell's chain lists it again.
                EachInChain<FACE> (theShell.face, [] (FACE& f) -> ParaBase_EntityRef& { return f.next; },
                                   [this] (FACE& theFace) { AddFace (theFace); });
                EachInChain<EDGE> (theShell.edge, [] (EDGE& e) -> ParaBase_EntityRef& { return e.next; },
                                   [this] (EDGE& theEdge) { AddEdge (theEdge); });
            });
        });
    }

    void OrderVertices()
    {
        std::unordered_map<VERTEX*, std::vector<HALFEDGE*>> aChains;
        // Records the order in which vertices are first met, because iterating the map would
        // follow hash order instead.
        std::vector<VERTEX*>                                aVertices;
        std::unordered_set<HALFEDGE*>                       aTaken;
        for (EDGE* anEdge : myEdges) {
            HALFEDGE* aPlus = dynamic_cast<HALFEDGE*> (anEdge->halfedge.get());
            if (!aPlus) {
                continue;
            }
            // May be null when the edge has a single halfedge; the loop below skips a null half.
            HALFEDGE* aMinus = dynamic_cast<HALFEDGE*> (aPlus->other.get());
            for (HALFEDGE* aHalf : {aPlus, aMinus}) {
                VERTEX* aVertex = aHalf ? dynamic_cast<VERTEX*> (aHalf->vertex.get()) : nullptr;
                // A halfedge has just one next_at_vx, so it may join only one chain, once. Listed
                // twice as h, k, h, it would have its link to k overwritten by the final null, and
                // k would drop out. The two halves of a closed edge are different nodes and both
                // join their common vertex.
                if (!aVertex || !aTaken.insert (aHalf).second) {
                    continue;
                }
                std::vector<HALFEDGE*>& aChain = aChains[aVertex];
                if (aChain.empty()) {
                    aVertices.push_back (aVertex);
                }
                aChain.push_back (aHalf);
            }
        }
        for (VERTEX* aVertex : aVertices) {
            const std::vector<HALFEDGE*>& aChain = aChains[aVertex];
            Set (aVertex->halfedge, opencascade::handle<HALFEDGE> (aChain.front()));
            // Three halves a, b, c become vertex to a, a to b, b to c, and c to null. The last
            // link is cleared explicitly because it may still hold a neighbour from the former
            // order.
            for (size_t i = 0; i < aChain.size(); ++i) {
                if (i + 1 < aChain.size()) {
                    Set (aChain[i]->next_at_vx, opencascade::handle<HALFEDGE> (aChain[i + 1]));
                } else {
                    aChain[i]->next_at_vx.Nullify();
                }
            }
        }
    }

    void OrderCurvesAndSurfaces()
    {
        std::unordered_map<ParaBase_Entity*, std::vector<EDGE*>> anOnCurve;
        std::vector<GeomEntity*>                                 aCurves;
        for (EDGE* anEdge : myEdges) {
            // An edge without its own curve joins no ring, and its on-curve links stay as they
            // were.
            GeomEntity* aCurve = dynamic_cast<GeomEntity*> (anEdge->curve.get());
            if (!aCurve) {
                continue;
            }
            std::vector<EDGE*>& aRing = anOnCurve[aCurve];
            if (aRing.empty()) {
                aCurves.push_back (aCurve);
            }
            aRing.push_back (anEdge);
        }
        for (GeomEntity* aCurve : aCurves) {
            MakeRing (*aCurve, anOnCurve[aCurve], &EDGE::next_on_curve, &EDGE::previous_on_curve);
        }
        // Surfaces are treated like curves: users are grouped per surface in collected face order,
        // and the surfaces are kept in the order first met.
        std::unordered_map<ParaBase_Entity*, std::vector<FACE*>> anOnSurface;
        std::vector<GeomEntity*>                                 aSurfaces;
        for (FACE* aFace : myFaces) {
            GeomEntity* aSurface = dynamic_cast<GeomEntity*> (aFace->surface.get());
            if (!aSurface) {
                continue;
            }
            std::vector<FACE*>& aRing = anOnSurface[aSurface];
            if (aRing.empty()) {
                aSurfaces.push_back (aSurface);
            }
            aRing.push_back (aFace);
        }
        for (GeomEntity* aSurface : aSurfaces) {
            MakeRing (*aSurface, anOnSurface[aSurface], &FACE::next_on_surface, &FACE::previous_on_surface);
        }
        // Owners that did not join the body.
        for (GeomEntity* aGeometry : myGeometry) {
            // The rings above have already given each directly used curve and surface a collected
            // owner. What remains is geometry reached otherwise, such as a basis curve or a
            // halfedge's curve; its owner is cleared only if that is an edge or face outside the
            // collected sets.
            ParaBase_Entity* anOwner = aGeometry->owner.get();
            const bool isLost = (dynamic_cast<EDGE*> (anOwner) && !myEdgeSet.count (static_cast<EDGE*> (anOwner)))
                             || (dynamic_cast<FACE*> (anOwner) && !myFaceSet.count (static_cast<FACE*> (anOwner)));
            if (isLost) {
                aGeometry->owner.Nullify();
            }
        }
    }

    void OrderGeometricOwners()
    {
        for (GeomEntity* aGeometry : myGeometry) {
            if (!aGeometry->geometric_owner.HasEntity()) {
                continue;
            }
            // The records are gathered completely before any link changes, since the walk reads
            // the same next links that are rewritten below. Handles keep the records alive
            // meanwhile.
            std::vector<opencascade::handle<GEOMETRIC_OWNER>> aKept, aDropped;
            EachInChain<GEOMETRIC_OWNER> (aGeometry->geometric_owner,
                                          [] (GEOMETRIC_OWNER& g) -> ParaBase_EntityRef& { return g.next; },
                                          [this, &aKept, &aDropped] (GEOMETRIC_OWNER& theRecord) {
                                              (myRank.count (theRecord.owner.get()) ? aKept : aDropped).emplace_back (&theRecord);
                                          });
            // Sorting by rank replaces the order of arrival. Being stable, it leaves records with
            // the same owner in their existing relative order.
            std::stable_sort (aKept.begin(), aKept.end(),
                              [this] (const opencascade::handle<GEOMETRIC_OWNER>& theLeft, const opencascade::handle<GEOMETRIC_OWNER>& theRight) {
                                  return myRank.at (theLeft->owner.get()) < myRank.at (theRight->owner.get());
                              });
            for (const opencascade::handle<GEOMETRIC_OWNER>& aRecord : aDropped) {
                aRecord->ClearReferences();
            }
            if (aKept.empty()) {
                aGeometry->geometric_owner.Nullify();
                continue;
            }
            Set (aGeometry->geometric_owner, aKept.front());
            for (size_t i = 0; i < aKept.size(); ++i) {
                // Closes a ring even for a single record, which then links to itself both ways,
                // unlike the rings made by MakeRing.
                Set (aKept[i]->next, aKept[(i + 1) % aKept.size()]);
                Set (aKept[i]->previous, aKept[(i + aKept.size() - 1) % aKept.size()]);
            }
        }
    }

private:
    // Ranks the face's surface first, then for each halfedge the curve of its edge followed by the
    // halfedge's own curve. A face met again adds nothing, so its first position stands.
    void AddFace (FACE& theFace)
    {
        if (!myFaceSet.insert (&theFace).second) {
            return;
        }
        myFaces.push_back (&theFace);
        AddGeometry (theFace.surface.get());
        EachInChain<LOOP> (theFace.loop, [] (LOOP& l) -> ParaBase_EntityRef& { return l.next; }, [this] (LOOP& theLoop) {
            EachInChain<HALFEDGE> (theLoop.halfedge, [] (HALFEDGE& h) -> ParaBase_EntityRef& { return h.forward; },
                                   [this] (HALFEDGE& theHalf) {
                                       if (EDGE* anEdge = dynamic_cast<EDGE*> (theHalf.edge.get())) {
                                           AddEdge (*anEdge);
                                       }
                                       AddGeometry (theHalf.curve.get());
                                   });
        });
    }

    // An edge shared by two faces keeps the position from the first one; the second call returns
    // at once.
    void AddEdge (EDGE& theEdge)
    {
        if (!myEdgeSet.insert (&theEdge).second) {
            return;
        }
        myEdges.push_back (&theEdge);
        AddGeometry (theEdge.curve.get());
    }

    //! Ranks the geometry and what it is built on, depth first.
    void AddGeometry (ParaBase_Entity* theNode)
    {
        // An explicit stack avoids deep recursion on long chains of dependent geometry. A null or
        // non-geometry node may be pushed and is dropped by the cast below.
        std::vector<ParaBase_Entity*> aStack {theNode};
        while (!aStack.empty()) {
            ParaBase_Entity* aNode = aStack.back();
            aStack.pop_back();
            GeomEntity* aGeometry = dynamic_cast<GeomEntity*> (aNode);
            // The rank is the map size before insertion, so ranks run 0, 1, 2 without gaps. A
            // failed insertion means the node is already ranked, which gives shared geometry one
            // rank and stops cycles.
            if (!aGeometry || !myRank.emplace (aNode, myRank.size()).second) {
                continue;
            }
            myGeometry.push_back (aGeometry);
            // Pushed in reverse: the first basis ranks first.
            if (const SP_CURVE* aCurve = dynamic_cast<const SP_CURVE*> (aNode)) {
                // With nothing ranked yet, an SP_CURVE on an offset of a plane gives the curve 0,
                // the offset surface 1, the plane 2 and the b_curve 3: the surface's whole branch
                // is finished before the b_curve is popped.
                aStack.push_back (aCurve->b_curve.get());
                aStack.push_back (aCurve->surface.get());
            } else if (const TRIMMED_CURVE* aTrimmed = dynamic_cast<const TRIMMED_CURVE*> (aNode)) {
                aStack.push_back (aTrimmed->basis_curve.get());
            } else if (const OFFSET_SURF* anOffset = dynamic_cast<const OFFSET_SURF*> (aNode)) {
                aStack.push_back (anOffset->surface.get());
            } else if (const SWEPT_SURF* aSwept = dynamic_cast<const SWEPT_SURF*> (aNode)) {
                aStack.push_back (aSwept->section.get());
            } else if (const SPUN_SURF* aSpun = dynamic_cast<const SPUN_SURF*> (aNode)) {
                aStack.push_back (aSpun->profile.get());
            }
        }
    }

    //! The first user owns the geometry; two or more form a ring.
    template <typename T>
    static void MakeRing (GeomEntity& theGeometry, const std::vector<T*>& theUsers, ParaBase_EntityRef T::*theNext,
                          ParaBase_EntityRef T::*thePrevious)
    {
        // theUsers must not be empty; the callers create a list only when they add its first user.
        Set (theGeometry.owner, opencascade::handle<T> (theUsers.front()));
        const size_t aCount = theUsers.size();
        for (size_t i = 0; i < aCount; ++i) {
            if (aCount == 1) {
                (theUsers[i]->*theNext).Nullify();
                (theUsers[i]->*thePrevious).Nullify();
            } else {
                Set (theUsers[i]->*theNext, opencascade::handle<T> (theUsers[(i + 1) % aCount]));
                // aCount is added before subtracting so the unsigned index cannot wrap below zero.
                // With three users, user 0 gets 1 as next and (0 + 3 - 1) % 3 = 2 as previous.
                Set (theUsers[i]->*thePrevious, opencascade::handle<T> (theUsers[(i + aCount - 1) % aCount]));
            }
        }
    }

    BODY&                                         myBody;
    std::unordered_set<SHELL*>                    myShells;
    // The vectors fix the order of faces and edges, while the matching sets answer whether a node
    // belongs to the body.
    std::vector<FACE*>                            myFaces;
    std::unordered_set<FACE*>                     myFaceSet;
    std::vector<EDGE*>                            myEdges;
    std::unordered_set<EDGE*>                     myEdgeSet;
    std::vector<GeomEntity*>                      myGeometry;
    // A node's rank equals its index in myGeometry, because both grow together in AddGeometry.
    std::unordered_map<const ParaBase_Entity*, size_t> myRank;
};

} // namespace ParaWGTopo_HelperLocal

// Appends theRegionA, then theRegionB, to the end of the body's region chain. Both arguments may
// be the same region, but none of the handles may be null.
void ParaWGTopo_Helper::ConnectTopEntities (const opencascade::handle<BODY>&   theBody,
                                            const opencascade::handle<REGION>& theRegionA,
                                            const opencascade::handle<SHELL>&  theShellA,
                                            const opencascade::handle<SHELL>&  theShellB,
                                            const opencascade::handle<REGION>& theRegionB)
{
    namespace L = ParaWGTopo_HelperLocal;
    L::Set (theShellA->body, theBody);
    L::Set (theShellB->body, theBody);
    L::Set (theRegionA->body, theBody);
    L::Set (theRegionB->body, theBody);
    opencascade::handle<REGION> aLast;
    // Visits the entire chain just to find its tail; aLast stays null when the body has no region
    // yet.
    L::EachInChain<REGION> (theBody->region, [] (REGION& r) -> ParaBase_EntityRef& { return r.next; },
                            [&aLast] (REGION& theRegion) { aLast = &theRegion; });
    if (aLast.IsNull()) {
        L::Set (theBody->region, theRegionA);
    } else {
        L::Set (aLast->next, theRegionA);
    }
    // Only an empty link is filled, so a repeated call for further regions leaves the body's first
    // shell in place.
    if (!theBody->shell.HasEntity()) {
        L::Set (theBody->shell, theShellB);
    }
    L::Set (theRegionA->shell, theShellA);
    L::Set (theShellA->region, theRegionA);
    L::Set (theShellB->region, theRegionB);
    // When both regions are the same, this overwrites the shell set above, so the region ends up
    // pointing at theShellB while both shells point back at it.
    L::Set (theRegionB->shell, theShellB);
    // Returning here keeps a single region from becoming its own next and previous.
    if (theRegionA == theRegionB) {
        return;
    }
    L::Set (theRegionA->next, theRegionB);
    L::Set (theRegionB->previous, theRegionA);
    if (!aLast.IsNull()) {
        L::Set (theRegionA->previous, aLast);
    }
}

void ParaWGTopo_Helper::ConnectBody (const opencascade::handle<BODY>& theBody, bool theConnectEdges, bool theBuildChains)
{
    ParaWGTopo_BodyConnector aConnector (theConnectEdges, theBuildChains);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theBody), aConnector);
}

void ParaWGTopo_Helper::RemoveEdgeCurves (const opencascade::handle<BODY>& theBody)
{
    ParaWGTopo_EdgeCurveRemover aRemover;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theBody), aRemover);
}

void ParaWGTopo_Helper::ConnectAttrChains (const opencascade::handle<ParaBase_Entity>& theRoot)
{
    ParaWGTopo_ProductStructureProcessor aProcessor (false);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theRoot), aProcessor);
}

// Differs from ConnectAttrChains only in the flag given to the processor.
void ParaWGTopo_Helper::ConnectAttrChainsAndAssignIds (const opencascade::handle<ParaBase_Entity>& theRoot)
{
    ParaWGTopo_ProductStructureProcessor aProcessor (true);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theRoot), aProcessor);
}

// Does nothing for a null body. Collect must precede the three passes, and an edge, face or
// geometry added to the body afterwards is not covered until this runs again.
void ParaWGTopo_Helper::OrderLinks (const opencascade::handle<BODY>& theBody)
{
    if (theBody.IsNull()) {
        return;
    }
    ParaWGTopo_HelperLocal::Order anOrder (*theBody);
    anOrder.Collect();
    anOrder.OrderVertices();
    anOrder.OrderCurvesAndSurfaces();
    anOrder.OrderGeometricOwners();
}

} // namespace internal
} // namespace velto
