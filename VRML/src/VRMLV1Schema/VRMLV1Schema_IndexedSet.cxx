#include <VRMLV1Schema_IndexedSet.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_IndexedSet::~VRMLV1Schema_IndexedSet() {}

} // namespace internal
} // namespace velto
