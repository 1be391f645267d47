#ifndef _FBXModelG_TextureConverter_HeaderFile
#define _FBXModelG_TextureConverter_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_TextureSet.hxx>

namespace velto {
namespace internal {

class FBXBase_FileTexture;
class FBXBase_Object;
class FBXModelG_TextureFinder;

//! The file textures of an FBX material as the model's textures.
//!
//! Texture file names come from the file: they are looked for only inside
//! the folder of the FBX file and its "textures" and "Textures" folders, by
//! the relative name, else by the last one to three components of the name
//! (FBXModelG_TextureFinder); a texture whose file is not found there is
//! left out. An empty folder finds nothing.
class VELTO_EXPORT FBXModelG_TextureConverter
{
public:
    //! For each of "DiffuseColor", "SpecularColor", "EmissiveColor",
    //! "NormalMap", "Bump" and "DisplacementColor", the first file texture
    //! connected to it (directly or as a layer of a layered texture) whose
    //! file is found: at most one texture per type.
    static void Convert (const FBXBase_Object& theMaterial, ModelData_TextureSet& theSet, FBXModelG_TextureFinder& theFiles);

    //! The texture as a file texture of the type of theProperty; false when
    //! its file is not found.
    static bool ConvertFileTexture (const FBXBase_FileTexture& theTexture,
                                    ModelData_TextureSet&      theSet,
                                    const char*                theProperty,
                                    FBXModelG_TextureFinder&   theFiles);

    //! The texture type of a material property (0 for one not listed above).
    static ModelData_TextureType TypeOf (const char* theProperty);
};

} // namespace internal
} // namespace velto

#endif
