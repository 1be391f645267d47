#include <STEPWM_DriverApplier.hxx>

namespace velto {
namespace internal {

STEPWM_DriverApplier::~STEPWM_DriverApplier() = default;

} // namespace internal
} // namespace velto
