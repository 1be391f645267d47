/*
 * Writes the children of a grouping node as one bracketed list, passing each child back to the
 * formatter in list order. The group's own name, braces and other fields are not written here.
 */
#include <VRMLWM_X3DGroupingNodeDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_X3DGroupingNodeDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

void VRMLWM_X3DGroupingNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                            VRMLBase_Formatter&                         theFormatter,
                                            const std::string&                          theLine) const
{
    const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (theNode);
    // The brackets are written even for a group without children, giving an empty list.
    theFormatter.FormatString ("children [", nullptr, nullptr, 1);
    for (const auto& aChild : aGroup->Children()) {
        theFormatter.Paste (aChild, nullptr);
    }
    // The -1 takes back the 1 given with the opening bracket.
    theFormatter.FormatString ("]", nullptr, nullptr, -1);
}

} // namespace internal
} // namespace velto
