/*
 * Collects group definitions while a property table is visited, then removes the properties they
 * came from in a separate call. The visit writes to the caller's group list and notes each
 * matching key; RemoveAccumulatedPropertyFromPT() works from those notes, so it must follow the
 * visit. The list and the prefix are held by reference and must outlive the accumulator.
 */
#include <JTModelXDEG_PropertyDataAccumulator.hxx>

namespace velto {
namespace internal {

void JTModelXDEG_PropertyDataAccumulator::operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    const Base_UTF16String::StringType& aKey = theName.String();
    const Base_UTF16String::StringType& aPrefix = const_cast<Base_UTF16String&> (myPrefix).String();
    if (aKey.size() < aPrefix.size() || aKey.compare (0, aPrefix.size(), aPrefix) != 0) {
        return;
    }
    const Base_UTF16String::StringType& aValue = const_cast<Base_UTF16String&> (theValue).String();
    const size_t                        anEqual = aValue.find (u'=');
    Base_UTF16String                    aName, aMembers;
    if (anEqual == Base_UTF16String::StringType::npos) {
        aName    = theValue;
        aMembers = theValue;
    } else {
        // Only the first '=' splits the text: "A=b=c" gives the name "A" and the members "b=c".
        aName    = Base_UTF16String (aValue.data(), anEqual);
        aMembers = Base_UTF16String (aValue.data() + anEqual + 1, aValue.size() - anEqual - 1);
    }
    const std::string aList (aMembers.ToUTF8().Data());
    bool              isFound = false;
    for (std::pair<Base_UTF16String, std::string>& aGroup : myGroups) {
        if (aGroup.first == aName) {
            // "G=a" followed by "G=b,c" leaves one group G with "a,b,c"; repeated members are
            // kept.
            aGroup.second += "," + aList;
            isFound = true;
            break;
        }
    }
    if (!isFound) {
        myGroups.emplace_back (aName, aList);
    }
    myKeys.push_back (theName);
}

bool JTModelXDEG_PropertyDataAccumulator::RemoveAccumulatedPropertyFromPT (ModelData_PropertyTable& theTable) const
{
    bool isRemoved = true;
    for (const Base_UTF16String& aKey : myKeys) {
        // Remove() stands before the &&, so the remaining keys are still removed after one was not
        // found.
        isRemoved = theTable.Remove (aKey, false) && isRemoved;
    }
    return isRemoved;
}

} // namespace internal
} // namespace velto
