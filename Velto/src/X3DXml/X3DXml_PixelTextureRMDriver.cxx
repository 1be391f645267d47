/*
 * Makes empty PixelTexture nodes and fills them through the 2D texture reader driver alone.
 */
#include <X3DXml_PixelTextureRMDriver.hxx>

#include <X3DTexturing_PixelTexture.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_PixelTextureRMDriver, X3DXml_X3DTexture2DNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_PixelTextureRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_PixelTexture);
}

const LDOMString& X3DXml_PixelTextureRMDriver::GetSourceXmlType()
{
    // Built once, on the first call, so the reference returned stays valid afterwards.
    static const LDOMString THE_NAME ("PixelTexture");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_PixelTextureRMDriver::NewEmpty() const
{
    return new X3DTexturing_PixelTexture();
}

void X3DXml_PixelTextureRMDriver::Paste (const LDOM_Element&                   theElement,
                                   opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_RMapper*                       theMapper) const
{
    // theNode is handed on as it came, so it should already hold a node, such as one from
    // NewEmpty.
    X3DXml_X3DTexture2DNodeRMDriver::Paste (theElement, theNode, theMapper);
}

} // namespace internal
} // namespace velto
