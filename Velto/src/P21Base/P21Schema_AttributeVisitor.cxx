#include <P21Schema_AttributeVisitor.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

namespace P21Schema_AttributeVisitorLocal {

thread_local unsigned THE_DEPTH = 0;
thread_local bool     THE_IS_WARNED = false;

} // namespace P21Schema_AttributeVisitorLocal

// =======================================================================
P21Schema_AttributeVisitor::Descent::Descent()
: myIsAllowed (P21Schema_AttributeVisitorLocal::THE_DEPTH < MaxDepth())
{
    if (myIsAllowed) {
        ++P21Schema_AttributeVisitorLocal::THE_DEPTH;
    } else if (!P21Schema_AttributeVisitorLocal::THE_IS_WARNED) {
        P21Schema_AttributeVisitorLocal::THE_IS_WARNED = true;
        VELTO_LOG_WARNING ("Entities reference each other more than " << MaxDepth()
                           << " levels deep (or in a cycle); the walk goes no deeper");
    }
}

// =======================================================================
P21Schema_AttributeVisitor::Descent::~Descent()
{
    if (myIsAllowed && --P21Schema_AttributeVisitorLocal::THE_DEPTH == 0) {
        P21Schema_AttributeVisitorLocal::THE_IS_WARNED = false;
    }
}

} // namespace internal
} // namespace velto
