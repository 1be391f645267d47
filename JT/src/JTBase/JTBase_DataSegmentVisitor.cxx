#include <JTBase_DataSegmentVisitor.hxx>

namespace velto {
namespace internal {

JTBase_DataSegmentVisitor::~JTBase_DataSegmentVisitor() {}

} // namespace internal
} // namespace velto
