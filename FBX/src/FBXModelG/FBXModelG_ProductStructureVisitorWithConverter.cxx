/*
 * Drives the converter over a subtree with a loop instead of recursion, giving every VisitEnter
 * its VisitLeave once the node's children are done.
 */
#include <FBXModelG_ProductStructureVisitorWithConverter.hxx>

#include <FBXBase_Node.hxx>
#include <FBXModelG_ProductStructureConverter.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

void FBXModelG_ProductStructureVisitorWithConverter::Visit (const FBXBase_Node* theRoot)
{
    if (!theRoot) {
        return;
    }
    // Each open node with the index of its next child.
    std::vector<std::pair<const FBXBase_Node*, int> > aStack;
    myConverter->VisitEnter (theRoot);
    aStack.emplace_back (theRoot, 0);
    while (!aStack.empty()) {
        std::pair<const FBXBase_Node*, int>& aTop = aStack.back();
        if (aTop.second < aTop.first->ChildCount()) {
            // The index moves on before the push below, which may reallocate the stack and leave
            // aTop dangling. A null child is skipped and gets neither call.
            const FBXBase_Node* aChild = aTop.first->Child (aTop.second++);
            if (aChild) {
                myConverter->VisitEnter (aChild);
                aStack.emplace_back (aChild, 0);
            }
            continue;
        }
        myConverter->VisitLeave();
        aStack.pop_back();
    }
}

} // namespace internal
} // namespace velto
