/*
 * Converts a point set LOD by finding out which file layout its data have and passing the vertex
 * representation to the shared helper. The driver itself builds no geometry; the helper receives
 * theResult and the generator directly.
 */
#include <JTGMesh_PointSetShapeLODElementDriver.hxx>

#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>

#include <JTE_PointSetShapeLODElement.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTGMesh_PointSetShapeLODElementDriver::GetSourceType()
{
    return STANDARD_TYPE (JTE_PointSetShapeLODElement);
}

void JTGMesh_PointSetShapeLODElementDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                      opencascade::handle<Standard_Transient>&       theResult,
                                                      Base_GeneratorV2*                              theGenerator) const
{
    // The cast is unchecked: theSource must be non-null and of the type GetSourceType() names.
    JTE_PointSetShapeLODElement& anElement = static_cast<JTE_PointSetShapeLODElement&> (*theSource);
    // An element without data is passed over with no message, and theResult stays as the caller
    // gave it.
    if (!anElement.Data) {
        return;
    }
    if (JTE_PointAndPolylineSetShapeLODElement::DataV9* aV9 = dynamic_cast<JTE_PointAndPolylineSetShapeLODElement::DataV9*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PastePointSet (aV9->Data.Representation, theResult, theGenerator);
    } else if (JTE_VertexShapeLODElement::DataV8* aV8 = dynamic_cast<JTE_VertexShapeLODElement::DataV8*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PastePointSet (aV8->Representation, theResult, theGenerator);
    }
}

} // namespace internal
} // namespace velto
