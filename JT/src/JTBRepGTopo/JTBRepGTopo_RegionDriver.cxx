/*
 * Turns a JT B-rep region into a solid of its shells. Paste finds the region's shell range by its
 * index in the element's topology tables, and the shared helper pastes those shells into an empty
 * solid. Unlike an empty wire or shell, a solid that received nothing is not handed out.
 */
#include <JTBRepGTopo_RegionDriver.hxx>

#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_Region.hxx>
#include <JTE_JTBRepElement.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Solid.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_RegionDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Region);
}

void JTBRepGTopo_RegionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    const uint64_t           anIndex   = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    if (!anElement) {
        return;
    }
    // The presets form an empty range. They are not used after a failed lookup, since the return
    // below comes first.
    int            aFirst = 0, aLast = -1;
    if (!JTBRepGTopo_TopoEntityDriverHelper::Range (anElement->Topology.Regions.FirstShell, anElement->Topology.Regions.LastShell, anIndex,
                                                    aFirst, aLast)) {
        return;
    }
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    TopoDS_Shape aShape = aSolid;
    // The result is set only when at least one shell was added; otherwise theResult keeps what the
    // caller passed in.
    if (JTBRepGTopo_TopoEntityDriverHelper::PasteChildren (theGenerator, *aModel, JTBRep_Model::Shells, aFirst, aLast, aShape)) {
        theResult = new TopoDS_HShape (aShape);
    }
}

} // namespace internal
} // namespace velto
