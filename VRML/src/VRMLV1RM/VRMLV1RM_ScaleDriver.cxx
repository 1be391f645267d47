/*
 * Reads the body of a Scale node, whose one field is its scale factor.
 */
#include <VRMLV1RM_ScaleDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Scale.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_ScaleDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Scale> aNode = make_intrusive<VRMLV1Schema_Scale>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "scaleFactor") {
            // The factor changes the size of shapes, so it goes through ParseGeometryValue(),
            // which also takes the node type and the field name.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Scale", theName, aNode->scaleFactor);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
