#include <STEPWM_Formatter.hxx>

#include <STEPWM_DriverApplier.hxx>
#include <STEPWM_FileHeaderBuilder.hxx>

namespace velto {
namespace internal {

// =======================================================================
STEPWM_Formatter::STEPWM_Formatter()
: STEPWM_Formatter (STEP_WriterParameters())
{}

// =======================================================================
STEPWM_Formatter::STEPWM_Formatter (const STEP_WriterParameters& theParameters)
: P21WM_Formatter (std::unique_ptr<P21WM_FileHeaderBuilder> (new STEPWM_FileHeaderBuilder (theParameters)),
                   std::unique_ptr<P21WM_DriverApplier> (new STEPWM_DriverApplier()),
                   theParameters.Impl())
{}

} // namespace internal
} // namespace velto
