#include <GTopo_LOOPDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaSchema_LOOP.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GTopo_LOOPDriver::GetSourceType()
{
    return STANDARD_TYPE (LOOP);
}

void GTopo_LOOPDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const LOOP& aLoop = static_cast<const LOOP&> (*theSource);
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire (aWire);
    TopoDS_Shape aTarget = aWire;
    bool         isAdded = false;
    if (aLoop.halfedge.HasEntity()) {
        const GTopo_TopoEntityDriverHelper::NextHalfEdgeProvider aNext;
        const Base_GeneratorHelper::VoidSkipEntityFunctor        aSkip;
        isAdded = Base_GeneratorHelper::PasteAndAddSiblings (
            aNext, aSkip, opencascade::handle<Standard_Transient> (aLoop.halfedge.get()), aTarget, theGenerator);
    }
    if (!isAdded) {
        theGenerator->AddWarning (theSource, "Skipping loop without subshapes");
        theResult.Nullify();
        return;
    }
    theResult = new TopoDS_HShape (aTarget);
}

} // namespace internal
} // namespace velto
