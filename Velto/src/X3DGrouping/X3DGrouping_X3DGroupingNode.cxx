/*
 * Walks the child list in order, either to let a functor change the entries or to pass a visitor
 * on to the children.
 */
#include <X3DGrouping_X3DGroupingNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_X3DGroupingNode, X3DCore_X3DChildNode)

X3DGrouping_X3DGroupingNode::Functor::~Functor() {}

void X3DGrouping_X3DGroupingNode::ApplyForEach (Functor& theFunctor)
{
    // Null entries reach the functor too, unlike in AcceptChildVisitor.
    for (ChildType& aChild : myChildren) {
        theFunctor (aChild);
    }
}

void X3DGrouping_X3DGroupingNode::AcceptChildVisitor (X3DBase_NodeVisitor& theVisitor) const
{
    for (const ChildType& aChild : myChildren) {
        if (!aChild.IsNull()) {
            aChild->Accept (theVisitor);
        }
    }
}

} // namespace internal
} // namespace velto
