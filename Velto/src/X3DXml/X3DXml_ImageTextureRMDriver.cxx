/*
 * Reads an image texture node from an XML element. Paste lets the base class read its part first,
 * then takes the url attribute and stores it in the node, while the other methods give the node
 * type, the element name and an empty node to fill.
 */
#include <X3DXml_ImageTextureRMDriver.hxx>

#include <Base_String.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_ImageTextureRMDriver, X3DXml_X3DTexture2DNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_ImageTextureRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_ImageTexture);
}

const LDOMString& X3DXml_ImageTextureRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("ImageTexture");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_ImageTextureRMDriver::NewEmpty() const
{
    return new X3DTexturing_ImageTexture();
}

void X3DXml_ImageTextureRMDriver::Paste (const LDOM_Element&                   theElement,
                                   opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DTexture2DNodeRMDriver::Paste (theElement, theNode, theMapper);
    // The cast is unchecked, so theNode must already hold an X3DTexturing_ImageTexture, such as
    // NewEmpty makes.
    X3DTexturing_ImageTexture& aNode = static_cast<X3DTexturing_ImageTexture&> (*theNode);
    // Parse starts from the node's present URL, and what it leaves in anUrl is stored back.
    Base_String anUrl = aNode.Url();
    Parse (theElement, "url", anUrl);
    aNode.SetUrl (anUrl);
}

} // namespace internal
} // namespace velto
