#include <VRMLV1Schema_Separator.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Separator::~VRMLV1Schema_Separator() {}

void VRMLV1Schema_Separator::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    // A Separator keeps the state made inside it: the visitor sees it as such.
    if (theVisitor.VisitEnter (*this)) {
        AcceptChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
