#ifndef _ModelData_FileTexture_HeaderFile
#define _ModelData_FileTexture_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Texture.hxx>

namespace velto {

namespace internal {
class ModelData_FileTextureImpl;
}

//! A texture that names an image file. The path is kept as given (relative
//! or absolute): nothing here resolves, opens or checks it.
class VELTO_EXPORT ModelData_FileTexture : public ModelData_Texture
{
public:
    //! A null handle.
    ModelData_FileTexture() {}

    //! A new texture: type Undefined, null parameters, empty path.
    explicit ModelData_FileTexture (ModelData_BaseObject::initialized);

    explicit ModelData_FileTexture (const Base_UTF16String& thePath);
    ModelData_FileTexture (const Base_UTF16String& thePath, ModelData_TextureType theType);
    ModelData_FileTexture (const Base_UTF16String&            thePath,
                           ModelData_TextureType              theType,
                           const ModelData_TextureParameters& theParameters);

    explicit ModelData_FileTexture (internal::ModelData_FileTextureImpl* theImpl);

    //! The path; empty for a null handle.
    Base_UTF16String FilePath() const;

    //! Sets the path, first creating a texture on a null handle.
    void SetFilePath (const Base_UTF16String& thePath);

    static int GetTypeId();
};

//! Equal when both are null or one object; unequal when only one is null;
//! otherwise equal types, equal parameters and identical paths.
VELTO_EXPORT bool operator== (const ModelData_FileTexture& theT1, const ModelData_FileTexture& theT2);

inline bool operator!= (const ModelData_FileTexture& theT1, const ModelData_FileTexture& theT2)
{
    return !(theT1 == theT2);
}

} // namespace velto

#endif
