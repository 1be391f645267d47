/*
 * Builds an X3DCore_MetadataSet from a MetadataSet element. After the base has read name and
 * reference, Paste walks the child nodes and has the mapper turn them into X3D nodes; metadata
 * objects become members, other nodes go to RecognizeMetadata.
 */
#include <X3DXml_MetadataSetRMDriver.hxx>

#include <X3DCore_MetadataSet.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataSetRMDriver, X3DXml_MetadataObjectNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataSetRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataSet);
}

const LDOMString& X3DXml_MetadataSetRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("MetadataSet");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MetadataSetRMDriver::NewEmpty() const
{
    return new X3DCore_MetadataSet();
}

void X3DXml_MetadataSetRMDriver::Paste (const LDOM_Element&                   theElement,
                                  opencascade::handle<X3DCore_X3DNode>& theNode,
                                  X3DXml_RMapper*                       theMapper) const
{
    X3DXml_MetadataObjectNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DCore_MetadataSet& aNode = static_cast<X3DCore_MetadataSet&> (*theNode);
    // Siblings are visited in document order, so the members keep that order. The mapper is used
    // without a check and must not be null when there are children.
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        // A child that yields no node is passed over and does not end the loop.
        if (aChildNode.IsNull()) {
            continue;
        }
        // IsKind also accepts derived types, so a nested set becomes a member too.
        if (aChildNode->IsKind (STANDARD_TYPE (X3DCore_MetadataObjectNode))) {
            aNode.Add (X3DCore_MetadataSet::MemberType (static_cast<X3DCore_MetadataObjectNode*> (aChildNode.get())));
        } else {
            RecognizeMetadata (theNode, aChildNode);
        }
    }
}

} // namespace internal
} // namespace velto
