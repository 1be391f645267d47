#include <P21Schema_ReferenceWalker.hxx>

namespace velto {
namespace internal {

P21Schema_ReferenceWalker::~P21Schema_ReferenceWalker() = default;

} // namespace internal
} // namespace velto
