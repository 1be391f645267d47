/*
 * Converts a polyline set LOD by the same route as the point set driver: the run-time type of the
 * data object tells the file layout, and the helper turns that layout's representation into the
 * result.
 */
#include <JTGMesh_PolylineSetShapeLODElementDriver.hxx>

#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>

#include <JTE_PolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTGMesh_PolylineSetShapeLODElementDriver::GetSourceType()
{
    return STANDARD_TYPE (JTE_PolylineSetShapeLODElement);
}

void JTGMesh_PolylineSetShapeLODElementDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                      opencascade::handle<Standard_Transient>&       theResult,
                                                      Base_GeneratorV2*                              theGenerator) const
{
    // No type check is made here; the lookup by source type has to deliver a polyline set element.
    JTE_PolylineSetShapeLODElement& anElement = static_cast<JTE_PolylineSetShapeLODElement&> (*theSource);
    if (!anElement.Data) {
        return;
    }
    // This layout class is shared with point sets, so the helper called, not the data type,
    // decides that the points are joined into lines.
    if (JTE_PointAndPolylineSetShapeLODElement::DataV9* aV9 = dynamic_cast<JTE_PointAndPolylineSetShapeLODElement::DataV9*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PastePolylineSet (aV9->Data.Representation, theResult, theGenerator);
    } else if (JTE_VertexShapeLODElement::DataV8* aV8 = dynamic_cast<JTE_VertexShapeLODElement::DataV8*> (anElement.Data.get())) {
        JTGMesh_VertexShapeLODElementDriverHelper::PastePolylineSet (aV8->Representation, theResult, theGenerator);
    }
}

} // namespace internal
} // namespace velto
