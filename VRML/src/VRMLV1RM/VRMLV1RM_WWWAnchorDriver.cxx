/*
 * Reads a WWWAnchor, which has both fields and child nodes. ReadChildren() passes each head it
 * meets to the lambda, which takes the anchor's own fields and answers whether it did.
 */
#include <VRMLV1RM_WWWAnchorDriver.hxx>

#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_WWWAnchor.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_WWWAnchorDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_WWWAnchor> aNode = make_intrusive<VRMLV1Schema_WWWAnchor>();
    VRMLV1RM_Helper::ReadChildren (theView, theContext, aNode, [&] (const VRMLRM_EntitySignature& theHead) {
        if (theHead.TypeName() == "name") {
            aNode->name.clear();
            VRMLRM_ParserHelper::Parse (theView, aNode->name);
            return true;
        }
        if (theHead.TypeName() == "description") {
            aNode->description.clear();
            VRMLRM_ParserHelper::Parse (theView, aNode->description);
            return true;
        }
        // Here the head holds both words: FieldName() is the field and TypeName() its value, so
        // nothing more is read from the view.
        if (theHead.FieldName() == "map") {
            VRMLV1RM_SFEnumRecognizer::Recognize (theHead.TypeName(), aNode->map);
            return true;
        }
        // Tells ReadChildren() that the head is none of the anchor's three fields.
        return false;
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
