#include <VRMLRM_SwitchDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DGrouping_Switch.hxx>

namespace velto {
namespace internal {

void VRMLRM_SwitchDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DGrouping_Switch> aSwitch = new X3DGrouping_Switch();
    aSwitch->SetWhichChoice (-1);
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "whichChoice") {
            int aChoice = aSwitch->WhichChoice();
            VRMLRM_ParserHelper::Parse (theView, aChoice);
            aSwitch->SetWhichChoice (aChoice);
        } else if (theName == "choice") {
            VRMLRM_Helper::ParseChildEntity (theView, theContext, aSwitch);
        }
    });
    theNode = aSwitch;
}

} // namespace internal
} // namespace velto
