/*
 * Writes a MetadataFloat node: name and reference through the base class, then the number list as
 * the "value" attribute, without any unit conversion.
 */
#include <X3DXml_MetadataFloatDriver.hxx>

#include <X3DBase_MFFloat.hxx>
#include <X3DCore_MetadataFloat.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataFloatDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataFloatDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataFloat);
}

void X3DXml_MetadataFloatDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                  X3DXml_Persistent&                         theOut,
                                  X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataFloat& aNode = static_cast<const X3DCore_MetadataFloat&> (*theNode);
    // The class name is needed: the three-argument Paste declared in this class hides the base
    // overload that takes a list and an attribute name.
    X3DXml_WMDriver::Paste (aNode.Value(), theOut.Element(), "value");
}

} // namespace internal
} // namespace velto
