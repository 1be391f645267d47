/*
 * Keeps raw pointers for the open path and shared ownership in creation order, so popping a node
 * never destroys it.
 */
#include <GLTFModelWG_SceneGraphCache.hxx>

namespace velto {
namespace internal {

void GLTFModelWG_SceneGraphCache::Push (const std::shared_ptr<GLTFBase_Node>& theNode)
{
    myOpen.push_back (theNode.get());
    myCreated.push_back (theNode);
}

void GLTFModelWG_SceneGraphCache::Pop()
{
    if (!myOpen.empty()) {
        myOpen.pop_back();
    }
}

} // namespace internal
} // namespace velto
