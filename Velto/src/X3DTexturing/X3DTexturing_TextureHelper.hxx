#ifndef _X3DTexturing_TextureHelper_HeaderFile
#define _X3DTexturing_TextureHelper_HeaderFile

#include <X3DTexturing_TextureTransform.hxx>

#include <string>
#include <X3DTexturing_X3DTexture2DNode.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
class ModelData_Texture;
class ModelData_TextureSet;

namespace internal {

//! Converts between the model's textures and the texturing nodes, both ways.
//! Only diffuse textures (type 1) are converted.
class VELTO_EXPORT X3DTexturing_TextureHelper
{
public:
    //! A model texture to an ImageTexture or PixelTexture with its
    //! properties; false for another type or an empty pixmap.
    static bool Convert (const ModelData_Texture& theTexture,
                         opencascade::handle<X3DTexturing_X3DTexture2DNode>& theNode);

    //! A model texture set to one texture (or a MultiTexture) and its
    //! transform (or a MultiTextureTransform); false when nothing converts.
    static bool Convert (const ModelData_TextureSet& theSet,
                         opencascade::handle<X3DTexturing_X3DTextureNode>& theNode,
                         opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theTransform);

    //! A 2D texture node and its transform to a model texture; false for
    //! another node kind or a pixel texture whose bytes do not cover its
    //! image.
    static bool Convert (const X3DTexturing_X3DTexture2DNode& theNode,
                         const opencascade::handle<X3DTexturing_TextureTransform>& theTransform,
                         ModelData_Texture& theTexture);

    //! A texture node (2D or MultiTexture) and its transform node to
    //! textures added to the set.
    //! The file theName names inside theFolder (Base_Helper::FindFileInside
    //! with the file name as the only tail): '\\' reads as '/', an absolute
    //! name or one climbing out with ".." is looked for by its file name
    //! beside the model, and a file whose real path (links followed) lies
    //! outside theFolder's is not taken. Empty when no regular file is
    //! found there.
    static std::string ConfinedPath (const std::string& theName, const std::string& theFolder);

    //! True when thePath is an existing file whose real path, links
    //! followed, lies outside theFolder's real path.
    static bool LeadsOutOf (const std::string& thePath, const std::string& theFolder);

    static bool Convert (const X3DTexturing_X3DTextureNode& theNode,
                         const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theTransform,
                         ModelData_TextureSet& theSet);
};

} // namespace internal
} // namespace velto

#endif
