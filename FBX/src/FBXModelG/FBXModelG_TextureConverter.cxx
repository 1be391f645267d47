/*
 * Goes through a fixed list of material properties, gathers the file textures connected to each
 * and adds the first one whose file the finder locates to the texture set. Where a property has
 * file textures but no file is found, one name is handed to the finder, which counts it for a
 * later warning. The finder is shared between calls, so its lookups and its count span all the
 * materials converted with it.
 */
#include <FBXModelG_TextureConverter.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Object.hxx>
#include <FBXModelG_TextureFinder.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_TextureParameters.hxx>

#include <cstring>
#include <vector>

namespace velto {
namespace internal {

// The match is exact and minds the case. Each name in the list used by Convert needs an entry
// here, else its texture would be added as Undefined.
ModelData_TextureType FBXModelG_TextureConverter::TypeOf (const char* theProperty)
{
    static const struct
    {
        const char*           myName;
        ModelData_TextureType myType;
    } THE_TYPES[] = { { "DiffuseColor", ModelData_TextureType::Diffuse },    { "SpecularColor", ModelData_TextureType::Specular },
                      { "EmissiveColor", ModelData_TextureType::Emissive },  { "Bump", ModelData_TextureType::Bump },
                      { "NormalMap", ModelData_TextureType::Normal },        { "DisplacementColor", ModelData_TextureType::Displacement } };
    for (const auto& aType : THE_TYPES) {
        if (std::strcmp (aType.myName, theProperty) == 0) {
            return aType.myType;
        }
    }
    return ModelData_TextureType::Undefined;
}

bool FBXModelG_TextureConverter::ConvertFileTexture (const FBXBase_FileTexture& theTexture,
                                                     ModelData_TextureSet&      theSet,
                                                     const char*                theProperty,
                                                     FBXModelG_TextureFinder&   theFiles)
{
    Base_UTF16String aPath;
    bool             isFound = false;
    // The relative name is tried first and the full one only when that is empty or not found. The
    // set is left untouched when both fail.
    for (const std::string* aName : { &theTexture.GetRelativeFileName(), &theTexture.GetFileName() }) {
        if (!aName->empty() && theFiles.Find (*aName, aPath)) {
            isFound = true;
            break;
        }
    }
    if (!isFound) {
        return false;
    }
    ModelData_TextureParameters aParameters (ModelData_BaseObject::initialized{});
    switch (theTexture.GetBlendMode()) {
        case FBXBase_Texture::eAdditive: aParameters.SetBlendMode (ModelData_TextureBlendMode::Add); break;
        case FBXBase_Texture::eOver: aParameters.SetBlendMode (ModelData_TextureBlendMode::Over); break;
        // Other blend modes keep the value the parameters were initialised with.
        default: break;
    }
    aParameters.SetTranslation (theTexture.GetTranslationU(), theTexture.GetTranslationV());
    aParameters.SetScale (theTexture.GetScaleU(), theTexture.GetScaleV());
    ModelData_FileTexture aTexture (aPath, TypeOf (theProperty), aParameters);
    aTexture.SetName (Base_UTF16String (theTexture.Name().c_str()));
    VELTO_LOG_DEBUG ("Add texture " << aPath);
    theSet.Add (aTexture);
    return true;
}

void FBXModelG_TextureConverter::Convert (const FBXBase_Object& theMaterial, ModelData_TextureSet& theSet, FBXModelG_TextureFinder& theFiles)
{
    static const char* const THE_PROPERTIES[] = { "DiffuseColor", "SpecularColor", "EmissiveColor", "NormalMap", "Bump", "DisplacementColor" };
    for (const char* aName : THE_PROPERTIES) {
        const FBXBase_Property* aProperty = theMaterial.FindProperty (aName);
        if (!aProperty) {
            continue;
        }
        // All candidates are gathered before any is tried, directly connected textures and layers
        // alike, in the order of connection. If the first layer's file is missing and the second's
        // is found, the second is used and nothing is told.
        std::vector<const FBXBase_FileTexture*> aCandidates;
        for (const FBXBase_Object* aSource : aProperty->Sources()) {
            if (aSource->GetKind() == FBXBase_Object::FileTextureKind) {
                aCandidates.push_back (static_cast<const FBXBase_FileTexture*> (aSource));
            } else if (aSource->GetKind() == FBXBase_Object::LayeredTextureKind) {
                const FBXBase_LayeredTexture* aLayered = static_cast<const FBXBase_LayeredTexture*> (aSource);
                for (int i = 0; i < aLayered->GetTextureCount(); ++i) {
                    const FBXBase_Texture* aLayer = aLayered->GetTexture (i);
                    if (aLayer && aLayer->GetKind() == FBXBase_Object::FileTextureKind) {
                        aCandidates.push_back (static_cast<const FBXBase_FileTexture*> (aLayer));
                    }
                }
            }
        }
        bool isConverted = false;
        for (const FBXBase_FileTexture* aTexture : aCandidates) {
            if (ConvertFileTexture (*aTexture, theSet, aName, theFiles)) {
                isConverted = true;
                break;
            }
        }
        // A property without file textures is not a loss and is not told. Otherwise only the first
        // candidate is, however many failed.
        if (!isConverted && !aCandidates.empty()) {
            const FBXBase_FileTexture& aFirst = *aCandidates.front();
            // Falls back from the relative name to the full one, then to the texture object's own
            // name, so that the warning has something to show.
            const std::string& aFile = aFirst.GetRelativeFileName().empty() ? aFirst.GetFileName() : aFirst.GetRelativeFileName();
            theFiles.LeaveOut (aFile.empty() ? aFirst.Name() : aFile);
        }
    }
}

} // namespace internal
} // namespace velto
