/*
 * Reads what the metadata nodes have in common; the readers of the concrete types call this Paste
 * before reading their values.
 */
#include <X3DXml_MetadataObjectNodeRMDriver.hxx>

#include <Base_String.hxx>
#include <X3DCore_MetadataObjectNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataObjectNodeRMDriver, X3DXml_RMDriver)

void X3DXml_MetadataObjectNodeRMDriver::Paste (const LDOM_Element&                   theElement,
                                         opencascade::handle<X3DCore_X3DNode>& theNode,
                                         X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DCore_MetadataObjectNode& aNode = static_cast<X3DCore_MetadataObjectNode&> (*theNode);
    Base_String aText = aNode.Name();
    Parse (theElement, "name", aText);
    aNode.SetName (aText);
    // The text is reloaded before the second Parse. Without this, an element with a name but no
    // reference would end up with its name stored as the reference.
    aText = aNode.Reference();
    Parse (theElement, "reference", aText);
    aNode.SetReference (aText);
}

} // namespace internal
} // namespace velto
