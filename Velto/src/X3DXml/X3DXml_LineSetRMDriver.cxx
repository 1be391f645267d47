/*
 * Reads a line set from an XML element. After the base class part, Paste reads the vertex counts
 * from an attribute and the coordinates and colours through the geometry helper. For each of these
 * it takes the node's present handle, lets the parser work on it and sets it back.
 */
#include <X3DXml_LineSetRMDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_X3DGeometryNodeRMDriverHelper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_LineSetRMDriver, X3DXml_X3DGeometryNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_LineSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_LineSet);
}

const LDOMString& X3DXml_LineSetRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("LineSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_LineSetRMDriver::NewEmpty() const
{
    return new X3DRendering_LineSet();
}

void X3DXml_LineSetRMDriver::Paste (const LDOM_Element&                   theElement,
                              opencascade::handle<X3DCore_X3DNode>& theNode,
                              X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DRendering_LineSet& aNode = static_cast<X3DRendering_LineSet&> (*theNode);
    opencascade::handle<X3DBase_MFInt32> aCounts = aNode.VertexCount();
    Parse (theElement, "vertexCount", aCounts, true);
    aNode.SetVertexCount (aCounts);
    opencascade::handle<X3DBase_MFVec3d> aCoord = aNode.Coord();
    // The helper gets the whole element and no attribute name; the type of the handle selects the
    // overload, here the one for points.
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aCoord);
    aNode.SetCoord (aCoord);
    // Held as the base colour type because that is what the helper works with, while the node
    // stores an X3DRendering_Color.
    opencascade::handle<X3DRendering_X3DColorNode> aColor (aNode.ColorNode());
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aColor);
    // DownCast gives a null handle for another kind of colour node, which leaves the line set
    // without colours.
    aNode.SetColorNode (opencascade::handle<X3DRendering_Color>::DownCast (aColor));
}

} // namespace internal
} // namespace velto
