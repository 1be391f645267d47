#include <IGESBase_Model.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// =======================================================================
IGESBase_Model::IGESBase_Model()
: minimumResolution (0.0),
  unitFactor (0.0),
  isWorkNcCadSolid (false)
{
}

// =======================================================================
IGESBase_Model::~IGESBase_Model()
{
    Clear();
}

// =======================================================================
size_t IGESBase_Model::SlotOf (const IGESSchema_BaseEntity* theEntity) const
{
    // The bits of an address that vary, mixed (the finaliser of MurmurHash3).
    uint64_t aKey = reinterpret_cast<uintptr_t> (theEntity);
    aKey ^= aKey >> 33;
    aKey *= 0xff51afd7ed558ccdULL;
    aKey ^= aKey >> 33;
    const size_t aMask = mySlots.size() - 1;
    size_t anIndex = static_cast<size_t> (aKey) & aMask;
    while (mySlots[anIndex].Entity && mySlots[anIndex].Entity != theEntity) {
        anIndex = (anIndex + 1) & aMask;
    }
    return anIndex;
}

// =======================================================================
void IGESBase_Model::Rehash (size_t theCapacity)
{
    size_t aCapacity = 16;
    while (aCapacity < 2 * theCapacity) {
        aCapacity *= 2;
    }
    if (aCapacity <= mySlots.size()) {
        return;
    }
    IGESSchema_Vector<Slot> anOld (aCapacity, Slot { nullptr, 0 });
    anOld.swap (mySlots);
    for (const Slot& aSlot : anOld) {
        if (aSlot.Entity) {
            mySlots[SlotOf (aSlot.Entity)] = aSlot;
        }
    }
}

// =======================================================================
bool IGESBase_Model::Insert (uint64_t theNumber, const IGESSchema_EntityPtr& theEntity)
{
    if (!theEntity) {
        return false;
    }
    // Grown first, so that the slot found below is where the entity goes:
    // one probe per insertion.
    Rehash (myEntries.size() + 1);
    const size_t aSlot = SlotOf (theEntity.get());
    if (mySlots[aSlot].Entity) {
        return false;
    }
    // Files are read and models built in ascending number: appending is the
    // common case.
    if (myEntries.empty() || myEntries.back().Number < theNumber) {
        myEntries.push_back (Entry { theNumber, theEntity });
    } else {
        EntryList::iterator aPlace = std::lower_bound (myEntries.begin(), myEntries.end(), theNumber,
            [] (const Entry& theEntry, uint64_t theValue) { return theEntry.Number < theValue; });
        if (aPlace != myEntries.end() && aPlace->Number == theNumber) {
            return false;
        }
        myEntries.insert (aPlace, Entry { theNumber, theEntity });
    }
    mySlots[aSlot] = Slot { theEntity.get(), theNumber };
    return true;
}

// =======================================================================
IGESSchema_EntityPtr IGESBase_Model::Find (uint64_t theNumber) const
{
    EntryList::const_iterator aPlace = std::lower_bound (myEntries.begin(), myEntries.end(), theNumber,
        [] (const Entry& theEntry, uint64_t theValue) { return theEntry.Number < theValue; });
    if (aPlace != myEntries.end() && aPlace->Number == theNumber) {
        return aPlace->Entity;
    }
    return IGESSchema_EntityPtr();
}

// =======================================================================
uint64_t IGESBase_Model::FindNumber (const IGESSchema_BaseEntity* theEntity) const
{
    if (!theEntity || mySlots.empty()) {
        return 0;
    }
    return mySlots[SlotOf (theEntity)].Number;
}

// =======================================================================
void IGESBase_Model::Reserve (size_t theSize)
{
    myEntries.reserve (theSize);
    Rehash (theSize);
}

// =======================================================================
void IGESBase_Model::Clear()
{
    IGESSchema_Vector<Slot>().swap (mySlots);
    // Entities refer to entities further on in the file more often than
    // back; releasing from the front lets most of them go with their last
    // reference here.
    for (Entry& anEntry : myEntries) {
        anEntry.Entity.reset();
    }
    myEntries.clear();
}

} // namespace internal
} // namespace velto
