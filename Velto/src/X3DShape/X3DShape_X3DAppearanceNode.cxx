#include <X3DShape_X3DAppearanceNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_X3DAppearanceNode, X3DCore_X3DNode)

} // namespace internal
} // namespace velto
