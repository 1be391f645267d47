#include <SLDSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

SLDSchema_BaseEntity::~SLDSchema_BaseEntity() {}

} // namespace internal
} // namespace velto
