/*
 * Holds the entities of a document by id through counted handles and takes their links to each
 * other apart on destruction.
 */
#include <SLDBase_Model.hxx>

#include <SLDSchema_Model.hxx>
#include <SLDSchema_Reference.hxx>

namespace velto {
namespace internal {

// myAllocator is declared before the map that draws its nodes from it, so it is already built
// here.
SLDBase_Model::SLDBase_Model()
    : myAllocator (new NCollection_IncAllocator (24600)),
      myEntities (std::less<unsigned long>(), EntityMap::allocator_type (myAllocator)),
      myRootId (0)
{}

SLDBase_Model::~SLDBase_Model()
{
    // The map still holds every entry during the loop, so cutting a link cannot free an entry that
    // is yet to be visited.
    for (EntityMap::value_type& anEntry : myEntities) {
        if (SLDSchema_Model* aModel = dynamic_cast<SLDSchema_Model*> (anEntry.second.get())) {
            aModel->file.reset();
            aModel->references.clear();
        } else if (SLDSchema_Reference* aReference = dynamic_cast<SLDSchema_Reference*> (anEntry.second.get())) {
            aReference->model.reset();
        }
    }
}

bool SLDBase_Model::Register (unsigned long theId, const EntityHandle& theEntity)
{
    return myEntities.emplace (theId, theEntity).second;
}

SLDBase_Model::EntityHandle SLDBase_Model::Entity (unsigned long theId) const
{
    const EntityMap::const_iterator anEntry = myEntities.find (theId);
    return anEntry == myEntities.end() ? EntityHandle() : anEntry->second;
}

} // namespace internal
} // namespace velto
