#include <X3DCore_X3DBindableNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_X3DBindableNode, X3DCore_X3DChildNode)

} // namespace internal
} // namespace velto
