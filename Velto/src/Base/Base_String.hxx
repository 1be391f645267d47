#ifndef _Base_String_HeaderFile
#define _Base_String_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HashCombine.hxx>

#include <cstddef>
#include <iosfwd>
#include <string>

class TCollection_AsciiString;
class TCollection_ExtendedString;

namespace velto {

class Base_UTF16String;

//! UTF-8 text as a value. It holds one standard string and nothing else,
//! so short texts need no heap block.
class VELTO_EXPORT Base_String
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > StringType;

    Base_String() {}
    Base_String (const Base_String& theOther) : myString (theOther.myString) {}
    Base_String (Base_String&& theOther) noexcept : myString (std::move (theOther.myString)) {}

    //! Bytes up to the terminator, taken as they are (no UTF-8 check).
    Base_String (const char* theText) : myString (theText) {}

    //! Bytes up to the first zero byte.
    Base_String (const std::string& theText);

    //! All bytes.
    Base_String (const StringType& theText) : myString (theText) {}

    //! Bytes up to the first zero byte.
    Base_String (const TCollection_AsciiString& theText);

    //! Zero-terminated UTF-16 converted to UTF-8; null gives the empty text.
    Base_String (const unsigned short* theText);
    Base_String (const char16_t* theText);

    Base_String (const TCollection_ExtendedString& theText);
    Base_String (const Base_UTF16String& theText);

    Base_String& operator= (const Base_String& theOther) { myString = theOther.myString; return *this; }
    Base_String& operator= (Base_String&& theOther) noexcept { myString = std::move (theOther.myString); return *this; }
    Base_String& operator= (const char* theText);
    Base_String& operator= (const std::string& theText);
    Base_String& operator= (const StringType& theText) { myString = theText; return *this; }
    Base_String& operator= (const TCollection_AsciiString& theText);
    Base_String& operator= (const unsigned short* theText) { return Assign (theText); }
    Base_String& operator= (const TCollection_ExtendedString& theText);
    Base_String& operator= (const Base_UTF16String& theText);

    //! Replaces the text by the UTF-8 form of zero-terminated UTF-16.
    Base_String& Assign (const unsigned short* theText);

    const char* Data()    const { return myString.c_str(); }
    size_t      Length()  const { return myString.size(); }
    bool        IsEmpty() const { return myString.empty(); }
    void        Clear()         { myString.clear(); }

    bool operator== (const Base_String& theOther) const { return myString == theOther.myString; }
    bool operator== (const char* theText) const;
    bool operator!= (const Base_String& theOther) const { return !(*this == theOther); }
    bool operator!= (const char* theText) const { return !(*this == theText); }
    bool operator<  (const Base_String& theOther) const { return myString < theOther.myString; }

    Base_String& operator+= (const Base_String& theOther) { myString += theOther.myString; return *this; }

    StringType&       String()       { return myString; }
    const StringType& String() const { return myString; }

private:
    StringType myString;
};

//! Hash of the UTF-8 bytes: each byte as a signed value, combined into 0.
struct Base_StringHash
{
    uint64_t operator() (const Base_String& theText) const { return Hash (theText.Data(), theText.Length()); }

    static uint64_t Hash (const char* theData, size_t theLength)
    {
        uint64_t aSeed = 0;
        for (size_t i = 0; i < theLength; ++i) {
            internal::Base_HashCombine (aSeed, static_cast<uint64_t> (static_cast<int64_t> (static_cast<signed char> (theData[i]))));
        }
        return aSeed;
    }
};

VELTO_EXPORT std::ostream& operator<< (std::ostream& theStream, const Base_String& theText);

} // namespace velto

//! Kernel hash code of the text with an upper bound, for kernel maps.
VELTO_EXPORT int HashCode (const velto::Base_String& theText, int theUpperBound);

#endif
