#ifndef _FBXModelWG_AppearanceConverter_HeaderFile
#define _FBXModelWG_AppearanceConverter_HeaderFile

#include <ModelData_Appearance.hxx>
#include <ModelData_FileTexture.hxx>

namespace velto {
namespace internal {

class FBXBase_FileTexture;
class FBXBase_Model;
class FBXBase_SurfaceMaterial;

//! An appearance as an FBX Phong material with file textures.
//!
//! Transparency is written as "TransparentColor" (1, 1, 1) with
//! "TransparencyFactor" 1 - alpha: readers take either the factor or the
//! product of the two, and both give back the alpha.
class VELTO_EXPORT FBXModelWG_AppearanceConverter
{
public:
    //! True for an appearance with a material, a generic colour, or a file
    //! texture of another type than reflection.
    static bool ContainsPhongData (const ModelData_Appearance& theAppearance);

    //! A new Phong material: the material's colours and shininess, else the
    //! generic colour as diffuse; the file textures connected by type
    //! ("Diffuse_Color" to "DiffuseColor", "Specular_Color" to
    //! "SpecularColor", "Emissive_Color" to "EmissiveColor", "Bump_Color" to
    //! "Bump", "Normal_Color" to "NormalMap", "Displacement_Color" to
    //! "DisplacementColor"). Null without Phong data.
    static FBXBase_SurfaceMaterial* Convert (const ModelData_Appearance& theAppearance, FBXBase_Model& theScene);

    //! A new FBX file texture of a model texture (its path as it is: relative
    //! as the relative file name, absolute as the file name); null for an
    //! empty path.
    static FBXBase_FileTexture* MakeFileTexture (const ModelData_FileTexture& theTexture, FBXBase_Model& theScene);
};

} // namespace internal
} // namespace velto

#endif
