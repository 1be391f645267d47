/*
 * Turns an arbitrary node into something a grouping node can hold.
 */
#include <X3DBase_SceneGraphBuilder.hxx>

#include <X3DShape_Shape.hxx>

namespace velto {
namespace internal {

opencascade::handle<X3DCore_X3DChildNode> X3DBase_SceneGraphBuilder::ChildNode (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    if (theNode.IsNull()) {
        return opencascade::handle<X3DCore_X3DChildNode>();
    }
    // Geometry needs a Shape around it to become a child, so this case is handled before the plain
    // cast.
    if (theNode->IsKind (STANDARD_TYPE (X3DRendering_X3DGeometryNode))) {
        opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetGeometry (opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (theNode));
        return aShape;
    }
    // DownCast yields a null handle for other node types.
    return opencascade::handle<X3DCore_X3DChildNode>::DownCast (theNode);
}

} // namespace internal
} // namespace velto
