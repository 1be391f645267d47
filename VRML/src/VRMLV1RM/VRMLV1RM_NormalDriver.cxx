/*
 * Reads the "vector" list of a Normal body into a new node.
 */
#include <VRMLV1RM_NormalDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Normal.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_NormalDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Normal> aNode = make_intrusive<VRMLV1Schema_Normal>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "vector") {
            // The array is made when the field is first met, so a Normal without it has a null
            // handle, which users of the node must test.
            if (aNode->vector.IsNull()) {
                aNode->vector = new X3DBase_MFVec3f();
            }
            VRMLRM_ParserHelper::Parse (theView, *aNode->vector);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
