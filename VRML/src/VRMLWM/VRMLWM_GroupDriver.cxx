/*
 * Names the node kind handled and the keyword written for it; writing the body is left to the
 * grouping base class, as Paste is not overridden.
 */
#include <VRMLWM_GroupDriver.hxx>

#include <VRMLBase_Formatter.hxx>
#include <X3DGrouping_Group.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLWM_GroupDriver, velto::internal::VRMLWM_X3DGroupingNodeDriver)

namespace velto {
namespace internal {

opencascade::handle<Standard_Type> VRMLWM_GroupDriver::SourceType() const
{
    return STANDARD_TYPE (X3DGrouping_Group);
}

const char* VRMLWM_GroupDriver::SaveType() const
{
    return "Group";
}


} // namespace internal
} // namespace velto
