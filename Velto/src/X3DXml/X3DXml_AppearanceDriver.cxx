/*
 * Writes an appearance node by handing each of its child nodes to PasteChild in a fixed order,
 * after the base driver has run. The mapper's WriteTextures flag decides whether texture nodes are
 * written or just recorded in its LeftOutTextures list.
 */
#include <X3DXml_AppearanceDriver.hxx>

#include <X3DShape_Appearance.hxx>
#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_AppearanceDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_AppearanceDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Appearance);
}

void X3DXml_AppearanceDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                               X3DXml_Persistent&                         theOut,
                               X3DXml_WMapper*                            theMapper) const
{
    // The cast below is unchecked, so theNode must be non-null and an X3DShape_Appearance, the
    // type GetSourceType reports.
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DShape_Appearance& aNode = static_cast<const X3DShape_Appearance&> (*theNode);
    PasteChild (aNode.LineProperties(), theOut, theMapper);
    PasteChild (aNode.FillProperties(), theOut, theMapper);
    PasteChild (aNode.Material(), theOut, theMapper);
    if (theMapper->WriteTextures) {
        PasteChild (aNode.Texture(), theOut, theMapper);
        PasteChild (aNode.TextureTransform(), theOut, theMapper);
    } else if (!aNode.Texture().IsNull()) {
        const auto anImage = opencascade::handle<X3DTexturing_ImageTexture>::DownCast (aNode.Texture());
        // One entry is added per appearance with a skipped texture; a texture that is not an image
        // texture adds an empty string, so the entry count still holds.
        theMapper->LeftOutTextures.push_back (anImage.IsNull() ? std::string() : std::string (anImage->Url().Data()));
    }
}

} // namespace internal
} // namespace velto
