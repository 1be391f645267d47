/*
 * Builds at most one kernel texture from the X3D texture nodes it visits. The image and pixel
 * overloads create it, and the properties and transform overloads adjust it, so those two have an
 * effect only when they are visited after the node that made the texture. All overloads share
 * myTexture: once it is set, later image and pixel nodes are turned away. The multi-texture
 * overloads pass the visitor on to the first element of their list.
 */
#include <X3DAIS_TextureConverter.hxx>

#include <Base_Logger.hxx>
#include <X3DTexturing_ImageTexture.hxx>
#include <X3DTexturing_MFTexture.hxx>
#include <X3DTexturing_MFTextureTransfrom.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_MultiTextureTransform.hxx>
#include <X3DTexturing_PixelTexture.hxx>
#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_TextureTransform.hxx>

#include <Graphic3d_TextureParams.hxx>
#include <Image_PixMap.hxx>

#include <cmath>

namespace velto {
namespace internal {

X3DAIS_TextureConverter::~X3DAIS_TextureConverter() {}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_ImageTexture& theNode)
{
    // The first-character test rejects an empty path, so no texture is made without a file to
    // load.
    if (!myTexture.IsNull() || theNode.Url().Data()[0] == '\0') {
        return false;
    }
    const TCollection_AsciiString aPath (theNode.Url().Data());
    myTexture = new Graphic3d_Texture2Dmanual (aPath);
    myTexture->GetParams()->SetRepeat (theNode.RepeatS());
    VELTO_LOG_DEBUG ("Loading texture from file: " << aPath.ToCString());
    return true;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_PixelTexture& theNode)
{
    // The byte count is checked against the announced size, not only its
    // presence: the image wraps the node's bytes and is read to the end.
    if (!myTexture.IsNull() || !theNode.IsValidImage()) {
        return false;
    }
    Image_Format aFormat = Image_Format_UNKNOWN;
    // Other component counts leave myTexture null, so properties and transforms visited next do
    // nothing and a later texture node can still supply the texture.
    switch (theNode.Components()) {
        case 3: aFormat = Image_Format_RGB; break;
        case 4: aFormat = Image_Format_RGBA; break;
        default: return true;
    }
    opencascade::handle<Image_PixMap> anImage = new Image_PixMap();
    // The texture only reads the bytes; the kernel's wrapper takes them as writable.
    Standard_Byte* aData = const_cast<Standard_Byte*> (theNode.Pixels()->data());
    // The wrapper keeps the pointer without copying, so the node's bytes must outlive every read
    // of the image. No row size is given, so rows are taken as tightly packed: a 5 x 2 RGB image
    // has rows of 15 bytes, 30 in all.
    if (!anImage->InitWrapper (aFormat, aData, static_cast<Standard_Size> (theNode.Width()),
                               static_cast<Standard_Size> (theNode.Height()))) {
        return false;
    }
    myTexture = new Graphic3d_Texture2Dmanual (anImage);
    myTexture->GetParams()->SetRepeat (theNode.RepeatS());
    return true;
}

void X3DAIS_TextureConverter::operator() (const X3DTexturing_TextureProperties& theNode)
{
    if (myTexture.IsNull()) {
        return;
    }
    myTexture->SetMipMaps (theNode.GenerateMipMaps());
    const opencascade::handle<Graphic3d_TextureParams>& aParams = myTexture->GetParams();
    // Replaces the repeat flag set from the image or pixel node. The kernel has one flag for both
    // directions, and the S mode decides it.
    aParams->SetRepeat (theNode.BoundaryModeS() == X3DTexturing_TextureProperties::Mode_MIRRORED_REPEAT
                        || theNode.BoundaryModeS() == X3DTexturing_TextureProperties::Mode_REPEAT);
    // Magnification gives a first choice, which two of the minification modes then override.
    // NEAREST magnification with AVG_PIXEL_AVG_MIPMAP ends as trilinear; with a minification mode
    // outside those two it stays nearest.
    Graphic3d_TypeOfTextureFilter aFilter = Graphic3d_TOTF_NEAREST;
    if (theNode.MagnificationFilter() != X3DTexturing_TextureProperties::Mode_NEAREST) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    if (theNode.MinificationFilter() == X3DTexturing_TextureProperties::Mode_AVG_PIXEL_NEAREST_MIPMAP) {
        aFilter = Graphic3d_TOTF_BILINEAR;
    } else if (theNode.MinificationFilter() == X3DTexturing_TextureProperties::Mode_AVG_PIXEL_AVG_MIPMAP) {
        aFilter = Graphic3d_TOTF_TRILINEAR;
    }
    aParams->SetFilter (aFilter);
}

void X3DAIS_TextureConverter::operator() (const X3DTexturing_TextureTransform& theNode)
{
    if (myTexture.IsNull()) {
        return;
    }
    // These are the texture's own parameters, so the setters act on it directly. A rotation of pi
    // / 2 in the node arrives as 90.
    const opencascade::handle<Graphic3d_TextureParams>& aParams = myTexture->GetParams();
    // X3D gives radians, the kernel takes degrees.
    aParams->SetRotation (static_cast<float> (theNode.Rotation() * 180.0 / M_PI));
    aParams->SetTranslation (Graphic3d_Vec2 (static_cast<float> (theNode.Translation().X()),
                                             static_cast<float> (theNode.Translation().Y())));
    aParams->SetScale (Graphic3d_Vec2 (static_cast<float> (theNode.Scale().X()),
                                       static_cast<float> (theNode.Scale().Y())));
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_MultiTexture& theNode)
{
    // A null list, an empty list or a null first element makes no texture. If the first element
    // yields none, the others are not tried here.
    const opencascade::handle<X3DTexturing_MFTexture>& aList = theNode.Texture();
    if (!aList.IsNull() && !aList->empty() && !(*aList)[0].IsNull()) {
        (*aList)[0]->Accept (*this);
    }
    return false;
}

bool X3DAIS_TextureConverter::VisitEnter (const X3DTexturing_MultiTextureTransform& theNode)
{
    // Only the first transform is applied, matching the first texture, which is the only one
    // converted from a multi-texture.
    const opencascade::handle<X3DTexturing_MFTextureTransfrom>& aList = theNode.TextureTransform();
    if (!aList.IsNull() && !aList->empty() && !(*aList)[0].IsNull()) {
        (*aList)[0]->Accept (*this);
    }
    return false;
}

} // namespace internal
} // namespace velto
