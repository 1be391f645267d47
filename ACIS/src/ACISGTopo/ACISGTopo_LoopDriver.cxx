/*
 * Converts an ACIS loop into a kernel wire: it starts from an empty wire, lets the generator
 * convert the child coedges into it, and wraps the outcome as the result. A loop that yields no
 * shape gives a warning and a null result.
 */
#include <ACISGTopo_LoopDriver.hxx>

#include <ACISTopo_Loop.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_LoopDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Loop);
}

void ACISGTopo_LoopDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Loop& aLoop = static_cast<const ACISTopo_Loop&> (*theSource);
    TopoDS_Wire          aWire;
    BRep_Builder().MakeWire (aWire);
    TopoDS_Shape aTarget = aWire;
    if (PasteAndAddChildren (aLoop, aTarget, theGenerator)) {
        theResult = new TopoDS_HShape (aTarget);
    } else {
        theGenerator->AddWarning (theSource, "Skipping loop without subshapes");
        theResult.Nullify();
    }
    // The base step runs on both paths, so it also receives the null result.
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
