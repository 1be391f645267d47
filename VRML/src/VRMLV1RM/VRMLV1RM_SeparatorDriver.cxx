/*
 * Reads the body of a Separator or TransformSeparator, taking the culling field itself and leaving
 * the children to VRMLV1RM_Helper::ReadChildren().
 */
#include <VRMLV1RM_SeparatorDriver.hxx>

#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1Schema_Separator.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_SeparatorDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Separator> aNode = make_intrusive<VRMLV1Schema_Separator>();
    // Both node types give the same schema class; this flag alone tells them apart later.
    aNode->IsTransformOnly = myIsTransformOnly;
    VRMLV1RM_Helper::ReadChildren (theView, theContext, aNode, [&] (const VRMLRM_EntitySignature& theHead) {
        if (theHead.FieldName() != "renderCulling") {
            // False hands the head back to be read as a child; true means it was used up here.
            return false;
        }
        VRMLV1RM_SFEnumRecognizer::Recognize (theHead.TypeName(), aNode->renderCulling);
        return true;
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
