#include <JTDS_LSGGraphElementVisitor.hxx>

namespace velto {
namespace internal {

JTDS_LSGGraphElementVisitor::~JTDS_LSGGraphElementVisitor() {}

} // namespace internal
} // namespace velto
