/*
 * Writes the url field of a texture node in one of two forms. With a texture store on the
 * formatter, the store turns the path into the single reference written; without one, the bare
 * file name and the full path are written as alternatives. An empty path writes no field in either
 * case.
 */
#include <VRMLWM_ImageTextureDriver.hxx>

#include <ModelG_TextureReferences.hxx>
#include <VRMLBase_Formatter.hxx>
#include <X3DTexturing_ImageTexture.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_ImageTextureDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_ImageTextureDriver::SourceType() const
{
    return STANDARD_TYPE (X3DTexturing_ImageTexture);
}

const char* VRMLWM_ImageTextureDriver::SaveType() const
{
    return "ImageTexture";
}

void VRMLWM_ImageTextureDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                         VRMLBase_Formatter&                         theFormatter,
                                         const std::string&                          theLine) const
{
    const auto        aTexture = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (theNode);
    const std::string aPath (aTexture->Url().Data());
    if (!aPath.empty() && theFormatter.Textures) {
        const std::string aText = "url [ " + VRMLBase_Formatter::QuotedString (theFormatter.Textures->Reference (aPath)) + " ]";
        theFormatter.FormatString (aText.c_str(), nullptr, nullptr, 0);
        return;
    }
    // Both separators are searched for, so paths in Windows form are split as well.
    const size_t aSlash = aPath.find_last_of ("/\\");
    if (aPath.empty() || aSlash == std::string::npos) {
        return;
    }
    // VRML readers try the urls in order: "maps/wood.png" gives "wood.png" first, found beside the
    // file, then "maps/wood.png".
    const std::string aText = "url [ " + VRMLBase_Formatter::QuotedString (aPath.substr (aSlash + 1)) + " "
                          + VRMLBase_Formatter::QuotedString (aPath) + " ]";
    theFormatter.FormatString (aText.c_str(), nullptr, nullptr, 0);
    (void) theLine;
}

} // namespace internal
} // namespace velto
