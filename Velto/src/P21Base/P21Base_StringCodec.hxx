#ifndef _P21Base_StringCodec_HeaderFile
#define _P21Base_StringCodec_HeaderFile

#include <Base_String.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Conversions between the kit's text and the text of an exchange-file
//! string (the characters between the apostrophes).
//!
//! Entities keep their strings exactly as the file writes them, so a file
//! read and written again is unchanged; names cross into and out of the data
//! model through these two conversions.
//!
//! Encode gives plain 7-bit text: an apostrophe and a backslash are doubled,
//! printable ASCII is kept, any other character goes into a "\X2\...\X0\"
//! group (4 hexadecimal digits per UTF-16 unit) or, beyond the basic plane,
//! a "\X4\...\X0\" group (8 digits per character).
//!
//! Decode understands "''", "\\", "\X\hh" (ISO 8859-1), "\S\c" in the
//! current page, the page switches "\PA\" to "\PI\" (ISO 8859-1 to 8859-9),
//! "\X2\...\X0\" and "\X4\...\X0\". Bytes above 127, which some writers put in
//! strings directly, are read as UTF-8 when the string's bytes are UTF-8 as a
//! whole and each as ISO 8859-1 otherwise; a directive that does not parse is
//! kept as text.
class VELTO_EXPORT P21Base_StringCodec
{
public:
    typedef Base_String::StringType StringType;

    //! Encodes UTF-8 text (invalid bytes are taken as ISO 8859-1 characters).
    static StringType Encode (const char* theUTF8, size_t theLength);
    static StringType Encode (const Base_String& theUTF8);

    //! Encodes UTF-16 text (a lone surrogate is kept as its own unit).
    static StringType Encode (const Base_UTF16String& theText);

    //! Whether theText's bytes are UTF-8 as a whole (plain ASCII is).
    static bool IsUTF8 (const char* theText, size_t theLength);

    //! Decodes the text of a string as it stands in a file.
    static Base_UTF16String Decode (const char* theText, size_t theLength);
    static Base_UTF16String Decode (const StringType& theText);

    //! Decode, then convert to UTF-8.
    static Base_String DecodeToUTF8 (const StringType& theText);
};

} // namespace internal
} // namespace velto

#endif
