/*
 * Builds a TopoDS face from a JT face: its surface comes from the converted surface table, its
 * loops are converted as children of the new face, and its orientation is settled last. A face
 * without a usable surface is reported and gets no result. The use count in the surface slot is
 * shared by the faces on that surface and decides which of them receives a copy.
 */
#include <JTBRepGTopo_FaceDriver.hxx>

#include <JTBRepGGeom_Surface.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Face.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_Surfaces.hxx>
#include <JTE_JTBRepElement.hxx>

#include <BRep_Builder.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_FaceDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Face);
}

void JTBRepGTopo_FaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    typedef JTBRepGTopo_TopoEntityDriverHelper Helper;
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    if (!anElement) {
        return;
    }
    const uint64_t                                   anIndex  = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    const JTE_JTBRepElement::FacesTopologyData_type& aFaces   = anElement->Topology.Faces;
    const opencascade::handle<Standard_Transient>    aTable   = Helper::Paste (theGenerator, aModel->Surfaces());
    const opencascade::handle<JTBRepGGeom_Surface>   aSlot    = Helper::Slot<JTBRepGGeom_Surface> (aTable, Helper::Value (aFaces.Surface, anIndex, -1));
    opencascade::handle<Geom_Surface>                aSurface = aSlot.IsNull() ? opencascade::handle<Geom_Surface>() : aSlot->Surface();
    if (aSurface.IsNull()) {
        Helper::Fail (theGenerator, theSource, "Failed to translate surface");
        return;
    }
    // The face that raises the count from zero keeps the slot's surface; with three faces on one
    // surface, the other two get copies and a message each.
    if (aSlot->IncrementUseCount() >= 1) {
        aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
        Helper::Info (theGenerator, theSource, "Surface referenced more than once, copy created");
    }
    TopoDS_Face aFace;
    BRep_Builder().MakeFace (aFace, aSurface, Precision::Confusion());
    TopoDS_Shape aShape = aFace;
    int          aFirst = 0, aLast = -1;
    // Without a valid loop range the face is still returned, with its surface but no wires.
    if (Helper::Range (aFaces.FirstLoop, aFaces.LastLoop, anIndex, aFirst, aLast)) {
        Helper::PasteChildren (theGenerator, *aModel, JTBRep_Model::Loops, aFirst, aLast, aShape);
    }
    const bool isReversed = Helper::Value (aFaces.Reversed, anIndex, 0) != 0;
    // The face's flag and a normal already reversed in the slot cancel out: the shape is turned
    // only when exactly one of them is set. This follows the adding of loops because a TopoDS
    // builder adjusts the orientation of children put into a reversed shape.
    if (isReversed != aSlot->IsNormalReversed()) {
        aShape.Reverse();
    }
    theResult = new TopoDS_HShape (aShape);
}

} // namespace internal
} // namespace velto
