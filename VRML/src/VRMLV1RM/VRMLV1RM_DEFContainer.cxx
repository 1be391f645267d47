/*
 * Connects USE references to their definitions in a VRML 1.0 tree. A USE is kept as a slot,
 * meaning a group and an index into its Children, until its definition is settled. AddDef and
 * AddUse have to follow file order, because a redefinition first fills the slots waiting for the
 * old entity; PerformAllConnections then serves the rest.
 */
#include <VRMLV1RM_DEFContainer.hxx>

#include <Base_Logger.hxx>
#include <VRMLBase_UnreadNodes.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Whether theGroup is theEntity or lies below it.
bool VRMLV1RM_DEFContainer_Contains (const VRMLV1Schema_BaseEntity* theEntity, const VRMLV1Schema_Group* theGroup)
{
    std::vector<const VRMLV1Schema_Group*>        aStack;
    std::unordered_set<const VRMLV1Schema_Group*> aVisited;
    if (const VRMLV1Schema_Group* aTop = dynamic_cast<const VRMLV1Schema_Group*> (theEntity)) {
        aStack.push_back (aTop);
    }
    while (!aStack.empty()) {
        const VRMLV1Schema_Group* aGroup = aStack.back();
        aStack.pop_back();
        if (aGroup == theGroup) {
            return true;
        }
        // Filled USE slots can make one group reachable by several paths; it is expanded only
        // once.
        if (!aVisited.insert (aGroup).second) {
            continue;
        }
        for (const VRMLV1Schema_EntityPtr& aChild : aGroup->Children) {
            if (const VRMLV1Schema_Group* aSub = dynamic_cast<const VRMLV1Schema_Group*> (aChild.get())) {
                aStack.push_back (aSub);
            }
        }
    }
    return false;
}

} // namespace

void VRMLV1RM_DEFContainer::AddDef (const StringType& theName, const EntityPtr& theEntity)
{
    const auto anOld = myDefinitions.find (theName);
    if (anOld == myDefinitions.end()) {
        myDefinitions.emplace (theName, theEntity);
        return;
    }
    // For DEF A, USE A, DEF A, USE A, the second DEF gives the first slot the first entity, and
    // the later slot waits for the second.
    TryPerform (theName, anOld->second);
    anOld->second = theEntity;
}

void VRMLV1RM_DEFContainer::AddUse (const StringType& theName, const SlotType& theSlot)
{
    myPending[theName].push_back (theSlot);
}

void VRMLV1RM_DEFContainer::TryPerform (const StringType& theName, const EntityPtr& theEntity)
{
    const auto aPending = myPending.find (theName);
    if (aPending == myPending.end()) {
        return;
    }
    // Taken out before filling, so the name no longer counts as pending in the final report.
    const SlotList aSlots = std::move (aPending->second);
    myPending.erase (aPending);
    PerformVector (theEntity, aSlots);
}

void VRMLV1RM_DEFContainer::PerformVector (const EntityPtr& theEntity, const SlotList& theSlots)
{
    for (const SlotType& aSlot : theSlots) {
        if (!aSlot.first || aSlot.second >= aSlot.first->Children.size()) {
            continue;
        }
        // A group placed below itself would form a cycle that reference counting never frees.
        // Slots filled earlier count too: once A holds B, a USE of A inside B is caught here.
        if (theEntity && VRMLV1RM_DEFContainer_Contains (theEntity.get(), aSlot.first.get())) {
            VELTO_LOG_WARNING ("VRML: USE " << theEntity->Name << " inside its own definition is left empty");
            aSlot.first->Children[aSlot.second].reset();
            continue;
        }
        aSlot.first->Children[aSlot.second] = theEntity;
    }
}

void VRMLV1RM_DEFContainer::PerformAllConnections()
{
    // TryPerform changes only myPending and the tree, so iterating over myDefinitions stays valid.
    for (const auto& aDefinition : myDefinitions) {
        TryPerform (aDefinition.first, aDefinition.second);
    }
    // What is still pending names no DEF of the file: nothing to place there.
    VRMLBase_UnreadNodes::TellUnknownUses (myPending);
}

} // namespace internal
} // namespace velto
