/*
 * Hands the node to a visitor in one call, without an enter and leave pair.
 */
#include <X3DTexturing_TextureTransform.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_TextureTransform, X3DTexturing_X3DTextureTransformNode)

void X3DTexturing_TextureTransform::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
