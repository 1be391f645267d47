#ifndef _P21Schema_BaseSelect_HeaderFile
#define _P21Schema_BaseSelect_HeaderFile

#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! The value of a SELECT type: the chosen entity instance, or the value
//! entity that carries a typed value; null when unset. Generated select
//! types derive from it and add accessors only.
class P21Schema_BaseSelect
{
public:
    bool IsNull() const { return !myEntity; }

    const P21Schema_EntityPtr& Entity() const { return myEntity; }
    P21Schema_EntityPtr&       Entity()       { return myEntity; }

public:
    P21Schema_EntityPtr myEntity;
};

} // namespace internal
} // namespace velto

#endif
