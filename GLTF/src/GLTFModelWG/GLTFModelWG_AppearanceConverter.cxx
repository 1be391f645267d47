/*
 * Builds one material from an appearance, appends it to the document and stores the resulting id
 * in the primitive. It does not look for an equal material, so each call appends anew; the
 * accumulator's cache is what prevents repeats.
 */
#include <GLTFModelWG_AppearanceConverter.hxx>

#include <GLTFBase_Document.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>

namespace velto {
namespace internal {

void GLTFModelWG_AppearanceConverter::Convert (const ModelData_Appearance& theAppearance,
                                               GLTFBase_MeshPrimitive&     thePrimitive,
                                               GLTFBase_Document&          theDocument)
{
    GLTFBase_Material aMaterial;
    // The name the source gave: the appearance's, else its material's.
    const ModelData_MaterialObject aNamed = theAppearance.Material();
    // The material object is asked for its name only when the appearance has none and the object
    // is not null; otherwise the appearance's own name is used, even if empty.
    aMaterial.myName = (theAppearance.Name().IsEmpty() && !aNamed.IsNull() ? aNamed.Name() : theAppearance.Name()).ToUTF8().Data();
    aMaterial.myDoubleSided = true;

    ModelData_Material aSource;
    theAppearance.ToMaterial (aSource);
    const ModelData_Color& aDiffuse  = aSource.DiffuseColor();
    const ModelData_Color& aSpecular = aSource.SpecularColor();
    const ModelData_Color& anEmission = aSource.EmissionColor();
    aMaterial.myBaseColorFactor = { { aDiffuse.R(), aDiffuse.G(), aDiffuse.B(), aDiffuse.A() } };
    aMaterial.myMetallicFactor  = (anEmission.R() + anEmission.G() + anEmission.B()) / 3.f;
    // A specular colour of (0.2, 0.2, 0.2) gives roughness 0.8; black gives 1, fully rough.
    aMaterial.myRoughnessFactor = 1.f - (aSpecular.R() + aSpecular.G() + aSpecular.B()) / 3.f;
    // The comparison is exact, so an alpha of 0.999 already selects Blend.
    aMaterial.myAlphaMode       = aDiffuse.A() == 1.f ? GLTFBase_AlphaMode::Opaque : GLTFBase_AlphaMode::Blend;

    // The material's id is left empty so that Append generates one. It must be read from the
    // returned object, since aMaterial has been moved from.
    const GLTFBase_Material* anAppended = theDocument.myMaterials.Append (std::move (aMaterial),
                                                                          GLTFBase_AppendIdPolicy::GenerateOnEmpty);
    thePrimitive.myMaterialId = anAppended ? anAppended->myId : std::string();
}

} // namespace internal
} // namespace velto
