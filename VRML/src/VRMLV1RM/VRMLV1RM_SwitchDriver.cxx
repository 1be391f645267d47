#include <VRMLV1RM_SwitchDriver.hxx>

#include <VRMLRM_Helper.hxx>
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
        // The choice decides which geometry the model holds.
        if (theHead.Keyword().empty() && theHead.FieldName().empty() && theHead.TypeName() == "whichChild") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Switch", theHead.TypeName(), aNode->whichChild);
            return true;
        }
        if (theHead.Keyword().empty() && theHead.FieldName() == "whichChild") {
            // A word for the number is read with the field name as one head,
            // the word in the place of a node type and the view just past it:
            // the damaged value, unless a body follows it (the number left
            // out before the first child, which is read).
            theContext.TellBadGeometryValue (theView.data() - theHead.TypeName().size(), "Switch", "whichChild");
            return !VRMLRM_ParserHelper::IsNodeBlockOpening (theView);
        }
        // The number left out before a DEF or USE child: the head reads as
        // that child behind the field name, and the child is read.
        if ((theHead.Keyword() == "DEF" && theHead.FieldName() == "whichChild")
            || (theHead.Keyword() == "USE" && theHead.TypeName() == "whichChild")) {
            theContext.TellBadGeometryValue (theHead.SecondAt(), "Switch", "whichChild");
        }
        return false;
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
