/*
 * Reads the body of a ShapeHints node: three keyword fields and the crease angle.
 */
#include <VRMLV1RM_ShapeHintsDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_ShapeHints.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_ShapeHintsDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_ShapeHints> aNode = make_intrusive<VRMLV1Schema_ShapeHints>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "vertexOrdering") {
            // The type of the target selects the Parse() overload, so this call looks the same for
            // a keyword as for the number below.
            VRMLRM_ParserHelper::Parse (theView, aNode->vertexOrdering);
        } else if (theName == "shapeType") {
            VRMLRM_ParserHelper::Parse (theView, aNode->shapeType);
        } else if (theName == "faceType") {
            VRMLRM_ParserHelper::Parse (theView, aNode->faceType);
        } else if (theName == "creaseAngle") {
            // VRML gives this angle in radians, and it is stored as read.
            VRMLRM_ParserHelper::Parse (theView, aNode->creaseAngle);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
