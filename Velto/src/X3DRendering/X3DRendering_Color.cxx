/*
 * Visits the colour node as a leaf: DoAccept first, then one call with the node itself.
 */
#include <X3DRendering_Color.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_Color, X3DRendering_X3DColorNode)

void X3DRendering_Color::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
