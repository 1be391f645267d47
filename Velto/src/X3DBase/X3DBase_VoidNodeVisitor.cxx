#include <X3DBase_VoidNodeVisitor.hxx>

namespace velto {
namespace internal {

X3DBase_VoidNodeVisitor::~X3DBase_VoidNodeVisitor() {}

} // namespace internal
} // namespace velto
