/*
 * Adds child references to a node and lets walks reach them. Step presents attributes and children
 * as one indexed sequence, while AcceptChildVisitor calls Accept on the children directly.
 * Resolving and clearing references cover the base node first, then Children.
 */
#include <JTE_GroupNodeElement.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_GroupNodeElement, velto::internal::JTE_BaseNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_GroupNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd101b-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

bool JTE_GroupNodeElement::Contains (const JTBase_ElementRef& theRef) const
{
    for (const JTBase_ElementRef& aRef : Children) {
        if (aRef == theRef) {
            return true;
        }
    }
    return false;
}

void JTE_GroupNodeElement::AcceptChildVisitor (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    for (const JTBase_ElementRef& aRef : Children) {
        // A null reference, or an element that is no graph element, casts to null and is skipped.
        if (const JTE_GraphElement* aChild = dynamic_cast<const JTE_GraphElement*> (aRef.get())) {
            aChild->Accept (theVisitor);
        }
    }
}

bool JTE_GroupNodeElement::Step (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    // With 2 attributes, index 1 is an attribute and index 2 becomes child 0.
    return theIndex < Attributes.size() ? AttributeStep (theIndex, theElement) : ChildStep (theIndex - Attributes.size(), theElement);
}

bool JTE_GroupNodeElement::ChildStep (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    if (theIndex >= Children.size()) {
        return false;
    }
    // The result can be null while the method returns true: true means that the index is in range,
    // so callers must test the pointer.
    theElement = dynamic_cast<const JTE_GraphElement*> (Children[theIndex].get());
    return true;
}

void JTE_GroupNodeElement::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    JTE_BaseNodeElement::ResolveReferences (theModel);
    // The qualified name is needed because the member of the same name hides the namespace
    // function.
    internal::ResolveReferences (Children, theModel);
}

void JTE_GroupNodeElement::ClearReferences()
{
    JTE_BaseNodeElement::ClearReferences();
    internal::ClearReferences (Children);
}

} // namespace internal
} // namespace velto
