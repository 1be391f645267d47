/*
 * Visits a texture coordinate node as a leaf: the inherited DoAccept first, then the visitor's
 * call operator, with no enter and leave pair.
 */
#include <X3DRendering_TextureCoordinate.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_TextureCoordinate, X3DRendering_X3DTextureCoordinateNode)

void X3DRendering_TextureCoordinate::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
