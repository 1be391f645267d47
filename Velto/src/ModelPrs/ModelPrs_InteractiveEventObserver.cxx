#include <ModelPrs_InteractiveEventObserver.hxx>

namespace velto {
namespace internal {

// Out of line so that the type's virtual table lives in the library.
ModelPrs_InteractiveEventObserver::~ModelPrs_InteractiveEventObserver() = default;

} // namespace internal
} // namespace velto
