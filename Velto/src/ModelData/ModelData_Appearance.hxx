#ifndef _ModelData_Appearance_HeaderFile
#define _ModelData_Appearance_HeaderFile

#include <ModelData_BaseObject.hxx>

#include <cstddef>

namespace velto {

class ModelData_Color;
class ModelData_ColorObject;
class ModelData_LineProperties;
class ModelData_Material;
class ModelData_MaterialObject;
class ModelData_Texture;
class ModelData_TextureSet;

namespace internal {
class ModelData_AppearanceImpl;
}

//! How a model object looks: a generic colour, a material, line properties
//! and a texture set, each of which may be absent. Colour, material and
//! texture set are shared objects; the line properties are the appearance's
//! own value.
class VELTO_EXPORT ModelData_Appearance : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_Appearance() {}

    //! A new appearance with no part.
    explicit ModelData_Appearance (ModelData_BaseObject::initialized);

    //! A new appearance whose generic colour is a new object holding the colour.
    explicit ModelData_Appearance (const ModelData_Color& theColor);

    //! A new appearance sharing the colour object.
    explicit ModelData_Appearance (const ModelData_ColorObject& theColor);

    //! A new appearance whose material is a new object holding the material.
    explicit ModelData_Appearance (const ModelData_Material& theMaterial);

    //! A new appearance sharing the material object.
    explicit ModelData_Appearance (const ModelData_MaterialObject& theMaterial);

    explicit ModelData_Appearance (internal::ModelData_AppearanceImpl* theImpl);

    // Setters create a new appearance on a null handle.

    //! Installs a new colour object (the former one is released, not changed).
    void Set (const ModelData_Color& theColor);

    //! Shares the colour object; a null one removes the generic colour.
    void Set (const ModelData_ColorObject& theColor);

    //! The generic colour object (shared); null when absent.
    ModelData_ColorObject GenericColor() const;

    void Set (const ModelData_Material& theMaterial);
    void Set (const ModelData_MaterialObject& theMaterial);
    ModelData_MaterialObject Material() const;

    //! Copies the value into the appearance's own line properties.
    void Set (const ModelData_LineProperties& theProperties);
    bool HasLineProperties() const;

    //! Only valid when HasLineProperties() is true.
    const ModelData_LineProperties& LineProperties() const;

    //! Adds the texture to the texture set (created when absent); a null
    //! texture changes nothing.
    void Add (const ModelData_Texture& theTexture);

    //! Shares the set; a null set removes it (and creates nothing on a null
    //! handle).
    void SetTextureSet (const ModelData_TextureSet& theSet);
    ModelData_TextureSet TextureSet() const;

    //! The material's diffuse colour, else the generic colour; false (and
    //! the colour untouched) when there is neither.
    bool ToColor (ModelData_Color& theColor) const;

    //! The material, else a material made from the generic colour; false
    //! (and the material untouched) when there is neither.
    bool ToMaterial (ModelData_Material& theMaterial) const;

    //! Makes this handle refer to a copy that looks exactly like theOther
    //! (its parts shared, its line properties copied, its name); other
    //! handles to the former object see no change.
    void CopyAndOverrideWith (const ModelData_Appearance& theOther);

    //! Makes this handle refer to a copy that takes every part theOther has
    //! and keeps its own for the others (and its own name).
    void CopyAndCombineWith (const ModelData_Appearance& theOther);

    static int GetTypeId();

    internal::ModelData_AppearanceImpl* Impl() const;

private:
    internal::ModelData_AppearanceImpl* CreatedImpl();
};

//! Equal when the generic colours, the materials, the line properties (both
//! absent or equal) and the texture sets are equal. Names do not count; a
//! null appearance equals one without any part.
VELTO_EXPORT bool operator== (const ModelData_Appearance& theA1, const ModelData_Appearance& theA2);

inline bool operator!= (const ModelData_Appearance& theA1, const ModelData_Appearance& theA2)
{
    return !(theA1 == theA2);
}

//! A hash that agrees with the equality (values, not identities).
class VELTO_EXPORT ModelData_AppearanceHash
{
public:
    size_t operator() (const ModelData_Appearance& theAppearance) const;
};

} // namespace velto

#endif
