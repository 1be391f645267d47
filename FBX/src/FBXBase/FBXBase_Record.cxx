/*
 * Looks up and builds the nested record tree: the lookups give null or an empty value when nothing
 * matches, and the typed Add helpers append a named child and then give it its single value.
 */
#include <FBXBase_Record.hxx>

namespace velto {
namespace internal {

const FBXBase_Value& FBXBase_Record::Value (size_t theIndex) const
{
    // Static, so the returned reference outlives the call.
    static const FBXBase_Value THE_EMPTY;
    return theIndex < myValues.size() ? myValues[theIndex] : THE_EMPTY;
}

const FBXBase_Record* FBXBase_Record::Find (const char* theName) const
{
    // Only direct children are compared, not deeper levels.
    for (const FBXBase_Record& aChild : myChildren) {
        if (aChild.myName == theName) {
            return &aChild;
        }
    }
    return nullptr;
}

FBXBase_Record* FBXBase_Record::Find (const char* theName)
{
    return const_cast<FBXBase_Record*> (static_cast<const FBXBase_Record*> (this)->Find (theName));
}

FBXBase_Record& FBXBase_Record::Add (const std::string& theName)
{
    // The vector may move its elements here, which breaks references to earlier siblings.
    myChildren.emplace_back (theName);
    return myChildren.back();
}

FBXBase_Record& FBXBase_Record::AddInt (const std::string& theName, int64_t theValue, FBXBase_Value::Type theType)
{
    FBXBase_Record& aChild = Add (theName);
    // This overload takes a value and fills myValues; the one taking a name appends a child.
    aChild.Add (FBXBase_Value::Integer (theType, theValue));
    return aChild;
}

FBXBase_Record& FBXBase_Record::AddDouble (const std::string& theName, double theValue)
{
    FBXBase_Record& aChild = Add (theName);
    aChild.Add (FBXBase_Value::Real (FBXBase_Value::Double, theValue));
    return aChild;
}

FBXBase_Record& FBXBase_Record::AddString (const std::string& theName, const std::string& theValue)
{
    FBXBase_Record& aChild = Add (theName);
    aChild.Add (FBXBase_Value::Text (theValue));
    return aChild;
}

} // namespace internal
} // namespace velto
