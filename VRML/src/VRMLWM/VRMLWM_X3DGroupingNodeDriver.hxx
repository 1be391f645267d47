/*
 * Declares the driver for the children list that grouping nodes have in common; it derives
 * directly from VRMLBase_WMDriver, apart from the geometry drivers.
 */
#ifndef _VRMLWM_X3DGroupingNodeDriver_HeaderFile
#define _VRMLWM_X3DGroupingNodeDriver_HeaderFile

#include <VRMLBase_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the children list of grouping nodes.
class VELTO_EXPORT VRMLWM_X3DGroupingNodeDriver : public VRMLBase_WMDriver
{
public:
    // theNode must be an X3DGrouping_X3DGroupingNode, as the cast result is used without a null
    // check; theLine is not used.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_X3DGroupingNodeDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
