/*
 * Reads the body of a Texture2 node: a picture named by file or given inline, and how it wraps in
 * each direction.
 */
#include <VRMLV1RM_Texture2Driver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLV1RM_ParserContext.hxx>
#include <VRMLV1Schema_Texture2.hxx>

namespace velto {
namespace internal {

void VRMLV1RM_Texture2Driver::Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const
{
    const boost::intrusive_ptr<VRMLV1Schema_Texture2> aNode = make_intrusive<VRMLV1Schema_Texture2>();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "filename") {
            // A texture file is looked for from the VRML file's folder only.
            VRMLRM_ParserHelper::StringType aName;
            VRMLRM_ParserHelper::ParseWord (theView, aName);
            // The resolver takes a list of names, while this field holds one, hence the list of
            // one. If the field is repeated, the last one stands.
            aNode->filename = VRMLRM_Helper::ResolveTextureUrl ({ aName }, theContext.FilePath(), &theContext);
        } else if (theName == "image") {
            // Kept independently of filename: a node with both fields ends up holding both.
            VRMLRM_ParserHelper::Parse (theView, aNode->image);
        } else if (theName == "wrapS") {
            VRMLRM_ParserHelper::Parse (theView, aNode->wrapS);
        } else if (theName == "wrapT") {
            VRMLRM_ParserHelper::Parse (theView, aNode->wrapT);
        }
    });
    theEntity = aNode;
}

} // namespace internal
} // namespace velto
