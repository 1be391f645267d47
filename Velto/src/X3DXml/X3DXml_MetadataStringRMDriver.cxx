/*
 * Builds an X3DCore_MetadataString from a MetadataString element: name and reference come from the
 * base class, the list of texts from "value". Texts that hold lengths are stored as read, without
 * conversion here.
 */
#include <X3DXml_MetadataStringRMDriver.hxx>

#include <X3DBase_MFString.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataStringRMDriver, X3DXml_MetadataObjectNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataStringRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataString);
}

const LDOMString& X3DXml_MetadataStringRMDriver::GetSourceXmlType()
{
    // Static storage keeps the returned reference valid for later callers.
    static const LDOMString THE_NAME ("MetadataString");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MetadataStringRMDriver::NewEmpty() const
{
    return new X3DCore_MetadataString();
}

void X3DXml_MetadataStringRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    // Runs the base version first; the class name stops the call from coming back to this
    // override.
    X3DXml_MetadataObjectNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DCore_MetadataString& aNode = static_cast<X3DCore_MetadataString&> (*theNode);
    // The present list goes in, so a Parse that changes nothing leaves the node as it was.
    opencascade::handle<X3DBase_MFString> aValue = aNode.Value();
    Parse (theElement, "value", aValue);
    aNode.SetValue (aValue);
}

} // namespace internal
} // namespace velto
