/*
 * Builds the display object for an X3D tree by sending a visitor through it and returning the
 * object the visitor holds at the end; a null node gives null.
 */
#include <X3DAIS_InteractiveObjectFactory.hxx>

#include <X3DAIS_AISGeometryFactory.hxx>
#include <X3DAIS_NodeVisitor.hxx>

namespace velto {
namespace internal {

opencascade::handle<AIS_InteractiveObject> X3DAIS_InteractiveObjectFactory::Create (
    const opencascade::handle<X3DCore_X3DNode>& theNode,
    const opencascade::handle<Prs3d_Drawer>&    theDrawer)
{
    if (theNode.IsNull()) {
        return nullptr;
    }
    // Declared before the visitor that receives it, so it is destroyed after it.
    const X3DAIS_AISGeometryFactory aFactory;
    X3DAIS_NodeVisitor              aVisitor (theDrawer, aFactory);
    theNode->Accept (aVisitor);
    return aVisitor.CurrentObject();
}

} // namespace internal
} // namespace velto
