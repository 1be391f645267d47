#ifndef _ModelData_RepresentationAccessorManager_HeaderFile
#define _ModelData_RepresentationAccessorManager_HeaderFile

#include <Base_Handle.hxx>
#include <ModelData_Representation.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <oneapi/tbb/mutex.h>
#include <oneapi/tbb/spin_mutex.h>

#include <atomic>
#include <functional>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! One record per representation that a foreground or background visit of
//! a representation accessor has reached. A record's visit lock is held
//! while the representation is visited (the representation's own lock may
//! be taken under it, never the other way round). Records are never removed
//! while the accessor lives.
class VELTO_EXPORT ModelData_RepresentationAccessorManager
{
public:
    struct RepStatusType
    {
        RepStatusType() : myIsVisited (false), myIsContended (false) {}

        tbb::mutex        myLock;
        std::atomic<bool> myIsVisited;
        std::atomic<bool> myIsContended; //!< a foreground visit had to wait for this one
    };

    struct RepresentationHash
    {
        size_t operator() (const ModelData_Representation& theRep) const
        {
            return static_cast<size_t> (Base_HandleHash::Hash (theRep.Impl()));
        }
    };

    typedef std::unordered_map<ModelData_Representation, RepStatusType, RepresentationHash,
                               std::equal_to<ModelData_Representation>,
                               NCollection_StdAllocator<std::pair<const ModelData_Representation, RepStatusType> > >
        RecordMap;

    ModelData_RepresentationAccessorManager();

    //! The representation's record in theStatus; true when this call made it.
    bool TryRecord (const ModelData_Representation& theRep, RepStatusType*& theStatus);

private:
    tbb::spin_mutex myLock;
    RecordMap       myRecords;
};

} // namespace internal
} // namespace velto

#endif
