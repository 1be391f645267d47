#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

P21Schema_BaseEntity::~P21Schema_BaseEntity() = default;

} // namespace internal
} // namespace velto
