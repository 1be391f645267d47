/*
 * Passes the writing of a geometry node straight on to the general node driver, adding nothing of
 * its own; derived drivers call it first, so output common to geometry nodes would belong here.
 */
#include <X3DXml_X3DGeometryNodeDriver.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_X3DGeometryNodeDriver, X3DXml_WMDriver)

void X3DXml_X3DGeometryNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                    X3DXml_Persistent&                         theOut,
                                    X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
}

} // namespace internal
} // namespace velto
