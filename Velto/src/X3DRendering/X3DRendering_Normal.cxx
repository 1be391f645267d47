/*
 * Visits the normal node as a leaf: DoAccept first, then one call with the node itself.
 */
#include <X3DRendering_Normal.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_Normal, X3DRendering_X3DNormalNode)

void X3DRendering_Normal::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
