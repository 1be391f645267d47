#include <X3DCore_X3DChildNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_X3DChildNode, X3DCore_X3DNode)

} // namespace internal
} // namespace velto
