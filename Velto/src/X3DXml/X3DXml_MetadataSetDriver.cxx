/*
 * Writes a MetadataSet node: name and reference through the base, then its members as children of
 * the element.
 */
#include <X3DXml_MetadataSetDriver.hxx>

#include <X3DCore_MetadataSet.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataSetDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataSetDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataSet);
}

void X3DXml_MetadataSetDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                X3DXml_Persistent&                         theOut,
                                X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataSet& aNode = static_cast<const X3DCore_MetadataSet&> (*theNode);
    for (const X3DCore_MetadataSet::MemberType& aMember : aNode.Value()) {
        // Each member goes through PasteChild with the same mapper, in list order, which is the
        // order the reader restores. A member that is itself a set is written by the same path,
        // level by level.
        PasteChild (opencascade::handle<X3DCore_X3DNode> (aMember.get()), theOut, theMapper);
    }
}

} // namespace internal
} // namespace velto
