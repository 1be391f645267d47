/*
 * Shows an unknown record to a visitor as a leaf: leave follows enter whatever VisitEnter answers,
 * and the supertypes flag is ignored.
 */
#include <P21Schema_UnknownEntity.hxx>

#include <P21Base_EntityVisitor.hxx>

namespace velto {
namespace internal {

P21Schema_UnknownEntity::~P21Schema_UnknownEntity() = default;

// =======================================================================
void P21Schema_UnknownEntity::Accept (P21Base_EntityVisitor& theVisitor, bool) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
