/*
 * Holds the root of a scene and starts visitor walks from it; a new graph begins with a fresh
 * Transform.
 */
#include <X3DBase_SceneGraph.hxx>

#include <X3DGrouping_Transform.hxx>

namespace velto {
namespace internal {

X3DBase_SceneGraph::X3DBase_SceneGraph()
: myRoot (new X3DGrouping_Transform())
{
}

X3DBase_SceneGraph::~X3DBase_SceneGraph() {}

void X3DBase_SceneGraph::SetRoot (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot)
{
    myRoot = theRoot;
}

void X3DBase_SceneGraph::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // SetRoot stores a null handle unchecked, so the test belongs here.
    if (!myRoot.IsNull()) {
        myRoot->Accept (theVisitor);
    }
}

} // namespace internal
} // namespace velto
