/*
 * Writes a grouping node by letting the base driver handle the general node content and then
 * passing its children one by one to PasteChild. Nested groups are thus written by recursion, each
 * child adding its output below the current element.
 */
#include <X3DXml_X3DGroupingNodeDriver.hxx>

#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DGroupingNodeDriver, X3DXml_WMDriver)

void X3DXml_X3DGroupingNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                    X3DXml_Persistent&                         theOut,
                                    X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DGrouping_X3DGroupingNode& aNode = static_cast<const X3DGrouping_X3DGroupingNode&> (*theNode);
    for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aNode.Children()) {
        PasteChild (aChild, theOut, theMapper);
    }
}

} // namespace internal
} // namespace velto
