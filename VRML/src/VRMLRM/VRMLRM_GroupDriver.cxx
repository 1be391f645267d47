/*
 * Turns a grouping node's body into an X3DGrouping_Group, appending what its "children" fields
 * hold.
 */
#include <VRMLRM_GroupDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <X3DGrouping_Group.hxx>

namespace velto {
namespace internal {

void VRMLRM_GroupDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGrouping_Group> aGroup = new X3DGrouping_Group();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "children") {
            // Advances the same view ReadFields walks, so the next field is sought after this
            // value.
            VRMLRM_Helper::ParseChildEntity (theView, theContext, aGroup);
        }
    });
    // Set even without children, so ParseEntity can still register a DEF name.
    theNode = aGroup;
}

} // namespace internal
} // namespace velto
