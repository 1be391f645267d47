/*
 * Declares the driver for shapes, the node that ties an appearance to a geometry. It derives from
 * the plain driver base, as a shape is neither a group nor a geometry.
 */
#ifndef _VRMLWM_ShapeDriver_HeaderFile
#define _VRMLWM_ShapeDriver_HeaderFile

#include <VRMLBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML Shape node.
class VELTO_EXPORT VRMLWM_ShapeDriver : public VRMLBase_WMDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_ShapeDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
