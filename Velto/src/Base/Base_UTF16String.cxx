/*
 * Converts between the UTF-16 text held in myString and the other text forms the library meets:
 * narrow strings, wide strings and kernel strings. Narrow input goes through Construct, which
 * settles its encoding first, and wide input through Assign; 16-bit input is taken over unit by
 * unit with no conversion. On the way out, ToUTF8 does its own encoding and also serves the stream
 * operator, while the other conversions start from Data().
 */
#include <Base_UTF16String.hxx>

#include <Base_Helper.hxx>
#include <Base_String.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstdint>
#include <ostream>

namespace velto {

// The cast only relabels the units, so CharType has to be as wide as char16_t. No length is
// passed: the text ends at its first NUL.
Base_UTF16String::Base_UTF16String (const char16_t* theText)
    : myString (reinterpret_cast<const CharType*> (theText))
{}

Base_UTF16String::Base_UTF16String (const TCollection_ExtendedString& theText)
    : myString (reinterpret_cast<const CharType*> (theText.ToExtString()))
{}

Base_UTF16String::Base_UTF16String (const Base_String& theText)
{
    Construct (theText.Data());
}

// Only the pointer is handed on, so characters after an embedded NUL are not taken over.
Base_UTF16String::Base_UTF16String (const std::string& theText)
{
    Construct (theText.c_str());
}

Base_UTF16String::Base_UTF16String (const std::basic_string<char, std::char_traits<char>, Base_Allocator<char> >& theText)
{
    Construct (theText.c_str());
}

Base_UTF16String::Base_UTF16String (const TCollection_AsciiString& theText)
{
    Construct (theText.ToCString());
}

Base_UTF16String::Base_UTF16String (const std::wstring& theText)
{
    Assign (theText.c_str());
}

Base_UTF16String& Base_UTF16String::operator= (const CharType* theText)
{
    if (theText) {
        myString = theText;
    } else {
        myString.clear();
    }
    return *this;
}

Base_UTF16String& Base_UTF16String::operator= (const TCollection_ExtendedString& theText)
{
    myString = reinterpret_cast<const CharType*> (theText.ToExtString());
    return *this;
}

Base_UTF16String& Base_UTF16String::Assign (const char* theText)
{
    Construct (theText);
    return *this;
}

// Wide characters are read as UTF-32 code points, so one beyond U+FFFF takes two units in
// myString; aLen counts units, not characters.
Base_UTF16String& Base_UTF16String::Assign (const wchar_t* theText)
{
    if (!theText) {
        myString.clear();
        return *this;
    }
    internal::Base_Helper::UTF16Buffer aBuf;
    const size_t aLen = internal::Base_Helper::UTF32ToUTF16 (theText, aBuf);
    myString.assign (aBuf.Data(), aLen);
    return *this;
}

void Base_UTF16String::Construct (const char* theText)
{
    if (!theText) {
        myString.clear();
        return;
    }
    internal::Base_Helper::UTF16Buffer aBuf;
    size_t aLen = 0;
    // UTF-8 is tried first and the locale's encoding is only the fallback: a lone byte E9 is not
    // valid UTF-8, so it is read by the locale.
    if (internal::Base_Helper::IsUTF8 (theText)) {
        aLen = internal::Base_Helper::UTF8ToUTF16 (theText, aBuf);
    } else {
        const std::string aUTF8 = internal::Base_Helper::LocaleToUTF8 (theText);
        aLen = internal::Base_Helper::UTF8ToUTF16 (aUTF8.c_str(), aBuf);
    }
    myString.assign (aBuf.Data(), aLen);
}

Base_String Base_UTF16String::ToUTF8() const
{
    // Every unit, a NUL as any other: the text has its length. A surrogate
    // that is not half of a pair becomes U+FFFD.
    Base_String::StringType aText;
    // A lower bound: each unit outside ASCII makes the text grow past it.
    aText.reserve (myString.size());
    const size_t aLength = myString.size();
    for (size_t i = 0; i < aLength; ++i) {
        uint32_t aCode = myString[i];
        if (aCode >= 0xD800 && aCode <= 0xDFFF) {
            if (aCode <= 0xDBFF && i + 1 < aLength && myString[i + 1] >= 0xDC00 && myString[i + 1] <= 0xDFFF) {
                // Each half carries 10 bits: D83D DE00 gives 10000 + F400 + 200 = 1F600
                // (hexadecimal), written below as F0 9F 98 80.
                aCode = 0x10000 + ((aCode - 0xD800) << 10) + (myString[i + 1] - 0xDC00u);
                // The low half is used up here; read again, it would add a stray U+FFFD.
                ++i;
            } else {
                aCode = 0xFFFD;
            }
        }
        if (aCode < 0x80) {
            aText.push_back (static_cast<char> (aCode));
        } else if (aCode < 0x800) {
            aText.push_back (static_cast<char> (0xC0 | (aCode >> 6)));
            aText.push_back (static_cast<char> (0x80 | (aCode & 0x3F)));
        } else if (aCode < 0x10000) {
            // U+20AC becomes E2 82 AC; a replaced surrogate also comes here, as EF BF BD.
            aText.push_back (static_cast<char> (0xE0 | (aCode >> 12)));
            aText.push_back (static_cast<char> (0x80 | ((aCode >> 6) & 0x3F)));
            aText.push_back (static_cast<char> (0x80 | (aCode & 0x3F)));
        } else {
            aText.push_back (static_cast<char> (0xF0 | (aCode >> 18)));
            aText.push_back (static_cast<char> (0x80 | ((aCode >> 12) & 0x3F)));
            aText.push_back (static_cast<char> (0x80 | ((aCode >> 6) & 0x3F)));
            aText.push_back (static_cast<char> (0x80 | (aCode & 0x3F)));
        }
    }
    return Base_String (aText);
}

// Unlike ToUTF8, this passes no length, so the result ends at the first NUL.
TCollection_ExtendedString Base_UTF16String::ToExtendedString() const
{
    return TCollection_ExtendedString (reinterpret_cast<Standard_ExtString> (Data()));
}

Base_UTF16String::operator TCollection_ExtendedString() const
{
    return ToExtendedString();
}

std::wstring Base_UTF16String::ToWString() const
{
    internal::Base_Helper::UTF32Buffer aBuf;
    const size_t aLen = internal::Base_Helper::UTF16ToUTF32 (Data(), aBuf);
    return std::wstring (aBuf.Data(), aLen);
}

std::ostream& operator<< (std::ostream& theStream, const Base_UTF16String& theText)
{
    return theStream << theText.ToUTF8();
}

} // namespace velto
