/*
 * Passes the reading of a geometry node straight on to the general node driver, adding nothing of
 * its own; derived drivers call it first, so input common to geometry nodes would belong here.
 */
#include <X3DXml_X3DGeometryNodeRMDriver.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DGeometryNodeRMDriver, X3DXml_RMDriver)

void X3DXml_X3DGeometryNodeRMDriver::Paste (const LDOM_Element&                   theElement,
                                      opencascade::handle<X3DCore_X3DNode>& theNode,
                                      X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
}

} // namespace internal
} // namespace velto
