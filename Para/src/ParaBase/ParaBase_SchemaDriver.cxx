/*
 * Keeps reader drivers by type code in two stores and prints them as a text schema. AddDriver puts
 * codes 0 to 65535 in a table and other codes in a hash map. FindDriver relies on that split: a
 * code inside the table's size is never looked up in the map. Dump merges both stores again.
 */
#include <ParaBase_SchemaDriver.hxx>

#include <algorithm>
#include <ostream>
#include <utility>

namespace velto {
namespace internal {

void ParaBase_SchemaDriver::AddDriver (int theTypeId, const DriverPtr& theDriver)
{
    if (!theDriver) {
        return;
    }
    // Type codes are 16-bit in the files: a plain table serves the lookup of
    // every record.
    if (theTypeId >= 0 && theTypeId < 65536) {
        const size_t anIndex = static_cast<size_t> (theTypeId);
        if (anIndex >= myByCode.size()) {
            // The table grows only to the highest code filed: code 29 in an empty table makes 30
            // slots, 29 of them empty.
            myByCode.resize (anIndex + 1);
        }
        if (!myByCode[anIndex]) {
            myByCode[anIndex] = theDriver;
            ++myCount;
        }
        return;
    }
    if (myOthers.emplace (theTypeId, theDriver).second) {
        ++myCount;
    }
}

void ParaBase_SchemaDriver::Dump (std::ostream& theStream, int) const
{
    std::vector<std::pair<int, DriverPtr> > aPairs;
    aPairs.reserve (myCount);
    for (size_t i = 0; i < myByCode.size(); ++i) {
        if (myByCode[i]) {
            aPairs.emplace_back (static_cast<int> (i), myByCode[i]);
        }
    }
    for (const std::pair<const int, DriverPtr>& aPair : myOthers) {
        aPairs.emplace_back (aPair.first, aPair.second);
    }
    // The map has no order and may hold negative codes, which belong before the table's. No code
    // is in both stores, so the order is unique.
    std::sort (aPairs.begin(), aPairs.end(),
               [] (const std::pair<int, DriverPtr>& a, const std::pair<int, DriverPtr>& b) { return a.first < b.first; });
    theStream << "1 NULLP; Null; 1 0 0" << std::endl;
    for (const std::pair<int, DriverPtr>& aPair : aPairs) {
        theStream << aPair.first << ' ' << aPair.second->TypeName() << "; ;";
        const ParaBase_RMDriver::FieldList* aFields = aPair.second->SchemaFields();
        if (!aFields) {
            theStream << std::endl;
            continue;
        }
        // Fields with counts 0, 1 and 3 end the header line with "1 3 3"; an empty list gives "1 0
        // 0".
        int aMaxCount = 0;
        for (const ParaBase_SchemaField& aField : *aFields) {
            aMaxCount = std::max (aMaxCount, aField.Count());
        }
        theStream << " 1 " << aFields->size() << ' ' << aMaxCount << std::endl;
        for (const ParaBase_SchemaField& aField : *aFields) {
            theStream << aField.Name() << "; " << aField.Type() << "; 1 " << aField.PointerClass() << ' '
                      << aField.Count() << std::endl;
        }
    }
}

} // namespace internal
} // namespace velto
