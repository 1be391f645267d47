/*
 * Converts a tri-strip set LOD into triangles through the shared helper, after telling from the
 * data object which file layout was read. It differs from the point and polyline drivers in
 * reporting an element that has no data.
 */
#include <JTGMesh_TriStripSetShapeLODElementDriver.hxx>

#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTGMesh_TriStripSetShapeLODElementDriver::GetSourceType()
{
    return STANDARD_TYPE (JTE_TriStripSetShapeLODElement);
}

void JTGMesh_TriStripSetShapeLODElementDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                      opencascade::handle<Standard_Transient>&       theResult,
                                                      Base_GeneratorV2*                              theGenerator) const
{
    JTE_TriStripSetShapeLODElement& anElement = static_cast<JTE_TriStripSetShapeLODElement&> (*theSource);
    if (!anElement.Data) {
        // The failure is recorded on the generator against this element, and theResult is not
        // touched.
        theGenerator->AddFail (theSource, "No polygonal representation available");
        return;
    }
    // The later layout and the 8.x layout hold different representation types, so each has its own
    // helper call. Data of neither type leave theResult unchanged, without a message.
    if (JTE_TriStripSetShapeLODElement::DataV9* aV9 = dynamic_cast<JTE_TriStripSetShapeLODElement::DataV9*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PasteTriStripSet (aV9->Data.Representation, theResult, theGenerator);
    } else if (JTE_VertexShapeLODElement::DataV8* aV8 = dynamic_cast<JTE_VertexShapeLODElement::DataV8*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PasteTriStripSet (aV8->Representation, theResult, theGenerator);
    }
}

} // namespace internal
} // namespace velto
