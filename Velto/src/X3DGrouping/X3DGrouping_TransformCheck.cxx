/*
 * Prunes a scene graph of transforms whose fields cannot be used. Apply walks the groups with an
 * explicit stack, so deep nesting does not use up the call stack, and asks IsUsable about each
 * transform it meets. The root has no parent list here to be erased from, so it is handled before
 * the walk.
 */
#include <X3DGrouping_TransformCheck.hxx>

#include <Base_Logger.hxx>

#include <cmath>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

bool X3DGrouping_TransformCheck::IsUsable (const X3DGrouping_Transform& theNode)
{
    const double* const aFields[] = { theNode.Center(), theNode.Rotation(), theNode.Scale(), theNode.ScaleOrientation(),
                                      theNode.Translation() };
    const int           aSizes[]  = { 3, 4, 3, 4, 3 };
    for (int f = 0; f < 5; ++f) {
        for (int i = 0; i < aSizes[f]; ++i) {
            // This test must cover the scale as well, since NaN would pass the comparison with
            // zero below.
            if (!std::isfinite (aFields[f][i])) {
                return false;
            }
        }
    }
    const double* aScale = theNode.Scale();
    return aScale[0] != 0. && aScale[1] != 0. && aScale[2] != 0.;
}

size_t X3DGrouping_TransformCheck::Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot, const char* theFormat)
{
    if (theRoot.IsNull()) {
        return 0;
    }
    size_t aRemoved = 0;
    if (const auto aRoot = opencascade::handle<X3DGrouping_Transform>::DownCast (theRoot)) {
        if (!IsUsable (*aRoot)) {
            // The root stays and loses its children; it counts as one removal, and only if it had
            // any.
            aRemoved = theRoot->ChildrenSize() > 0 ? 1 : 0;
            theRoot->ClearChildren();
        }
    }
    // A group enters the stack once, which also ends the walk if groups contain each other.
    std::unordered_set<const X3DGrouping_X3DGroupingNode*> aVisited { theRoot.get() };
    std::vector<X3DGrouping_X3DGroupingNode*>              aStack { theRoot.get() };
    while (!aStack.empty()) {
        X3DGrouping_X3DGroupingNode* aGroup = aStack.back();
        aStack.pop_back();
        X3DGrouping_X3DGroupingNode::ChildrenList& aChildren = aGroup->ChangeChildren();
        for (auto anIt = aChildren.begin(); anIt != aChildren.end();) {
            const auto aTransform = opencascade::handle<X3DGrouping_Transform>::DownCast (*anIt);
            if (!aTransform.IsNull() && !IsUsable (*aTransform)) {
                // Nothing is pushed for an erased entry, so the raw pointers on the stack belong
                // to groups that their parent's list still holds.
                anIt = aChildren.erase (anIt);
                ++aRemoved;
                continue;
            }
            // A null entry or a node that is no group fails the cast and stays in the list.
            if (auto aChild = dynamic_cast<X3DGrouping_X3DGroupingNode*> (anIt->get())) {
                if (aVisited.insert (aChild).second) {
                    aStack.push_back (aChild);
                }
            }
            ++anIt;
        }
    }
    if (aRemoved != 0) {
        VELTO_LOG_WARNING (theFormat << ": " << aRemoved
                                     << " transforms with a zero scale or a value that is no finite number are left out with "
                                        "what they hold");
    }
    return aRemoved;
}

} // namespace internal
} // namespace velto
