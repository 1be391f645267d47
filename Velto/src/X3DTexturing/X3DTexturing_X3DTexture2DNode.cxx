#include <X3DTexturing_X3DTexture2DNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)

} // namespace internal
} // namespace velto
