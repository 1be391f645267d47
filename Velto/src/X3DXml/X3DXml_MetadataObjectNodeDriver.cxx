/*
 * Writes what the metadata nodes have in common, name and reference. The drivers of the concrete
 * types call this Paste first and then add their own values to the same element.
 */
#include <X3DXml_MetadataObjectNodeDriver.hxx>

#include <X3DCore_MetadataObjectNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataObjectNodeDriver, X3DXml_WMDriver)

void X3DXml_MetadataObjectNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                       X3DXml_Persistent&                         theOut,
                                       X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataObjectNode& aNode = static_cast<const X3DCore_MetadataObjectNode&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // An empty name gives no attribute at all, rather than name="". The same holds for the
    // reference below.
    if (!aNode.Name().IsEmpty()) {
        PasteText (anElement, "name", aNode.Name());
    }
    if (!aNode.Reference().IsEmpty()) {
        PasteText (anElement, "reference", aNode.Reference());
    }
}

} // namespace internal
} // namespace velto
