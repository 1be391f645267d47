/*
 * Takes a visitor through the triangle set and then its colour node, between VisitEnter and
 * VisitLeave.
 */
#include <X3DRendering_IndexedTriangleSet.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_IndexedTriangleSet, X3DRendering_X3DComposedGeometryNode)

void X3DRendering_IndexedTriangleSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        // The colour node is optional, so a null one is passed over.
        if (!ColorNode().IsNull()) {
            ColorNode()->Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
