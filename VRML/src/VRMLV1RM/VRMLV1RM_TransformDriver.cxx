/*
 * Reads the fields of one Transform node from the parser's view into a new schema node.
 * ReadFields() hands each field name to the lambda, which parses the value straight into the
 * member of that name, and the finished node leaves through theEntity.
 */
#include <VRMLV1RM_TransformDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Transform.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_TransformDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Transform> aNode = make_intrusive<VRMLV1Schema_Transform>();
    // A name outside the five falls through the chain: nothing is parsed or stored for it here.
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "translation") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aNode->translation);
        } else if (theName == "rotation") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aNode->rotation);
        } else if (theName == "scaleFactor") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aNode->scaleFactor);
        } else if (theName == "scaleOrientation") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aNode->scaleOrientation);
        } else if (theName == "center") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Transform", theName, aNode->center);
        }
    });
    // Set last, so if parsing throws, theEntity still holds what it held before.
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
