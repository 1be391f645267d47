/*
 * Reads the body of a Sphere node, whose one field is its radius.
 */
#include <VRMLV1RM_SphereDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Sphere.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_SphereDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Sphere> aNode = make_intrusive<VRMLV1Schema_Sphere>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "radius") {
            // The radius decides the shape itself, so it goes through ParseGeometryValue(), which
            // also takes the node type and the field name.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Sphere", theName, aNode->radius);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
