/*
 * Converts X3D line properties into a JT line style element, taking over the line type and the
 * width. The result is an element in every case, even when the properties are not applied.
 */
#include <JTWGMesh_LinePropertiesDriver.hxx>

#include <JTE_LinestyleAttributeElement.hxx>

#include <X3DShape_LineProperties.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTWGMesh_LinePropertiesDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DShape_LineProperties);
}

void JTWGMesh_LinePropertiesDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*) const
{
    const X3DShape_LineProperties&                           aProperties = static_cast<const X3DShape_LineProperties&> (*theSource);
    const opencascade::handle<JTE_LinestyleAttributeElement> anElement   = new JTE_LinestyleAttributeElement();
    // Properties that are not applied leave the element with the values its constructor gave it.
    if (aProperties.Applied()) {
        anElement->DataFlags = JTE_LinestyleAttributeElement::Convert (aProperties.Value().Type());
        // The sign of the factor is dropped: -2 is written as a width of 2.
        anElement->LineWidth = std::abs (aProperties.Value().WidthScaleFactor());
    }
    theResult = anElement;
}

} // namespace internal
} // namespace velto
