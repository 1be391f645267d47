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
            // The choice decides which geometry the model holds.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Switch", theName, aChoice);
            aSwitch->SetWhichChoice (aChoice);
        } else if (theName == "choice") {
            VRMLRM_Helper::ParseChildEntity (theView, theContext, aSwitch);
        }
    });
    // Only the chosen child is shown and read; the other choices are told.
    const int    aChoice = aSwitch->WhichChoice();
    const size_t aNb     = aSwitch->Children().size();
    theContext.CountHiddenChoices (aChoice >= 0 && static_cast<size_t> (aChoice) < aNb ? aNb - 1 : aNb);
    theNode = aSwitch;
}

} // namespace internal
} // namespace velto
