/*
 * Visits the node's own DoAccept before VisitEnter, so that part is walked even if the visitor
 * refuses entry; only the texture properties depend on the answer.
 */
#include <X3DTexturing_ImageTexture.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)

void X3DTexturing_ImageTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    if (theVisitor.VisitEnter (*this) && !TextureProperties().IsNull()) {
        TextureProperties()->Accept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
