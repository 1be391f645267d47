#include <X3DShape_X3DMaterialNodeHash.hxx>

#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

#include <boost/functional/hash.hpp>

namespace velto {
namespace internal {

namespace {

void X3DShape_MaterialHashColor (size_t& theSeed, const ModelData_Color& theColor)
{
    boost::hash_combine (theSeed, ModelData_ColorHash() (theColor));
}

} // namespace

size_t X3DShape_X3DMaterialNodeHash::operator() (const X3DShape_X3DMaterialNode& theNode) const
{
    size_t aSeed = 0;
    if (const X3DShape_Material* aMat = dynamic_cast<const X3DShape_Material*> (&theNode)) {
        boost::hash_combine (aSeed, aMat->AmbientIntensity());
        X3DShape_MaterialHashColor (aSeed, aMat->DiffuseColor());
        X3DShape_MaterialHashColor (aSeed, aMat->EmissiveColor());
        boost::hash_combine (aSeed, aMat->Shininess());
        X3DShape_MaterialHashColor (aSeed, aMat->SpecularColor());
        boost::hash_combine (aSeed, aMat->Transparency());
    } else if (const X3DShape_TwoSidedMaterial* aTwo = dynamic_cast<const X3DShape_TwoSidedMaterial*> (&theNode)) {
        boost::hash_combine (aSeed, aTwo->AmbientIntensity());
        X3DShape_MaterialHashColor (aSeed, aTwo->DiffuseColor());
        X3DShape_MaterialHashColor (aSeed, aTwo->EmissiveColor());
        boost::hash_combine (aSeed, aTwo->Shininess());
        X3DShape_MaterialHashColor (aSeed, aTwo->SpecularColor());
        boost::hash_combine (aSeed, aTwo->Transparency());
        boost::hash_combine (aSeed, aTwo->SeparateBackColor());
        // Back values count for equality only when separated: hashing them
        // otherwise would split equal nodes.
        if (aTwo->SeparateBackColor()) {
            boost::hash_combine (aSeed, aTwo->BackAmbientIntensity());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackDiffuseColor());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackEmissiveColor());
            boost::hash_combine (aSeed, aTwo->BackShininess());
            X3DShape_MaterialHashColor (aSeed, aTwo->BackSpecularColor());
            boost::hash_combine (aSeed, aTwo->BackTransparency());
        }
    }
    return aSeed;
}

} // namespace internal
} // namespace velto
