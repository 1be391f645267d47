#ifndef _X3DExp_FindOrAddTable_HeaderFile
#define _X3DExp_FindOrAddTable_HeaderFile

#include <X3DBase_ArenaAllocator.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! Find-or-add table of the mesh tools: maps a value to the index of an
//! equal value already stored in an array owned by the caller. The table
//! keeps only indices (and a cached hash), so values are not stored twice,
//! and probes a flat array (open addressing), so a lookup touches one or
//! two cache lines. Traits give `static uint64_t Hash (const Key&)` and
//! `static bool Equal (const Key&, const Key&)`; equal values must hash
//! alike for the table to find them.
template <typename Key, typename Traits>
class X3DExp_FindOrAddTable
{
public:
    //! Sized once for at most theMaxSize values: the tools know an upper
    //! bound, and an arena cannot take back an outgrown array.
    X3DExp_FindOrAddTable (size_t theMaxSize, NCollection_BaseAllocator* theArena)
    : mySlots (X3DBase_ArenaAllocator<Slot> (theArena))
    {
        size_t aCapacity = 16;
        while (aCapacity < theMaxSize + theMaxSize / 2 + 1) {
            aCapacity <<= 1;
        }
        mySlots.assign (aCapacity, Slot { 0u, -1 });
        myMask = aCapacity - 1;
    }

    //! The stored index of a value equal to theKey, or theNewIndex after
    //! entering it (theIsNew tells which). theStore(i) reads stored value i.
    template <typename Store>
    int FindOrAdd (const Key& theKey, const Store& theStore, int theNewIndex, bool& theIsNew)
    {
        const uint64_t aHash64 = Traits::Hash (theKey);
        const uint32_t aHash   = static_cast<uint32_t> (aHash64 ^ (aHash64 >> 32));
        size_t aPos = Mix (aHash64) & myMask;
        for (;;) {
            Slot& aSlot = mySlots[aPos];
            if (aSlot.Index < 0) {
                aSlot.Hash  = aHash;
                aSlot.Index = theNewIndex;
                theIsNew = true;
                return theNewIndex;
            }
            if (aSlot.Hash == aHash && Traits::Equal (theKey, theStore (aSlot.Index))) {
                theIsNew = false;
                return aSlot.Index;
            }
            aPos = (aPos + 1) & myMask;
        }
    }

private:
    struct Slot
    {
        uint32_t Hash;
        int32_t  Index;
    };

    static size_t Mix (uint64_t theHash)
    {
        theHash ^= theHash >> 33;
        theHash *= 0xFF51AFD7ED558CCDULL;
        theHash ^= theHash >> 33;
        return static_cast<size_t> (theHash);
    }

private:
    std::vector<Slot, X3DBase_ArenaAllocator<Slot>> mySlots;
    size_t                                          myMask;
};

} // namespace internal
} // namespace velto

#endif
