/*
 * Turns a JT B-rep loop into a wire. Paste takes the element and its model from the generator's
 * context, looks up the loop's first and last coedge by the loop's index, and has the shared
 * helper paste that range into an empty wire.
 */
#include <JTBRepGTopo_LoopDriver.hxx>

#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Loop.hxx>
#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_LoopDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Loop);
}

void JTBRepGTopo_LoopDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    const uint64_t           anIndex   = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    if (!anElement) {
        return;
    }
    int            aFirst = -1, aLast = -1;
    JTBRepGTopo_TopoEntityDriverHelper::Range (anElement->Topology.Loops.FirstCoEdge, anElement->Topology.Loops.LastCoEdge, anIndex, aFirst, aLast);
    // Range leaves the -1 preset alone when the index is outside the tables, so this one test
    // covers that case and a stored first coedge of -1. The result then stays as the caller passed
    // it.
    if (aFirst == -1) {
        return;
    }
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire (aWire);
    TopoDS_Shape aShape = aWire;
    JTBRepGTopo_TopoEntityDriverHelper::PasteChildren (theGenerator, *aModel, JTBRep_Model::CoEdges, aFirst, aLast, aShape);
    // Set whether or not PasteChildren added a coedge, so a loop whose range yields nothing still
    // gives an empty wire.
    theResult = new TopoDS_HShape (aShape);
}

} // namespace internal
} // namespace velto
