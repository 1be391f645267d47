#include <P21Base_Model.hxx>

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

} // namespace P21Base_ModelLocal

// =======================================================================
P21Base_Model::P21Base_Model()
: myHashed (0),
  mySalt (0),
  myIsAscending (true),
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
P21Base_Model::~P21Base_Model() = default;

// =======================================================================
void P21Base_Model::Reserve (size_t theExpected)
{
    myEntries.reserve (theExpected);
    // Only the entity side: whether the numbers will need hashing is known
    // when they come.
    const size_t aCapacity = P21Base_ModelLocal::CapacityFor (theExpected);
    if (aCapacity > myEntities.size()) {
        GrowEntities (aCapacity);
    }
}

// =======================================================================
void P21Base_Model::Clear()
{
    myEntries.clear();
    myNumbers.clear();
    myEntities.clear();
    myDirect.clear();
    myHashed = 0;
    myOrder.clear();
    myKept.clear();
    myIsAscending = true;
    myIsOrderReady = false;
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
size_t P21Base_Model::EntitySlot (const P21Schema_BaseEntity* theEntity) const
{
    const size_t aMask = myEntities.size() - 1;
    size_t aSlot = static_cast<size_t> (
        P21Base_ModelLocal::Mix (reinterpret_cast<uintptr_t> (theEntity) ^ mySalt)) & aMask;
    for (;;) {
        const uint32_t anIndex = myEntities[aSlot];
        if (anIndex == 0 || myEntries[anIndex - 1].Entity.get() == theEntity) {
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
void P21Base_Model::GrowEntities (size_t theCapacity)
{
    myEntities.assign (theCapacity, 0);
    for (size_t i = 0; i < myEntries.size(); ++i) {
        myEntities[EntitySlot (myEntries[i].Entity.get())] = static_cast<uint32_t> (i + 1);
    }
}

// =======================================================================
bool P21Base_Model::Insert (uint64_t theNumber, const P21Schema_EntityPtr& theEntity)
{
    if (!theEntity || myEntries.size() >= 0xFFFFFFFEu) {
        return false;
    }
    if ((myEntries.size() + 1) * 10 > myEntities.size() * 7) {
        GrowEntities (P21Base_ModelLocal::CapacityFor (std::max<size_t> (myEntries.size() + 1, myEntries.size() * 2)));
    }
    // A number within the table by number is held there alone: every
    // entry below its size is in it, so the hashed side need not be
    // probed, nor written.
    const bool isDirect = theNumber < DirectSize();
    if (!isDirect && (myHashed + 1) * 10 > myNumbers.size() * 7) {
        GrowNumbers (P21Base_ModelLocal::CapacityFor (std::max<size_t> (myHashed + 1, myHashed * 2)));
    }
    const size_t aNumberSlot = isDirect ? 0 : NumberSlot (theNumber);
    if (isDirect ? DirectSlot (theNumber) != 0 : myNumbers[aNumberSlot] != 0) {
        return false;
    }
    const size_t anEntitySlot = EntitySlot (theEntity.get());
    if (myEntities[anEntitySlot] != 0) {
        return false;
    }
    if (!myEntries.empty() && myEntries.back().Number > theNumber) {
        myIsAscending = false;
    }
    myEntries.push_back (Entry { theNumber, theEntity });
    const uint32_t anIndex = static_cast<uint32_t> (myEntries.size());
    if (!isDirect) {
        myNumbers[aNumberSlot] = anIndex;
        ++myHashed;
    }
    myEntities[anEntitySlot] = anIndex;
    AddDirect (theNumber, anIndex);
    myIsOrderReady = false;
    return true;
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
    if (myEntries.empty() || !theEntity) {
        return 0;
    }
    const uint32_t anIndex = myEntities[EntitySlot (theEntity)];
    return anIndex != 0 ? myEntries[anIndex - 1].Number : 0;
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

} // namespace internal
} // namespace velto
