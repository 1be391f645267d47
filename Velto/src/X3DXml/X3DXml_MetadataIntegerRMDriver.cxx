/*
 * Builds an X3DCore_MetadataInteger from a MetadataInteger element. The base class fills name and
 * reference before Paste reads the integer list.
 */
#include <X3DXml_MetadataIntegerRMDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataIntegerRMDriver, X3DXml_MetadataObjectNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataIntegerRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataInteger);
}

const LDOMString& X3DXml_MetadataIntegerRMDriver::GetSourceXmlType()
{
    // A local without static would leave the returned reference dangling.
    static const LDOMString THE_NAME ("MetadataInteger");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MetadataIntegerRMDriver::NewEmpty() const
{
    // Paste casts its node to this type unchecked, so the two have to change together.
    return new X3DCore_MetadataInteger();
}

void X3DXml_MetadataIntegerRMDriver::Paste (const LDOM_Element&                   theElement,
                                      opencascade::handle<X3DCore_X3DNode>& theNode,
                                      X3DXml_RMapper*                       theMapper) const
{
    X3DXml_MetadataObjectNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DCore_MetadataInteger& aNode = static_cast<X3DCore_MetadataInteger&> (*theNode);
    // Parse gets the node's own list to start with; if it finds nothing to change, SetValue stores
    // the same list again.
    opencascade::handle<X3DBase_MFInt32> aValue = aNode.Value();
    Parse (theElement, "value", aValue);
    aNode.SetValue (aValue);
}

} // namespace internal
} // namespace velto
