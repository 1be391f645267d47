/*
 * Reads colours, factors and transparency from FBX material properties and builds from them either
 * a node's appearance or a list of colours for a layer element. Both paths go through ScaledColor
 * and Transparency, so a material gets the same diffuse colour and alpha in either. Missing or
 * malformed properties fall back to fixed values instead of failing.
 */
#include <FBXModelG_MaterialConverter.hxx>

#include <FBXBase_Node.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <FBXModelG_TextureConverter.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_TextureSet.hxx>

#include <algorithm>
#include <cmath>
#include <string>

namespace velto {
namespace internal {

namespace FBXModelG_MaterialConverterTools {

// Infinities and NaN become 0, not the nearest bound: 1.5 gives 1, but positive infinity gives 0.
double Clamped (double theValue)
{
    return std::isfinite (theValue) ? std::max (0.0, std::min (1.0, theValue)) : 0.0;
}

//! The numbers of a property (up to three), or none.
std::vector<double> Numbers (const FBXBase_Property* theProperty)
{
    std::vector<double> aNumbers;
    if (!theProperty) {
        return aNumbers;
    }
    for (const FBXBase_Value& aValue : theProperty->Values()) {
        // Values after the third are not looked at, so they cannot spoil the property.
        if (aNumbers.size() == 3) {
            break;
        }
        if (!aValue.IsNumber()) {
            // One value that is not a number discards those already read, so callers never get a
            // partly read property.
            return std::vector<double>();
        }
        aNumbers.push_back (aValue.AsDouble());
    }
    return aNumbers;
}

} // namespace FBXModelG_MaterialConverterTools

ModelData_Color FBXModelG_MaterialConverter::Color (const FBXBase_Object& theMaterial, const char* theName)
{
    const std::vector<double> aValues = FBXModelG_MaterialConverterTools::Numbers (theMaterial.FindProperty (theName));
    // A property that is absent or has fewer than three numbers gives opaque black.
    if (aValues.size() != 3) {
        return ModelData_Color (0.f, 0.f, 0.f, 1.f);
    }
    return ModelData_Color (FBXModelG_MaterialConverterTools::Clamped (aValues[0]), FBXModelG_MaterialConverterTools::Clamped (aValues[1]),
                            FBXModelG_MaterialConverterTools::Clamped (aValues[2]), 1.0);
}

ModelData_Color FBXModelG_MaterialConverter::ScaledColor (const FBXBase_Object& theMaterial, const char* theName, const char* theFactor)
{
    ModelData_Color     aColor   = Color (theMaterial, theName);
    std::vector<double> aFactors = FBXModelG_MaterialConverterTools::Numbers (theMaterial.FindProperty (theFactor));
    // A single factor applies to all three channels.
    if (aFactors.size() == 1) {
        aFactors.assign (3, aFactors.front());
    }
    if (aFactors.size() != 3) {
        return aColor;
    }
    for (const double aFactor : aFactors) {
        // Written as a negated range test so that NaN is caught as well. One factor out of range
        // leaves the whole colour unscaled: 0.8 with factor 0.5 gives 0.4, but with factor 2 it
        // stays 0.8.
        if (!(aFactor >= 0.0 && aFactor <= 1.0)) {
            return aColor;
        }
    }
    // Alpha is left alone; callers set it from Transparency.
    for (int i = 0; i < 3; ++i) {
        aColor.Value (i) = static_cast<float> (aColor.Value (i) * aFactors[static_cast<size_t> (i)]);
    }
    return aColor;
}

double FBXModelG_MaterialConverter::Transparency (const FBXBase_Object& theMaterial)
{
    const std::vector<double> aColor  = FBXModelG_MaterialConverterTools::Numbers (theMaterial.FindProperty ("TransparentColor"));
    const std::vector<double> aFactor = FBXModelG_MaterialConverterTools::Numbers (theMaterial.FindProperty ("TransparencyFactor"));
    // Both properties are needed; without either one the material counts as opaque.
    if (aColor.size() != 3 || aFactor.empty()) {
        return 0.0;
    }
    // The mean of the three channels is multiplied by the first factor: white with factor 0.25
    // gives 0.25, and so an alpha of 0.75.
    return FBXModelG_MaterialConverterTools::Clamped ((aColor[0] + aColor[1] + aColor[2]) / 3.0 * aFactor[0]);
}

std::vector<ModelData_Color> FBXModelG_MaterialConverter::ConvertLayerElement (const std::vector<FBXBase_SurfaceMaterial*>& theMaterials)
{
    std::vector<ModelData_Color> aColors;
    aColors.reserve (theMaterials.size());
    for (const FBXBase_SurfaceMaterial* aMaterial : theMaterials) {
        if (!aMaterial) {
            // A null material still takes its slot, because the indices of the layer element count
            // positions in this list.
            aColors.push_back (ModelData_Material().DiffuseColor());
            continue;
        }
        ModelData_Color aColor = ScaledColor (*aMaterial, "DiffuseColor", "DiffuseFactor");
        aColor.A()             = static_cast<float> (1.0 - Transparency (*aMaterial));
        aColors.push_back (aColor);
    }
    return aColors;
}

ModelData_Appearance FBXModelG_MaterialConverter::ConvertAppearance (const FBXBase_Node& theNode, FBXModelG_TextureFinder& theFiles)
{
    ModelData_Material   aMaterial;
    ModelData_TextureSet aTextures;
    bool                 isTaken = false;
    std::string          aName;
    for (int i = 0; i < theNode.GetMaterialCount(); ++i) {
        const FBXBase_SurfaceMaterial* aSource = theNode.GetMaterial (i);
        if (!aSource) {
            continue;
        }
        // Runs before the isTaken test, so every non-null material can contribute textures, while
        // name and colours come from the first one alone.
        FBXModelG_TextureConverter::Convert (*aSource, aTextures, theFiles);
        if (isTaken) {
            continue;
        }
        isTaken                = true;
        aName                  = aSource->Name();
        const double t         = Transparency (*aSource);
        // Every colour is the file's colour times its factor, as other readers take it.
        ModelData_Color aDiffuse = ScaledColor (*aSource, "DiffuseColor", "DiffuseFactor");
        aDiffuse.A()           = static_cast<float> (1.0 - t);
        aMaterial.DiffuseColor() = aDiffuse;
        // For such a shading model only the name, diffuse colour and alpha are taken; the other
        // colours keep the defaults of ModelData_Material.
        if (aSource->GetShadingModel() == FBXBase_SurfaceMaterial::Other) {
            continue;
        }
        aMaterial.AmbientColor()  = ScaledColor (*aSource, "AmbientColor", "AmbientFactor");
        aMaterial.EmissionColor() = ScaledColor (*aSource, "EmissiveColor", "EmissiveFactor");
        aMaterial.Shininess()     = static_cast<float> (128.0 * (1.0 - t));
        // Any other shading model leaves the default specular colour in place.
        if (aSource->GetShadingModel() == FBXBase_SurfaceMaterial::Phong) {
            aMaterial.SpecularColor() = ScaledColor (*aSource, "SpecularColor", "SpecularFactor");
        }
    }
    ModelData_Appearance anAppearance (aMaterial);
    if (!aName.empty()) {
        // The file's name of the material, which writers keep.
        anAppearance.Material().SetName (Base_UTF16String (aName.c_str()));
    }
    // The set is attached only when some texture was really gathered.
    if (!aTextures.IsNull() && !aTextures.IsEmpty()) {
        anAppearance.SetTextureSet (aTextures);
    }
    return anAppearance;
}

} // namespace internal
} // namespace velto
