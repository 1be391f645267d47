/*
 * Builds a kernel wire by starting an empty one and letting the inherited PasteAndAddChildren work
 * on it; a wire that stands for a point hands back the conversion of its start vertex instead.
 */
#include <ACISGTopo_WireDriver.hxx>

#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_Wire.hxx>

#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_WireDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Wire);
}

void ACISGTopo_WireDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Wire& aWire = static_cast<const ACISTopo_Wire&> (*theSource);
    // The vertex case returns before the base class's Paste runs. If the coedge, its edge or the
    // start vertex is missing, the result stays as it was.
    if (aWire.IsVertex()) {
        const opencascade::handle<ACISTopo_CoEdge>& aCoEdge = aWire.coedge.Entity();
        if (!aCoEdge.IsNull() && !aCoEdge->edge.Entity().IsNull() && !aCoEdge->edge->startVertex.Entity().IsNull()) {
            theGenerator->Paste (aCoEdge->edge->startVertex.Entity(), theResult, true);
        }
        return;
    }
    TopoDS_Wire aResult;
    BRep_Builder().MakeWire (aResult);
    TopoDS_Shape aTarget = aResult;
    PasteAndAddChildren (aWire, aTarget, theGenerator);
    // The result has to be set before the base class's Paste, which receives it as an argument.
    theResult = new TopoDS_HShape (aTarget);
    ACISGTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
