/*
 * Visits the nodes under a body, gives the ownerless ones the body as owner and threads them into
 * one chain per kind. Entering the BODY must come first, since it sets the body and the chain
 * states that the other visits pass through Add.
 */
#include <ParaWGTopo_BodyConnector.hxx>

#include <ParaSchema_BODY.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_POINT.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_Surface.hxx>
#include <ParaSchema_VERTEX.hxx>

namespace velto {
namespace internal {

namespace ParaWGTopo_BodyConnectorLocal {

//! The owner, next and previous fields of a chained node, and the body's
//! head field of its chain.
struct Links
{
    ParaBase_EntityRef* Owner    = nullptr;
    ParaBase_EntityRef* Next     = nullptr;
    ParaBase_EntityRef* Previous = nullptr;
};

// Gives the addresses of the node's own fields, so writing through them changes the node. For a
// type without such links all three stay null, which Add tests.
Links LinksOf (ParaBase_Entity& theNode)
{
    Links aLinks;
    if (EDGE* anEdge = dynamic_cast<EDGE*> (&theNode)) {
        aLinks = {&anEdge->owner, &anEdge->next, &anEdge->previous};
    } else if (VERTEX* aVertex = dynamic_cast<VERTEX*> (&theNode)) {
        aLinks = {&aVertex->owner, &aVertex->next, &aVertex->previous};
    } else if (GeomEntity* aGeometry = dynamic_cast<GeomEntity*> (&theNode)) {
        aLinks = {&aGeometry->owner, &aGeometry->next, &aGeometry->previous};
    }
    return aLinks;
}

void Set (ParaBase_EntityRef& theRef, const opencascade::handle<ParaBase_Entity>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

} // namespace ParaWGTopo_BodyConnectorLocal

ParaWGTopo_BodyConnector::ParaWGTopo_BodyConnector (bool theConnectEdges, bool theBuildChains)
    : myBody (nullptr), myConnectEdges (theConnectEdges), myBuildChains (theBuildChains)
{}

bool ParaWGTopo_BodyConnector::VisitEnter (const BODY& theNode)
{
    // Held as a plain pointer, so the body must outlive the walk.
    myBody                             = const_cast<BODY*> (&theNode);
    // Indexed by ChainKind: the order here, and in the same array in Add, must follow that
    // enumeration.
    const ParaBase_EntityRef* aHeads[] = {&myBody->boundary_curve, &myBody->boundary_surface, &myBody->boundary_point,
                                          &myBody->vertex, &myBody->edge};
    for (int i = 0; i < Chain_NbKinds; ++i) {
        // Resets the state left by an earlier body. A head that is already set is kept, and its
        // chain counts as started.
        myChains[i].IsStarted = aHeads[i]->HasEntity();
        myChains[i].Last      = aHeads[i]->Entity();
    }
    return true;
}

bool ParaWGTopo_BodyConnector::VisitEnter (const EDGE& theNode)
{
    if (myConnectEdges) {
        Add (const_cast<EDGE&> (theNode), Chain_Edge);
    }
    return true;
}

bool ParaWGTopo_BodyConnector::VisitEnter (const VERTEX& theNode)
{
    Add (const_cast<VERTEX&> (theNode), Chain_Vertex);
    return true;
}

bool ParaWGTopo_BodyConnector::VisitEnter (const SP_CURVE& theNode)
{
    // The parameter-space curve and the surface belong to the SP_CURVE, not
    // to the body's chains.
    Add (const_cast<SP_CURVE&> (theNode), Chain_Curve);
    return false;
}

void ParaWGTopo_BodyConnector::operator() (const POINT& theNode)
{
    Add (const_cast<POINT&> (theNode), Chain_Point);
}

bool ParaWGTopo_BodyConnector::DoVisit (const Curve& theNode)
{
    Add (const_cast<Curve&> (theNode), Chain_Curve);
    return true;
}

bool ParaWGTopo_BodyConnector::DoVisit (const Surface& theNode)
{
    Add (const_cast<Surface&> (theNode), Chain_Surface);
    return true;
}

void ParaWGTopo_BodyConnector::Add (ParaBase_Entity& theNode, ChainKind theKind)
{
    namespace L = ParaWGTopo_BodyConnectorLocal;
    if (!myBody) {
        return;
    }
    const L::Links aLinks = L::LinksOf (theNode);
    // A node without links can be neither owned nor chained.
    if (!aLinks.Owner) {
        return;
    }
    const opencascade::handle<ParaBase_Entity> aNode (&theNode);
    // An existing owner is kept, but the node still goes on to its chain.
    if (aLinks.Owner->IsEmpty()) {
        L::Set (*aLinks.Owner, myBody);
    }
    Chain& aChain = myChains[theKind];
    if (!aChain.IsStarted) {
        ParaBase_EntityRef* aHeads[] = {&myBody->boundary_curve, &myBody->boundary_surface, &myBody->boundary_point,
                                        &myBody->vertex, &myBody->edge};
        L::Set (*aHeads[theKind], aNode);
        aLinks.Previous->Nullify();
        aChain.IsStarted = true;
        aChain.Last      = aNode;
        return;
    }
    // With heads only, later nodes get an owner and no links. The second test stops a node, such
    // as a head set beforehand, from being linked to itself; it catches only the last node, so the
    // walk must not bring back earlier ones.
    if (!myBuildChains || aChain.Last == aNode) {
        return;
    }
    const L::Links aLast = L::LinksOf (*aChain.Last);
    // A head of another kind (a damaged file's) cannot be linked after.
    if (!aLast.Next) {
        aChain.Last = aNode;
        return;
    }
    // Both directions are set together. After A, visiting B sets A's next to B and B's previous to
    // A, clears B's next to end the chain, and makes B the last.
    L::Set (*aLast.Next, aNode);
    L::Set (*aLinks.Previous, aChain.Last);
    aLinks.Next->Nullify();
    aChain.Last = aNode;
}

} // namespace internal
} // namespace velto
