/*
 * Converts an X3D material into a JT material element, filling the element's own material in place
 * and then adjusting what the helper wrote.
 */
#include <JTWGMesh_MaterialDriver.hxx>

#include <JTE_MaterialAttributeElement.hxx>

#include <X3DShape_Material.hxx>
#include <X3DShape_MaterialHelper.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTWGMesh_MaterialDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_Material);
}

void JTWGMesh_MaterialDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*) const
{
    const opencascade::handle<JTE_MaterialAttributeElement> anElement = new JTE_MaterialAttributeElement();
    ModelData_Material&                                     aMaterial = anElement->Data.Material;
    X3DShape_MaterialHelper::Convert (static_cast<const X3DShape_Material&> (*theSource), aMaterial);
    const float aShininess = aMaterial.Shininess();
    // Shininess is held within 1 to 128: 0.2 becomes 1, 64 stays and 200 becomes 128.
    aMaterial.Shininess() = aShininess < 1.f ? 1.f : (aShininess < 128.f ? aShininess : 128.f);
    anElement->Data.Reflectivity = 0.f;
    // The flag follows the diffuse alpha, with a tolerance for rounding: 0.5 differs from 1 by 0.5
    // and sets it, 0.9995 differs by 0.0005 and does not.
    if (std::abs (1.f - aMaterial.DiffuseColor().A()) > 0.001f) {
        anElement->DataFlags = static_cast<unsigned short> (anElement->DataFlags | 0x0010);
    }
    theResult = anElement;
}

} // namespace internal
} // namespace velto
