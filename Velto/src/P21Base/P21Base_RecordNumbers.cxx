/*
 * Looks up an entity's record number through its slot, entry index + 1; entities hashed by address
 * are asked first, since their slot counts another model's entries.
 */
#include <P21Base_RecordNumbers.hxx>

#include <P21Schema_BaseEntity.hxx>

namespace velto {
namespace internal {

uint64_t P21Base_RecordNumbers::Find (const P21Schema_BaseEntity& theEntity) const
{
    if (!myForeign.empty()) {
        const auto aFound = myForeign.find (&theEntity);
        if (aFound != myForeign.end()) {
            return aFound->second;
        }
    }
    const uint32_t aSlot = theEntity.myModelSlot.load (std::memory_order_relaxed);
    if (aSlot == 0) {
        return 0;
    }
    // Slot 1 reads element 0.
    if (aSlot <= myNumbers.size()) {
        return myNumbers[aSlot - 1];
    }
    return aSlot <= myWideNumbers.size() ? myWideNumbers[aSlot - 1] : 0;
}

} // namespace internal
} // namespace velto
