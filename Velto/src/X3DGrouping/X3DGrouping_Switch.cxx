/*
 * Offers a switch to a visitor without consulting its choice; a refused VisitEnter skips the
 * content and children but still leads to VisitLeave.
 */
#include <X3DGrouping_Switch.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_Switch, X3DGrouping_X3DGroupingNode)

void X3DGrouping_Switch::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        AcceptChildVisitor (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
