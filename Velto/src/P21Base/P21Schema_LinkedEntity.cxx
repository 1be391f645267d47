/*
 * Frees chains of entities in a loop instead of by recursion. The outermost Delete on a thread
 * destroys its own entity, and the references this releases come back into Delete, where they are
 * only queued. The outermost call then works the queue off. Flag and queue are both per thread.
 */
#include <P21Schema_LinkedEntity.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace P21Schema_LinkedEntityLocal {

thread_local bool THE_IS_RELEASING = false;

//! Entities whose last reference went while another one was being destroyed.
inline std::vector<P21Schema_LinkedEntity*>& Pending()
{
    thread_local std::vector<P21Schema_LinkedEntity*> THE_PENDING;
    return THE_PENDING;
}

} // namespace P21Schema_LinkedEntityLocal

// =======================================================================
P21Schema_LinkedEntity::~P21Schema_LinkedEntity() = default;

// =======================================================================
void P21Schema_LinkedEntity::Delete()
{
    if (P21Schema_LinkedEntityLocal::THE_IS_RELEASING) {
        P21Schema_LinkedEntityLocal::Pending().push_back (this);
        return;
    }
    P21Schema_LinkedEntityLocal::THE_IS_RELEASING = true;
    std::vector<P21Schema_LinkedEntity*>& aPending = P21Schema_LinkedEntityLocal::Pending();
    P21Schema_BaseEntity::Delete();
    while (!aPending.empty()) {
        P21Schema_LinkedEntity* anEntity = aPending.back();
        aPending.pop_back();
        // The qualified call bypasses the override, which would only queue the entity again while
        // the flag is set.
        anEntity->P21Schema_BaseEntity::Delete();
    }
    P21Schema_LinkedEntityLocal::THE_IS_RELEASING = false;
}

} // namespace internal
} // namespace velto
