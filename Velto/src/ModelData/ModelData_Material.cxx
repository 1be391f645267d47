/*
 * Builds materials and gives them a tolerant equality together with a hash that agrees with it.
 * Both reduce the shininess to the same grid cell, and both take the colours through the colour
 * class's own equality and hash. A change to one of the two functions must be matched in the
 * other, or equal materials could land in different hash buckets.
 */
#include <ModelData_Material.hxx>

#include <ModelData_HashTool.hxx>

#include <cmath>

namespace velto {

ModelData_Material::ModelData_Material()
    : myAmbient (0.2f, 0.2f, 0.2f, 1.0f),
      myDiffuse (0.8f, 0.8f, 0.8f, 1.0f),
      mySpecular (0.0f, 0.0f, 0.0f, 1.0f),
      myEmission (0.0f, 0.0f, 0.0f, 1.0f),
      myShininess (0.0f)
{}

ModelData_Material::ModelData_Material (const ModelData_Color& theDiffuse)
    : myAmbient (0.2f, 0.2f, 0.2f, 1.0f),
      myDiffuse (theDiffuse),
      mySpecular (0.0f, 0.0f, 0.0f, 1.0f),
      myEmission (0.0f, 0.0f, 0.0f, 1.0f),
      myShininess (0.0f)
{}

ModelData_Material::ModelData_Material (const ModelData_Color& theAmbient,
                                        const ModelData_Color& theDiffuse,
                                        const ModelData_Color& theSpecular,
                                        const ModelData_Color& theEmission,
                                        float                  theShininess)
    : myAmbient (theAmbient),
      myDiffuse (theDiffuse),
      mySpecular (theSpecular),
      myEmission (theEmission),
      myShininess (theShininess)
{}

bool operator== (const ModelData_Material& theM1, const ModelData_Material& theM2)
{
    // The colour tests come first and settle most differences before the shininess is looked at.
    if (theM1.AmbientColor() != theM2.AmbientColor()
        || theM1.DiffuseColor() != theM2.DiffuseColor()
        || theM1.SpecularColor() != theM2.SpecularColor()
        || theM1.EmissionColor() != theM2.EmissionColor()) {
        return false;
    }
    const float aS1 = theM1.Shininess();
    const float aS2 = theM2.Shininess();
    // Closeness alone would not do for hashing: 0, 0.0006 and 0.0012 are neighbours in pairs, yet
    // the ends are 0.0012 apart. Requiring one cell as well means equal materials feed the same
    // cell number to the hash. So 0.5 and 0.5005 are equal only if they share a cell, while 0.5
    // and 0.502 never are.
    return std::fabs (aS1 - aS2) < 0.001f
        && internal::ModelData_HashTool::ShininessCell (aS1)
               == internal::ModelData_HashTool::ShininessCell (aS2);
}

size_t ModelData_MaterialHash::operator() (const ModelData_Material& theMaterial) const
{
    const ModelData_ColorHash aColorHash;
    size_t aSeed = 0;
    internal::ModelData_HashTool::Combine (aSeed, aColorHash (theMaterial.AmbientColor()));
    internal::ModelData_HashTool::Combine (aSeed, aColorHash (theMaterial.DiffuseColor()));
    internal::ModelData_HashTool::Combine (aSeed, aColorHash (theMaterial.SpecularColor()));
    internal::ModelData_HashTool::Combine (aSeed, aColorHash (theMaterial.EmissionColor()));
    // The cell is hashed instead of the float, since two equal materials may have different
    // shininess bits.
    internal::ModelData_HashTool::Combine (
        aSeed, static_cast<uint64_t> (internal::ModelData_HashTool::ShininessCell (theMaterial.Shininess())));
    return aSeed;
}

} // namespace velto
