#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1RM_EntityVisitor::~VRMLV1RM_EntityVisitor() {}

} // namespace internal
} // namespace velto
