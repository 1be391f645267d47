/*
 * Walks a group for a visitor: Accept enters it, visits the children if VisitEnter agrees, and
 * calls VisitLeave even if it refuses. Derived groups use AcceptChildren for their own walk.
 */
#include <VRMLV1Schema_Group.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Group::~VRMLV1Schema_Group() {}

void VRMLV1Schema_Group::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        AcceptChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

void VRMLV1Schema_Group::AcceptChildren (VRMLV1RM_EntityVisitor& theVisitor) const
{
    for (const EntityPtr& aChild : Children) {
        if (aChild) {
            aChild->Accept (theVisitor);
        }
    }
}

} // namespace internal
} // namespace velto
