#include <IFCWM_Formatter.hxx>

#include <IFCWM_DriverApplier.hxx>
#include <IFCWM_FileHeaderBuilder.hxx>

namespace velto {
namespace internal {

// =======================================================================
IFCWM_Formatter::IFCWM_Formatter()
: IFCWM_Formatter (IFC_WriterParameters())
{}

// =======================================================================
IFCWM_Formatter::IFCWM_Formatter (const IFC_WriterParameters& theParameters)
: P21WM_Formatter (std::unique_ptr<P21WM_FileHeaderBuilder> (new IFCWM_FileHeaderBuilder (theParameters)),
                   std::unique_ptr<P21WM_DriverApplier> (new IFCWM_DriverApplier()),
                   theParameters.Impl())
{
    // IFC readers take coordinates as written against the context's
    // precision: nine decimals would move large coordinates and small
    // parameters.
    SetRoundTripReals (true);
}

} // namespace internal
} // namespace velto
