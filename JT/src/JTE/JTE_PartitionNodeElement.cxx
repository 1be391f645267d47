/*
 * Looks up the units of a partition: the base class is asked first, then the first child's answer
 * takes over, which recurses when that child is itself a partition.
 */
#include <JTE_PartitionNodeElement.hxx>

#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PartitionNodeElement, velto::internal::JTE_GroupNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PartitionNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd103e-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

bool JTE_PartitionNodeElement::FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const
{
    bool isFound = JTE_BaseNodeElement::FindUnits (theLSG, theUnits);
    if (Children.empty()) {
        return isFound;
    }
    WalkGuard aGuard (this, WalkGuard::Kind_Units);
    // When the guard refuses the walk, the answer from the base class stands and the child is not
    // entered.
    if (!aGuard.IsAllowed()) {
        return isFound;
    }
    if (const JTE_BaseNodeElement* aChild = dynamic_cast<const JTE_BaseNodeElement*> (Children.front().get())) {
        isFound = aChild->FindUnits (theLSG, theUnits);
    }
    return isFound;
}

} // namespace internal
} // namespace velto
