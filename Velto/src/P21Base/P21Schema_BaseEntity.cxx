#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

P21Schema_BaseEntity::~P21Schema_BaseEntity() = default;

void P21Schema_BaseEntity::WalkReferences (P21Schema_ReferenceWalker&) {}

} // namespace internal
} // namespace velto
