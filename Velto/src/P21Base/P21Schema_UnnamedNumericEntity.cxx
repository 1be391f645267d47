#include <P21Schema_UnnamedNumericEntity.hxx>

#include <P21Base_EntityVisitor.hxx>

namespace velto {
namespace internal {

P21Schema_UnnamedNumericEntity::~P21Schema_UnnamedNumericEntity() = default;

void P21Schema_UnnamedNumericEntity::Accept (P21Base_EntityVisitor& theVisitor, bool) const
{
    // A value references nothing, so what VisitEnter answers changes nothing.
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
