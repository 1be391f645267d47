#include <X3DShape_X3DShapeNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_X3DShapeNode, X3DCore_X3DChildNode)

} // namespace internal
} // namespace velto
