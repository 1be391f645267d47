/*
 * Converts a wire by giving the wire helper a new loop to own the coedges. The loop becomes the
 * result only if the helper returns true, so a refused wire yields no entity.
 */
#include <ACISWGTopo_WireDriver.hxx>

#include <ACISTopo_Loop.hxx>
#include <ACISWGTopo_WireDriverHelper.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_WireDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    const opencascade::handle<ACISTopo_Loop> aLoop = new ACISTopo_Loop();
    if (ACISWGTopo_WireDriverHelper::Paste (TopoDS::Wire (theShape), aLoop, theGenerator)) {
        theResult = aLoop;
    }
}

} // namespace internal
} // namespace velto
