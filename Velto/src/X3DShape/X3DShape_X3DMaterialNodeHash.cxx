/*
 * Computes a hash for a material node given by its base class, to go with the operator== of those
 * nodes. It finds the concrete class by dynamic_cast and threads one seed through the fields that
 * the equality compares. The two must be changed together: a field that equality ignores may not
 * enter the hash.
 */
#include <X3DShape_X3DMaterialNodeHash.hxx>

#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

#include <X3DShape_HashTool.hxx>

namespace velto {
namespace internal {

namespace {

// Reduces the colour to a single value with ModelData_ColorHash, then mixes that into the caller's
// seed, which is updated in place.
void X3DShape_MaterialHashColor (size_t& theSeed, const ModelData_Color& theColor)
{
    X3DShape_HashTool::Combine (theSeed, ModelData_ColorHash() (theColor));
}

} // namespace

size_t X3DShape_X3DMaterialNodeHash::operator() (const X3DShape_X3DMaterialNode& theNode) const
{
    // Stays 0 for a node of neither class, so all such nodes share one hash value.
    size_t aSeed = 0;
    // The class itself is not mixed in; telling a Material from a TwoSidedMaterial is left to the
    // equality.
    if (const X3DShape_Material* aMat = dynamic_cast<const X3DShape_Material*> (&theNode)) {
        X3DShape_HashTool::Combine (aSeed, aMat->AmbientIntensity());
        X3DShape_MaterialHashColor (aSeed, aMat->DiffuseColor());
        X3DShape_MaterialHashColor (aSeed, aMat->EmissiveColor());
        X3DShape_HashTool::Combine (aSeed, aMat->Shininess());
        X3DShape_MaterialHashColor (aSeed, aMat->SpecularColor());
        X3DShape_HashTool::Combine (aSeed, aMat->Transparency());
    } else if (const X3DShape_TwoSidedMaterial* aTwo = dynamic_cast<const X3DShape_TwoSidedMaterial*> (&theNode)) {
        X3DShape_HashTool::Combine (aSeed, aTwo->AmbientIntensity());
        X3DShape_MaterialHashColor (aSeed, aTwo->DiffuseColor());
        X3DShape_MaterialHashColor (aSeed, aTwo->EmissiveColor());
        X3DShape_HashTool::Combine (aSeed, aTwo->Shininess());
        X3DShape_MaterialHashColor (aSeed, aTwo->SpecularColor());
        X3DShape_HashTool::Combine (aSeed, aTwo->Transparency());
        // Mixed in for both settings, as nodes with different flags are never equal.
        X3DShape_HashTool::Combine (aSeed, aTwo->SeparateBackColor());
        // Back values count for equality only when separated: hashing them
        // otherwise would split equal nodes.
        if (aTwo->SeparateBackColor()) {
            X3DShape_HashTool::Combine (aSeed, aTwo->BackAmbientIntensity());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackDiffuseColor());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackEmissiveColor());
            X3DShape_HashTool::Combine (aSeed, aTwo->BackShininess());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackSpecularColor());
            X3DShape_HashTool::Combine (aSeed, aTwo->BackTransparency());
        }
    }
    return aSeed;
}

} // namespace internal
} // namespace velto
