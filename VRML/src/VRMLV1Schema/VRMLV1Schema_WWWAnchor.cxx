#include <VRMLV1Schema_WWWAnchor.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_WWWAnchor::~VRMLV1Schema_WWWAnchor() {}

void VRMLV1Schema_WWWAnchor::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    // A WWWAnchor keeps the state made inside it: the visitor sees it as such.
    if (theVisitor.VisitEnter (*this)) {
        AcceptChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
