/*
 * Gives the geometry drivers a Paste that ignores its node and formatter and so adds no text;
 * VRMLWM_X3DComposedGeometryNodeDriver overrides it without calling it.
 */
#include <VRMLWM_X3DGeometryNodeDriver.hxx>

#include <VRMLBase_Formatter.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_X3DGeometryNodeDriver, velto::internal::VRMLBase_WMDriver)

namespace velto {
namespace internal {

void VRMLWM_X3DGeometryNodeDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                            VRMLBase_Formatter&                         theFormatter,
                                            const std::string&                          theLine) const
{
    (void) theNode;
    (void) theFormatter;
}

} // namespace internal
} // namespace velto
