/*
 * Reads the body of a Texture2Transform node, whose four fields may come in any order.
 */
#include <VRMLV1RM_Texture2TransformDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Texture2Transform.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_Texture2TransformDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Texture2Transform> aNode = make_intrusive<VRMLV1Schema_Texture2Transform>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "translation") {
            // These values move the texture over a surface and not the shape, so they use the
            // plain Parse() and not ParseGeometryValue() as the Rotation and Scale drivers do.
            VRMLRM_ParserHelper::Parse (theView, aNode->translation);
        } else if (theName == "rotation") {
            VRMLRM_ParserHelper::Parse (theView, aNode->rotation);
        } else if (theName == "scaleFactor") {
            VRMLRM_ParserHelper::Parse (theView, aNode->scaleFactor);
        } else if (theName == "center") {
            VRMLRM_ParserHelper::Parse (theView, aNode->center);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
