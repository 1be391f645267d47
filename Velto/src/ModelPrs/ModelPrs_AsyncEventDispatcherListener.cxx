/*
 * Defines the listener's virtual destructor out of line, in one place.
 */
#include <ModelPrs_AsyncEventDispatcherListener.hxx>

namespace velto {
namespace internal {

ModelPrs_AsyncEventDispatcherListener::~ModelPrs_AsyncEventDispatcherListener() = default;

} // namespace internal
} // namespace velto
