/*
 * Node with a single child: it binds and releases the child reference, lists the child ahead of
 * its attributes, and asks the child for units.
 */
#include <JTE_InstanceNodeElement.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_InstanceNodeElement, velto::internal::JTE_BaseNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_InstanceNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd102a-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

void JTE_InstanceNodeElement::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    JTE_BaseNodeElement::ResolveReferences (theModel);
    // The internal:: prefix is needed, since the plain name would find this member function and
    // hide the namespace one.
    internal::ResolveReferences (Child, theModel);
}

void JTE_InstanceNodeElement::ClearReferences()
{
    JTE_BaseNodeElement::ClearReferences();
    Child.SetEntity (opencascade::handle<JTBase_Element>());
}

bool JTE_InstanceNodeElement::Step (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    if (theIndex == 0) {
        // A child that is null or no JTE_GraphElement gives a null pointer with true, so true does
        // not promise an element.
        theElement = dynamic_cast<const JTE_GraphElement*> (Child.get());
        return true;
    }
    // Index 0 is taken by the child, so index 3 asks for attribute 2.
    return AttributeStep (theIndex - 1, theElement);
}

bool JTE_InstanceNodeElement::FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const
{
    bool isFound = JTE_BaseNodeElement::FindUnits (theLSG, theUnits);
    WalkGuard aGuard (this, WalkGuard::Kind_Units);
    if (!aGuard.IsAllowed()) {
        return isFound;
    }
    if (const JTE_BaseNodeElement* aChild = dynamic_cast<const JTE_BaseNodeElement*> (Child.get())) {
        // The child's answer replaces the node's own, which stands when the guard refuses or the
        // child is no JTE_BaseNodeElement.
        isFound = aChild->FindUnits (theLSG, theUnits);
    }
    return isFound;
}

} // namespace internal
} // namespace velto
