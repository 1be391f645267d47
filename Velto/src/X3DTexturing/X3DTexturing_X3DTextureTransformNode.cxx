/*
 * Provides the run-time type data that handle casts to this kind use.
 */
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTextureTransformNode, X3DShape_X3DAppearanceChildNode)

} // namespace internal
} // namespace velto
