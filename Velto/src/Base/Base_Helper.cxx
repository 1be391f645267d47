/*
 * Converts text between encodings and numbers to and from text. UTF-8 is the hub: UTF-16 and
 * UTF-32 reach each other through it, on the shared coders WriteUTF8 and ReadUTF8. Narrow text of
 * unknown encoding is first tested by IsUTF8 and goes through iconv only when that fails. Numbers
 * are read in two ways: the Convert methods take a number from the front of a text and move a
 * cursor, while ConvertStringTo wants the whole text to be one number. Both parse doubles under a
 * private C locale, so the process's numeric locale has no effect on them.
 */
#include <Base_Helper.hxx>

#include <Bnd_Box.hxx>
#include <TCollection_ExtendedString.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <locale.h>
#include <locale>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <iostream>

#ifndef VELTO_PRODUCT_DOMAIN
// Applies only when the build does not define the macro itself.
#define VELTO_PRODUCT_DOMAIN "tornavell.example"
#endif

namespace velto {
namespace internal {

// Each line-end character becomes one blank, so the length is kept and a carriage return with line
// feed leaves two: "a\r\nb" becomes "a  b".
bool Base_Helper::BlankLineEnds (std::string& theText)
{
    bool hasLineEnd = false;
    for (char& aChar : theText) {
        if (aChar == '\n' || aChar == '\r') {
            aChar      = ' ';
            hasLineEnd = true;
        }
    }
    return hasLineEnd;
}

const char* Base_Helper::ProductDomain()
{
    return VELTO_PRODUCT_DOMAIN;
}

namespace Base_HelperText {

// Writes one code point without a terminator and returns the bytes used, 1 to 4; theOut needs room
// for them. Example: 0x20AC is below 0x10000, so it takes three bytes, 0xE2 0x82 0xAC.
inline size_t WriteUTF8 (uint32_t theCp, char* theOut)
{
    unsigned char* anOut = reinterpret_cast<unsigned char*> (theOut);
    if (theCp < 0x80) {
        anOut[0] = static_cast<unsigned char> (theCp);
        return 1;
    }
    if (theCp < 0x800) {
        anOut[0] = static_cast<unsigned char> (0xC0 | (theCp >> 6));
        anOut[1] = static_cast<unsigned char> (0x80 | (theCp & 0x3F));
        return 2;
    }
    if (theCp < 0x10000) {
        anOut[0] = static_cast<unsigned char> (0xE0 | (theCp >> 12));
        anOut[1] = static_cast<unsigned char> (0x80 | ((theCp >> 6) & 0x3F));
        anOut[2] = static_cast<unsigned char> (0x80 | (theCp & 0x3F));
        return 3;
    }
    // Values beyond the 4-byte form keep their low 21 bits: the output bound
    // allows 4 bytes per code point and nothing here validates.
    anOut[0] = static_cast<unsigned char> (0xF0 | ((theCp >> 18) & 0x07));
    anOut[1] = static_cast<unsigned char> (0x80 | ((theCp >> 12) & 0x3F));
    anOut[2] = static_cast<unsigned char> (0x80 | ((theCp >> 6) & 0x3F));
    anOut[3] = static_cast<unsigned char> (0x80 | (theCp & 0x3F));
    return 4;
}

//! Reads one code point of zero-terminated UTF-8 and advances the cursor;
//! never passes the terminator. Malformed sequences give U+FFFD.
inline uint32_t ReadUTF8 (const unsigned char*& theCursor)
{
    // The first byte is consumed whatever it is, so callers test for the terminator before each
    // call.
    const unsigned char aLead = *theCursor++;
    if (aLead < 0x80) {
        return aLead;
    }
    int      aNbCont = 0;
    uint32_t aCp     = 0;
    if ((aLead & 0xE0) == 0xC0) {
        aNbCont = 1;
        aCp     = aLead & 0x1F;
    } else if ((aLead & 0xF0) == 0xE0) {
        aNbCont = 2;
        aCp     = aLead & 0x0F;
    } else if ((aLead & 0xF8) == 0xF0) {
        aNbCont = 3;
        aCp     = aLead & 0x07;
    } else {
        // A stray continuation byte or an impossible lead is consumed alone, which guarantees
        // progress in the callers' loops.
        return 0xFFFD;
    }
    for (int i = 0; i < aNbCont; ++i) {
        const unsigned char aNext = *theCursor;
        if ((aNext & 0xC0) != 0x80) {
            // The byte that broke the sequence is read again as a new start: 0xE2 0x41 gives
            // U+FFFD and then "A".
            return 0xFFFD; // cut short (the terminator included): not consumed
        }
        aCp = (aCp << 6) | (aNext & 0x3F);
        ++theCursor;
    }
    return aCp;
}

inline size_t Length (const wchar_t* theText)
{
    size_t n = 0;
    while (theText[n] != 0) {
        ++n;
    }
    return n;
}

inline size_t Length (const char32_t* theText)
{
    size_t n = 0;
    while (theText[n] != 0) {
        ++n;
    }
    return n;
}

// One body for wchar_t and char32_t, both taken as one code point per unit. Null counts as empty
// text and returns 0.
template <typename T>
size_t UTF32ToUTF8 (const T* theText, Base_Helper::UTF8Buffer& theOut)
{
    if (!theText) {
        theOut.Resize (1);
        return 0;
    }
    const size_t n = Length (theText);
    // Four bytes is the longest form WriteUTF8 produces, plus one for the zero, so the loop below
    // needs no bounds check.
    theOut.Resize (4 * n + 1);
    char*  anOut = theOut.Data();
    size_t aPos  = 0;
    for (size_t i = 0; i < n; ++i) {
        aPos += WriteUTF8 (static_cast<uint32_t> (theText[i]), anOut + aPos);
    }
    anOut[aPos] = 0;
    return aPos;
}

//! The C locale, for number parsing independent of the process's locale.
inline locale_t CLocale()
{
    // Created once, on first use, and kept for the rest of the process; initialisation of a local
    // static is thread-safe in C++11 and later.
    static locale_t aLoc = newlocale (LC_ALL_MASK, "C", (locale_t) 0);
    return aLoc;
}

// Reads a number from the front of the text and leaves cursor and value alone on failure. What
// follows the number is not examined: "1.5,2" gives 1.5 and leaves the cursor on the comma.
inline bool ParseDouble (const char*& theCursor, double& theValue)
{
    // strtod_l sets errno on error but does not clear it on success, so a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    char*        anEnd = nullptr;
    const double aVal  = strtod_l (theCursor, &anEnd, CLocale());
    // An unmoved end pointer means no number was found; ERANGE turns down values a double cannot
    // hold, such as "1e999".
    if (anEnd == theCursor || errno == EINVAL || errno == ERANGE) {
        return false;
    }
    theValue  = aVal;
    theCursor = anEnd;
    return true;
}

// Kernel strings are indexed from 1. Each 16-bit unit gives one character, so positions match the
// source; a "?" stops number parsing where it stands.
inline std::string ToAscii (const TCollection_ExtendedString& theText)
{
    std::string aRes;
    aRes.reserve (static_cast<size_t> (theText.Length()));
    for (int i = 1; i <= theText.Length(); ++i) {
        const Standard_ExtCharacter c = theText.Value (i);
        aRes.push_back (c > 127 ? '?' : static_cast<char> (c));
    }
    return aRes;
}

// Seventeen significant digits are enough to read back the same double; 0.1 prints as
// 0.10000000000000001. std::to_chars ignores locales and writes no terminator, hence the append by
// range. The longest such text is far below 64 characters.
inline void AppendDouble (std::string& theOut, double theValue)
{
    char aBuf[64];
    const std::to_chars_result aRes = std::to_chars (aBuf, aBuf + sizeof (aBuf), theValue,
                                                     std::chars_format::general, 17);
    theOut.append (aBuf, aRes.ptr);
}

inline TCollection_ExtendedString ToExtended (const std::string& theAscii)
{
    return TCollection_ExtendedString (theAscii.c_str());
}

//! The whole text is one number in C notation with theDecimal as point.
inline bool ParseStrict (const std::string& theText, char theDecimal, double& theValue)
{
    // The text is checked by hand and rebuilt in aC with "." as point, so that strtod_l under the
    // C locale can read it for any theDecimal. With "," the text "-1,5e3" becomes "-1.5e3", which
    // is -1500. Leading blanks and hexadecimal forms, which strtod_l alone would accept, are
    // turned down here.
    const size_t n = theText.size();
    size_t       i = 0;
    if (i < n && (theText[i] == '+' || theText[i] == '-')) {
        ++i;
    }
    // special values
    {
        // Special names are compared without regard to case, after the optional sign: "-INF" gives
        // minus infinity, and "nan(...)" with any text in the brackets is a NaN.
        std::string aLow;
        for (size_t j = i; j < n; ++j) {
            aLow.push_back (static_cast<char> (std::tolower (static_cast<unsigned char> (theText[j]))));
        }
        const bool aNeg = i > 0 && theText[0] == '-';
        if (aLow == "inf" || aLow == "infinity") {
            theValue = aNeg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            return true;
        }
        if (aLow.compare (0, 3, "nan") == 0
         && (aLow.size() == 3 || (aLow[3] == '(' && aLow.back() == ')'))) {
            theValue = aNeg ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }
    std::string aC (theText.substr (0, i));
    size_t      aDigits = 0;
    while (i < n && std::isdigit (static_cast<unsigned char> (theText[i]))) {
        aC.push_back (theText[i++]);
        ++aDigits;
    }
    if (i < n && theText[i] == theDecimal) {
        aC.push_back ('.');
        ++i;
        while (i < n && std::isdigit (static_cast<unsigned char> (theText[i]))) {
            aC.push_back (theText[i++]);
            ++aDigits;
        }
    }
    // Digits may stand on either side of the point, so "5." and ".5" pass, while a lone point or
    // sign does not.
    if (aDigits == 0) {
        return false;
    }
    if (i < n && (theText[i] == 'e' || theText[i] == 'E')) {
        aC.push_back ('e');
        ++i;
        if (i < n && (theText[i] == '+' || theText[i] == '-')) {
            aC.push_back (theText[i++]);
        }
        size_t anExpDigits = 0;
        while (i < n && std::isdigit (static_cast<unsigned char> (theText[i]))) {
            aC.push_back (theText[i++]);
            ++anExpDigits;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" fail instead of being
        // read as 1.
        if (anExpDigits == 0) {
            return false;
        }
    }
    // Anything left over, such as a unit or a trailing blank, makes the whole text invalid.
    if (i != n) {
        return false;
    }
    const char* aCursor = aC.c_str();
    double      aVal    = 0.0;
    errno               = 0;
    char* anEnd         = nullptr;
    aVal                = strtod_l (aCursor, &anEnd, CLocale());
    if (anEnd != aCursor + aC.size() || errno == ERANGE) {
        return false;
    }
    theValue = aVal;
    return true;
}

} // namespace Base_HelperText

// =====================================================================
// zero-terminated texts
// =====================================================================

const Base_String& Base_Helper::EmptyUTF8String()
{
    // One shared object, created at the first call, so the reference can be returned without a
    // copy.
    static const Base_String anEmpty;
    return anEmpty;
}

const Base_UTF16String& Base_Helper::EmptyUTF16String()
{
    static const Base_UTF16String anEmpty;
    return anEmpty;
}

bool Base_Helper::IsEqual (const char* theLeft, const char* theRight)
{
    return theLeft && theRight && std::strcmp (theLeft, theRight) == 0;
}

bool Base_Helper::IsEqual (const unsigned short* theLeft, const unsigned short* theRight)
{
    if (!theLeft || !theRight) {
        return false;
    }
    // Units are compared before the test for zero, so texts of different length differ at the
    // shorter one's terminator and neither is read past its end.
    for (;; ++theLeft, ++theRight) {
        if (*theLeft != *theRight) {
            return false;
        }
        if (*theLeft == 0) {
            return true;
        }
    }
}

bool Base_Helper::IsEqual (const Base_UTF16String& theLeft, const Base_UTF16String& theRight)
{
    return IsEqual (theLeft.Data(), theRight.Data());
}

size_t Base_Helper::Length (const unsigned short* theText)
{
    if (!theText) {
        return 0;
    }
    size_t n = 0;
    while (theText[n] != 0) {
        ++n;
    }
    return n;
}

// =====================================================================
// encodings
// =====================================================================

size_t Base_Helper::UTF16ToUTF8 (const unsigned short* theText, UTF8Buffer& theOut)
{
    const size_t n = Length (theText);
    // A single unit needs at most 3 bytes, and a surrogate pair needs 4 for its two units, so 3
    // per unit covers both.
    theOut.Resize (3 * n + 1);
    char*  anOut = theOut.Data();
    size_t aPos  = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t aCp = theText[i];
        if (aCp >= 0xD800 && aCp <= 0xDBFF && i + 1 < n) {
            // The following unit is taken as the trail without a check.
            aCp = aCp * 1024 + theText[i + 1] - 0x35FDC00;
            ++i;
        }
        aPos += Base_HelperText::WriteUTF8 (aCp, anOut + aPos);
    }
    anOut[aPos] = 0;
    return aPos;
}

size_t Base_Helper::UTF32ToUTF8 (const char32_t* theText, UTF8Buffer& theOut)
{
    return Base_HelperText::UTF32ToUTF8 (theText, theOut);
}

size_t Base_Helper::WCharToUTF8 (const wchar_t* theText, UTF8Buffer& theOut)
{
    return Base_HelperText::UTF32ToUTF8 (theText, theOut);
}

size_t Base_Helper::UTF8ToUTF16 (const char* theText, UTF16Buffer& theOut)
{
    if (!theText) {
        theOut.Resize (1);
        return 0;
    }
    const size_t n = std::strlen (theText);
    // No sequence yields more units than it has bytes, so this bound is ample.
    theOut.Resize (3 * n + 1);
    unsigned short*      anOut   = theOut.Data();
    size_t               aPos    = 0;
    const unsigned char* aCursor = reinterpret_cast<const unsigned char*> (theText);
    while (*aCursor != 0) {
        const uint32_t aCp = Base_HelperText::ReadUTF8 (aCursor);
        if (aCp <= 0xFFFF) {
            anOut[aPos++] = static_cast<unsigned short> (aCp);
        } else {
            // 0xD7C0 is 0xD800 less 0x40, which folds the subtraction of 0x10000 into the shift.
            // For 0x1F600 the pair is 0x7D + 0xD7C0 = 0xD83D and 0x200 | 0xDC00 = 0xDE00.
            anOut[aPos++] = static_cast<unsigned short> ((aCp >> 10) + 0xD7C0);
            anOut[aPos++] = static_cast<unsigned short> ((aCp & 0x3FF) | 0xDC00);
        }
    }
    anOut[aPos] = 0;
    return aPos;
}

size_t Base_Helper::UTF16ToUTF32 (const unsigned short* theText, UTF32Buffer& theOut)
{
    // Going through UTF-8 leaves the joining of surrogate pairs to UTF16ToUTF8. Each code point
    // read back takes at least one of the m bytes, so the buffer is large enough.
    UTF8Buffer   aUTF8;
    const size_t m = UTF16ToUTF8 (theText, aUTF8);
    theOut.Resize (2 * m + 1);
    wchar_t*             anOut   = theOut.Data();
    size_t               aPos    = 0;
    const unsigned char* aCursor = reinterpret_cast<const unsigned char*> (aUTF8.Data());
    while (*aCursor != 0) {
        anOut[aPos++] = static_cast<wchar_t> (Base_HelperText::ReadUTF8 (aCursor));
    }
    anOut[aPos] = 0;
    return aPos;
}

size_t Base_Helper::UTF32ToUTF16 (const wchar_t* theText, UTF16Buffer& theOut)
{
    UTF8Buffer aUTF8;
    WCharToUTF8 (theText, aUTF8);
    return UTF8ToUTF16 (aUTF8.Data(), theOut);
}

bool Base_Helper::IsUTF8 (const char* theText)
{
    // theText must not be null. Empty text answers false, so StringToUTF8 hands it to
    // LocaleToUTF8.
    const unsigned char* p = reinterpret_cast<const unsigned char*> (theText);
    if (*p == 0) {
        return false;
    }
    while (*p != 0) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int      aNbCont = 0;
        uint32_t aCp     = 0;
        uint32_t aMin    = 0;
        // Leads 0xC0 and 0xC1 could only start overlong forms and are left out. For the longer
        // forms aMin does that work: 0xE0 0x80 0x80 decodes to 0, below 0x800, and is refused.
        if (c >= 0xC2 && c <= 0xDF) {
            aNbCont = 1; aCp = c & 0x1F; aMin = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            aNbCont = 2; aCp = c & 0x0F; aMin = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            aNbCont = 3; aCp = c & 0x07; aMin = 0x10000;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < aNbCont; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) {
                return false; // the terminator stops here too
            }
            aCp = (aCp << 6) | (*p & 0x3F);
        }
        // Surrogate values and anything above 0x10FFFF are not characters in UTF-8, even when the
        // bytes are well formed.
        if (aCp < aMin || aCp > 0x10FFFF || (aCp >= 0xD800 && aCp <= 0xDFFF)) {
            return false;
        }
    }
    return true;
}

std::string Base_Helper::CurrentLocale()
{
    // Reads the environment at each call, not the locale set in the process. A variable that is
    // set but empty is passed over.
    for (const char* aVar : { "LC_CTYPE", "LC_ALL", "LANG" }) {
        const char* aVal = std::getenv (aVar);
        if (aVal && *aVal) {
            return aVal;
        }
    }
    return "C";
}

namespace {

//! The encoding part of a locale name "language[_COUNTRY][.encoding][@variant]",
//! in lower case; "us-ascii" when the name gives none, as for "C". Names
//! whose language or country part is empty give none either.
std::string Base_Helper_LocaleEncoding (const std::string& theName)
{
    const std::string aDefault = "us-ascii";
    size_t            anEnd    = theName.find_first_of ("-_@.");
    if (anEnd == 0) {
        return aDefault;
    }
    if (anEnd != std::string::npos && (theName[anEnd] == '-' || theName[anEnd] == '_')) {
        const size_t aCountry = anEnd + 1;
        // With a country part the search starts again behind it. In "de_DE.UTF-8@euro" the first
        // mark is "_", the search then stops at ".", and the text up to "@" gives "utf-8".
        anEnd                 = theName.find_first_of ("@.", aCountry);
        if (anEnd == aCountry || aCountry == theName.size()) {
            return aDefault;
        }
    }
    if (anEnd == std::string::npos || theName[anEnd] != '.') {
        return aDefault;
    }
    // Without "@" find returns npos; the count is then huge and substr cuts it at the end of the
    // name.
    std::string anEncoding = theName.substr (anEnd + 1, theName.find ('@', anEnd + 1) - anEnd - 1);
    if (anEncoding.empty()) {
        return aDefault;
    }
    for (char& c : anEncoding) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char> (c - 'A' + 'a');
        }
    }
    return anEncoding;
}

} // namespace

std::string Base_Helper::LocaleToUTF8 (const char* theText)
{
    // Opening a converter reads the system's conversion tables; the last
    // locale's converter is kept per thread.
    struct Converter
    {
        // The locale name myCd was opened for. An iconv descriptor holds conversion state and must
        // not be used by two threads at once, hence one per thread, closed when the thread ends.
        std::string myName;
        iconv_t     myCd = (iconv_t) -1;
        ~Converter()
        {
            if (myCd != (iconv_t) -1) {
                iconv_close (myCd);
            }
        }
    };
    thread_local Converter aConverter;
    const std::string      aName = CurrentLocale();
    if (aName != aConverter.myName || aConverter.myCd == (iconv_t) -1) {
        if (aConverter.myCd != (iconv_t) -1) {
            iconv_close (aConverter.myCd);
        }
        const std::string anEncoding = Base_Helper_LocaleEncoding (aName);
        aConverter.myCd              = iconv_open ("UTF-8", anEncoding.c_str());
        aConverter.myName            = aName;
        // The name is already stored here, but the descriptor stays invalid, so the next call
        // tries to open it again and throws again if that fails.
        if (aConverter.myCd == (iconv_t) -1) {
            throw std::runtime_error ("Invalid or unsupported charset:" + anEncoding);
        }
    }
    // Each byte that starts a sequence the encoding does not know, or one cut
    // by the end of the text, is skipped; the rest is converted.
    std::string aRes;
    char*       anIn     = const_cast<char*> (theText);
    size_t      anInLeft = std::strlen (theText);
    // Returns the kept descriptor to its initial shift state; otherwise a text broken off earlier
    // could affect this one.
    iconv (aConverter.myCd, nullptr, nullptr, nullptr, nullptr);
    // Each pass converts what fits into 256 bytes. Once the input is used up, one more call with
    // null input writes any closing shift sequence, and only its success ends the loop normally.
    for (bool isFlushed = false; !isFlushed;) {
        char         aBuf[256];
        char*        anOut     = aBuf;
        size_t       anOutLeft = sizeof (aBuf);
        const bool   isAtEnd   = anInLeft == 0;
        const size_t aDone     = isAtEnd ? iconv (aConverter.myCd, nullptr, nullptr, &anOut, &anOutLeft)
                                         : iconv (aConverter.myCd, &anIn, &anInLeft, &anOut, &anOutLeft);
        // Taken before append, whose allocation may change errno.
        const int    anError   = errno;
        aRes.append (aBuf, anOut);
        if (aDone != (size_t) -1) {
            isFlushed = isAtEnd;
        } else if (anError == E2BIG) {
            // The buffer was full, not the input bad: its content is already in aRes, and the next
            // pass goes on from where anIn stands.
            continue;
        } else if ((anError == EILSEQ || anError == EINVAL) && anInLeft > 0) {
            ++anIn;
            --anInLeft;
        } else {
            break;
        }
    }
    // Building from c_str() cuts the result at the first zero byte.
    return std::string (aRes.c_str());
}

std::string Base_Helper::LocaleToUTF8 (const std::string& theText)
{
    // Passes through the UTF-8 test, so text that is already UTF-8 comes back unchanged.
    return StringToUTF8 (theText.c_str());
}

std::string Base_Helper::StringToUTF8 (const char* theText)
{
    return IsUTF8 (theText) ? std::string (theText) : LocaleToUTF8 (theText);
}

std::string Base_Helper::StringToUTF8 (const std::string& theText)
{
    return StringToUTF8 (theText.c_str());
}

// =====================================================================
// numbers
// =====================================================================

bool Base_Helper::Convert (const char*& theCursor, int& theValue)
{
    errno                = 0;
    char*      anEnd     = nullptr;
    const long aVal      = std::strtol (theCursor, &anEnd, 10);
    // long may be wider than int, so the int range is tested besides strtol's own ERANGE;
    // 3000000000 is refused, not wrapped.
    if (anEnd == theCursor || errno == EINVAL || errno == ERANGE || aVal < INT_MIN || aVal > INT_MAX) {
        return false;
    }
    theValue  = static_cast<int> (aVal);
    theCursor = anEnd;
    return true;
}

bool Base_Helper::Convert (const char*& theCursor, double& theValue)
{
    return Base_HelperText::ParseDouble (theCursor, theValue);
}

bool Base_Helper::Convert (const char*& theCursor, gp_XY& theValue)
{
    // A private cursor makes the read all or nothing: with "1 x" the first number parses, the
    // second fails, and the caller's cursor and value keep their state. The XYZ and box forms work
    // the same way.
    const char* aCursor = theCursor;
    double      aX = 0.0, aY = 0.0;
    if (!Convert (aCursor, aX) || !Convert (aCursor, aY)) {
        return false;
    }
    theValue.SetCoord (aX, aY);
    theCursor = aCursor;
    return true;
}

bool Base_Helper::Convert (const char*& theCursor, gp_XYZ& theValue)
{
    const char* aCursor = theCursor;
    double      aX = 0.0, aY = 0.0, aZ = 0.0;
    if (!Convert (aCursor, aX) || !Convert (aCursor, aY) || !Convert (aCursor, aZ)) {
        return false;
    }
    theValue.SetCoord (aX, aY, aZ);
    theCursor = aCursor;
    return true;
}

bool Base_Helper::Convert (const char*& theCursor, Bnd_Box& theValue)
{
    const char* aCursor = theCursor;
    double      aV[6];
    for (double& aVal : aV) {
        if (!Convert (aCursor, aVal)) {
            return false;
        }
    }
    // Update enlarges the box it is called on, so the old bounds and gap are dropped first. The
    // six numbers are the three minima, then the three maxima.
    theValue.SetVoid();
    theValue.SetGap (0.0);
    theValue.Update (aV[0], aV[1], aV[2], aV[3], aV[4], aV[5]);
    theCursor = aCursor;
    return true;
}

bool Base_Helper::Convert (const TCollection_ExtendedString& theText, int& theValue)
{
    // The cursor is local, so callers learn the value but not where reading stopped.
    const std::string anAscii = Base_HelperText::ToAscii (theText);
    const char*       aCursor = anAscii.c_str();
    return Convert (aCursor, theValue);
}

bool Base_Helper::Convert (const TCollection_ExtendedString& theText, double& theValue)
{
    const std::string anAscii = Base_HelperText::ToAscii (theText);
    const char*       aCursor = anAscii.c_str();
    return Convert (aCursor, theValue);
}

bool Base_Helper::Convert (const TCollection_ExtendedString& theText, gp_XY& theValue)
{
    const std::string anAscii = Base_HelperText::ToAscii (theText);
    const char*       aCursor = anAscii.c_str();
    return Convert (aCursor, theValue);
}

bool Base_Helper::Convert (const TCollection_ExtendedString& theText, gp_XYZ& theValue)
{
    const std::string anAscii = Base_HelperText::ToAscii (theText);
    const char*       aCursor = anAscii.c_str();
    return Convert (aCursor, theValue);
}

TCollection_ExtendedString Base_Helper::Convert (double theValue)
{
    std::string aText;
    Base_HelperText::AppendDouble (aText, theValue);
    return Base_HelperText::ToExtended (aText);
}

TCollection_ExtendedString Base_Helper::Convert (const gp_XYZ& theValue)
{
    std::string aText;
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            aText.push_back (' ');
        }
        Base_HelperText::AppendDouble (aText, theValue.Coord (i));
    }
    return Base_HelperText::ToExtended (aText);
}

TCollection_ExtendedString Base_Helper::Convert (const Bnd_Box& theValue)
{
    // A void box has no bounds: the kernel's Get raises for it.
    double aV[6] = { 0., 0., 0., 0., 0., 0. };
    // The bounds include the box's gap. Reading the text back therefore gives a box of the same
    // extent with a gap of 0.
    theValue.Get (aV[0], aV[1], aV[2], aV[3], aV[4], aV[5]);
    std::string aText;
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            aText.push_back (' ');
        }
        Base_HelperText::AppendDouble (aText, aV[i]);
    }
    return Base_HelperText::ToExtended (aText);
}

template <>
double Base_Helper::ConvertStringTo<double> (const char* theText, size_t theLength, bool* theIsOk)
{
    if (theIsOk) {
        *theIsOk = false;
    }
    if (!theText) {
        return 0.0;
    }
    // The copy is bounded by theLength, so theText needs no terminator.
    const std::string aText (theText, theLength);
    double            aValue = 0.0;
    if (Base_HelperText::ParseStrict (aText, '.', aValue)) {
        if (theIsOk) {
            *theIsOk = true;
        }
        return aValue;
    }
    const bool aHasDot   = aText.find ('.') != std::string::npos;
    const bool aHasComma = aText.find (',') != std::string::npos;
    // With both marks present one of them may be a thousands separator, so "1,234.5" is refused,
    // not guessed at.
    if (aHasDot && aHasComma) {
        return 0.0;
    }
    // The mark in the text is swapped for the point of std::cout's locale, and ParseStrict is told
    // to expect that same point. "2,5" therefore gives 2.5 whichever point the locale uses, while
    // "1,2,3" still fails at its second mark.
    const char aPoint = std::use_facet<std::numpunct<char> > (std::cout.getloc()).decimal_point();
    std::string aFixed (aText);
    for (char& c : aFixed) {
        if (c == (aHasDot ? '.' : ',')) {
            c = aPoint;
        }
    }
    if (Base_HelperText::ParseStrict (aFixed, aPoint, aValue)) {
        if (theIsOk) {
            *theIsOk = true;
        }
        return aValue;
    }
    return 0.0;
}

template <>
double Base_Helper::ConvertStringTo<double> (const Base_UTF16String& theText, bool* theIsOk)
{
    // The named local keeps the UTF-8 bytes alive while the call below reads them.
    const Base_String aUTF8 = theText.ToUTF8();
    return ConvertStringTo<double> (aUTF8.Data(), aUTF8.Length(), theIsOk);
}

} // namespace internal
} // namespace velto
