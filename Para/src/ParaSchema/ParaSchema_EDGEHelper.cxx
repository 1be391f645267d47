/*
 * Reads an edge's surroundings from its halfedge and that halfedge's partner. A link that is
 * missing or of another type gives an empty reference or adds nothing to a count.
 */
#include <ParaSchema_EDGEHelper.hxx>

#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_LOOP.hxx>

namespace velto {
namespace internal {

ParaBase_EntityRef ParaSchema_EDGEHelper::StartVertex (const EDGE& theEdge)
{
    const HALFEDGE* aHalf = dynamic_cast<const HALFEDGE*> (theEdge.halfedge.get());
    const HALFEDGE* anOther = aHalf ? dynamic_cast<const HALFEDGE*> (aHalf->other.get()) : nullptr;
    return anOther ? anOther->vertex : ParaBase_EntityRef();
}

ParaBase_EntityRef ParaSchema_EDGEHelper::EndVertex (const EDGE& theEdge)
{
    const HALFEDGE* aHalf = dynamic_cast<const HALFEDGE*> (theEdge.halfedge.get());
    return aHalf ? aHalf->vertex : ParaBase_EntityRef();
}

int ParaSchema_EDGEHelper::NumberOfNullVertices (const EDGE& theEdge)
{
    // An edge without a halfedge gives 2; one whose halfedge has a vertex but no partner gives 1.
    return (StartVertex (theEdge).HasEntity() ? 0 : 1) + (EndVertex (theEdge).HasEntity() ? 0 : 1);
}

int ParaSchema_EDGEHelper::NumberOfParentFaces (const EDGE& theEdge)
{
    const HALFEDGE* aHalf = dynamic_cast<const HALFEDGE*> (theEdge.halfedge.get());
    if (!aHalf) {
        return 0;
    }
    // Sides are counted, not distinct faces: an edge with both halfedges in loops of the same face
    // gives 2. A missing partner is a null entry and adds 0.
    const HALFEDGE* aSides[2] = {aHalf, dynamic_cast<const HALFEDGE*> (aHalf->other.get())};
    int             aCount    = 0;
    for (const HALFEDGE* aSide : aSides) {
        const LOOP* aLoop = aSide ? dynamic_cast<const LOOP*> (aSide->loop.get()) : nullptr;
        if (aLoop && aLoop->face.HasEntity()) {
            ++aCount;
        }
    }
    return aCount;
}

} // namespace internal
} // namespace velto
