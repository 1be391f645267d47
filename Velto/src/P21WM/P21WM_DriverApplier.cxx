#include <P21WM_DriverApplier.hxx>

namespace velto {
namespace internal {

P21WM_DriverApplier::~P21WM_DriverApplier() = default;

} // namespace internal
} // namespace velto
