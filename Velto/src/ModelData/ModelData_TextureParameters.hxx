#ifndef _ModelData_TextureParameters_HeaderFile
#define _ModelData_TextureParameters_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_TextureBlendMode.hxx>
#include <ModelData_TextureMagnificationFilter.hxx>
#include <ModelData_TextureMappingMode.hxx>
#include <ModelData_TextureMinificationFilter.hxx>
#include <ModelData_TextureWrapMode.hxx>

namespace velto {

namespace internal {
class ModelData_TextureParametersImpl;
}

//! Filters, wrapping, blending, mapping and UV placement of a texture,
//! shared by the textures that use it. A null handle reads as the defaults
//! (mipmaps on, linear filters, repeat, modulate, UV mapping, no rotation,
//! scale 1, no translation); every setter creates the object on a null
//! handle. No value is validated.
class VELTO_EXPORT ModelData_TextureParameters : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_TextureParameters() {}

    //! A new object with the defaults.
    explicit ModelData_TextureParameters (ModelData_BaseObject::initialized);

    explicit ModelData_TextureParameters (internal::ModelData_TextureParametersImpl* theImpl);

    bool                                 GenerateMipmaps() const;
    ModelData_TextureMagnificationFilter MagnificationFilter() const;
    ModelData_TextureMinificationFilter  MinificationFilter() const;
    ModelData_TextureWrapMode            WrapModeU() const;
    ModelData_TextureWrapMode            WrapModeV() const;
    ModelData_TextureBlendMode           BlendMode() const;
    ModelData_TextureMappingMode         MappingMode() const;
    float                                Rotation() const;
    double                               ScaleU() const;
    double                               ScaleV() const;
    double                               TranslationU() const;
    double                               TranslationV() const;

    void SetGenerateMipmaps (bool theValue);
    void SetMagnificationFilter (ModelData_TextureMagnificationFilter theFilter);
    void SetMinificationFilter (ModelData_TextureMinificationFilter theFilter);
    void SetWrapMode (ModelData_TextureWrapMode theU, ModelData_TextureWrapMode theV);
    void SetBlendMode (ModelData_TextureBlendMode theMode);
    void SetMappingMode (ModelData_TextureMappingMode theMode);
    void SetRotation (float theAngle);
    void SetScale (double theU, double theV);
    void SetTranslation (double theU, double theV);

    static int GetTypeId();

private:
    internal::ModelData_TextureParametersImpl* Writable();
};

//! Equal when both are null or one object; unequal when only one is null;
//! otherwise the flags and modes are identical, rotations differ by less
//! than 0.001 and the scale and translation pairs lie within 1e-9.
VELTO_EXPORT bool operator== (const ModelData_TextureParameters& theP1,
                              const ModelData_TextureParameters& theP2);

inline bool operator!= (const ModelData_TextureParameters& theP1,
                        const ModelData_TextureParameters& theP2)
{
    return !(theP1 == theP2);
}

} // namespace velto

#endif
