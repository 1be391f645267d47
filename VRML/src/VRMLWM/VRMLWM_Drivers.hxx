#ifndef _VRMLWM_Drivers_HeaderFile
#define _VRMLWM_Drivers_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLBase_Formatter.hxx>

namespace velto {
namespace internal {

//! The writer drivers of the VRML 2.0 node kinds.
class VELTO_EXPORT VRMLWM_Drivers
{
public:
    //! Files the thirteen drivers (one process-wide object each) in theTable.
    static void AddDrivers (VRMLBase_Formatter::DriverTable& theTable);
};

} // namespace internal
} // namespace velto

#endif
