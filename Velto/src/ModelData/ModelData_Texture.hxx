#ifndef _ModelData_Texture_HeaderFile
#define _ModelData_Texture_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureType.hxx>

namespace velto {

class ModelData_TextureVisitor;

namespace internal {
class ModelData_TextureImpl;
}

//! An image applied to a surface through one channel of an appearance.
//! Abstract: the kinds are ModelData_FileTexture and ModelData_PixMapTexture.
class VELTO_EXPORT ModelData_Texture : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_Texture() {}

    explicit ModelData_Texture (internal::ModelData_TextureImpl* theImpl);

    //! The channel. The handle must not be null (Standard_NullObject otherwise).
    ModelData_TextureType Type() const;
    void                  SetType (ModelData_TextureType theType);

    //! The shared parameters; a null handle reads as the defaults.
    ModelData_TextureParameters Parameters() const;

    //! Shares the given parameters object (not copied).
    void SetParameters (const ModelData_TextureParameters& theParameters);

    //! Calls the visitor's operation for the texture's kind. The handle must
    //! not be null.
    void Accept (ModelData_TextureVisitor& theVisitor) const;
};

} // namespace velto

#endif
