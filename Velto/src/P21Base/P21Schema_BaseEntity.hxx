#ifndef _P21Schema_BaseEntity_HeaderFile
#define _P21Schema_BaseEntity_HeaderFile

#include <Base_HandledObject.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class P21Base_EntityVisitor;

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
};

typedef boost::intrusive_ptr<P21Schema_BaseEntity> P21Schema_EntityPtr;

} // namespace internal
} // namespace velto

#endif
