#ifndef _P21Schema_LinkedEntity_HeaderFile
#define _P21Schema_LinkedEntity_HeaderFile

#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! Base of the generated entity classes of a schema: an entity that owns
//! the entities it references, releases them without going deeper into the
//! stack, and shows its references to walkers (see P21Base_ReferenceCycles).
class VELTO_EXPORT P21Schema_LinkedEntity : public P21Schema_BaseEntity
{
public:
    ~P21Schema_LinkedEntity() override;

    //! Destroys the entity. Entities release what they reference when they
    //! go; the releases that this sets off on the same thread are queued and
    //! done one after the other, so a chain of any length is freed without
    //! going deeper into the stack.
    void Delete() override;

    //! Shows the walker every entity this one holds, one reference slot at a
    //! time (inherited slots included, each once), and drops the references
    //! it asks to cut.
    void WalkReferences (P21Schema_ReferenceWalker& theWalker) override = 0;
};

} // namespace internal
} // namespace velto

#endif
