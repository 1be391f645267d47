/*
 * Visits an untyped string as a leaf: VisitLeave follows VisitEnter at once, and the supertypes
 * flag has no effect.
 */
#include <P21Schema_UnnamedTextEntity.hxx>

#include <P21Base_EntityVisitor.hxx>

namespace velto {
namespace internal {

P21Schema_UnnamedTextEntity::~P21Schema_UnnamedTextEntity() = default;

void P21Schema_UnnamedTextEntity::Accept (P21Base_EntityVisitor& theVisitor, bool) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
