#include <VRMLV1RM_X3DAppearanceBuilder.hxx>

#include <VRMLV1RM_AccumulatorData.hxx>
#include <X3DShape_Material.hxx>
#include <X3DTexturing_ImageTexture.hxx>

namespace velto {
namespace internal {

bool VRMLV1RM_X3DAppearanceBuilder::IsSupportedMaterial (const VRMLV1RM_AccumulatorData& theState)
{
    const VRMLV1Schema_Material* aMaterial = theState.Material.get();
    return aMaterial && aMaterial->ambientColor.size() <= 1 && aMaterial->diffuseColor.size() <= 1
        && aMaterial->emissiveColor.size() <= 1 && aMaterial->shininess.size() <= 1 && aMaterial->specularColor.size() <= 1
        && aMaterial->transparency.size() <= 1;
}

opencascade::handle<X3DShape_Appearance> VRMLV1RM_X3DAppearanceBuilder::Build (const VRMLV1RM_AccumulatorData& theState)
{
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    if (IsSupportedMaterial (theState)) {
        const VRMLV1Schema_Material&              aSource   = *theState.Material;
        const opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
        aMaterial->SetDEF (aSource.Name);
        if (!aSource.ambientColor.empty()) {
            const ModelData_Color& anAmbient = aSource.ambientColor.Array().front();
            aMaterial->SetAmbientIntensity (anAmbient.A() * (anAmbient.R() + anAmbient.G() + anAmbient.B()) / 3.f);
        }
        if (!aSource.diffuseColor.empty()) {
            aMaterial->SetDiffuseColor (aSource.diffuseColor.Array().front());
        }
        if (!aSource.emissiveColor.empty()) {
            aMaterial->SetEmissiveColor (aSource.emissiveColor.Array().front());
        }
        if (!aSource.specularColor.empty()) {
            aMaterial->SetSpecularColor (aSource.specularColor.Array().front());
        }
        if (!aSource.shininess.empty()) {
            aMaterial->SetShininess (aSource.shininess.Array().front());
        }
        if (!aSource.transparency.empty()) {
            aMaterial->SetTransparency (aSource.transparency.Array().front());
        }
        anAppearance->SetMaterial (aMaterial);
    }
    if (theState.Texture && !theState.Texture->filename.IsEmpty()) {
        const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture (theState.Texture->filename);
        aTexture->SetDEF (theState.Texture->Name);
        aTexture->SetRepeatS (theState.Texture->wrapS);
        aTexture->SetRepeatT (theState.Texture->wrapT);
        anAppearance->SetTexture (aTexture);
        if (anAppearance->Material().IsNull()) {
            anAppearance->SetMaterial (new X3DShape_Material());
        }
    }
    return anAppearance;
}

} // namespace internal
} // namespace velto
