/*
 * Walks a switch for a visitor: between VisitEnter and VisitLeave it visits all, one or none of
 * the children.
 */
#include <VRMLV1Schema_Switch.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Switch::~VRMLV1Schema_Switch() {}

void VRMLV1Schema_Switch::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        // With three children, 2 visits the last; 3, -1 or the index of an empty entry visits
        // nothing.
        if (whichChild == -3) {
            AcceptChildren (theVisitor);
        } else if (whichChild >= 0 && static_cast<size_t> (whichChild) < Children.size() && Children[whichChild]) {
            Children[whichChild]->Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
