#ifndef _VRMLWM_X3DComposedGeometryNodeDriver_HeaderFile
#define _VRMLWM_X3DComposedGeometryNodeDriver_HeaderFile

#include <VRMLWM_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes the flags and property nodes shared by face sets.
class VELTO_EXPORT VRMLWM_X3DComposedGeometryNodeDriver : public VRMLWM_X3DGeometryNodeDriver
{
public:
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_X3DComposedGeometryNodeDriver, VRMLWM_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
