#ifndef _FBXBase_Record_HeaderFile
#define _FBXBase_Record_HeaderFile

#include <FBXBase_Value.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! One record of an FBX file, binary or text: a name, its values and the
//! records nested in it. The readers make the tree from the bytes and the
//! scene builder reads it; the writers' record maker fills one from a scene.
class VELTO_EXPORT FBXBase_Record
{
public:
    FBXBase_Record() {}
    explicit FBXBase_Record (const std::string& theName) : myName (theName) {}

    const std::string& Name() const { return myName; }
    void               SetName (const std::string& theName) { myName = theName; }

    const std::vector<FBXBase_Value>& Values() const { return myValues; }
    std::vector<FBXBase_Value>&       Values() { return myValues; }
    size_t                            NbValues() const { return myValues.size(); }
    //! Value i, or an empty value when there are fewer.
    const FBXBase_Value& Value (size_t theIndex) const;

    const std::vector<FBXBase_Record>& Children() const { return myChildren; }
    std::vector<FBXBase_Record>&       Children() { return myChildren; }

    //! The first child of that name, or null.
    const FBXBase_Record* Find (const char* theName) const;
    FBXBase_Record*       Find (const char* theName);

    //! Appends a child and returns it (valid until the next append).
    FBXBase_Record& Add (const std::string& theName);

    //! Appends a value; returns the record for chaining.
    FBXBase_Record& Add (const FBXBase_Value& theValue)
    {
        myValues.push_back (theValue);
        return *this;
    }
    FBXBase_Record& Add (FBXBase_Value&& theValue)
    {
        myValues.push_back (std::move (theValue));
        return *this;
    }

    //! A child with one value: the common "Key: value" line.
    FBXBase_Record& AddInt (const std::string& theName, int64_t theValue, FBXBase_Value::Type theType = FBXBase_Value::Int32);
    FBXBase_Record& AddDouble (const std::string& theName, double theValue);
    FBXBase_Record& AddString (const std::string& theName, const std::string& theValue);

private:
    std::string                 myName;
    std::vector<FBXBase_Value>  myValues;
    std::vector<FBXBase_Record> myChildren;
};

} // namespace internal
} // namespace velto

#endif
