#include <VRMLV1RM_SwitchDriver.hxx>

#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_Switch.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_SwitchDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Switch> aNode = make_intrusive<VRMLV1Schema_Switch>();
    VRMLV1RM_Helper::ReadChildren (theView, theContext, aNode, [&] (const VRMLRM_EntitySignature& theHead) {
        if (theHead.TypeName() != "whichChild") {
            return false;
        }
        VRMLRM_ParserHelper::Parse (theView, aNode->whichChild);
        return true;
    });
    // Only the chosen child is shown and read (all of them for -3); the
    // other children are told.
    const int    aChoice = aNode->whichChild;
    const size_t aNb     = aNode->Children.size();
    theContext.CountHiddenChoices (aChoice == -3 ? 0 : aChoice >= 0 && static_cast<size_t> (aChoice) < aNb ? aNb - 1 : aNb);
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
