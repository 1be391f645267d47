/*
 * Declares the driver for point sets. It derives from the geometry base directly, not from the
 * composed one that face sets use, and its Paste writes just coordinates and colours.
 */
#ifndef _VRMLWM_PointSetDriver_HeaderFile
#define _VRMLWM_PointSetDriver_HeaderFile

#include <VRMLWM_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML PointSet node.
class VELTO_EXPORT VRMLWM_PointSetDriver : public VRMLWM_X3DGeometryNodeDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_PointSetDriver, VRMLWM_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
