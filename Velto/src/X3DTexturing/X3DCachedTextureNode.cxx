#include <X3DCachedTextureNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCachedTextureNode, X3DCore_X3DNode)

} // namespace internal
} // namespace velto
