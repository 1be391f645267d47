#ifndef _STEPWM_DriverApplier_HeaderFile
#define _STEPWM_DriverApplier_HeaderFile

#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <STEPWM_DriverDispatcher.hxx>

namespace velto {
namespace internal {

//! Formats one STEP entity as its record through the writer dispatcher. It
//! keeps no state, so the formatter's threads share one applier.
class VELTO_EXPORT STEPWM_DriverApplier : public P21WM_DriverApplierWithVisitorDispatcher<STEPWM_DriverDispatcher>
{
public:
    ~STEPWM_DriverApplier() override;
};

} // namespace internal
} // namespace velto

#endif
