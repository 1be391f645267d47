/*
 * Declares the driver that turns a LineSet into an IndexedLineSet. The source type and the keyword
 * differ on purpose: the first selects the node, the second is what the text says.
 */
#ifndef _VRMLWM_LineSetDriver_HeaderFile
#define _VRMLWM_LineSetDriver_HeaderFile

#include <VRMLWM_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML IndexedLineSet node.
class VELTO_EXPORT VRMLWM_LineSetDriver : public VRMLWM_X3DGeometryNodeDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_LineSetDriver, VRMLWM_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
