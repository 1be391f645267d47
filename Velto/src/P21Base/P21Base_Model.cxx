#include <P21Base_Model.hxx>

#include <P21Base_RecordNumbers.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <chrono>

namespace velto {
namespace internal {

namespace P21Base_ModelLocal {

inline uint64_t Mix (uint64_t theValue)
{
    theValue += 0x9E3779B97F4A7C15ull;
    theValue = (theValue ^ (theValue >> 30)) * 0xBF58476D1CE4E5B9ull;
    theValue = (theValue ^ (theValue >> 27)) * 0x94D049BB133111EBull;
    return theValue ^ (theValue >> 31);
}

// Capacity of the hash sides: a power of two kept at most 70 % full.
inline size_t CapacityFor (size_t theCount)
{
    size_t aCapacity = 16;
    while (aCapacity * 7 < theCount * 10) {
        aCapacity <<= 1;
    }
    return aCapacity;
}

//! From how many entries on a model lets its entities go on all threads: the
//! entities of a written model of a million records, freed one after the
//! other, took a tenth of the conversion's time. The counts are atomic and
//! the chains of entities freed inside one another are each thread's own.
constexpr size_t THE_PARALLEL_RELEASE = 1u << 14;

} // namespace P21Base_ModelLocal

// =======================================================================
P21Base_Model::P21Base_Model()
: myHashed (0),
  mySalt (0),
  myIsAscending (true),
  myIsCompact (false),
  myIsOrderReady (false)
{
    // The salt keeps crafted instance numbers from piling up in one slot
    // chain; it changes only where entries sit, never what is found.
    const uint64_t aTime = static_cast<uint64_t> (std::chrono::steady_clock::now().time_since_epoch().count());
    mySalt = P21Base_ModelLocal::Mix (aTime ^ reinterpret_cast<uintptr_t> (this));
}

// =======================================================================
P21Base_Model::P21Base_Model (size_t theExpected)
: P21Base_Model()
{
    Reserve (theExpected);
}

// =======================================================================
P21Base_Model::~P21Base_Model()
{
    if (myEntries.size() < P21Base_ModelLocal::THE_PARALLEL_RELEASE) {
        ReleaseEntities();
        return;
    }
    // Each entry gives up its slot while it still holds the entity, then
    // lets the entity go; the entries are emptied in place, the list goes after.
    tbb::this_task_arena::isolate ([this] {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, myEntries.size(), 1024), [this] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                ReleaseEntry (i);
                myEntries[i].Entity.reset();
            }
        });
    });
}

// =======================================================================
void P21Base_Model::Reserve (size_t theExpected)
{
    // Whether the numbers will need hashing is known when they come.
    myEntries.reserve (theExpected);
}

// =======================================================================
void P21Base_Model::ReleaseEntities()
{
    // The slots this model took are free again for the next model that
    // registers the entity (an entity outlives the model that read it when
    // a client keeps it).
    for (size_t i = 0; i < myEntries.size(); ++i) {
        ReleaseEntry (i);
    }
}

// =======================================================================
void P21Base_Model::ReleaseEntry (size_t theIndex) const
{
    const P21Schema_BaseEntity* anEntity = myEntries[theIndex].Entity.get();
    if (!anEntity || myIsNumbered.load (std::memory_order_relaxed)) {
        return;
    }
    if (myForeign.empty() || myForeign.find (anEntity) == myForeign.end()) {
        uint32_t anOwn = static_cast<uint32_t> (theIndex + 1);
        anEntity->myModelSlot.compare_exchange_strong (anOwn, 0);
    }
}

// =======================================================================
void P21Base_Model::Clear()
{
    ReleaseEntities();
    myEntries.clear();
    myNumbers.clear();
    myForeign.clear();
    myDirect.clear();
    myHashed = 0;
    myOrder.clear();
    myKept.clear();
    myIsAscending = true;
    myIsCompact = false;
    myIsOrderReady = false;
    myNbForgotten = 0;
    // The entities numbered before keep their slots; the next ones are the
    // model's own again.
    myIsNumbered = false;
}

// =======================================================================
size_t P21Base_Model::NumberSlot (uint64_t theNumber) const
{
    const size_t aMask = myNumbers.size() - 1;
    size_t aSlot = static_cast<size_t> (P21Base_ModelLocal::Mix (theNumber ^ mySalt)) & aMask;
    for (;;) {
        const uint32_t anIndex = myNumbers[aSlot];
        if (anIndex == 0 || myEntries[anIndex - 1].Number == theNumber) {
            return aSlot;
        }
        aSlot = (aSlot + 1) & aMask;
    }
}

// =======================================================================
void P21Base_Model::GrowNumbers (size_t theCapacity)
{
    myNumbers.assign (theCapacity, 0);
    myHashed = 0;
    for (size_t i = 0; i < myEntries.size(); ++i) {
        if (myEntries[i].Number >= DirectSize()) {
            myNumbers[NumberSlot (myEntries[i].Number)] = static_cast<uint32_t> (i + 1);
            ++myHashed;
        }
    }
}

// =======================================================================
bool P21Base_Model::Insert (uint64_t theNumber, const P21Schema_EntityPtr& theEntity)
{
    if (!theEntity || IndexOf (theEntity.get()) != NotFound) {
        return false;
    }
    P21Schema_EntityPtr anEntity (theEntity);
    const size_t anIndex = InsertNew (theNumber, anEntity);
    if (anIndex == NotFound) {
        return false;
    }
    // An entity another model registered first keeps its slot there.
    uint32_t aFree = 0;
    if (!theEntity->myModelSlot.compare_exchange_strong (aFree, static_cast<uint32_t> (anIndex + 1))) {
        myForeign.emplace (theEntity.get(), static_cast<uint32_t> (anIndex + 1));
    }
    return true;
}

// =======================================================================
size_t P21Base_Model::InsertNew (uint64_t theNumber, P21Schema_EntityPtr& theEntity)
{
    // Slots from the top bit on are the marks of a numbering in runs.
    if (!theEntity || myEntries.size() >= THE_MARK - 1) {
        return NotFound;
    }
    if (myIsCompact) {
        RestoreNumbers();
    }
    // A number within the table by number is held there alone: every
    // entry below its size is in it, so the hashed side need not be
    // probed, nor written.
    const bool isDirect = theNumber < DirectSize();
    if (isDirect ? DirectSlot (theNumber) != 0 : !myNumbers.empty() && myNumbers[NumberSlot (theNumber)] != 0) {
        return NotFound;
    }
    if (!myEntries.empty() && myEntries.back().Number > theNumber) {
        myIsAscending = false;
    }
    myEntries.push_back (Entry { theNumber, std::move (theEntity) });
    AddNumber (theNumber, static_cast<uint32_t> (myEntries.size()));
    // Nothing reads the model while it grows: a plain store, not the full
    // fence of a sequentially consistent one on every record of a file.
    myIsOrderReady.store (false, std::memory_order_relaxed);
    return myEntries.size() - 1;
}

// =======================================================================
void P21Base_Model::AddNumber (uint64_t theNumber, uint32_t theIndex)
{
    if (theNumber >= DirectSize()) {
        if ((myHashed + 1) * 10 > myNumbers.size() * 7) {
            GrowNumbers (P21Base_ModelLocal::CapacityFor (std::max<size_t> (myHashed + 1, myHashed * 2)));
        }
        myNumbers[NumberSlot (theNumber)] = theIndex;
        ++myHashed;
    }
    AddDirect (theNumber, theIndex);
}

// =======================================================================
void P21Base_Model::RestoreNumbers()
{
    myIsCompact = false;
    for (size_t i = 0; i < myEntries.size(); ++i) {
        AddNumber (myEntries[i].Number, static_cast<uint32_t> (i + 1));
    }
}

// =======================================================================
void P21Base_Model::Compact()
{
    myEntries.shrink_to_fit();
    if (myIsAscending && !myIsCompact && !myEntries.empty()) {
        SlotList().swap (myNumbers);
        std::vector<SlotList>().swap (myDirect);
        myHashed = 0;
        myIsCompact = true;
    }
}

// =======================================================================
void P21Base_Model::AddDirect (uint64_t theNumber, uint32_t theIndex)
{
    const size_t anOld = DirectSize();
    if (theNumber >= anOld) {
        // The table grows by pages, never moved, and holds at most eight
        // slots per entry: numbers spread further apart are hashed.
        const size_t aLimit = 8 * myEntries.size() + THE_DIRECT_PAGE;
        size_t       aPages = static_cast<size_t> (theNumber >> THE_DIRECT_PAGE_BITS) + 1;
        if (theNumber >= aLimit || (aPages << THE_DIRECT_PAGE_BITS) > aLimit) {
            return;
        }
        if (myHashed != 0) {
            // Taking hashed numbers over costs a pass over the entries: the
            // table at least doubles then, or stays, for a few passes in all.
            aPages = std::max (aPages, 2 * myDirect.size());
            if ((aPages << THE_DIRECT_PAGE_BITS) > aLimit) {
                return;
            }
        }
        while (myDirect.size() < aPages) {
            myDirect.emplace_back (THE_DIRECT_PAGE, 0);
        }
        // The numbers it takes over were hashed: when none was, as in a file
        // numbered in ascending order, there is nothing to move.
        const size_t aSize = DirectSize();
        for (size_t i = 0; myHashed != 0 && i < myEntries.size(); ++i) {
            if (myEntries[i].Number >= anOld && myEntries[i].Number < aSize) {
                DirectSlot (myEntries[i].Number) = static_cast<uint32_t> (i + 1);
            }
        }
    }
    DirectSlot (theNumber) = theIndex;
}

// =======================================================================
P21Schema_BaseEntity* P21Base_Model::Seek (uint64_t theNumber) const
{
    if (myEntries.empty()) {
        return nullptr;
    }
    if (myIsCompact) {
        const auto aFound = std::lower_bound (myEntries.begin(), myEntries.end(), theNumber,
                                              [] (const Entry& theEntry, uint64_t theValue) { return theEntry.Number < theValue; });
        return aFound != myEntries.end() && aFound->Number == theNumber ? aFound->Entity.get() : nullptr;
    }
    const uint32_t anIndex = theNumber < DirectSize() ? DirectSlot (theNumber)
                           : myNumbers.empty()         ? 0
                                                       : myNumbers[NumberSlot (theNumber)];
    return anIndex != 0 ? myEntries[anIndex - 1].Entity.get() : nullptr;
}

// =======================================================================
P21Schema_EntityPtr P21Base_Model::Find (uint64_t theNumber) const
{
    return P21Schema_EntityPtr (Seek (theNumber));
}

// =======================================================================
uint64_t P21Base_Model::FindNumber (const P21Schema_BaseEntity* theEntity) const
{
    const size_t anIndex = IndexOf (theEntity);
    return anIndex != NotFound ? myEntries[anIndex].Number : 0;
}

// =======================================================================
size_t P21Base_Model::IndexOf (const P21Schema_BaseEntity* theEntity) const
{
    if (!theEntity) {
        return NotFound;
    }
    // The slot may be another model's: it counts only where this model's
    // entry there holds the entity.
    const uint32_t aSlot = theEntity->myModelSlot.load (std::memory_order_relaxed);
    if (aSlot != 0 && aSlot <= myEntries.size() && myEntries[aSlot - 1].Entity.get() == theEntity) {
        return aSlot - 1;
    }
    if (myForeign.empty()) {
        return NotFound;
    }
    const auto aFound = myForeign.find (theEntity);
    return aFound == myForeign.end() ? NotFound : aFound->second - 1;
}

// =======================================================================
void P21Base_Model::PrepareOrder() const
{
    std::lock_guard<std::mutex> aLock (myOrderMutex);
    if (myIsOrderReady) {
        return;
    }
    myOrder.resize (myEntries.size());
    for (size_t i = 0; i < myOrder.size(); ++i) {
        myOrder[i] = static_cast<uint32_t> (i);
    }
    std::sort (myOrder.begin(), myOrder.end(), [this] (uint32_t theLeft, uint32_t theRight) {
        return myEntries[theLeft].Number < myEntries[theRight].Number;
    });
    myIsOrderReady = true;
}

// =======================================================================
P21Base_Model::Iterator P21Base_Model::begin() const
{
    if (!myIsAscending && !myIsOrderReady) {
        PrepareOrder();
    }
    return Iterator (this, 0);
}

// =======================================================================
bool P21Base_Model::Forget (const P21Schema_BaseEntity* theEntity)
{
    // Only through the entity's own slot: the tables by address are not
    // safe to change from several threads.
    uint32_t aSlot = theEntity ? theEntity->myModelSlot.load (std::memory_order_relaxed) : 0;
    if (aSlot == 0 || aSlot > myEntries.size() || myEntries[aSlot - 1].Entity.get() != theEntity
        || (!myKept.empty() && myKept.find (theEntity) != myKept.end())) {
        return false;
    }
    P21Schema_EntityPtr& anEntry = myEntries[aSlot - 1].Entity;
    theEntity->myModelSlot.compare_exchange_strong (aSlot, 0);
    anEntry.reset();
    myNbForgotten.fetch_add (1, std::memory_order_relaxed);
    return true;
}

// =======================================================================
std::shared_ptr<const P21Base_RecordNumbers> P21Base_Model::KeepNumbers() const
{
    const std::shared_ptr<P21Base_RecordNumbers> aNumbers = std::make_shared<P21Base_RecordNumbers>();
    const bool isNarrow = std::all_of (myEntries.begin(), myEntries.end(), [] (const Entry& theEntry) { return theEntry.Number <= UINT32_MAX; });
    if (isNarrow) {
        aNumbers->myNumbers.reserve (myEntries.size());
        for (const Entry& anEntry : myEntries) {
            aNumbers->myNumbers.push_back (static_cast<uint32_t> (anEntry.Number));
        }
    } else {
        aNumbers->myWideNumbers.reserve (myEntries.size());
        for (const Entry& anEntry : myEntries) {
            aNumbers->myWideNumbers.push_back (anEntry.Number);
        }
    }
    for (const auto& aForeign : myForeign) {
        aNumbers->myForeign.emplace (aForeign.first, myEntries[aForeign.second - 1].Number);
    }
    myIsNumbered.store (true, std::memory_order_relaxed);
    return aNumbers;
}

// =======================================================================
void P21Base_Model::KeepParameters (const P21Schema_BaseEntity* theEntity, const char* theText, size_t theLength)
{
    std::lock_guard<std::mutex> aLock (myKeptMutex);
    myKept[theEntity].assign (theText, theLength);
}

// =======================================================================
const Base_String::StringType* P21Base_Model::KeptParameters (const P21Schema_BaseEntity* theEntity) const
{
    if (myKept.empty()) {
        return nullptr;
    }
    const auto aFound = myKept.find (theEntity);
    return aFound == myKept.end() ? nullptr : &aFound->second;
}

// =======================================================================
bool P21Base_Model::MarkRun (const P21Schema_BaseEntity& theEntity, uint32_t theRun)
{
    const uint32_t aMark = THE_MARK | theRun;
    uint32_t       aSlot = theEntity.myModelSlot.load (std::memory_order_relaxed);
    for (;;) {
        if (aSlot != 0 && (aSlot & THE_MARK) == 0) {
            return false;
        }
        if (aSlot != 0 && aSlot <= aMark) {
            return true;
        }
        if (theEntity.myModelSlot.compare_exchange_weak (aSlot, aMark, std::memory_order_relaxed)) {
            return true;
        }
    }
}

// =======================================================================
void P21Base_Model::ClearMarks (const std::vector<RunList>& theRuns)
{
    tbb::this_task_arena::isolate ([&theRuns] {
        tbb::parallel_for (size_t (0), theRuns.size(), [&theRuns] (size_t theRun) {
            for (const P21Schema_BaseEntity* anEntity : theRuns[theRun]) {
                uint32_t aSlot = anEntity->myModelSlot.load (std::memory_order_relaxed);
                if ((aSlot & THE_MARK) != 0) {
                    anEntity->myModelSlot.compare_exchange_strong (aSlot, 0, std::memory_order_relaxed);
                }
            }
        });
    });
}

// =======================================================================
void P21Base_Model::InsertRuns (const std::vector<RunList>& theRuns)
{
    // First the count each run keeps, then each run's entries from where
    // the runs before it end: a run rewrites only the slots it keeps, so
    // the marks other runs read stay theirs or are no marks at all.
    std::vector<size_t> aStarts (theRuns.size() + 1, 0);
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (size_t (0), theRuns.size(), [&] (size_t theRun) {
            const uint32_t aMark  = THE_MARK | static_cast<uint32_t> (theRun);
            size_t         aCount = 0;
            for (const P21Schema_BaseEntity* anEntity : theRuns[theRun]) {
                aCount += anEntity->myModelSlot.load (std::memory_order_relaxed) == aMark ? 1 : 0;
            }
            aStarts[theRun + 1] = aCount;
        });
    });
    for (size_t i = 0; i < theRuns.size(); ++i) {
        aStarts[i + 1] += aStarts[i];
    }
    myEntries.resize (aStarts.back());
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (size_t (0), theRuns.size(), [&] (size_t theRun) {
            const uint32_t aMark  = THE_MARK | static_cast<uint32_t> (theRun);
            size_t         anIndex = aStarts[theRun];
            for (const P21Schema_BaseEntity* anEntity : theRuns[theRun]) {
                if (anEntity->myModelSlot.load (std::memory_order_relaxed) != aMark) {
                    continue;
                }
                myEntries[anIndex] = Entry { anIndex + 1, P21Schema_EntityPtr (const_cast<P21Schema_BaseEntity*> (anEntity)) };
                anEntity->myModelSlot.store (static_cast<uint32_t> (anIndex + 1), std::memory_order_relaxed);
                ++anIndex;
            }
        });
    });
    // The numbers ascend densely: lookups by number search the entries, as
    // after Compact, and the next Insert builds the tables.
    myIsAscending = true;
    myIsCompact   = !myEntries.empty();
    myIsOrderReady.store (false, std::memory_order_relaxed);
}

} // namespace internal
} // namespace velto
