/*
 * Adds name and colour once a driver has made its node: theResult must be set before this call,
 * since ConvertAttributes returns without effect for a null node.
 */
#include <ParaWGTopo_ShapeDriver.hxx>

#include <ModelData_ShapeFactory.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>

namespace velto {
namespace internal {

void ParaWGTopo_ShapeDriver::Paste (const TopoDS_Shape&                      theShape,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GeneratorV2*                        theGenerator) const
{
    ParaWGTopo_ShapeDriverHelper::ConvertAttributes (ModelData_ShapeFactory::Create (theShape), theResult, theGenerator);
}

} // namespace internal
} // namespace velto
