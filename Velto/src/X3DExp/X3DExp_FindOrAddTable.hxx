#ifndef _X3DExp_FindOrAddTable_HeaderFile
#define _X3DExp_FindOrAddTable_HeaderFile

#include <Base_Allocator.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! Find-or-add table of the mesh tools: maps a value to the index of an
//! equal value already stored in an array owned by the caller. The table
//! keeps only indices and a cached hash, so values are not stored twice,
//! and probes a flat array (open addressing, load at most one half), so a
//! lookup touches one or two cache lines. It grows by doubling, rehashing
//! from the cached hashes: welding a triangle soup keeps a sixth of its
//! points, and a table sized for all of them would be mostly empty memory.
//! Traits give `static uint64_t Hash (const Key&)` and
//! `static bool Equal (const Key&, const Key&)`; equal values must hash
//! alike for the table to find them.
template <typename Key, typename Traits>
class X3DExp_FindOrAddTable
{
public:
    //! theExpected: a hint of the number of distinct values.
    explicit X3DExp_FindOrAddTable (size_t theExpected)
    : myCount (0)
    {
        size_t aCapacity = 16;
        while (aCapacity < 2 * theExpected) {
            aCapacity <<= 1;
        }
        Allocate (aCapacity);
    }

    //! The stored index of a value equal to theKey, or theNewIndex after
    //! entering it (theIsNew tells which). theStore(i) reads stored value i.
    template <typename Store>
    int FindOrAdd (const Key& theKey, const Store& theStore, int theNewIndex, bool& theIsNew)
    {
        const uint64_t aHash64 = Traits::Hash (theKey);
        const uint32_t aHash = static_cast<uint32_t> ((aHash64 ^ (aHash64 >> 29)) * 0xBF58476D1CE4E5B9ULL >> 32);
        for (size_t aPos = Position (aHash);; aPos = (aPos + 1) & myMask) {
            Slot& aSlot = mySlots[aPos];
            if (aSlot.Index < 0) {
                aSlot.Hash  = aHash;
                aSlot.Index = theNewIndex;
                theIsNew = true;
                if (2 * ++myCount > mySlots.size()) {
                    Grow();
                }
                return theNewIndex;
            }
            if (aSlot.Hash == aHash && Traits::Equal (theKey, theStore (aSlot.Index))) {
                theIsNew = false;
                return aSlot.Index;
            }
        }
    }

private:
    struct Slot
    {
        uint32_t Hash;
        int32_t  Index;
    };

    size_t Position (uint32_t theHash) const
    {
        return static_cast<size_t> ((static_cast<uint64_t> (theHash) * 0x9E3779B97F4A7C15ULL) >> myShift);
    }

    void Allocate (size_t theCapacity)
    {
        mySlots.assign (theCapacity, Slot { 0u, -1 });
        myMask = theCapacity - 1;
        myShift = 64;
        for (size_t aCap = theCapacity; aCap > 1; aCap >>= 1) {
            --myShift;
        }
    }

    void Grow()
    {
        std::vector<Slot, Base_Allocator<Slot>> anOld;
        anOld.swap (mySlots);
        Allocate (2 * anOld.size());
        for (const Slot& aSlot : anOld) {
            if (aSlot.Index >= 0) {
                size_t aPos = Position (aSlot.Hash);
                while (mySlots[aPos].Index >= 0) {
                    aPos = (aPos + 1) & myMask;
                }
                mySlots[aPos] = aSlot;
            }
        }
    }

private:
    std::vector<Slot, Base_Allocator<Slot>> mySlots;
    size_t                                  myMask;
    int                                     myShift;
    size_t                                  myCount;
};

} // namespace internal
} // namespace velto

#endif
