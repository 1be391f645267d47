/*
 * Brackets the visit of an indexed line set: DoAccept runs only if VisitEnter agrees, VisitLeave
 * in either case.
 */
#include <X3DRendering_IndexedLineSet.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_IndexedLineSet, X3DRendering_X3DGeometryNode)

void X3DRendering_IndexedLineSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
