/*
 * Reads a Cone body into a new VRMLV1Schema_Cone, writing recognized fields directly into the
 * node, so those left out keep their constructed values.
 */
#include <VRMLV1RM_ConeDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Cone.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_ConeDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Cone> aNode = make_intrusive<VRMLV1Schema_Cone>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "parts") {
            VRMLRM_ParserHelper::Parse (theView, aNode->parts);
        } else if (theName == "height") {
            // Unlike parts, the dimensions also pass the context and the node and field names. The
            // result is not tested, so the member keeps whatever the helper leaves in it.
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cone", theName, aNode->height);
        } else if (theName == "bottomRadius") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Cone", theName, aNode->bottomRadius);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
