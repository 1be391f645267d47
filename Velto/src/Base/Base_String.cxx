/*
 * Brings the text types of the standard library, the kernel and the kit into one UTF-8 string.
 * Narrow texts are copied byte by byte as they are, while UTF-16 sources go through Assign for
 * conversion. The comparison, output and hash functions work on the stored bytes.
 */
#include <Base_String.hxx>

#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>

#include <Standard_CString.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <cstring>
#include <ostream>

namespace velto {

// Passing c_str() cuts at the first zero byte: five bytes "ab", zero, "cd" are stored as "ab".
Base_String::Base_String (const std::string& theText)
    : myString (theText.c_str())
{}

Base_String::Base_String (const TCollection_AsciiString& theText)
    : myString (theText.ToCString())
{}

Base_String::Base_String (const unsigned short* theText)
{
    Assign (theText);
}

Base_String::Base_String (const char16_t* theText)
{
    Assign (reinterpret_cast<const unsigned short*> (theText));
}

Base_String::Base_String (const TCollection_ExtendedString& theText)
{
    Assign (reinterpret_cast<const unsigned short*> (theText.ToExtString()));
}

Base_String::Base_String (const Base_UTF16String& theText)
{
    // An empty source leaves the default-constructed text, and Data() is not called on it.
    if (!theText.IsEmpty()) {
        Assign (theText.Data());
    }
}

Base_String& Base_String::operator= (const char* theText)
{
    if (theText) {
        myString = theText;
    } else {
        myString.clear();
    }
    return *this;
}

Base_String& Base_String::operator= (const std::string& theText)
{
    myString = theText.c_str();
    return *this;
}

Base_String& Base_String::operator= (const TCollection_AsciiString& theText)
{
    myString = theText.ToCString();
    return *this;
}

Base_String& Base_String::operator= (const TCollection_ExtendedString& theText)
{
    return Assign (reinterpret_cast<const unsigned short*> (theText.ToExtString()));
}

Base_String& Base_String::operator= (const Base_UTF16String& theText)
{
    if (theText.IsEmpty()) {
        myString.clear();
        return *this;
    }
    return Assign (theText.Data());
}

Base_String& Base_String::Assign (const unsigned short* theText)
{
    if (!theText) {
        myString.clear();
        return *this;
    }
    // The conversion is finished in a local buffer before myString changes, and its result is
    // copied out before the buffer goes.
    internal::Base_Helper::UTF8Buffer aBuf;
    internal::Base_Helper::UTF16ToUTF8 (theText, aBuf);
    myString = aBuf.Data();
    return *this;
}

bool Base_String::operator== (const char* theText) const
{
    // Null equals no text, not even the empty one, although assigning null gives the empty text.
    return theText && myString.compare (theText) == 0;
}

std::ostream& operator<< (std::ostream& theStream, const Base_String& theText)
{
    // Written by length, so zero bytes inside the text go out too, and the stream's field width is
    // not applied.
    return theStream.write (theText.Data(), static_cast<std::streamsize> (theText.Length()));
}

} // namespace velto

int HashCode (const velto::Base_String& theText, int theUpperBound)
{
    // The kernel hashes up to the first zero byte: texts that differ only beyond it share a code,
    // and equal texts still get equal codes.
    return ::HashCode (theText.Data(), theUpperBound);
}
