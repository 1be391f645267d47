/*
 * Writes a PointSet node: the base geometry driver goes first, then the shared geometry helper
 * adds the coordinates and after them the colours to the same output cursor.
 */
#include <X3DXml_PointSetDriver.hxx>

#include <X3DRendering_PointSet.hxx>
#include <X3DXml_WMapper.hxx>
#include <X3DXml_X3DGeometryNodeDriverHelper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_PointSetDriver, X3DXml_X3DGeometryNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_PointSetDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_PointSet);
}

void X3DXml_PointSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                             X3DXml_Persistent&                         theOut,
                             X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DGeometryNodeDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked, so theNode must be of the type that GetSourceType names.
    const X3DRendering_PointSet& aNode = static_cast<const X3DRendering_PointSet&> (*theNode);
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.Coord(), theOut, theMapper);
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.ColorNode(), theOut, theMapper);
}

} // namespace internal
} // namespace velto
