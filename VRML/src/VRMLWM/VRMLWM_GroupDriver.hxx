/*
 * Declares the driver for plain groups, which adds only the source type and the keyword to the
 * grouping base and inherits the writing of the body.
 */
#ifndef _VRMLWM_GroupDriver_HeaderFile
#define _VRMLWM_GroupDriver_HeaderFile

#include <VRMLWM_X3DGroupingNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VRML Group node.
class VELTO_EXPORT VRMLWM_GroupDriver : public VRMLWM_X3DGroupingNodeDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;

    DEFINE_STANDARD_RTTIEXT (VRMLWM_GroupDriver, VRMLWM_X3DGroupingNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
