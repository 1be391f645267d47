/*
 * Reads a Translation node into a new schema node: the lambda given to ReadFields() parses the one
 * field it knows into the node.
 */
#include <VRMLV1RM_TranslationDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Translation.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_TranslationDriver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Translation> aNode = make_intrusive<VRMLV1Schema_Translation>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "translation") {
            VRMLRM_Helper::ParseGeometryValue (theView, theContext, "Translation", theName, aNode->translation);
        }
    });
    // Reached once the fields are read; an exception on the way leaves theEntity as it was.
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
