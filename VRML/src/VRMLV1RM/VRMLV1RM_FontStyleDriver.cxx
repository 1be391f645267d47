/*
 * Reads the size, family and style of a FontStyle body into a new node; a field that is absent
 * keeps the value the node was constructed with.
 */
#include <VRMLV1RM_FontStyleDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_FontStyle.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_FontStyleDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_FontStyle> aNode = make_intrusive<VRMLV1Schema_FontStyle>();
    // The lambda holds the view by reference, so each value is read from the same text that
    // ReadFields walks.
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "size") {
            VRMLRM_ParserHelper::Parse (theView, aNode->size);
        } else if (theName == "family") {
            VRMLRM_ParserHelper::Parse (theView, aNode->family);
        } else if (theName == "style") {
            VRMLRM_ParserHelper::Parse (theView, aNode->style);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
