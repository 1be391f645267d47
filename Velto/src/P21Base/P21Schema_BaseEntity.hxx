#ifndef _P21Schema_BaseEntity_HeaderFile
#define _P21Schema_BaseEntity_HeaderFile

#include <Base_HandledObject.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>

namespace velto {
namespace internal {

class P21Base_EntityVisitor;
class P21Base_Model;
class P21Base_RecordNumbers;
class P21Schema_ReferenceWalker;

//! Base of every instance of an exchange-file entity. Entities are counted
//! objects held through boost::intrusive_ptr; they are made empty by a read
//! driver, filled once and only read afterwards.
class VELTO_EXPORT P21Schema_BaseEntity : public Base_HandledObject
{
public:
    ~P21Schema_BaseEntity() override;

    //! Walks the visitor over this entity; theWithSupertypes asks for the
    //! attributes inherited from the supertypes to be visited too.
    virtual void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const = 0;

    //! Shows the walker every entity this one holds and drops the references
    //! it asks to cut (see P21Schema_LinkedEntity); an entity that holds
    //! none shows nothing. A virtual call here spares the walks over every
    //! record of a file a cast to the linked base, which climbs the deep
    //! schema hierarchies comparing type names.
    virtual void WalkReferences (P21Schema_ReferenceWalker& theWalker);

private:
    friend class P21Base_Model;
    friend class P21Base_RecordNumbers;

    //! Entry index + 1 in the first model that registered the entity, 0
    //! while none holds it: the model finds an entity's number through it
    //! without a table keyed by address. It lies in the tail padding of the
    //! counted base, so no entity grows by it.
    mutable std::atomic<uint32_t> myModelSlot { 0 };
};

typedef boost::intrusive_ptr<P21Schema_BaseEntity> P21Schema_EntityPtr;

} // namespace internal
} // namespace velto

#endif
