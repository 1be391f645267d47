#ifndef _ParaBase_WalkGuard_HeaderFile
#define _ParaBase_WalkGuard_HeaderFile

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! The nodes one walk along a chain has met, so that a chain that runs into
//! a loop ends at the first node met twice. Short chains (the common case)
//! need no allocation; a long one (the faces of a large shell) grows one
//! open-addressing table, so that the walk allocates per doubling, not per
//! node.
class ParaBase_WalkGuard
{
public:
    ParaBase_WalkGuard() : myCount (0), myHasNull (false) {}

    ParaBase_WalkGuard (const ParaBase_WalkGuard&) = delete;
    ParaBase_WalkGuard& operator= (const ParaBase_WalkGuard&) = delete;

    //! False when the node was met before; records it otherwise.
    bool Enter (const void* theNode)
    {
        if (myCount < THE_INLINE) {
            for (size_t i = 0; i < myCount; ++i) {
                if (myInline[i] == theNode) {
                    return false;
                }
            }
            myInline[myCount++] = theNode;
            return true;
        }
        if (!theNode) {
            // The table's empty slot: recorded apart.
            const bool isNew = !myHasNull;
            myHasNull        = true;
            return isNew;
        }
        if (myTable.empty()) {
            Grow();
        }
        size_t aSlot = Slot (theNode);
        while (const void* anOther = myTable[aSlot]) {
            if (anOther == theNode) {
                return false;
            }
            aSlot = (aSlot + 1) & (myTable.size() - 1);
        }
        myTable[aSlot] = theNode;
        // At most half full, so that probes stay short.
        if (2 * ++myCount > myTable.size()) {
            Grow();
        }
        return true;
    }

private:
    size_t Slot (const void* theNode) const
    {
        // The nodes of a chain mostly lie one after the other in memory: the
        // 16-byte units of a 4 KB page go to one run of 256 slots, placed by
        // a mix of the page number, so that a probe mostly finds its cache
        // line loaded.
        const std::uint64_t anAddress = static_cast<std::uint64_t> (reinterpret_cast<std::uintptr_t> (theNode));
        std::uint64_t       aPage     = anAddress >> 12;
        aPage ^= aPage >> 33;
        aPage *= 0xff51afd7ed558ccdULL;
        aPage ^= aPage >> 33;
        return static_cast<size_t> ((aPage << 8) | ((anAddress >> 4) & 0xffU)) & (myTable.size() - 1);
    }

    //! Twice the slots (64 at first), holding every node recorded so far.
    void Grow()
    {
        std::vector<const void*> anOld;
        anOld.swap (myTable);
        myTable.assign (anOld.empty() ? 64 : 2 * anOld.size(), nullptr);
        const auto anInsert = [this] (const void* theKey) {
            size_t aSlot = Slot (theKey);
            while (myTable[aSlot]) {
                aSlot = (aSlot + 1) & (myTable.size() - 1);
            }
            myTable[aSlot] = theKey;
        };
        if (anOld.empty()) {
            for (const void* aKey : myInline) {
                if (aKey) {
                    anInsert (aKey);
                } else {
                    myHasNull = true;
                }
            }
            return;
        }
        for (const void* aKey : anOld) {
            if (aKey) {
                anInsert (aKey);
            }
        }
    }

    static constexpr size_t THE_INLINE = 16;

    const void*              myInline[THE_INLINE];
    size_t                   myCount;
    bool                     myHasNull;
    std::vector<const void*> myTable;
};

} // namespace internal
} // namespace velto

#endif
