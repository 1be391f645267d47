#include <STEPBase_UniqueEntityVisitor.hxx>

#include <STEPSchema_BaseEntity.hxx>
#include <VeltoHash.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

//! Nodes and buckets come from the visitor's own incremental allocator.
class STEPBase_UniqueEntityVisitor::Set
    : public std::unordered_set<const STEPSchema_BaseEntity*,
                                VeltoHash<const STEPSchema_BaseEntity*>,
                                VeltoEqual<const STEPSchema_BaseEntity*>,
                                NCollection_StdAllocator<const STEPSchema_BaseEntity*> >
{
public:
    Set()
    : std::unordered_set<const STEPSchema_BaseEntity*,
                         VeltoHash<const STEPSchema_BaseEntity*>,
                         VeltoEqual<const STEPSchema_BaseEntity*>,
                         NCollection_StdAllocator<const STEPSchema_BaseEntity*> > (
          0, VeltoHash<const STEPSchema_BaseEntity*>(), VeltoEqual<const STEPSchema_BaseEntity*>(),
          NCollection_StdAllocator<const STEPSchema_BaseEntity*> (new NCollection_IncAllocator (24600)))
    {}
};

// =======================================================================
STEPBase_UniqueEntityVisitor::STEPBase_UniqueEntityVisitor()
: myVisited (new Set())
{}

STEPBase_UniqueEntityVisitor::~STEPBase_UniqueEntityVisitor() = default;

// =======================================================================
bool STEPBase_UniqueEntityVisitor::RecordAsVisited (const STEPSchema_BaseEntity& theEntity)
{
    return myVisited->insert (&theEntity).second;
}

bool STEPBase_UniqueEntityVisitor::IsVisited (const STEPSchema_BaseEntity& theEntity) const
{
    return myVisited->find (&theEntity) != myVisited->end();
}

} // namespace internal
} // namespace velto
