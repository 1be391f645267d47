/*
 * Collects the children of loops and generic data for the visit, and offers the references in
 * generic data to a functor that may drop them. The two collecting methods only append to the
 * caller's list through AddChild, which passes over null pointers, so the order of appending is
 * the order of visiting.
 */
#include <IGESSchema_EntityHooks.hxx>

#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Loop.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// =======================================================================
void IGESSchema_EntityHooks::LoopChildren (const IGESSchema_Loop& theLoop, ChildList& theChildren)
{
    // The four lists are read side by side, so the shortest sets the count: lengths 4, 4, 3 and 4
    // give 3 entries.
    const size_t aNbEntries = std::min ({ theLoop.parameterCurves.size(), theLoop.edges.size(),
                                          theLoop.edgeTypes.size(), theLoop.edgeIndices.size() });
    for (size_t i = 0; i < aNbEntries; ++i) {
        const IGESSchema_BaseEntity* anEntity = theLoop.edges[i].get();
        IGESSchema_BaseEntity::AddChild (theChildren, anEntity);
        const IGESSchema_EdgeList* anEdges = dynamic_cast<const IGESSchema_EdgeList*> (anEntity);
        // For any other edge type, or an entity that is no edge list, the entity itself is the
        // entry's only child here.
        if (theLoop.edgeTypes[i] != 0 || !anEdges) {
            continue;
        }
        // Only the edge the loop uses, and only when it lies in the list.
        const int32_t anIndex = theLoop.edgeIndices[i];
        // Tested before the cast, which would turn -1 into a huge unsigned number.
        if (anIndex < 0) {
            continue;
        }
        const size_t k = static_cast<size_t> (anIndex);
        // The index counts from 0. Each of the three lists has its own bound check, since their
        // lengths may differ.
        if (k < anEdges->curves.size()) {
            IGESSchema_BaseEntity::AddChild (theChildren, anEdges->curves[k].get());
        }
        if (k < anEdges->startVertexLists.size()) {
            IGESSchema_BaseEntity::AddChild (theChildren, anEdges->startVertexLists[k].get());
        }
        if (k < anEdges->endVertexLists.size()) {
            IGESSchema_BaseEntity::AddChild (theChildren, anEdges->endVertexLists[k].get());
        }
    }
    // Runs over the full list, including curves of entries past aNbEntries.
    for (const auto& aCurves : theLoop.parameterCurves) {
        for (const IGESSchema_EntityPtr& aCurve : aCurves) {
            IGESSchema_BaseEntity::AddChild (theChildren, aCurve.get());
        }
    }
}

// =======================================================================
void IGESSchema_EntityHooks::GenericDataChildren (const IGESSchema_GenericData& theData, ChildList& theChildren)
{
    for (const auto& aPair : theData.values) {
        if (aPair.first != 4) {
            continue;
        }
        // The type code alone does not prove what the variant holds, so the pointer form of get is
        // used and a mismatch is passed over.
        if (const IGESSchema_EntityPtr* anEntity = boost::get<IGESSchema_EntityPtr> (&aPair.second)) {
            IGESSchema_BaseEntity::AddChild (theChildren, anEntity->get());
        }
    }
}

// =======================================================================
void IGESSchema_EntityHooks::GenericDataReferences (IGESSchema_GenericData& theData, ReferenceFunctor& theFunctor)
{
    for (auto& aPair : theData.values) {
        // Unlike the visit, this goes by the stored value and ignores the type code. A dropped
        // reference becomes null but its pair stays, so the number of pairs does not change.
        if (IGESSchema_EntityPtr* anEntity = boost::get<IGESSchema_EntityPtr> (&aPair.second)) {
            IGESSchema_BaseEntity::CheckReference (theFunctor, *anEntity);
        }
    }
}

} // namespace internal
} // namespace velto
