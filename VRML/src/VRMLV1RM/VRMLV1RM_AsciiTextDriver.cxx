/*
 * Reads an AsciiText body into a new VRMLV1Schema_AsciiText, parsing the recognized fields
 * straight into the node's members. A field absent from the body keeps the value the node was
 * constructed with.
 */
#include <VRMLV1RM_AsciiTextDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_AsciiText.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_AsciiTextDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_AsciiText> aNode = make_intrusive<VRMLV1Schema_AsciiText>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "string") {
            VRMLRM_ParserHelper::Parse (theView, aNode->string);
        } else if (theName == "spacing") {
            VRMLRM_ParserHelper::Parse (theView, aNode->spacing);
        } else if (theName == "justification") {
            VRMLRM_ParserHelper::Parse (theView, aNode->justification);
        } else if (theName == "width") {
            // The width array is held by a handle that can be null, so it must exist before it is
            // dereferenced below. A repeated width field parses into the same array.
            if (aNode->width.IsNull()) {
                aNode->width = new X3DBase_MFFloat();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->width);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
