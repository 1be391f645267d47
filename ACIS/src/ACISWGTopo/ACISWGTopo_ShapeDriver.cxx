/*
 * Gives the topology drivers' base class a Paste overload that takes a finished entity and hands
 * it unchanged to the shared helper's attribute step.
 */
#include <ACISWGTopo_ShapeDriver.hxx>

#include <ACISWGTopo_ShapeDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISWGTopo_ShapeDriver::Paste (const TopoDS_Shape&                            theShape,
                                    const opencascade::handle<Standard_Transient>& theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
