/*
 * Turns an appearance into a Phong material of the scene, with its colours, its transparency and
 * its file textures. ContainsPhongData decides whether there is anything to write, and Convert
 * asks it first, so both agree on which appearances give a material. Convert then sets the
 * colours, connects one texture per matching channel and takes the diffuse texture last, by a
 * separate query. MakeFileTexture builds each of these textures and leaves its name and its
 * connection to Convert.
 */
#include <FBXModelWG_AppearanceConverter.hxx>

#include <Base_Helper.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_TextureSetImpl.hxx>

namespace velto {
namespace internal {

namespace FBXModelWG_AppearanceConverterTools {

FBXBase_Vector3 RGB (const ModelData_Color& theColor)
{
    return FBXBase_Vector3 (theColor.R(), theColor.G(), theColor.B());
}

bool IsFileTexture (const ModelData_Texture& theTexture)
{
    // The type must be exactly the file texture's. Convert relies on this test before it casts a
    // texture to ModelData_FileTexture.
    return !theTexture.IsNull() && theTexture.TypeId() == ModelData_FileTexture::GetTypeId();
}

} // namespace FBXModelWG_AppearanceConverterTools

bool FBXModelWG_AppearanceConverter::ContainsPhongData (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return false;
    }
    // A material or a generic colour is enough by itself; the texture set is looked through only
    // when both are null.
    if (!theAppearance.Material().IsNull() || !theAppearance.GenericColor().IsNull()) {
        return true;
    }
    const ModelData_TextureSet aSet = theAppearance.TextureSet();
    if (aSet.IsNull()) {
        return false;
    }
    for (ModelData_TextureSet::TextureIterator anIt (aSet); anIt.HasNext();) {
        const ModelData_Texture& aTexture = anIt.Next();
        // Reflection has no channel in Convert, so a set holding nothing but reflection textures
        // does not count as Phong data.
        if (FBXModelWG_AppearanceConverterTools::IsFileTexture (aTexture) && aTexture.Type() != ModelData_TextureType::Reflection) {
            return true;
        }
    }
    return false;
}

FBXBase_FileTexture* FBXModelWG_AppearanceConverter::MakeFileTexture (const ModelData_FileTexture& theTexture, FBXBase_Model& theScene)
{
    const Base_UTF16String aPath = theTexture.FilePath();
    // Tested before the texture is created, so that an empty path leaves no unused object in the
    // scene.
    if (aPath.IsEmpty()) {
        return nullptr;
    }
    FBXBase_FileTexture* aTexture = theScene.CreateFileTexture (std::string());
    const std::string    aText (aPath.ToUTF8().Data());
    // Only one of the two names is set, depending on the kind of path; the path text itself is
    // passed on unchanged.
    if (Base_Helper::IsRelativePath (aPath)) {
        aTexture->SetRelativeFileName (aText);
    } else {
        aTexture->SetFileName (aText);
    }
    aTexture->SetTextureUse (FBXBase_Texture::eStandard);
    aTexture->SetSwapUV (false);
    aTexture->SetMaterialUse (FBXBase_Texture::eModelMaterial);
    aTexture->SetAlphaSource (FBXBase_Texture::eNone);
    const ModelData_TextureParameters aParameters = theTexture.Parameters();
    aTexture->SetMappingType (aParameters.MappingMode() == ModelData_TextureMappingMode::Sphere ? FBXBase_Texture::eSpherical
                                                                                                  : FBXBase_Texture::eUV);
    // Clamp is the one mode carried over as such; whatever else the parameters hold becomes
    // repeat, separately for U and V.
    const auto aWrap = [] (ModelData_TextureWrapMode theMode) {
        return theMode == ModelData_TextureWrapMode::Clamp ? FBXBase_Texture::eClamp : FBXBase_Texture::eRepeat;
    };
    aTexture->SetWrapMode (aWrap (aParameters.WrapModeU()), aWrap (aParameters.WrapModeV()));
    switch (aParameters.BlendMode()) {
        case ModelData_TextureBlendMode::Add: aTexture->SetBlendMode (FBXBase_Texture::eAdditive); break;
        case ModelData_TextureBlendMode::Over: aTexture->SetBlendMode (FBXBase_Texture::eOver); break;
        // Blend modes other than add and over are written as modulate.
        default: aTexture->SetBlendMode (FBXBase_Texture::eModulate); break;
    }
    aTexture->SetTranslation (aParameters.TranslationU(), aParameters.TranslationV());
    aTexture->SetScale (aParameters.ScaleU(), aParameters.ScaleV());
    // A texture turns in its own plane, so the angle goes to the third axis and the other two stay
    // 0.
    aTexture->SetRotation (0.0, 0.0, aParameters.Rotation());
    return aTexture;
}

FBXBase_SurfaceMaterial* FBXModelWG_AppearanceConverter::Convert (const ModelData_Appearance& theAppearance, FBXBase_Model& theScene)
{
    using namespace FBXModelWG_AppearanceConverterTools;
    // Returning before CreateMaterial keeps the scene free of materials that nothing would use.
    if (!ContainsPhongData (theAppearance)) {
        return nullptr;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    // The material keeps the name the source gave it (the appearance's,
    // else its material's).
    Base_UTF16String aName = theAppearance.Name();
    if (aName.IsEmpty() && !aMaterial.IsNull()) {
        aName = aMaterial.Name();
    }
    FBXBase_SurfaceMaterial* aPhong = theScene.CreateMaterial (FBXBase_SurfaceMaterial::Phong, std::string (aName.ToUTF8().Data()));
    const ModelData_ColorObject    aColor    = theAppearance.GenericColor();
    double                         anAlpha   = 1.0;
    // The material wins over the generic colour, which is read only when there is no material. The
    // alpha comes from the same source as the diffuse colour; with neither of them, as for an
    // appearance that has only textures, it stays 1 and no colour is set.
    if (!aMaterial.IsNull()) {
        aPhong->SetVectorProperty ("AmbientColor", RGB (aMaterial.AmbientColor()));
        aPhong->SetVectorProperty ("DiffuseColor", RGB (aMaterial.DiffuseColor()));
        aPhong->SetVectorProperty ("EmissiveColor", RGB (aMaterial.EmissionColor()));
        aPhong->SetVectorProperty ("SpecularColor", RGB (aMaterial.SpecularColor()));
        aPhong->SetDoubleProperty ("ShininessExponent", aMaterial.Shininess());
        anAlpha = aMaterial.DiffuseColor().A();
    } else if (!aColor.IsNull()) {
        aPhong->SetVectorProperty ("DiffuseColor", RGB (aColor.Value()));
        anAlpha = aColor.Value().A();
    }
    aPhong->SetVectorProperty ("TransparentColor", FBXBase_Vector3 (1.0, 1.0, 1.0));
    // An alpha of 0.25 gives a factor of 0.75, and an opaque appearance gives 0. With
    // TransparentColor at (1, 1, 1), the product of the two is the factor itself.
    aPhong->SetDoubleProperty ("TransparencyFactor", 1.0 - anAlpha);

    const ModelData_TextureSet aSet = theAppearance.TextureSet();
    if (aSet.IsNull()) {
        return aPhong;
    }
    // Pairs a texture type with the name its FBX texture gets and the property it feeds. Diffuse
    // is absent because it is connected after the loop; a type found in neither place, such as
    // reflection, is passed over. A new channel needs just a row here.
    static const struct
    {
        ModelData_TextureType myType;
        const char*           myName;
        const char*           myProperty;
    } THE_CHANNELS[] = { { ModelData_TextureType::Specular, "Specular_Color", "SpecularColor" },
                         { ModelData_TextureType::Emissive, "Emissive_Color", "EmissiveColor" },
                         { ModelData_TextureType::Bump, "Bump_Color", "Bump" },
                         { ModelData_TextureType::Normal, "Normal_Color", "NormalMap" },
                         { ModelData_TextureType::Displacement, "Displacement_Color", "DisplacementColor" } };
    for (ModelData_TextureSet::TextureIterator anIt (aSet); anIt.HasNext();) {
        const ModelData_Texture& aTexture = anIt.Next();
        if (!IsFileTexture (aTexture)) {
            continue;
        }
        for (const auto& aChannel : THE_CHANNELS) {
            if (aChannel.myType != aTexture.Type()) {
                continue;
            }
            // A null result (an empty path) leaves the channel without a texture, while the
            // material and its other channels are still written.
            if (FBXBase_FileTexture* aFile = MakeFileTexture (static_cast<const ModelData_FileTexture&> (aTexture), theScene)) {
                aFile->SetName (aChannel.myName);
                // The connection adds to the property: a colour set above under the same name,
                // such as SpecularColor, is not removed by this code.
                aPhong->EditProperty (aChannel.myProperty).ConnectSource (aFile);
            }
        }
    }
    // The diffuse texture is asked of the set's implementation instead of being matched by type in
    // the loop. It can be null or of another kind, hence the same IsFileTexture test before the
    // cast.
    const ModelData_Texture aDiffuse = static_cast<const ModelData_TextureSetImpl*> (aSet.Impl())->DiffuseTexture();
    if (IsFileTexture (aDiffuse)) {
        if (FBXBase_FileTexture* aFile = MakeFileTexture (static_cast<const ModelData_FileTexture&> (aDiffuse), theScene)) {
            aFile->SetName ("Diffuse_Color");
            aPhong->EditProperty ("DiffuseColor").ConnectSource (aFile);
        }
    }
    return aPhong;
}

} // namespace internal
} // namespace velto
