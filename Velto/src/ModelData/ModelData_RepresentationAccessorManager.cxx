/*
 * Finds or creates the visit record of a representation under a short spin lock; the visit itself
 * runs later, under the record's own lock.
 */
#include <ModelData_RepresentationAccessorManager.hxx>

#include <tuple>

namespace velto {
namespace internal {

ModelData_RepresentationAccessorManager::ModelData_RepresentationAccessorManager()
    : myRecords (0, RepresentationHash(), std::equal_to<ModelData_Representation>(),
                 NCollection_StdAllocator<std::pair<const ModelData_Representation, RepStatusType> > (
                     new NCollection_IncAllocator (32000)))
{
}

bool ModelData_RepresentationAccessorManager::TryRecord (const ModelData_Representation& theRep,
                                                          RepStatusType*& theStatus)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    // The status holds a mutex and atomics, which cannot be copied or moved, so it is built in
    // place.
    const auto anInserted = myRecords.emplace (std::piecewise_construct, std::forward_as_tuple (theRep),
                                               std::forward_as_tuple());
    // Stays valid after unlocking: map nodes do not move on rehash.
    theStatus = &anInserted.first->second;
    return anInserted.second;
}

} // namespace internal
} // namespace velto
