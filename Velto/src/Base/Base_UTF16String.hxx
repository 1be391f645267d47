#ifndef _Base_UTF16String_HeaderFile
#define _Base_UTF16String_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HashCombine.hxx>
#include <Base_String.hxx>

#include <cstddef>
#include <iosfwd>
#include <string>

class TCollection_AsciiString;
class TCollection_ExtendedString;

namespace velto {


//! UTF-16 text as a value: the string of names and paths everywhere in the
//! kit. Code units are kept as given (nothing is normalised or validated).
class VELTO_EXPORT Base_UTF16String
{
public:
    typedef unsigned short CharType;
    typedef std::basic_string<CharType, std::char_traits<CharType>, Base_Allocator<CharType> > StringType;

    Base_UTF16String() {}
    Base_UTF16String (const Base_UTF16String& theOther) : myString (theOther.myString) {}
    Base_UTF16String (Base_UTF16String&& theOther) noexcept : myString (std::move (theOther.myString)) {}

    //! Code units up to the terminator.
    Base_UTF16String (const CharType* theText) : myString (theText) {}
    Base_UTF16String (const char16_t* theText);

    //! Exactly theLength code units, zero units included.
    Base_UTF16String (const CharType* theText, size_t theLength)
    {
        if (theLength > 0) {
            myString.assign (theText, theLength);
        }
    }

    Base_UTF16String (const StringType& theText) : myString (theText) {}

    //! Characters up to the first zero unit.
    Base_UTF16String (const TCollection_ExtendedString& theText);

    //! Narrow text: UTF-8 when it is well-formed UTF-8, else the encoding of
    //! the process's locale. Null gives the empty text.
    Base_UTF16String (const char* theText) { Construct (theText); }
    Base_UTF16String (const Base_String& theText);
    Base_UTF16String (const std::string& theText);
    Base_UTF16String (const std::basic_string<char, std::char_traits<char>, Base_Allocator<char> >& theText);
    Base_UTF16String (const TCollection_AsciiString& theText);

    //! Wide text (UTF-32 code points). Null gives the empty text.
    Base_UTF16String (const wchar_t* theText) { Assign (theText); }
    Base_UTF16String (const std::wstring& theText);

    Base_UTF16String& operator= (const Base_UTF16String& theOther) { myString = theOther.myString; return *this; }
    Base_UTF16String& operator= (Base_UTF16String&& theOther) noexcept { myString = std::move (theOther.myString); return *this; }
    Base_UTF16String& operator= (const CharType* theText);
    Base_UTF16String& operator= (const StringType& theText) { myString = theText; return *this; }
    Base_UTF16String& operator= (const TCollection_ExtendedString& theText);
    Base_UTF16String& operator= (const char* theText) { return Assign (theText); }
    Base_UTF16String& operator= (const wchar_t* theText) { return Assign (theText); }

    //! Replaces the content by a decoded narrow text (see the constructor).
    Base_UTF16String& Assign (const char* theText);

    //! Replaces the content by a converted wide text.
    Base_UTF16String& Assign (const wchar_t* theText);

    const CharType* Data()    const { return myString.c_str(); }
    size_t          Length()  const { return myString.size(); }
    bool            IsEmpty() const { return myString.empty(); }
    void            Clear()         { myString.clear(); }

    Base_UTF16String& operator+= (const Base_UTF16String& theOther) { myString += theOther.myString; return *this; }
    Base_UTF16String  operator+  (const Base_UTF16String& theOther) const
    {
        Base_UTF16String aRes (*this);
        aRes += theOther;
        return aRes;
    }

    bool operator== (const Base_UTF16String& theOther) const { return myString == theOther.myString; }
    bool operator!= (const Base_UTF16String& theOther) const { return !(*this == theOther); }
    bool operator<  (const Base_UTF16String& theOther) const { return myString < theOther.myString; }

    //! UTF-8 form of the text up to its first zero unit.
    Base_String ToUTF8() const;

    //! Kernel string of the text up to its first zero unit.
    TCollection_ExtendedString ToExtendedString() const;
    operator TCollection_ExtendedString() const;

    //! UTF-32 code points.
    std::wstring ToWString() const;

    StringType&       String()       { return myString; }
    const StringType& String() const { return myString; }

private:
    void Construct (const char* theText);

private:
    StringType myString;
};

//! Hash of the code units: each unit as an unsigned value, combined into 0.
struct Base_UTF16StringHash
{
    uint64_t operator() (const Base_UTF16String& theText) const
    {
        uint64_t aSeed = 0;
        const Base_UTF16String::CharType* aData = theText.Data();
        for (size_t i = 0, n = theText.Length(); i < n; ++i) {
            internal::Base_HashCombine (aSeed, static_cast<uint64_t> (aData[i]));
        }
        return aSeed;
    }
};

//! Writes the UTF-8 form of the text.
VELTO_EXPORT std::ostream& operator<< (std::ostream& theStream, const Base_UTF16String& theText);

} // namespace velto

#endif
