/*
 * Writes a shape node to XML: the base driver's Paste runs first, then the node's appearance and
 * geometry are passed on as child nodes, in that order.
 */
#include <X3DXml_ShapeDriver.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_ShapeDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_ShapeDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Shape);
}

void X3DXml_ShapeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                          X3DXml_Persistent&                         theOut,
                          X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked, so theNode must be non-null and really hold an X3DShape_Shape, the
    // type GetSourceType names.
    const X3DShape_Shape& aNode = static_cast<const X3DShape_Shape&> (*theNode);
    PasteChild (aNode.Appearance(), theOut, theMapper);
    PasteChild (aNode.Geometry(), theOut, theMapper);
}

} // namespace internal
} // namespace velto
