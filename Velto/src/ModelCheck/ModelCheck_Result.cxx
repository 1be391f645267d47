/*
 * Stores check records twice: as tags per key, to recognise repeats, and as key lists per level
 * slot and code, for reading back. AddRecord updates both together with the slot's count, and the
 * queries read just the slots. Index maps a level to its slot for writing and reading alike.
 */
#include <ModelCheck_Result.hxx>

#include <Base_Handle.hxx>

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <stdexcept>

namespace velto {
namespace internal {

// Hashes the implementation of each object in order, so the same objects in another order
// generally hash differently. Keys that compare equal must hash equally, so change both operators
// together.
size_t ModelCheck_Result::KeyHashEqual::operator() (const Key& theKey) const
{
    size_t aSeed = 0;
    for (const ModelData_BaseObject& anObject : theKey) {
        boost::hash_combine (aSeed, Base_HandleHash::Hash (anObject.Impl()));
    }
    return aSeed;
}

bool ModelCheck_Result::KeyHashEqual::operator() (const Key& theLeft, const Key& theRight) const
{
    return theLeft.size() == theRight.size() && std::equal (theLeft.begin(), theLeft.end(), theRight.begin());
}

// The lowest set bit wins: 0x40 matches 0x10 << 2 and gives slot 3, while 0x60 gives slot 2.
int ModelCheck_Result::Index (ModelCheck_ErrorLevel theLevel)
{
    const int aBits = static_cast<int> (theLevel);
    if (aBits & 0x1) {
        return 0;
    }
    for (int aSlot = 1; aSlot <= 4; ++aSlot) {
        if (aBits & (0x10 << (aSlot - 1))) {
            return aSlot;
        }
    }
    return 0;
}

void ModelCheck_Result::AddRecord (const Key& theKey, ModelCheck_ErrorCode theCode, ModelCheck_ErrorLevel theLevel)
{
    // Level 0x10 with code 5 gives 0x00100005. The mask keeps a wide code from spilling into the
    // level bits.
    const ErrorMask aTag = (static_cast<ErrorMask> (theLevel) << 16) | (static_cast<ErrorMask> (theCode) & 0xFFFFu);
    std::vector<ErrorMask>& aTags = myTags[theKey];
    // A repeat leaves before the count changes, so counts are of distinct key, level and code
    // combinations.
    if (std::find (aTags.begin(), aTags.end(), aTag) != aTags.end()) {
        return;
    }
    aTags.push_back (aTag);
    Slot& aSlot = mySlots[Index (theLevel)];
    if (!aSlot.myRecords) {
        aSlot.myRecords.reset (new std::unordered_map<ModelCheck_ErrorCode, RecordList>());
    }
    (*aSlot.myRecords)[theCode].push_back (theKey);
    ++aSlot.myCount;
}

bool ModelCheck_Result::HasRecords (ModelCheck_ErrorLevel theLevel, ModelCheck_ErrorCode theCode) const
{
    const Slot& aSlot = mySlots[Index (theLevel)];
    return aSlot.myCount != 0 && aSlot.myRecords && aSlot.myRecords->count (theCode) != 0;
}

// A code that was never recorded also ends in std::out_of_range, thrown by at(). Adding records
// later may move the elements of the returned list.
const ModelCheck_Result::RecordList& ModelCheck_Result::Records (ModelCheck_ErrorLevel theLevel, ModelCheck_ErrorCode theCode) const
{
    const Slot& aSlot = mySlots[Index (theLevel)];
    if (!aSlot.myRecords) {
        throw std::out_of_range ("ModelCheck_Result: no records of this level");
    }
    return aSlot.myRecords->at (theCode);
}

int ModelCheck_Result::NumberOfErrors (ModelCheck_ErrorLevel theLevel) const
{
    // Must come before Index, which would reduce 0xF0 to slot 1 alone.
    if (static_cast<int> (theLevel) == 0xF0) {
        return mySlots[1].myCount + mySlots[2].myCount + mySlots[3].myCount + mySlots[4].myCount;
    }
    return mySlots[Index (theLevel)].myCount;
}

} // namespace internal
} // namespace velto
