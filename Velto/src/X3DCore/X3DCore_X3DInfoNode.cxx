#include <X3DCore_X3DInfoNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_X3DInfoNode, X3DCore_X3DChildNode)

} // namespace internal
} // namespace velto
