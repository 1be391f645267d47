/*
 * Offers a group to a visitor: DoAccept and then AcceptChildVisitor run only when VisitEnter
 * answers true, while VisitLeave is called in either case; Create wraps construction in a handle.
 */
#include <X3DGrouping_Group.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_Group, X3DGrouping_X3DGroupingNode)

void X3DGrouping_Group::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        AcceptChildVisitor (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

opencascade::handle<X3DGrouping_Group> X3DGrouping_Group::Create()
{
    return new X3DGrouping_Group();
}

} // namespace internal
} // namespace velto
