#include <X3DTexturing_X3DTextureNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTextureNode, X3DShape_X3DAppearanceChildNode)

} // namespace internal
} // namespace velto
