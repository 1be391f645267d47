/*
 * Writes a MetadataInteger node: the base class puts out name and reference, then the integer list
 * follows as the "value" attribute.
 */
#include <X3DXml_MetadataIntegerDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DCore_MetadataInteger.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataIntegerDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataIntegerDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataInteger);
}

void X3DXml_MetadataIntegerDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                    X3DXml_Persistent&                         theOut,
                                    X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    // No check is made here: the node must be an X3DCore_MetadataInteger.
    const X3DCore_MetadataInteger& aNode = static_cast<const X3DCore_MetadataInteger&> (*theNode);
    // Called by its class name because the Paste override of this class hides the list overload.
    X3DXml_WMDriver::Paste (aNode.Value(), theOut.Element(), "value");
}

} // namespace internal
} // namespace velto
