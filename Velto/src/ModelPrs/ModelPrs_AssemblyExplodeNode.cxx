/*
 * Links a non-null child to its parent in both directions and frees a whole subtree by deleting
 * each child recursively.
 */
#include <ModelPrs_AssemblyExplodeNode.hxx>

namespace velto {
namespace internal {

ModelPrs_AssemblyExplodeNode::~ModelPrs_AssemblyExplodeNode()
{
    for (ModelPrs_AssemblyExplodeNode* aChild : myChildren) {
        delete aChild;
    }
}

ModelPrs_AssemblyExplodeNode* ModelPrs_AssemblyExplodeNode::AddChild (ModelPrs_AssemblyExplodeNode* theChild)
{
    theChild->myParent = this;
    myChildren.push_back (theChild);
    return theChild;
}

} // namespace internal
} // namespace velto
