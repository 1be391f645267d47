/*
 * Answers an X3D two-sided material with a default-constructed JT material attribute: the source
 * object is not read, so equal results come out for different materials, and the object id is left
 * to the model builder.
 */
#include <JTWGMesh_TwoSidedMaterialDriver.hxx>

#include <JTE_MaterialAttributeElement.hxx>

#include <X3DShape_TwoSidedMaterial.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTWGMesh_TwoSidedMaterialDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_TwoSidedMaterial);
}

void JTWGMesh_TwoSidedMaterialDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                             opencascade::handle<Standard_Transient>& theResult,
                                             Base_GeneratorV2*) const
{
    theResult = new JTE_MaterialAttributeElement();
}

} // namespace internal
} // namespace velto
