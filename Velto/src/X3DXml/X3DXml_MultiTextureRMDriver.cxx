/*
 * Makes empty MultiTexture nodes and fills them through the base reader driver alone.
 */
#include <X3DXml_MultiTextureRMDriver.hxx>

#include <X3DTexturing_MultiTexture.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MultiTextureRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MultiTextureRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_MultiTexture);
}

const LDOMString& X3DXml_MultiTextureRMDriver::GetSourceXmlType()
{
    // Built once, on the first call, so the reference returned stays valid afterwards.
    static const LDOMString THE_NAME ("MultiTexture");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MultiTextureRMDriver::NewEmpty() const
{
    return new X3DTexturing_MultiTexture();
}

void X3DXml_MultiTextureRMDriver::Paste (const LDOM_Element&                   theElement,
                                   opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_RMapper*                       theMapper) const
{
    // theNode must already hold a node, such as one from NewEmpty: the base sets a DEF name
    // through it without a null check.
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
}

} // namespace internal
} // namespace velto
