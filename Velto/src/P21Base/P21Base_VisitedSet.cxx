#include <P21Base_VisitedSet.hxx>

#include <VeltoHash.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

//! Nodes and buckets come from the set's own incremental allocator.
class P21Base_VisitedSet::Set
    : public std::unordered_set<const P21Schema_BaseEntity*,
                                VeltoHash<const P21Schema_BaseEntity*>,
                                VeltoEqual<const P21Schema_BaseEntity*>,
                                NCollection_StdAllocator<const P21Schema_BaseEntity*> >
{
public:
    Set()
    : std::unordered_set<const P21Schema_BaseEntity*,
                         VeltoHash<const P21Schema_BaseEntity*>,
                         VeltoEqual<const P21Schema_BaseEntity*>,
                         NCollection_StdAllocator<const P21Schema_BaseEntity*> > (
          0, VeltoHash<const P21Schema_BaseEntity*>(), VeltoEqual<const P21Schema_BaseEntity*>(),
          NCollection_StdAllocator<const P21Schema_BaseEntity*> (new NCollection_IncAllocator (24600)))
    {}
};

// =======================================================================
P21Base_VisitedSet::P21Base_VisitedSet()
: mySet (new Set())
{}

P21Base_VisitedSet::~P21Base_VisitedSet() = default;

// =======================================================================
bool P21Base_VisitedSet::Insert (const P21Schema_BaseEntity* theEntity)
{
    return mySet->insert (theEntity).second;
}

bool P21Base_VisitedSet::Contains (const P21Schema_BaseEntity* theEntity) const
{
    return mySet->find (theEntity) != mySet->end();
}

} // namespace internal
} // namespace velto
