/*
 * Reads the body of a TextureCoordinate2 node, whose one field is its list of points.
 */
#include <VRMLV1RM_TextureCoordinate2Driver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_TextureCoordinate2.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_TextureCoordinate2Driver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_TextureCoordinate2> aNode = make_intrusive<VRMLV1Schema_TextureCoordinate2>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "point") {
            // The array is made only when the field is met, so a node without it keeps the point
            // handle it was built with; a repeated field uses the same array again.
            if (aNode->point.IsNull()) {
                aNode->point = new X3DBase_MFVec2f();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->point);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
