/*
 * Reads the body of a Rotation node, whose one field is its rotation.
 */
#include <VRMLV1RM_RotationDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Rotation.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_RotationDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Rotation> aNode = make_intrusive<VRMLV1Schema_Rotation>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "rotation") {
            // The rotation affects where shapes lie, so it goes through ParseGeometryValue(),
            // which also takes the node type and the field name.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Rotation", theName, aNode->rotation);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
