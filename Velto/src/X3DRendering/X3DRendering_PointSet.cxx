/*
 * Takes a visitor through a point set and, when there is one, its colour node.
 */
#include <X3DRendering_PointSet.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_PointSet, X3DRendering_X3DGeometryNode)

void X3DRendering_PointSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        if (!ColorNode().IsNull()) {
            ColorNode()->Accept (theVisitor);
        }
    }
    // Outside the if, so each enter call is paired with a leave call.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
