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
{
    // Readers rebuild curves on surfaces from the reals as written: nine
    // decimals turn a direction by up to 1e-9, which moves a plane by a
    // micrometre a metre away and lifts the edges lying on it off it.
    SetRoundTripReals (true);
}

} // namespace internal
} // namespace velto
