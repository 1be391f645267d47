/*
 * Keeps appearances in a concurrent set so that those with identical values end up as one shared
 * object. The Insert overloads all end in the set's insert, which finds candidates by hash and
 * decides between them with SameValues. That test narrows the tolerant appearance equality by
 * comparing colour and material numbers bit by bit, while line properties and texture sets are
 * left to the equality alone.
 */
#include <ModelData_AppearanceRepository.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_HashTool.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>

namespace velto {
namespace internal {

namespace ModelData_AppearanceRepositoryLocal {

bool IsSame (const ModelData_Color& theC1, const ModelData_Color& theC2)
{
    for (int i = 0; i < 4; ++i) {
        if (ModelData_HashTool::Bits (theC1.Value (i)) != ModelData_HashTool::Bits (theC2.Value (i))) {
            return false;
        }
    }
    return true;
}

bool IsSame (const ModelData_ColorObject& theC1, const ModelData_ColorObject& theC2)
{
    // A null on either side passes because there is no value to compare. The result is therefore
    // meaningful only after operator== has ruled out a null part against a present one.
    return theC1.IsNull() || theC2.IsNull() || IsSame (theC1.Value(), theC2.Value());
}

bool IsSame (const ModelData_MaterialObject& theM1, const ModelData_MaterialObject& theM2)
{
    if (theM1.IsNull() || theM2.IsNull()) {
        return true;
    }
    const ModelData_Material aM1 = theM1.Value();
    const ModelData_Material aM2 = theM2.Value();
    return IsSame (aM1.AmbientColor(), aM2.AmbientColor()) && IsSame (aM1.DiffuseColor(), aM2.DiffuseColor())
        && IsSame (aM1.SpecularColor(), aM2.SpecularColor()) && IsSame (aM1.EmissionColor(), aM2.EmissionColor())
        && ModelData_HashTool::Bits (aM1.Shininess()) == ModelData_HashTool::Bits (aM2.Shininess());
}

} // namespace ModelData_AppearanceRepositoryLocal

bool ModelData_AppearanceRepository::SameValues::operator() (const ModelData_Appearance& theA1,
                                                              const ModelData_Appearance& theA2) const
{
    // Null parts were matched by the equality, which is checked first.
    return theA1 == theA2
        && ModelData_AppearanceRepositoryLocal::IsSame (theA1.GenericColor(), theA2.GenericColor())
        && ModelData_AppearanceRepositoryLocal::IsSame (theA1.Material(), theA2.Material());
}

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Appearance& theAppearance)
{
    // The iterator points at the stored element whether it was just added or already there, and
    // later insertions by other threads do not invalidate the reference.
    return *mySet.insert (theAppearance).first;
}

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Color& theColor)
{
    // The temporary brings its own new colour object, which is dropped with it when the set
    // already holds the same values.
    return Insert (ModelData_Appearance (theColor));
}

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Material& theMaterial)
{
    return Insert (ModelData_Appearance (theMaterial));
}

} // namespace internal
} // namespace velto
