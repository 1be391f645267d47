#include <X3DXml_MetadataDoubleDriver.hxx>

#include <X3DBase_MFDouble.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataDoubleDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataDoubleDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataDouble);
}

void X3DXml_MetadataDoubleDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataDouble& aNode = static_cast<const X3DCore_MetadataDouble&> (*theNode);
    X3DXml_WMDriver::Paste (aNode.Value(), theOut.Element(), "value");
}

} // namespace internal
} // namespace velto
