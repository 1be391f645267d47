/*
 * Reads an indexed triangle set from an XML element. The base class reads the shared geometry
 * content first, then the index attribute is stored in the node as parsed, with no splitting into
 * triangles.
 */
#include <X3DXml_IndexedTriangleSetRMDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_IndexedTriangleSetRMDriver, X3DXml_X3DComposedGeometryNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_IndexedTriangleSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DRendering_IndexedTriangleSet);
}

const LDOMString& X3DXml_IndexedTriangleSetRMDriver::GetSourceXmlType()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const LDOMString THE_NAME ("IndexedTriangleSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_IndexedTriangleSetRMDriver::NewEmpty() const
{
    return new X3DRendering_IndexedTriangleSet();
}

void X3DXml_IndexedTriangleSetRMDriver::Paste (const LDOM_Element&                   theElement,
                                         opencascade::handle<X3DCore_X3DNode>& theNode,
                                         X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DComposedGeometryNodeRMDriver::Paste (theElement, theNode, theMapper);
    // Needs a node of exactly this kind or one derived from it, as the cast checks nothing.
    X3DRendering_IndexedTriangleSet& aNode = static_cast<X3DRendering_IndexedTriangleSet&> (*theNode);
    // The node's present list is the starting value for Parse, which may replace the handle or
    // leave it.
    opencascade::handle<X3DBase_MFInt32> anIndex = aNode.Index();
    Parse (theElement, "index", anIndex, true);
    aNode.SetIndex (anIndex);
}

} // namespace internal
} // namespace velto
