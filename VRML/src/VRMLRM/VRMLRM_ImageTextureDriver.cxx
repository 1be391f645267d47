/*
 * Fills an image texture node from its body, reducing the url list to one resolved file path
 * before storing it, and hands the node over once the body has been read.
 */
#include <VRMLRM_ImageTextureDriver.hxx>

#include <VRMLRM_Helper.hxx>
#include <VRMLRM_ParserContext.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <X3DTexturing_ImageTexture.hxx>

namespace velto {
namespace internal {

void VRMLRM_ImageTextureDriver::Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const
{
    const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture();
    VRMLRM_Helper::ReadFields (theView, theContext, [&] (const VRMLRM_Helper::StringType& theName) {
        if (theName == "url") {
            VRMLRM_ParserHelper::StringList anUrls;
            VRMLRM_ParserHelper::Parse (theView, anUrls);
            aTexture->SetUrl (VRMLRM_Helper::ResolveTextureUrl (anUrls, theContext.FilePath(), &theContext));
        } else if (theName == "repeatS" || theName == "repeatT") {
            // The result of Parse is not tested and the flag is stored either way, so it starts
            // from the value the node already has rather than from an arbitrary one.
            X3DBase_SFBool aFlag = theName == "repeatS" ? aTexture->RepeatS() : aTexture->RepeatT();
            VRMLRM_ParserHelper::Parse (theView, aFlag);
            if (theName == "repeatS") {
                aTexture->SetRepeatS (aFlag);
            } else {
                aTexture->SetRepeatT (aFlag);
            }
        }
    });
    theNode = aTexture;
}

} // namespace internal
} // namespace velto
