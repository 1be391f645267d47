/*
 * Reads and replaces the values of a property and keeps the list of objects connected to it. The
 * getters check the position first and answer a missing value with zero, false or empty text. The
 * setters drop all former values but leave name, type, label, flags and sources as they are.
 */
#include <FBXBase_Property.hxx>

#include <algorithm>

namespace velto {
namespace internal {

double FBXBase_Property::Double (size_t theIndex) const
{
    return theIndex < myValues.size() ? myValues[theIndex].AsDouble() : 0.0;
}

int64_t FBXBase_Property::Int (size_t theIndex) const
{
    return theIndex < myValues.size() ? myValues[theIndex].AsInt() : 0;
}

bool FBXBase_Property::Bool (size_t theIndex) const
{
    return theIndex < myValues.size() && myValues[theIndex].AsBool();
}

const std::string& FBXBase_Property::String() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string THE_EMPTY;
    return myValues.empty() ? THE_EMPTY : myValues.front().AsString();
}

FBXBase_Vector3 FBXBase_Property::Vector() const
{
    // A single value 5 gives (5, 0, 0); IsVector tells such a property from a real vector.
    return FBXBase_Vector3 (Double (0), Double (1), Double (2));
}

bool FBXBase_Property::IsVector() const
{
    return myValues.size() >= 3 && myValues[0].IsNumber() && myValues[1].IsNumber() && myValues[2].IsNumber();
}

void FBXBase_Property::SetDouble (double theValue)
{
    myValues.assign (1, FBXBase_Value::Real (FBXBase_Value::Double, theValue));
}

void FBXBase_Property::SetInt (int64_t theValue)
{
    myValues.assign (1, FBXBase_Value::Integer (FBXBase_Value::Int64, theValue));
}

void FBXBase_Property::SetBool (bool theValue)
{
    myValues.assign (1, FBXBase_Value::Integer (FBXBase_Value::Int64, theValue ? 1 : 0));
}

void FBXBase_Property::SetString (const std::string& theValue)
{
    myValues.assign (1, FBXBase_Value::Text (theValue));
}

void FBXBase_Property::SetVector (const FBXBase_Vector3& theValue)
{
    myValues.clear();
    for (int i = 0; i < 3; ++i) {
        myValues.push_back (FBXBase_Value::Real (FBXBase_Value::Double, theValue[i]));
    }
}

bool FBXBase_Property::ConnectSource (FBXBase_Object* theObject)
{
    // Refuses null and keeps each object in the list once. The pointers are not owned here.
    if (!theObject || std::find (mySources.begin(), mySources.end(), theObject) != mySources.end()) {
        return false;
    }
    mySources.push_back (theObject);
    return true;
}

} // namespace internal
} // namespace velto
