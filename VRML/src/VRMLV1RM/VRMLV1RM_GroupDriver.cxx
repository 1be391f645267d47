/*
 * Reads a Group body by handing its heads to the shared child reader, with no fields of its own.
 */
#include <VRMLV1RM_GroupDriver.hxx>

#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_Group.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_GroupDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Group> aNode = make_intrusive<VRMLV1Schema_Group>();
    // The null function makes ReadChildren pass each head straight to ParseChild.
    VRMLV1RM_Helper::ReadChildren (theView, theContext, aNode, nullptr);
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
