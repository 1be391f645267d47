/*
 * Writes the parts of an Appearance node through the formatter, field by field, and notes the
 * textures it was told to leave out.
 */
#include <VRMLWM_AppearanceDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_AppearanceDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_AppearanceDriver::SourceType() const
{
    return STANDARD_TYPE (X3DShape_Appearance);
}

const char* VRMLWM_AppearanceDriver::SaveType() const
{
    return "Appearance";
}

void VRMLWM_AppearanceDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                       VRMLBase_Formatter&                         theFormatter,
                                       const std::string&                          theLine) const
{
    // theNode must be an X3DShape_Appearance or derived from it: DownCast gives null for another
    // type, and the handle is used at once.
    const auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast (theNode);
    theFormatter.Paste (anAppearance->LineProperties(), "lineProperties");
    theFormatter.Paste (anAppearance->FillProperties(), "fillProperties");
    theFormatter.Paste (anAppearance->Material(), "material");
    // Without WriteTextures no texture field is written, but a texture that is present is still
    // recorded.
    if (theFormatter.WriteTextures) {
        theFormatter.Paste (anAppearance->Texture(), "texture");
    } else if (!anAppearance->Texture().IsNull()) {
        const auto anImage = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (anAppearance->Texture());
        // An image texture is recorded by its URL, another kind by an empty string, so each one
        // left out adds an entry.
        theFormatter.LeftOutTextures.push_back (anImage.IsNull() ? std::string() : std::string (anImage->Url().Data()));
    }
    (void) theLine;
}

} // namespace internal
} // namespace velto
