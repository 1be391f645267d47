/*
 * Makes PointSet nodes and fills them from an element. After the base geometry driver, Paste takes
 * each field from the node, lets the shared helper work on that handle, and sets the result back.
 */
#include <X3DXml_PointSetRMDriver.hxx>

#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_X3DGeometryNodeRMDriverHelper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_PointSetRMDriver, X3DXml_X3DGeometryNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_PointSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_PointSet);
}

const LDOMString& X3DXml_PointSetRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("PointSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_PointSetRMDriver::NewEmpty() const
{
    return new X3DRendering_PointSet();
}

void X3DXml_PointSetRMDriver::Paste (const LDOM_Element&                   theElement,
                               opencascade::handle<X3DCore_X3DNode>& theNode,
                               X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    // theNode must hold a PointSet already; the cast does not check it.
    X3DRendering_PointSet& aNode = static_cast<X3DRendering_PointSet&> (*theNode);
    opencascade::handle<X3DBase_MFVec3d> aCoord = aNode.Coord();
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aCoord);
    aNode.SetCoord (aCoord);
    // The helper works on the general colour node type, so the handle is widened here and narrowed
    // again below.
    opencascade::handle<X3DRendering_X3DColorNode> aColor (aNode.ColorNode());
    X3DXml_X3DGeometryNodeRMDriverHelper::Paste (theElement, theMapper, aColor);
    // DownCast gives null for a colour node that is not an X3DRendering_Color, and the node is
    // then set to no colour.
    aNode.SetColorNode (opencascade::handle<X3DRendering_Color>::DownCast (aColor));
}

} // namespace internal
} // namespace velto
