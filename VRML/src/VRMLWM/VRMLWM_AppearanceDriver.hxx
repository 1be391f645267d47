/*
 * Declares the driver that ties the X3DShape_Appearance type to the node name Appearance and to
 * the code that writes its fields.
 */
#ifndef _VRMLWM_AppearanceDriver_HeaderFile
#define _VRMLWM_AppearanceDriver_HeaderFile

#include <VRMLBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML Appearance node.
class VELTO_EXPORT VRMLWM_AppearanceDriver : public VRMLBase_WMDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    // Goes together with IMPLEMENT_STANDARD_RTTIEXT in the source file; both must name the same
    // base class.
    DEFINE_STANDARD_RTTIEXT (VRMLWM_AppearanceDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
