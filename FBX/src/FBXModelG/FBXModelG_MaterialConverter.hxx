#ifndef _FBXModelG_MaterialConverter_HeaderFile
#define _FBXModelG_MaterialConverter_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>

#include <vector>

namespace velto {
namespace internal {

class FBXBase_Node;
class FBXBase_Object;
class FBXBase_SurfaceMaterial;
class FBXModelG_TextureFinder;

//! FBX surface materials as the model's appearances and colours.
//!
//! A colour property ("DiffuseColor", ...) gives red, green and blue,
//! clamped to 0..1, alpha 1; a missing property or one without three
//! numbers gives black. A factor property scales a colour only when each of
//! its three values (one value counts thrice) lies within 0..1. The
//! transparency t of a material is the mean of "TransparentColor" times
//! "TransparencyFactor" when both exist, else 0.
class VELTO_EXPORT FBXModelG_MaterialConverter
{
public:
    //! The appearance of a node: the default material, or the first of the
    //! node's materials (every shading model: diffuse scaled by its factor,
    //! with alpha 1 - t; Phong and Lambert: ambient and emission scaled by
    //! their factors, shininess 128 (1 - t), and
    //! for Phong the specular colour scaled by its factor; other shading
    //! models: the diffuse colour only), with the textures of all of them
    //! found by theFiles (FBXModelG_TextureConverter).
    static ModelData_Appearance ConvertAppearance (const FBXBase_Node& theNode, FBXModelG_TextureFinder& theFiles);

    //! One colour per material: the diffuse colour scaled by its factor,
    //! with alpha 1 - t.
    static std::vector<ModelData_Color> ConvertLayerElement (const std::vector<FBXBase_SurfaceMaterial*>& theMaterials);

    //! The transparency t of a material, within 0..1.
    static double Transparency (const FBXBase_Object& theMaterial);

    //! A colour property; black when missing or not three numbers.
    static ModelData_Color Color (const FBXBase_Object& theMaterial, const char* theName);

    //! A colour property scaled by a factor property.
    static ModelData_Color ScaledColor (const FBXBase_Object& theMaterial, const char* theName, const char* theFactor);
};

} // namespace internal
} // namespace velto

#endif
