/*
 * Reads a Cube body into a new VRMLV1Schema_Cube, with its three dimensions parsed in place and
 * independent of their order in the body.
 */
#include <VRMLV1RM_CubeDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Cube.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_CubeDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Cube> aNode = make_intrusive<VRMLV1Schema_Cube>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "width") {
            // No default is set here: a missing width, height or depth keeps what the node's
            // constructor gave it.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cube", theName, aNode->width);
        } else if (theName == "height") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cube", theName, aNode->height);
        } else if (theName == "depth") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cube", theName, aNode->depth);
        }
    });
    // Assigned last, so theEntity is not touched if reading the fields throws.
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
