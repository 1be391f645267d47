/*
 * Supplies the visitor's defaults: entities of these three kinds are entered and nothing happens
 * on leaving them, so a derived visitor overrides just the calls it needs.
 */
#include <P21Base_EntityVisitor.hxx>

namespace velto {
namespace internal {

P21Base_EntityVisitor::~P21Base_EntityVisitor() = default;

bool P21Base_EntityVisitor::VisitEnter (const P21Schema_UnnamedNumericEntity&) { return true; }
void P21Base_EntityVisitor::VisitLeave (const P21Schema_UnnamedNumericEntity&) {}
bool P21Base_EntityVisitor::VisitEnter (const P21Schema_UnnamedTextEntity&) { return true; }
void P21Base_EntityVisitor::VisitLeave (const P21Schema_UnnamedTextEntity&) {}
bool P21Base_EntityVisitor::VisitEnter (const P21Schema_UnknownEntity&) { return true; }
void P21Base_EntityVisitor::VisitLeave (const P21Schema_UnknownEntity&) {}

} // namespace internal
} // namespace velto
