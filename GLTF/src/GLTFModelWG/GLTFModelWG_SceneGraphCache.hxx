#ifndef _GLTFModelWG_SceneGraphCache_HeaderFile
#define _GLTFModelWG_SceneGraphCache_HeaderFile

#include <Base_Macro.hxx>

#include <deque>
#include <memory>

namespace velto {
namespace internal {

struct GLTFBase_Node;

//! The nodes of one conversion: the path of open nodes (new nodes attach to
//! the top one) and every node in creation order, owned until they move
//! into the document.
class VELTO_EXPORT GLTFModelWG_SceneGraphCache
{
public:
    void Push (const std::shared_ptr<GLTFBase_Node>& theNode);
    void Pop();

    //! Null when no node is open.
    GLTFBase_Node* Top() const { return myOpen.empty() ? nullptr : myOpen.back(); }

    std::deque<std::shared_ptr<GLTFBase_Node>>& CreatedNodes() { return myCreated; }
    size_t                                      NumberOfNodes() const { return myCreated.size(); }

private:
    std::deque<GLTFBase_Node*>                 myOpen;
    std::deque<std::shared_ptr<GLTFBase_Node>> myCreated;
};

} // namespace internal
} // namespace velto

#endif
