/*
 * Limits how deep attribute walks nest through entity references: a Descent object claims a level
 * when made and gives it back when destroyed. The count is kept per thread, so nested walks on one
 * thread share the limit and other threads do not affect it.
 */
#include <STEPSchema_AttributeVisitor.hxx>

#include <Base_Logger.hxx>
#include <STEPBase_EntityVisitor.hxx>

namespace velto {
namespace internal {

namespace STEPSchema_AttributeVisitorLocal {

thread_local unsigned THE_DEPTH = 0;
thread_local bool     THE_IS_WARNED = false;

} // namespace STEPSchema_AttributeVisitorLocal

// =======================================================================
STEPSchema_AttributeVisitor::Descent::Descent()
: myIsAllowed (STEPSchema_AttributeVisitorLocal::THE_DEPTH < MaxDepth())
{
    if (myIsAllowed) {
        ++STEPSchema_AttributeVisitorLocal::THE_DEPTH;
    } else if (!STEPSchema_AttributeVisitorLocal::THE_IS_WARNED) {
        // Set once per outermost walk, so a cycle that is refused many times logs one warning.
        STEPSchema_AttributeVisitorLocal::THE_IS_WARNED = true;
        VELTO_LOG_WARNING ("STEP entities reference each other more than " << MaxDepth()
                           << " levels deep (or in a cycle); the walk goes no deeper");
    }
}

// =======================================================================
STEPSchema_AttributeVisitor::Descent::~Descent()
{
    // A refused Descent never raised the depth, so it must not lower it.
    if (myIsAllowed && --STEPSchema_AttributeVisitorLocal::THE_DEPTH == 0) {
        STEPSchema_AttributeVisitorLocal::THE_IS_WARNED = false;
    }
}

// =======================================================================
P21Base_EntityVisitor& STEPSchema_AttributeVisitor::AsBase (STEPBase_EntityVisitor& theVisitor)
{
    return theVisitor;
}

} // namespace internal
} // namespace velto
