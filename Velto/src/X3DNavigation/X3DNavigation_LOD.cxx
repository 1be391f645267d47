/*
 * Takes a visitor through the LOD node and all its children; a refusal in VisitEnter skips them,
 * yet VisitLeave still runs.
 */
#include <X3DNavigation_LOD.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DNavigation_LOD, X3DGrouping_X3DGroupingNode)

void X3DNavigation_LOD::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        AcceptChildVisitor (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
