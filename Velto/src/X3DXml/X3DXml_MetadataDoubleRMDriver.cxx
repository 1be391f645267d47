/*
 * Builds an X3DCore_MetadataDouble from a MetadataDouble element: the base reads name and
 * reference, then Paste reads the number list. The numbers are stored as the file gives them, with
 * no unit conversion here.
 */
#include <X3DXml_MetadataDoubleRMDriver.hxx>

#include <X3DBase_MFDouble.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataDoubleRMDriver, X3DXml_MetadataObjectNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataDoubleRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataDouble);
}

const LDOMString& X3DXml_MetadataDoubleRMDriver::GetSourceXmlType()
{
    // Static, so the returned reference stays valid after the call.
    static const LDOMString THE_NAME ("MetadataDouble");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MetadataDoubleRMDriver::NewEmpty() const
{
    return new X3DCore_MetadataDouble();
}

void X3DXml_MetadataDoubleRMDriver::Paste (const LDOM_Element&                   theElement,
                                     opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_RMapper*                       theMapper) const
{
    X3DXml_MetadataObjectNodeRMDriver::Paste (theElement, theNode, theMapper);
    // Unchecked cast: theNode must be of the type NewEmpty creates.
    X3DCore_MetadataDouble& aNode = static_cast<X3DCore_MetadataDouble&> (*theNode);
    // Starting from the node's present list means SetValue puts the old one back if Parse leaves
    // it alone.
    opencascade::handle<X3DBase_MFDouble> aValue = aNode.Value();
    Parse (theElement, "value", aValue);
    aNode.SetValue (aValue);
}

} // namespace internal
} // namespace velto
