#ifndef _X3DBase_SceneGraphBuilder_HeaderFile
#define _X3DBase_SceneGraphBuilder_HeaderFile

#include <X3DCore_X3DChildNode.hxx>

namespace velto {
namespace internal {

//! Wraps nodes for insertion under a grouping node.
class VELTO_EXPORT X3DBase_SceneGraphBuilder
{
public:
    //! A geometry node becomes the geometry of a new Shape; a child node is
    //! returned as it is; anything else (or null) gives null.
    static opencascade::handle<X3DCore_X3DChildNode> ChildNode (const opencascade::handle<X3DCore_X3DNode>& theNode);
};

} // namespace internal
} // namespace velto

#endif
