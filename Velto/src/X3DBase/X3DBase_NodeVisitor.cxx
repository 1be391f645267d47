#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

X3DBase_NodeVisitor::~X3DBase_NodeVisitor() {}

} // namespace internal
} // namespace velto
