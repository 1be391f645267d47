#include <VRMLV1RM_MatrixTransformDriver.hxx>

#include <VRMLRM_Grammar.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_MatrixTransform.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_MatrixTransformDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_MatrixTransform> aNode = make_intrusive<VRMLV1Schema_MatrixTransform>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "matrix") {
            VRMLRM_ParserHelper::Parse (theView, aNode->matrix);
            // Fewer than 16 numbers (one that does not read ends the list)
            // make no matrix, and the shapes after it would stand as if it
            // were not there.
            if (aNode->matrix.Array().size() < 16) {
                VRMLRM_Grammar::Cursor anAt = theView.data();
                VRMLRM_Grammar::SkipGaps (anAt, theView.data() + theView.size());
                theContext.TellBadGeometryValue (anAt, "MatrixTransform", "matrix", true);
            }
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
