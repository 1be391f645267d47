/*
 * Cuts one face out of a part and makes a complete sheet body of it. The face is cloned first, and
 * every later step edits the clones. One visitor gathers the halfedges of the face's loops, their
 * partners on neighbouring faces are turned into free sides, and a second visitor shortens the
 * vertex chains to the halfedges kept. A new body with its shells and regions is then linked
 * around the face, and the model is filled by walking from that body.
 */
#include <ParaG_Helper.hxx>

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_Types.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <ParaWGTopo_Helper.hxx>
#include <ParaWGTopo_IdAssigner.hxx>
#include <ParaWGTopo_OwnerSetter.hxx>
#include <ParaWG_ModelAppender.hxx>
#include <Para_WriterParameters.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace ParaG_HelperLocal {

// Holds bare pointers without ownership, so the nodes must be kept alive elsewhere while a set is
// in use.
typedef std::unordered_set<const HALFEDGE*> HalfedgeSet;

//! The halfedges of the loops it reaches. A ring is followed forward until
//! it closes or breaks, then backward from the start; a halfedge met twice
//! ends the walk (a damaged ring that runs into a loop).
class Para_HalfedgeCollector : public ParaBase_CombinedEntityVisitor
{
public:
    using ParaBase_CombinedEntityVisitor::VisitEnter;

    // Null, the start and a repeated halfedge are the three ways a walk ends, which bounds it on
    // any ring. For an open chain a, b, c, d whose loop names c, the forward walk takes c and d,
    // and the backward walk then adds b and a.
    bool VisitEnter (const LOOP& theNode) override
    {
        const HALFEDGE* aStart = dynamic_cast<const HALFEDGE*> (theNode.halfedge.get());
        if (!aStart) {
            return true;
        }
        Halfedges.insert (aStart);
        const HALFEDGE* aHalf = aStart;
        for (;;) {
            aHalf = dynamic_cast<const HALFEDGE*> (aHalf->forward.get());
            if (!aHalf || aHalf == aStart) {
                break;
            }
            // A repeat other than the start means the ring runs into itself; the backward walk is
            // skipped in that case.
            if (!Halfedges.insert (aHalf).second) {
                return true;
            }
        }
        // Back at the start, the ring is closed and complete. Only a null link gets past this
        // test.
        if (aHalf == aStart) {
            return true;
        }
        aHalf = aStart;
        for (;;) {
            aHalf = dynamic_cast<const HALFEDGE*> (aHalf->backward.get());
            if (!aHalf || aHalf == aStart || !Halfedges.insert (aHalf).second) {
                return true;
            }
        }
    }

    HalfedgeSet Halfedges;
};

//! Each vertex keeps in its halfedge chain only the members of a set, in
//! their order; a halfedge met twice ends the old chain.
class Para_VertexPreparer : public ParaBase_CombinedEntityVisitor
{
public:
    explicit Para_VertexPreparer (const HalfedgeSet& theKept) : myKept (theKept) {}

    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const VERTEX& theNode) override
    {
        // The chain is gathered in full before any link is rewritten, because the walk reads the
        // same next_at_vx fields that the relinking overwrites. With a, b, c, d in the chain and
        // b, d in the set, the vertex ends up naming b, b names d, and d names nothing.
        std::vector<opencascade::handle<HALFEDGE>> aChain;
        HalfedgeSet                                aMet;
        for (HALFEDGE* aHalf = dynamic_cast<HALFEDGE*> (theNode.halfedge.get()); aHalf && aMet.insert (aHalf).second;
             aHalf           = dynamic_cast<HALFEDGE*> (aHalf->next_at_vx.get())) {
            if (myKept.count (aHalf)) {
                aChain.emplace_back (aHalf);
            }
        }
        // With no member of the set in its chain, the vertex is left as it was.
        if (aChain.empty()) {
            return true;
        }
        // Visitors receive const nodes. The cast is acceptable because the walk starts at the
        // cloned face, so the edit does not touch the source part.
        VERTEX& aVertex = const_cast<VERTEX&> (theNode);
        aVertex.halfedge.SetEntity (aChain.front());
        aVertex.halfedge.SetKey (0);
        for (size_t i = 0; i < aChain.size(); ++i) {
            if (i + 1 < aChain.size()) {
                aChain[i]->next_at_vx.SetEntity (aChain[i + 1]);
                aChain[i]->next_at_vx.SetKey (0);
            } else {
                // The last halfedge kept may still name a dropped one, so its link has to be
                // cleared.
                aChain[i]->next_at_vx.Nullify();
            }
        }
        return true;
    }

private:
    // A reference, not a copy: the set must outlive the visitor.
    const HalfedgeSet& myKept;
};

// Writes both the entity and the key, so that a key from an earlier target does not stay beside
// the new node.
template <typename T>
void Set (ParaBase_EntityRef& theRef, const opencascade::handle<T>& theNode)
{
    theRef.SetEntity (theNode);
    theRef.SetKey (0);
}

} // namespace ParaG_HelperLocal

std::shared_ptr<ParaBase_Model> ParaG_Helper::CreateFileModelFromShape (opencascade::handle<FACE> theFace)
{
    namespace L = ParaG_HelperLocal;
    const Para_WriterParameters           aParameters;
    const std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (aParameters.TargetParasolidVersion());
    aModel->Header()->Application                = aParameters.OriginatingSystem().ToExtendedString();
    // A null face still gives a usable model, with its header filled and no body.
    if (theFace.IsNull()) {
        return aModel;
    }
    const bool hasNoLoop = theFace->loop.IsEmpty();

    std::vector<opencascade::handle<ParaBase_Entity>> aClones;
    const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (theFace->Clone (0, &aClones));
    const ParaBase_EntityRef        aStart (aFace);

    ParaWGTopo_IdAssigner<IdAssignerPolicyWithOverwrite> anIds;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (aStart, anIds);

    L::Para_HalfedgeCollector aCollector;
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (aStart, aCollector);
    // The set is copied because the loop below adds partners: inserting into the set being
    // iterated could rehash it and invalidate the iterator. The test for the face's own halfedges
    // also needs the set without those partners.
    L::HalfedgeSet aKept = aCollector.Halfedges;
    for (const HALFEDGE* aHalf : aCollector.Halfedges) {
        HALFEDGE* const anOther = dynamic_cast<HALFEDGE*> (aHalf->other.get());
        if (!anOther) {
            continue;
        }
        aKept.insert (anOther);
        // Where both sides of an edge lie in this face's loops, as on a seam, the partner is also
        // in the collected set and keeps its loop links.
        if (!aCollector.Halfedges.count (anOther)) {
            // The free side of a boundary edge of the sheet.
            anOther->loop.Nullify();
            anOther->forward.Nullify();
            anOther->backward.Nullify();
            anOther->curve.Nullify();
        }
    }
    // Must follow the loop above: the partners have to be in the set by now, or the vertex chains
    // would lose them.
    L::Para_VertexPreparer aPreparer (aKept);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (aStart, aPreparer);

    const opencascade::handle<BODY> aBody = new BODY();
    aBody->res_size                       = 1000.0;
    aBody->res_linear                     = 1e-8;
    aBody->state                          = 1;
    aBody->nom_geom_state                 = 1;
    aBody->body_type                      = 3;
    // The null real marks the body's tolerance as unset.
    aBody->tolerance                      = ParaBase::THE_NULL_REAL;
    ParaWGTopo_OwnerSetter anOwners (aBody);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (aStart, anOwners);

    const opencascade::handle<SHELL>  aShell1  = new SHELL();
    const opencascade::handle<REGION> aRegion1 = new REGION();
    aRegion1->type                             = 'V';
    opencascade::handle<SHELL>        aShell2  = aShell1;
    opencascade::handle<REGION>       aRegion2 = aRegion1;
    // A face without loops, such as a full sphere, closes off space, so its two sides get a shell
    // and region each. With loops, one shell and one region serve both sides, and the second
    // handles stay aliases of the first.
    if (hasNoLoop) {
        aShell2        = new SHELL();
        aRegion2       = new REGION();
        aRegion2->type = 'V';
    }
    L::Set (aShell1->face, aFace);
    L::Set (aShell2->front_face, aFace);
    // The copied links to sibling faces are cut, so that each shell's face list holds this face
    // alone.
    aFace->next.Nullify();
    aFace->previous.Nullify();
    aFace->next_front.Nullify();
    aFace->previous_front.Nullify();
    L::Set (aFace->shell, aShell1);
    L::Set (aFace->front_shell, aShell2);
    L::Set (aBody->shell, aShell1);
    ParaWGTopo_Helper::ConnectTopEntities (aBody, aRegion2, aShell2, aShell1, aRegion1);
    ParaWGTopo_Helper::RemoveEdgeCurves (aBody);
    ParaWGTopo_Helper::ConnectBody (aBody, true, true);
    ParaWGTopo_Helper::ConnectAttrChains (aBody);

    // Filled last, since the appender starts from the body and finds the face only through the
    // links made above.
    ParaWG_ModelAppender anAppender (aModel);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (aBody), anAppender);
    // Copies of the rest of the source body are not written.
    ParaModelXDEG_PartSaverHelper::ReleaseUnwritten (aClones, *aModel);
    return aModel;
}

} // namespace internal
} // namespace velto
