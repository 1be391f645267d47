/*
 * Saves one node by building a small scene around it: the node becomes the only child of a new
 * scene graph's root, and X3D_SceneGraphDebuggerSaveDriver::SaveDocument writes that document like
 * a whole scene.
 */
#include <X3D_NodeDebuggerSaveDriver.hxx>

#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DBase_SceneGraphBuilder.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Shape.hxx>
#include <X3D_SceneGraphDebuggerSaveDriver.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3D_NodeDebuggerSaveDriver, Base_DebuggerSaveDriver)

opencascade::handle<Standard_Type> X3D_NodeDebuggerSaveDriver::SourceType() const
{
    return STANDARD_TYPE (X3DCore_X3DNode);
}

void X3D_NodeDebuggerSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject,
                                       const char*                                    theFileName) const
{
    // The downcast is null both for a null object and for one that is no X3D node; either way
    // nothing is written.
    const opencascade::handle<X3DCore_X3DNode> aNode = opencascade::handle<X3DCore_X3DNode>::DownCast (theObject);
    if (aNode.IsNull()) {
        return;
    }
    opencascade::handle<X3DCore_X3DChildNode> aChild;
    const opencascade::handle<X3DRendering_X3DGeometryNode> aGeometry =
        opencascade::handle<X3DRendering_X3DGeometryNode>::DownCast (aNode);
    // Geometry cannot stand under a grouping node by itself, so a Shape carries it and the Shape
    // becomes the child.
    if (!aGeometry.IsNull()) {
        const opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
        aShape->SetGeometry (aGeometry);
        aShape->SetAppearance (new X3DShape_Appearance());
        aChild = aShape;
    } else {
        aChild = X3DBase_SceneGraphBuilder::ChildNode (aNode);
    }
    const auto aScene = std::make_shared<X3DBase_SceneGraph>();
    // Without a child or a root the scene stays as created and is still passed on for saving.
    if (!aChild.IsNull() && !aScene->Root().IsNull()) {
        aScene->Root()->AddChildren (aChild);
    }
    X3D_SceneGraphDebuggerSaveDriver::SaveDocument (new X3DBase_Document (aScene), theFileName);
}

} // namespace internal
} // namespace velto
