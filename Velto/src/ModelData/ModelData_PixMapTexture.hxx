#ifndef _ModelData_PixMapTexture_HeaderFile
#define _ModelData_PixMapTexture_HeaderFile

#include <ModelData_PixMap.hxx>
#include <ModelData_Texture.hxx>

namespace velto {

namespace internal {
class ModelData_PixMapTextureImpl;
}

//! A texture that carries its pixels in memory (the pixmap is shared).
class VELTO_EXPORT ModelData_PixMapTexture : public ModelData_Texture
{
public:
    //! A null handle.
    ModelData_PixMapTexture() {}

    //! A new texture: type Undefined, null parameters, null pixmap.
    explicit ModelData_PixMapTexture (ModelData_BaseObject::initialized);

    explicit ModelData_PixMapTexture (const ModelData_PixMap& thePixMap);
    ModelData_PixMapTexture (const ModelData_PixMap& thePixMap, ModelData_TextureType theType);
    ModelData_PixMapTexture (const ModelData_PixMap&            thePixMap,
                           ModelData_TextureType              theType,
                           const ModelData_TextureParameters& theParameters);

    explicit ModelData_PixMapTexture (internal::ModelData_PixMapTextureImpl* theImpl);

    //! The pixmap; a null pixmap for a null handle.
    ModelData_PixMap PixMap() const;

    //! Shares the pixmap, first creating a texture on a null handle.
    void SetPixMap (const ModelData_PixMap& thePixMap);

    static int GetTypeId();
};

//! Equal when both are null or one object; unequal when only one is null;
//! otherwise equal types, equal parameters and equal pixmaps.
VELTO_EXPORT bool operator== (const ModelData_PixMapTexture& theT1, const ModelData_PixMapTexture& theT2);

inline bool operator!= (const ModelData_PixMapTexture& theT1, const ModelData_PixMapTexture& theT2)
{
    return !(theT1 == theT2);
}

} // namespace velto

#endif
