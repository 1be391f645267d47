/*
 * Translates material values in both directions. Towards a node, the object overloads first build
 * a plain ModelData_Material and pass it to the first Convert, so the arithmetic stands in one
 * place. Towards the model, both node classes go through one template. A round trip can lose the
 * hue of the ambient colour, as the node keeps only its brightness relative to the diffuse colour.
 */
#include <X3DShape_MaterialHelper.hxx>

#include <ModelData_ColorObject.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! Relative luminance (Rec. 709 weights).
float X3DShape_MaterialLuminance (const ModelData_Color& theColor)
{
    // The weights add up to 1, so a grey of 0.8 has luminance 0.8.
    return 0.212671f * theColor.R() + 0.71516f * theColor.G() + 0.072169f * theColor.B();
}

// Alpha is forced to 1 because the node carries opacity in its transparency.
ModelData_Color X3DShape_MaterialOpaque (const ModelData_Color& theColor)
{
    return ModelData_Color (theColor.R(), theColor.G(), theColor.B(), 1.f);
}

// A template because the two node classes share the getter names but no base class that declares
// them.
template <typename Node>
void X3DShape_MaterialToModel (const Node& theNode, ModelData_Material& theMaterial)
{
    const ModelData_Color& aDiffuse = theNode.DiffuseColor();
    const float anAmbient = theNode.AmbientIntensity();
    theMaterial.AmbientColor() = ModelData_Color (aDiffuse.R() * anAmbient, aDiffuse.G() * anAmbient, aDiffuse.B() * anAmbient, 1.f);
    // Opacity returns to the diffuse alpha: transparency 0.25 gives alpha 0.75.
    theMaterial.DiffuseColor() = ModelData_Color (aDiffuse.R(), aDiffuse.G(), aDiffuse.B(), 1.f - theNode.Transparency());
    theMaterial.SpecularColor() = theNode.SpecularColor();
    theMaterial.EmissionColor() = theNode.EmissiveColor();
    theMaterial.Shininess() = 128.f * theNode.Shininess();
}

} // namespace

void X3DShape_MaterialHelper::Convert (const ModelData_Material& theMaterial, X3DShape_Material& theNode)
{
    const float aLuminance = X3DShape_MaterialLuminance (theMaterial.DiffuseColor());
    // A black diffuse colour would mean a division by zero; the node then keeps the ambient
    // intensity it had, 0.2 if new.
    if (aLuminance != 0.f) {
        const float anIntensity = X3DShape_MaterialLuminance (theMaterial.AmbientColor()) / aLuminance;
        // Ambient luminance 0.2 over diffuse 0.8 gives 0.25; an ambient colour brighter than the
        // diffuse one is cut to 1.
        theNode.SetAmbientIntensity (std::min (1.f, std::max (0.f, anIntensity)));
    }
    theNode.SetDiffuseColor (X3DShape_MaterialOpaque (theMaterial.DiffuseColor()));
    theNode.SetSpecularColor (X3DShape_MaterialOpaque (theMaterial.SpecularColor()));
    theNode.SetEmissiveColor (X3DShape_MaterialOpaque (theMaterial.EmissionColor()));
    // Undoes the factor of 128 used towards the model, without clamping.
    theNode.SetShininess (theMaterial.Shininess() / 128.f);
    theNode.SetTransparency (1.f - theMaterial.DiffuseColor().A());
}

void X3DShape_MaterialHelper::Convert (const ModelData_MaterialObject& theMaterial, X3DShape_Material& theNode)
{
    const ModelData_Material aMaterial (theMaterial.AmbientColor(), theMaterial.DiffuseColor(), theMaterial.SpecularColor(),
                                        theMaterial.EmissionColor(), theMaterial.Shininess());
    Convert (aMaterial, theNode);
}

void X3DShape_MaterialHelper::Convert (const ModelData_ColorObject& theColor, X3DShape_Material& theNode)
{
    Convert (ModelData_Material (theColor.Get()), theNode);
}

void X3DShape_MaterialHelper::Convert (const X3DShape_Material& theNode, ModelData_Material& theMaterial)
{
    X3DShape_MaterialToModel (theNode, theMaterial);
}

void X3DShape_MaterialHelper::Convert (const X3DShape_TwoSidedMaterial& theNode, ModelData_Material& theMaterial)
{
    X3DShape_MaterialToModel (theNode, theMaterial);
}

} // namespace internal
} // namespace velto
