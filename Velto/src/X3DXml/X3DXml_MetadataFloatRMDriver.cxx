/*
 * Builds an X3DCore_MetadataFloat from a MetadataFloat element. Paste relies on its base for name
 * and reference, then reads the single-precision list.
 */
#include <X3DXml_MetadataFloatRMDriver.hxx>

#include <X3DBase_MFFloat.hxx>
#include <X3DCore_MetadataFloat.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataFloatRMDriver, X3DXml_MetadataObjectNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataFloatRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataFloat);
}

const LDOMString& X3DXml_MetadataFloatRMDriver::GetSourceXmlType()
{
    // Built once, on the first call, and kept alive for the references handed out.
    static const LDOMString THE_NAME ("MetadataFloat");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MetadataFloatRMDriver::NewEmpty() const
{
    return new X3DCore_MetadataFloat();
}

void X3DXml_MetadataFloatRMDriver::Paste (const LDOM_Element&                   theElement,
                                    opencascade::handle<X3DCore_X3DNode>& theNode,
                                    X3DXml_RMapper*                       theMapper) const
{
    // Qualified, so that the base version runs; a plain Paste call with these arguments would call
    // this method again without end.
    X3DXml_MetadataObjectNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DCore_MetadataFloat& aNode = static_cast<X3DCore_MetadataFloat&> (*theNode);
    // Taken from the node first, so an unchanged handle simply restores the present list.
    opencascade::handle<X3DBase_MFFloat> aValue = aNode.Value();
    Parse (theElement, "value", aValue);
    aNode.SetValue (aValue);
}

} // namespace internal
} // namespace velto
