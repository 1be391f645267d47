/*
 * Turns the accumulated VRML 1.0 material and texture into an X3D appearance for one material
 * index, and tells how the colours are spread over a shape. A VRML 1.0 material holds lists of
 * values where the X3D one holds single values, so Build() picks one entry from each list.
 * ColourBinding() gives the binding that matters for drawing, and BindingName() its text for
 * messages.
 */
#include <VRMLV1RM_X3DAppearanceBuilder.hxx>

#include <VRMLV1RM_AccumulatorData.hxx>
#include <X3DShape_Material.hxx>
#include <X3DTexturing_ImageTexture.hxx>

namespace velto {
namespace internal {

namespace {

//! The value of index theIndex of theField, its first past its last (a
//! field given once holds for every part): the caller has checked that the
//! field has values.
template <typename FieldType>
const typename FieldType::ArrayType::value_type& VRMLV1RM_X3DAppearanceBuilder_Value (const FieldType& theField, size_t theIndex)
{
    // With three values, index 2 gives the third and index 3 gives the first. The reference points
    // into the field's own array.
    return theField.Array()[theIndex < theField.size() ? theIndex : 0];
}

} // namespace

opencascade::handle<X3DShape_Appearance> VRMLV1RM_X3DAppearanceBuilder::Build (const VRMLV1RM_AccumulatorData& theState, size_t theIndex)
{
    const opencascade::handle<X3DShape_Appearance> anAppearance = new X3DShape_Appearance();
    if (theState.Material) {
        const VRMLV1Schema_Material&                 aSource   = *theState.Material;
        const opencascade::handle<X3DShape_Material> aMaterial = new X3DShape_Material();
        aMaterial->SetDEF (aSource.Name);
        // Each field is checked and indexed by itself, as their lengths may differ: with four
        // diffuse colours and one shininess, index 3 takes the fourth colour and the only
        // shininess. An empty field leaves the X3D default in place.
        if (!aSource.ambientColor.empty()) {
            const ModelData_Color& anAmbient = VRMLV1RM_X3DAppearanceBuilder_Value (aSource.ambientColor, theIndex);
            // X3D has one ambient intensity instead of a colour, so the mean of the channels is
            // taken, scaled by alpha: 0.2, 0.3 and 0.4 with alpha 1 give 0.3.
            aMaterial->SetAmbientIntensity (anAmbient.A() * (anAmbient.R() + anAmbient.G() + anAmbient.B()) / 3.f);
        }
        if (!aSource.diffuseColor.empty()) {
            aMaterial->SetDiffuseColor (VRMLV1RM_X3DAppearanceBuilder_Value (aSource.diffuseColor, theIndex));
        }
        if (!aSource.emissiveColor.empty()) {
            aMaterial->SetEmissiveColor (VRMLV1RM_X3DAppearanceBuilder_Value (aSource.emissiveColor, theIndex));
        }
        if (!aSource.specularColor.empty()) {
            aMaterial->SetSpecularColor (VRMLV1RM_X3DAppearanceBuilder_Value (aSource.specularColor, theIndex));
        }
        if (!aSource.shininess.empty()) {
            aMaterial->SetShininess (VRMLV1RM_X3DAppearanceBuilder_Value (aSource.shininess, theIndex));
        }
        if (!aSource.transparency.empty()) {
            aMaterial->SetTransparency (VRMLV1RM_X3DAppearanceBuilder_Value (aSource.transparency, theIndex));
        }
        anAppearance->SetMaterial (aMaterial);
    }
    if (theState.Texture && !theState.Texture->filename.IsEmpty()) {
        const opencascade::handle<X3DTexturing_ImageTexture> aTexture = new X3DTexturing_ImageTexture (theState.Texture->filename);
        aTexture->SetDEF (theState.Texture->Name);
        aTexture->SetRepeatS (theState.Texture->wrapS);
        aTexture->SetRepeatT (theState.Texture->wrapT);
        anAppearance->SetTexture (aTexture);
        // X3D draws a shape without a Material unlit, so a texture alone gets a default one.
        if (anAppearance->Material().IsNull()) {
            anAppearance->SetMaterial (new X3DShape_Material());
        }
    }
    return anAppearance;
}

VRMLV1RM_Binding VRMLV1RM_X3DAppearanceBuilder::ColourBinding (const VRMLV1RM_AccumulatorData& theState)
{
    // Only the number of diffuse colours decides: one diffuse colour with five shininess values is
    // still OVERALL.
    if (!theState.Material || theState.Material->diffuseColor.size() <= 1 || !theState.MaterialBinding
        || theState.MaterialBinding->value == VRMLV1RM_Binding_DEFAULT) {
        return VRMLV1RM_Binding_OVERALL;
    }
    return theState.MaterialBinding->value;
}

const char* VRMLV1RM_X3DAppearanceBuilder::BindingName (VRMLV1RM_Binding theBinding)
{
    switch (theBinding) {
        case VRMLV1RM_Binding_DEFAULT: return "DEFAULT";
        case VRMLV1RM_Binding_OVERALL: return "OVERALL";
        case VRMLV1RM_Binding_PER_PART: return "PER_PART";
        case VRMLV1RM_Binding_PER_PART_INDEXED: return "PER_PART_INDEXED";
        case VRMLV1RM_Binding_PER_FACE: return "PER_FACE";
        case VRMLV1RM_Binding_PER_FACE_INDEXED: return "PER_FACE_INDEXED";
        case VRMLV1RM_Binding_PER_VERTEX: return "PER_VERTEX";
        case VRMLV1RM_Binding_PER_VERTEX_INDEXED: return "PER_VERTEX_INDEXED";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

} // namespace internal
} // namespace velto
