#ifndef _FBXBase_Property_HeaderFile
#define _FBXBase_Property_HeaderFile

#include <FBXBase_Value.hxx>
#include <FBXBase_Vector3.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_Object;

//! A named property of an FBX object, as a "P" line of a Properties70 block
//! holds it: name, type ("Vector3D", "Color", "double", "enum", "KString",
//! "Lcl Translation", ...), label ("Vector", "Number", ...), flags ("A" for
//! animatable, "U" for user, ...) and its values. Objects connected to the
//! property (textures on a material colour) are its sources.
class VELTO_EXPORT FBXBase_Property
{
public:
    FBXBase_Property() {}
    FBXBase_Property (const std::string& theName,
                      const std::string& theType,
                      const std::string& theLabel,
                      const std::string& theFlags)
    : myName (theName), myType (theType), myLabel (theLabel), myFlags (theFlags)
    {}

    const std::string& Name() const { return myName; }
    const std::string& Type() const { return myType; }
    const std::string& Label() const { return myLabel; }
    const std::string& Flags() const { return myFlags; }
    void               SetType (const std::string& theType) { myType = theType; }
    void               SetLabel (const std::string& theLabel) { myLabel = theLabel; }
    void               SetFlags (const std::string& theFlags) { myFlags = theFlags; }

    const std::vector<FBXBase_Value>& Values() const { return myValues; }
    std::vector<FBXBase_Value>&       Values() { return myValues; }

    //! Value i as a number (0 when missing or not a number).
    double  Double (size_t theIndex = 0) const;
    int64_t Int (size_t theIndex = 0) const;
    bool    Bool (size_t theIndex = 0) const;
    //! The first value as text (empty when it is not text).
    const std::string& String() const;
    //! The first three values (missing ones 0).
    FBXBase_Vector3 Vector() const;
    //! True when it holds at least three numbers.
    bool IsVector() const;

    //! Replace the values; the binary type follows the property type when written.
    void SetDouble (double theValue);
    void SetInt (int64_t theValue);
    void SetBool (bool theValue);
    void SetString (const std::string& theValue);
    void SetVector (const FBXBase_Vector3& theValue);

    //! Objects connected to this property, in connection order.
    const std::vector<FBXBase_Object*>& Sources() const { return mySources; }
    //! Connects an object once; false when it was already connected.
    bool ConnectSource (FBXBase_Object* theObject);

private:
    std::string                  myName;
    std::string                  myType;
    std::string                  myLabel;
    std::string                  myFlags;
    std::vector<FBXBase_Value>   myValues;
    std::vector<FBXBase_Object*> mySources;
};

} // namespace internal
} // namespace velto

#endif
