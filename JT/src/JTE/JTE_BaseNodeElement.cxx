/*
 * Walks a scene graph node and what lies below it for a visitor, and answers questions about the
 * node's attributes and units. Accept drives the walk and asks each open node for its next element
 * through the virtual Step, which here yields the attributes. Attribute references have to be
 * resolved first, since unresolved ones are passed over.
 */
#include <JTE_BaseNodeElement.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>

#include <cstdint>
#include <vector>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseNodeElement, velto::internal::JTE_GraphElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_BaseNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

bool JTE_BaseNodeElement::HasAttribute (const JTBase_GUID& theType) const
{
    for (const JTBase_ElementRef& aRef : Attributes) {
        // HasEntity comes first, as only a resolved reference can be asked for its type id.
        if (aRef.HasEntity() && aRef->TypeId() == theType) {
            return true;
        }
    }
    return false;
}

bool JTE_BaseNodeElement::FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const
{
    // Without a graph there is nothing to search: the caller gets millimetres as a default, and
    // false tells that they were not found.
    if (!theLSG) {
        theUnits = JTBase_Units_Millimeters;
        return false;
    }
    return theLSG->FindUnits (this, theUnits);
}

void JTE_BaseNodeElement::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    JTE_GraphElement::ResolveReferences (theModel);
    internal::ResolveReferences (Attributes, theModel);
}

void JTE_BaseNodeElement::ClearReferences()
{
    internal::ClearReferences (Attributes);
}

void JTE_BaseNodeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    // The nodes open on the walk, each with the index of its next step (or
    // SIZE_MAX when its VisitEnter said no): a file's depth grows this
    // vector, not the call stack. Each node open holds a step of the walk
    // guard, given back here also when a visitor throws.
    struct Frame
    {
        const JTE_BaseNodeElement* Node;
        size_t                     Next;
    };
    struct Walk
    {
        std::vector<Frame> Frames;
        ~Walk()
        {
            for (auto aFrame = Frames.rbegin(); aFrame != Frames.rend(); ++aFrame) {
                WalkGuard::Leave (aFrame->Node);
            }
        }
    } aWalk;
    const auto anOpen = [&theVisitor, &aWalk] (const JTE_BaseNodeElement* theNode) {
        if (!WalkGuard::Enter (theNode)) {
            return;
        }
        // Pushed before VisitEnterAs runs, so that a throw from the visitor finds the node in
        // Frames and ~Walk gives its guard step back.
        aWalk.Frames.push_back ({ theNode, 0 });
        if (!theNode->VisitEnterAs (theVisitor)) {
            // SIZE_MAX skips the steps only; the node still gets its VisitLeaveAs when the loop
            // comes back to it.
            aWalk.Frames.back().Next = SIZE_MAX;
        }
    };
    anOpen (this);
    while (!aWalk.Frames.empty()) {
        Frame&                  aTop     = aWalk.Frames.back();
        const JTE_GraphElement* anElement = nullptr;
        // Next is advanced before anOpen can run: its push_back may move the frames and leave aTop
        // dangling, so aTop must not be used after that call. With two attributes and the Step of
        // this class, indices 0 and 1 are visited, 2 gives false and the node is left.
        if (aTop.Next != SIZE_MAX && aTop.Node->Step (aTop.Next++, anElement)) {
            if (const JTE_BaseNodeElement* aNode = dynamic_cast<const JTE_BaseNodeElement*> (anElement)) {
                anOpen (aNode);
            } else if (anElement) {
                // An attribute: visited in one call.
                anElement->Accept (theVisitor);
            }
            continue;
        }
        // The pointer is copied out because pop_back destroys the frame while Leave still needs
        // the node.
        const JTE_BaseNodeElement* aNode = aTop.Node;
        aNode->VisitLeaveAs (theVisitor);
        aWalk.Frames.pop_back();
        WalkGuard::Leave (aNode);
    }
}

bool JTE_BaseNodeElement::Step (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    return AttributeStep (theIndex, theElement);
}

bool JTE_BaseNodeElement::AttributeStep (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    if (theIndex >= Attributes.size()) {
        return false;
    }
    // The cast gives null for an element that is not a graph element. The step still counts as
    // taken, so the walk goes on to the next index instead of ending here.
    theElement = dynamic_cast<const JTE_GraphElement*> (Attributes[theIndex].get());
    return true;
}

void JTE_BaseNodeElement::AcceptAttributes (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    for (const JTBase_ElementRef& aRef : Attributes) {
        if (const JTE_GraphElement* anAttribute = dynamic_cast<const JTE_GraphElement*> (aRef.get())) {
            anAttribute->Accept (theVisitor);
        }
    }
}

} // namespace internal
} // namespace velto
