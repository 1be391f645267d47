#include <Base_VisitedAddresses.hxx>

#include <new>

namespace velto {
namespace internal {

namespace {

size_t Base_VisitedAddresses_Slot (unsigned long long theKey, size_t theMask)
{
    // Sixteen pages one after the other in memory take sixteen slots one
    // after the other, placed by a mix of the rest of their number: a walk
    // meets pages mostly in the order they were filled, so its probes mostly
    // find their cache line loaded, not one line per page at random.
    unsigned long long aRun = theKey >> 4;
    aRun ^= aRun >> 33;
    aRun *= 0xff51afd7ed558ccdULL;
    aRun ^= aRun >> 33;
    return static_cast<size_t> ((aRun << 4) | (theKey & 15U)) & theMask;
}

unsigned long long Base_VisitedAddresses_Address (const void* theObject)
{
    return static_cast<unsigned long long> (reinterpret_cast<size_t> (theObject));
}

} // namespace

Base_VisitedAddresses::Base_VisitedAddresses()
    : myAllocator (new NCollection_IncAllocator (24600)), myTable (nullptr), myMask (0), myCount (0)
{
    Rehash (32);
}

void Base_VisitedAddresses::Rehash (size_t thePages)
{
    size_t aSlots = 64;
    while (aSlots < 2 * thePages) {
        aSlots *= 2;
    }
    Page* aTable = static_cast<Page*> (myAllocator->Allocate (aSlots * sizeof (Page)));
    if (!aTable) {
        throw std::bad_alloc();
    }
    for (size_t i = 0; i < aSlots; ++i) {
        aTable[i].Key = 0;
    }
    const size_t aMask = aSlots - 1;
    if (myTable) {
        for (size_t i = 0; i <= myMask; ++i) {
            if (myTable[i].Key) {
                size_t aSlot = Base_VisitedAddresses_Slot (myTable[i].Key, aMask);
                while (aTable[aSlot].Key) {
                    aSlot = (aSlot + 1) & aMask;
                }
                aTable[aSlot] = myTable[i];
            }
        }
    }
    myTable = aTable;
    myMask  = aMask;
    for (Page*& aRecent : myRecent) {
        aRecent = nullptr;
    }
}

Base_VisitedAddresses::Page& Base_VisitedAddresses::Find (unsigned long long theKey)
{
    size_t aSlot = Base_VisitedAddresses_Slot (theKey, myMask);
    while (myTable[aSlot].Key) {
        if (myTable[aSlot].Key == theKey) {
            return myTable[aSlot];
        }
        aSlot = (aSlot + 1) & myMask;
    }
    // At most half full, so that probes stay short.
    if (2 * (myCount + 1) > myMask + 1) {
        Rehash (myCount + 1);
        aSlot = Base_VisitedAddresses_Slot (theKey, myMask);
        while (myTable[aSlot].Key) {
            aSlot = (aSlot + 1) & myMask;
        }
    }
    ++myCount;
    Page& aPage    = myTable[aSlot];
    aPage.Key      = theKey;
    aPage.Units[0] = aPage.Units[1] = aPage.Units[2] = aPage.Units[3] = 0;
    return aPage;
}

bool Base_VisitedAddresses::Add (const void* theObject)
{
    const unsigned long long anAddress = Base_VisitedAddresses_Address (theObject);
    const unsigned long long aKey      = (anAddress >> 12) + 1;
    Page*&                   aRecent   = myRecent[aKey & (RecentPages - 1)];
    if (!aRecent || aRecent->Key != aKey) {
        // Find may grow the table, which forgets the recent pages first.
        Page* aPage = &Find (aKey);
        aRecent     = aPage;
    }
    const unsigned           aUnit = static_cast<unsigned> (anAddress >> 4) & 0xffU;
    unsigned long long&      aWord = aRecent->Units[aUnit >> 6];
    const unsigned long long aBit  = 1ULL << (aUnit & 63U);
    if (aWord & aBit) {
        return false;
    }
    aWord |= aBit;
    return true;
}

bool Base_VisitedAddresses::Contains (const void* theObject) const
{
    const unsigned long long anAddress = Base_VisitedAddresses_Address (theObject);
    const unsigned long long aKey      = (anAddress >> 12) + 1;
    for (size_t aSlot = Base_VisitedAddresses_Slot (aKey, myMask); myTable[aSlot].Key; aSlot = (aSlot + 1) & myMask) {
        if (myTable[aSlot].Key == aKey) {
            const unsigned aUnit = static_cast<unsigned> (anAddress >> 4) & 0xffU;
            return (myTable[aSlot].Units[aUnit >> 6] >> (aUnit & 63U)) & 1U;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
