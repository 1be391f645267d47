/*
 * Reads the body of a PointSet node: where its points start and how many there are.
 */
#include <VRMLV1RM_PointSetDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_PointSet.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_PointSetDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_PointSet> aNode = make_intrusive<VRMLV1Schema_PointSet>();
    // A name that matches neither branch changes nothing in the node, and a field absent from the
    // text keeps the value the node was built with.
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "startIndex") {
            VRMLRM_ParserHelper::Parse (theView, aNode->startIndex);
        } else if (theName == "numPoints") {
            VRMLRM_ParserHelper::Parse (theView, aNode->numPoints);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
