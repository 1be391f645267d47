#include <IFCWM_DriverApplier.hxx>

namespace velto {
namespace internal {

IFCWM_DriverApplier::~IFCWM_DriverApplier() = default;

} // namespace internal
} // namespace velto
