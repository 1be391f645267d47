/*
 * Writes a line set: the base class part, then the vertex counts as an attribute, then the
 * coordinates and the colour node through the geometry helper.
 */
#include <X3DXml_LineSetDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DXml_WMapper.hxx>
#include <X3DXml_X3DGeometryNodeDriverHelper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_LineSetDriver, X3DXml_X3DGeometryNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_LineSetDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_LineSet);
}

void X3DXml_LineSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                            X3DXml_Persistent&                         theOut,
                            X3DXml_WMapper*                            theMapper) const
{
    X3DXml_X3DGeometryNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DRendering_LineSet& aNode = static_cast<const X3DRendering_LineSet&> (*theNode);
    // The counts cut the point sequence into lines: 2 3 means a line through the first two points
    // and another through the next three. The order of the points written below must therefore
    // match.
    X3DXml_WMDriver::Paste (aNode.VertexCount(), theOut.Element(), "vertexCount");
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.Coord(), theOut, theMapper);
    X3DXml_X3DGeometryNodeDriverHelper::Paste (aNode.ColorNode(), theOut, theMapper);
}

} // namespace internal
} // namespace velto
