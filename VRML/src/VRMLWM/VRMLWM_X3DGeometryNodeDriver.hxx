#ifndef _VRMLWM_X3DGeometryNodeDriver_HeaderFile
#define _VRMLWM_X3DGeometryNodeDriver_HeaderFile

#include <VRMLBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes nothing of its own: the base of the geometry drivers.
class VELTO_EXPORT VRMLWM_X3DGeometryNodeDriver : public VRMLBase_WMDriver
{
public:
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_X3DGeometryNodeDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
