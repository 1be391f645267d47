/*
 * Declares the driver for transforms. Unlike the plain group driver it overrides Paste, to put the
 * placement fields ahead of what the grouping base writes.
 */
#ifndef _VRMLWM_TransformDriver_HeaderFile
#define _VRMLWM_TransformDriver_HeaderFile

#include <VRMLWM_X3DGroupingNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML Transform node.
class VELTO_EXPORT VRMLWM_TransformDriver : public VRMLWM_X3DGroupingNodeDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_TransformDriver, VRMLWM_X3DGroupingNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
