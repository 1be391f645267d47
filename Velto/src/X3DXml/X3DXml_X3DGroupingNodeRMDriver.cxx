/*
 * Rebuilds a grouping node by walking the child nodes of its XML element in document order and
 * letting the mapper turn each into a scene node. Child nodes are added to the group, and the rest
 * are offered to the metadata handling.
 */
#include <X3DXml_X3DGroupingNodeRMDriver.hxx>

#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DGroupingNodeRMDriver, X3DXml_RMDriver)

void X3DXml_X3DGroupingNodeRMDriver::Paste (const LDOM_Element&                   theElement,
                                      opencascade::handle<X3DCore_X3DNode>& theNode,
                                      X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DGrouping_X3DGroupingNode& aNode = static_cast<X3DGrouping_X3DGroupingNode&> (*theNode);
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        // The handle is declared inside the loop so that it starts null each time; otherwise an
        // entry that yields no node could add the previous child again.
        opencascade::handle<X3DCore_X3DNode> aChildNode;
        theMapper->Paste (aChild, aChildNode);
        if (aChildNode.IsNull()) {
            continue;
        }
        if (aChildNode->IsKind (STANDARD_TYPE (X3DCore_X3DChildNode))) {
            aNode.AddChildren (opencascade::handle<X3DCore_X3DChildNode>::DownCast (aChildNode));
        } else {
            RecognizeMetadata (theNode, aChildNode);
        }
    }
}

} // namespace internal
} // namespace velto
