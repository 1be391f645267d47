#include <VRMLRM_DEFContainer.hxx>

#include <VRMLBase_UnreadNodes.hxx>

#include <algorithm>

namespace velto {
namespace internal {

VRMLRM_DEFContainer::BaseApplier::~BaseApplier() = default;

void VRMLRM_DEFContainer::Define (const StringType& theName, const ObjectType& theObject, const char* theAt)
{
    // Where a definition stands, not its name, tells whose it is: a body
    // may DEF the name a field value DEFs too, and a text that only holds
    // "DEF name" (a string, a comment) defines nothing.
    if (const char* anOuter = OuterPlace (theAt)) {
        myPassing.push_back ({ theName, theObject, ApplierPtr(), anOuter });
        return;
    }
    auto anEntry = myDefinitions.find (theName);
    if (anEntry == myDefinitions.end()) {
        myDefinitions.emplace (theName, theObject);
        return;
    }
    TryPerform (theName, anEntry->second);
    anEntry->second = theObject;
}

VRMLRM_DEFContainer::ObjectType VRMLRM_DEFContainer::Find (const StringType& theName) const
{
    const auto anEntry = myDefinitions.find (theName);
    return anEntry == myDefinitions.end() ? ObjectType() : anEntry->second;
}

const char* VRMLRM_DEFContainer::OuterPlace (const char* theAt) const
{
    for (const OuterText& aText : myOuterText) {
        if (theAt >= aText.myBegin && theAt <= aText.myEnd) {
            return aText.myOrigin + (theAt - aText.myBegin);
        }
    }
    return nullptr;
}

void VRMLRM_DEFContainer::AddPending (const StringType& theName, const ApplierPtr& theApplier, const char* theAt)
{
    if (const char* anOuter = OuterPlace (theAt)) {
        myPassing.push_back ({ theName, ObjectType(), theApplier, anOuter });
        return;
    }
    myPending[theName].push_back (theApplier);
}

void VRMLRM_DEFContainer::TryPerform (const StringType& theName, const ObjectType& theObject)
{
    auto anEntry = myPending.find (theName);
    if (anEntry == myPending.end()) {
        return;
    }
    const ApplierList anAppliers = std::move (anEntry->second);
    myPending.erase (anEntry);
    PerformUseVector (theObject, anAppliers);
}

void VRMLRM_DEFContainer::PerformUseVector (const ObjectType& theObject, const ApplierList& theAppliers)
{
    for (const ApplierPtr& anApplier : theAppliers) {
        anApplier->Apply (theObject);
    }
}

void VRMLRM_DEFContainer::CloseScope (VRMLRM_DEFContainer& theOuter)
{
    for (const auto& aDefinition : myDefinitions) {
        TryPerform (aDefinition.first, aDefinition.second);
    }
    // The body places the values the instance gives in its own order: the
    // outer text's order is where they stand there.
    std::stable_sort (myPassing.begin(), myPassing.end(),
                      [] (const Passing& theLeft, const Passing& theRight) { return theLeft.myAt < theRight.myAt; });
    for (const Passing& aPassing : myPassing) {
        if (aPassing.myApplier) {
            theOuter.AddPending (aPassing.myName, aPassing.myApplier, aPassing.myAt);
        } else {
            theOuter.Define (aPassing.myName, aPassing.myObject, aPassing.myAt);
        }
    }
    for (auto& aPending : myPending) {
        for (const ApplierPtr& anApplier : aPending.second) {
            theOuter.AddPending (aPending.first, anApplier, nullptr);
        }
    }
    myDefinitions.clear();
    myPassing.clear();
    myPending.clear();
}

void VRMLRM_DEFContainer::PerformAllConnections()
{
    for (const auto& aDefinition : myDefinitions) {
        TryPerform (aDefinition.first, aDefinition.second);
    }
    // What is still pending names no DEF of the file: nothing to place there.
    VRMLBase_UnreadNodes::TellUnknownUses (myPending);
}

} // namespace internal
} // namespace velto
