/*
 * Builds a MultiTextureTransform node from an element and its children. Paste reads the common
 * part through the base driver, has the mapper turn each child into a node, and gathers those that
 * are texture transforms into a list that is set on the node at the end.
 */
#include <X3DXml_MultiTextureTransformRMDriver.hxx>

#include <X3DTexturing_MFTextureTransfrom.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_TextureTransform.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MultiTextureTransformRMDriver, X3DXml_RMDriver)

const opencascade::handle<Standard_Type>& X3DXml_MultiTextureTransformRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_MultiTextureTransform);
}

const LDOMString& X3DXml_MultiTextureTransformRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("MultiTextureTransform");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_MultiTextureTransformRMDriver::NewEmpty() const
{
    return new X3DTexturing_MultiTextureTransform();
}

void X3DXml_MultiTextureTransformRMDriver::Paste (const LDOM_Element&                   theElement,
                                            opencascade::handle<X3DCore_X3DNode>& theNode,
                                            X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    // theNode must hold a node of this type already; the cast does not check it.
    X3DTexturing_MultiTextureTransform& aNode = static_cast<X3DTexturing_MultiTextureTransform&> (*theNode);
    opencascade::handle<X3DTexturing_MFTextureTransfrom> aList = new X3DTexturing_MFTextureTransfrom();
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        // A child for which the mapper gives no node is passed over.
        if (aChildNode.IsNull()) {
            continue;
        }
        // Nodes of other kinds are left out of the list, and those kept stay in document order.
        if (aChildNode->IsKind (STANDARD_TYPE (X3DTexturing_TextureTransform))) {
            aList->push_back (opencascade::handle<X3DTexturing_TextureTransform>::DownCast (aChildNode));
        }
    }
    // Without a single transform the node keeps the list it had.
    if (!aList->empty()) {
        aNode.SetTextureTransform (aList);
    }
}

} // namespace internal
} // namespace velto
