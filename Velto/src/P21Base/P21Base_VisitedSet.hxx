#ifndef _P21Base_VisitedSet_HeaderFile
#define _P21Base_VisitedSet_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class P21Schema_BaseEntity;

//! The entities one walk has met, by address, in one open-addressed table.
class VELTO_EXPORT P21Base_VisitedSet
{
public:
    P21Base_VisitedSet();
    ~P21Base_VisitedSet();

    P21Base_VisitedSet (const P21Base_VisitedSet&) = delete;
    P21Base_VisitedSet& operator= (const P21Base_VisitedSet&) = delete;

    //! True when theEntity was not in the set yet (it is now).
    bool Insert (const P21Schema_BaseEntity* theEntity);

    bool Contains (const P21Schema_BaseEntity* theEntity) const;

private:
    class Set;
    std::unique_ptr<Set> mySet;
};

//! Mix-in of visitors that must handle each entity of a walk once, though
//! the walk reaches shared entities many times. E is the schema's entity
//! base class. One per walk: the set lives as long as the visitor.
template <typename E>
class P21Base_UniqueEntityVisitor
{
public:
    //! True the first time theEntity is met, false after. An entity is known
    //! by its root part, so it is one entity whatever class it is seen as.
    bool RecordAsVisited (const E& theEntity) { return myVisited.Insert (&theEntity); }

    //! True when theEntity was recorded.
    bool IsVisited (const E& theEntity) const { return myVisited.Contains (&theEntity); }

private:
    P21Base_VisitedSet myVisited;
};

} // namespace internal
} // namespace velto

#endif
