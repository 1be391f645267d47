/*
 * Reads a Cylinder body into a new VRMLV1Schema_Cylinder, choosing the parser by field: parts
 * needs only the view, while radius and height go through the geometry helper with the context.
 */
#include <VRMLV1RM_CylinderDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Cylinder.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_CylinderDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Cylinder> aNode = make_intrusive<VRMLV1Schema_Cylinder>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "parts") {
            VRMLRM_ParserHelper::Parse (theView, aNode->parts);
        } else if (theName == "radius") {
            // The member serves as both start value and target, so an absent radius stays as
            // constructed and a repeated one is parsed over the first.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cylinder", theName, aNode->radius);
        } else if (theName == "height") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cylinder", theName, aNode->height);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
