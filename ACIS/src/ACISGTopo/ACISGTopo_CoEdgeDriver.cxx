#include <ACISGTopo_CoEdgeDriver.hxx>

#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>

#include <Base_GeneratorV2.hxx>

#include <TopoDS_HShape.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGTopo_CoEdgeDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_CoEdge);
}

void ACISGTopo_CoEdgeDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_CoEdge& aCoEdge = static_cast<const ACISTopo_CoEdge&> (*theSource);
    if (aCoEdge.edge.Entity().IsNull()) {
        theGenerator->AddFail (theSource, "Null edge");
        return;
    }
    opencascade::handle<Standard_Transient> anEdge;
    theGenerator->Paste (aCoEdge.edge.Entity(), anEdge, true);
    const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (anEdge);
    if (aHolder.IsNull() || aHolder->Shape().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate edge");
        return;
    }
    if (aCoEdge.reversed) {
        TopoDS_Shape aReversed = aHolder->Shape();
        aReversed.Orientation (TopAbs::Reverse (aReversed.Orientation()));
        theResult = new TopoDS_HShape (aReversed);
    } else {
        theResult = aHolder;
    }
}

} // namespace internal
} // namespace velto
