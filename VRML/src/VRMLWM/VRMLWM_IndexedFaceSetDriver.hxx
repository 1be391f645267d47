/*
 * Declares the driver for face sets. It extends the composed geometry base, whose Paste writes the
 * common fields, with the index lists.
 */
#ifndef _VRMLWM_IndexedFaceSetDriver_HeaderFile
#define _VRMLWM_IndexedFaceSetDriver_HeaderFile

#include <VRMLWM_X3DComposedGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML IndexedFaceSet node.
class VELTO_EXPORT VRMLWM_IndexedFaceSetDriver : public VRMLWM_X3DComposedGeometryNodeDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    // The node itself is not changed by point sharing; a separate set is written in its place.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_IndexedFaceSetDriver, VRMLWM_X3DComposedGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
