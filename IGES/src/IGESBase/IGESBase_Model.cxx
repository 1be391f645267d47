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
bool IGESBase_Model::Insert (uint64_t theNumber, const IGESSchema_EntityPtr& theEntity)
{
    if (!theEntity || myNumbers.count (theEntity.get()) != 0) {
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
    myNumbers.emplace (theEntity.get(), theNumber);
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
    NumberMap::const_iterator aFound = myNumbers.find (theEntity);
    return aFound != myNumbers.end() ? aFound->second : 0;
}

// =======================================================================
void IGESBase_Model::Reserve (size_t theSize)
{
    myEntries.reserve (theSize);
    myNumbers.reserve (theSize);
}

// =======================================================================
void IGESBase_Model::Clear()
{
    myNumbers.clear();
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
