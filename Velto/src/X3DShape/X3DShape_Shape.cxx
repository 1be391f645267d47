/*
 * Walks a shape for a visitor: the node's own DoAccept first, then the appearance, then the
 * geometry, each skipped when null.
 */
#include <X3DShape_Shape.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_Shape, X3DShape_X3DShapeNode)

void X3DShape_Shape::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        if (!Appearance().IsNull()) {
            Appearance()->Accept (theVisitor);
        }
        if (!Geometry().IsNull()) {
            Geometry()->Accept (theVisitor);
        }
    }
    // Runs even when VisitEnter refused the children.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
