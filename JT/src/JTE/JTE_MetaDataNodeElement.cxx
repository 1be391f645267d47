/*
 * Group node that looks for units on itself first and then through its children in order, stopping
 * at the first known value.
 */
#include <JTE_MetaDataNodeElement.hxx>

#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_MetaDataNodeElement, velto::internal::JTE_GroupNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_MetaDataNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357245-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

bool JTE_MetaDataNodeElement::FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const
{
    bool isFound = JTE_BaseNodeElement::FindUnits (theLSG, theUnits);
    // A property that is found but reads as unknown does not end the search.
    if (isFound && theUnits != JTBase_Units_Unknown) {
        return true;
    }
    WalkGuard aGuard (this, WalkGuard::Kind_Units);
    if (!aGuard.IsAllowed()) {
        return isFound;
    }
    bool hasChild = false;
    for (const JTBase_ElementRef& aRef : Children) {
        const JTE_BaseNodeElement* aChild = dynamic_cast<const JTE_BaseNodeElement*> (aRef.get());
        // Empty references and children that are not nodes are passed over.
        if (!aChild) {
            continue;
        }
        hasChild = true;
        isFound  = aChild->FindUnits (theLSG, theUnits);
        if (isFound && theUnits != JTBase_Units_Unknown) {
            return true;
        }
    }
    (void) hasChild;
    // With no known units this is the last node child's answer, or the node's own if it has no
    // such child.
    return isFound;
}

} // namespace internal
} // namespace velto
