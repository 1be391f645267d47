#include <IGESRM_ParserHelper.hxx>

#include <Base_Logger.hxx>
#include <IGESBase_Model.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

namespace IGESRM_ParserHelperLocal {

typedef IGESRM_ParserHelper::View View;

inline bool IsSpace (char theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\n'
        || theChar == '\v' || theChar == '\f' || theChar == '\r';
}

inline bool IsDigit (char theChar)
{
    return theChar >= '0' && theChar <= '9';
}

inline char Lower (char theChar)
{
    return (theChar >= 'A' && theChar <= 'Z') ? static_cast<char> (theChar - 'A' + 'a') : theChar;
}

//! True when [p, theEnd) starts with theWord, ignoring case.
static bool StartsWithNoCase (const char* p, const char* theEnd, const char* theWord)
{
    for (; *theWord != '\0'; ++theWord, ++p) {
        if (p >= theEnd || Lower (*p) != *theWord) {
            return false;
        }
    }
    return true;
}

//! 10^0 to 10^308, each the double nearest to the power.
static const double* PowersOfTen()
{
    struct Table
    {
        double Values[309];
        Table()
        {
            char aText[8];
            for (int i = 0; i <= 308; ++i) {
                std::snprintf (aText, sizeof (aText), "1e%d", i);
                Values[i] = std::strtod (aText, nullptr);
            }
        }
    };
    static const Table aTable;
    return aTable.Values;
}

//! Digits of an unsigned number into theValue; false when there is no
//! digit or the number exceeds theMax. Moves p past the digits on success.
static bool ReadDigits (const char*& p, const char* theEnd, uint64_t theMax, uint64_t& theValue)
{
    const char* q = p;
    uint64_t aValue = 0;
    bool isOverflow = false;
    while (q < theEnd && IsDigit (*q)) {
        const uint64_t aDigit = static_cast<uint64_t> (*q - '0');
        if (!isOverflow && (aValue > (theMax - aDigit) / 10)) {
            isOverflow = true;
        }
        if (!isOverflow) {
            aValue = aValue * 10 + aDigit;
        }
        ++q;
    }
    if (q == p || isOverflow) {
        return false;
    }
    theValue = aValue;
    p = q;
    return true;
}

//! A signed integer within [theMin, theMax]; moves p past it on success.
static bool ReadSigned (const char*& p, const char* theEnd, int64_t theMin, int64_t theMax, int64_t& theValue)
{
    const char* q = p;
    bool isNegative = false;
    if (q < theEnd && (*q == '+' || *q == '-')) {
        isNegative = *q == '-';
        ++q;
    }
    if (isNegative && theMin >= 0) {
        return false;
    }
    uint64_t aMagnitude = 0;
    const uint64_t aLimit = isNegative ? static_cast<uint64_t> (-(theMin + 1)) + 1u : static_cast<uint64_t> (theMax);
    if (!ReadDigits (q, theEnd, aLimit, aMagnitude)) {
        return false;
    }
    if (!isNegative) {
        theValue = static_cast<int64_t> (aMagnitude);
    } else {
        theValue = aMagnitude == 0 ? 0 : -static_cast<int64_t> (aMagnitude - 1) - 1;
    }
    p = q;
    return true;
}

//! A real without the D exponent: sign, digits, point, E exponent, or
//! "nan" and "inf". The digits accumulate in 64 bits; digits before the
//! point beyond that raise the exponent, digits after it are dropped; the
//! mantissa is scaled once by the power of ten of the effective exponent.
static bool ReadRealBody (const char*& p, const char* theEnd, double& theValue)
{
    const char* q = p;
    bool isNegative = false;
    if (q < theEnd && (*q == '+' || *q == '-')) {
        isNegative = *q == '-';
        ++q;
    }
    if (q < theEnd && (*q == 'n' || *q == 'N' || *q == 'i' || *q == 'I')) {
        if (StartsWithNoCase (q, theEnd, "nan")) {
            q += 3;
            if (q < theEnd && *q == '(') {
                // The text in parentheses belongs to the value only when it
                // is closed within the parameter.
                const char* r = q + 1;
                while (r < theEnd && *r != ')' && *r != ',' && *r != ';') {
                    ++r;
                }
                if (r >= theEnd || *r != ')') {
                    return false;
                }
                q = r + 1;
            }
            theValue = isNegative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
            p = q;
            return true;
        }
        if (StartsWithNoCase (q, theEnd, "inf")) {
            q += StartsWithNoCase (q, theEnd, "infinity") ? 8 : 3;
            theValue = isNegative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            p = q;
            return true;
        }
        return false;
    }

    const char* aDigitsStart = q;
    uint64_t aMantissa = 0;
    int64_t anExponent = 0;
    bool hasDigits = false;
    bool isFull = false;
    const uint64_t aLimit = std::numeric_limits<uint64_t>::max();
    while (q < theEnd && IsDigit (*q)) {
        hasDigits = true;
        const uint64_t aDigit = static_cast<uint64_t> (*q - '0');
        if (!isFull && aMantissa <= (aLimit - aDigit) / 10) {
            aMantissa = aMantissa * 10 + aDigit;
        } else {
            isFull = true;
            ++anExponent;
        }
        ++q;
    }
    if (q < theEnd && *q == '.') {
        const char* r = q + 1;
        bool hasFraction = false;
        while (r < theEnd && IsDigit (*r)) {
            hasFraction = true;
            const uint64_t aDigit = static_cast<uint64_t> (*r - '0');
            if (!isFull && aMantissa <= (aLimit - aDigit) / 10) {
                aMantissa = aMantissa * 10 + aDigit;
                --anExponent;
            } else {
                isFull = true;
            }
            ++r;
        }
        if (hasDigits || hasFraction) {
            hasDigits = true;
            q = r;
        }
    }
    if (!hasDigits) {
        return false;
    }
    if (q < theEnd && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        bool isNegativeExponent = false;
        if (r < theEnd && (*r == '+' || *r == '-')) {
            isNegativeExponent = *r == '-';
            ++r;
        }
        if (r < theEnd && IsDigit (*r)) {
            int64_t anExplicit = 0;
            while (r < theEnd && IsDigit (*r)) {
                if (anExplicit < 100000) {
                    anExplicit = anExplicit * 10 + (*r - '0');
                }
                ++r;
            }
            anExponent += isNegativeExponent ? -anExplicit : anExplicit;
            q = r;
        }
    }

    // The nearest double to the text, as writers that print the shortest
    // text that reads back expect; the scaled mantissa below can be a unit
    // or two of the last place off, and a file read and written again would
    // then not be the file written. Most reals of a file have a mantissa of
    // at most 2^53 and a power of ten of at most 10^22: both are doubles
    // exactly, so one multiply or divide rounds the text's value to the
    // nearest double, as from_chars does, at a fraction of its cost.
    if (!isFull && aMantissa <= (uint64_t (1) << 53) && anExponent >= -22 && anExponent <= 22) {
        static constexpr double THE_EXACT_POWERS[23] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
        const double aValue = anExponent >= 0 ? static_cast<double> (aMantissa) * THE_EXACT_POWERS[anExponent]
                                              : static_cast<double> (aMantissa) / THE_EXACT_POWERS[-anExponent];
        theValue = isNegative ? -aValue : aValue;
        p = q;
        return true;
    }
    {
        double aNearest = 0.0;
        const std::from_chars_result aRead = std::from_chars (aDigitsStart, q, aNearest);
        if (aRead.ec == std::errc() && aRead.ptr == q) {
            theValue = isNegative ? -aNearest : aNearest;
            p = q;
            return true;
        }
    }
    const double* aPowers = PowersOfTen();
    double aValue = static_cast<double> (aMantissa);
    if (anExponent > 308) {
        return false;
    }
    if (anExponent >= 0) {
        aValue *= aPowers[anExponent];
    } else if (anExponent >= -307) {
        aValue /= aPowers[-anExponent];
    } else if (anExponent >= -614) {
        aValue /= aPowers[307];
        aValue /= aPowers[-(anExponent + 307)];
    } else {
        return false;
    }
    theValue = isNegative ? -aValue : aValue;
    p = q;
    return true;
}

//! theValue times ten to thePower: exactly rounded where the power is a
//! whole number, by the text of the two (the shortest text of the value is
//! its digits; to_chars gives them).
static double ScaledByPowerOfTen (double theValue, double thePower)
{
    if (std::isfinite (theValue) && theValue != 0.0 && thePower == std::floor (thePower) && std::fabs (thePower) <= 700.0) {
        char aText[64];
        const std::to_chars_result aDigits = std::to_chars (aText, aText + 40, theValue, std::chars_format::scientific);
        const char* anE = std::find (aText, aDigits.ptr, 'e');
        if (aDigits.ec == std::errc() && anE != aDigits.ptr) {
            int anExponent = 0;
            const char* anExponentText = anE + 1;
            if (*anExponentText == '+') {
                ++anExponentText;
            }
            std::from_chars (anExponentText, aDigits.ptr, anExponent);
            const long aSum = static_cast<long> (anExponent) + static_cast<long> (thePower);
            char* anEnd = aText + (anE - aText) + 1; // just past the 'e'
            const std::to_chars_result aPower = std::to_chars (anEnd, aText + sizeof (aText), aSum);
            const char* aFirst = aText[0] == '-' ? aText + 1 : aText;
            double aScaled = 0.0;
            const std::from_chars_result aRead = std::from_chars (aFirst, aPower.ptr, aScaled);
            if (aPower.ec == std::errc() && aRead.ec == std::errc()) {
                return aText[0] == '-' ? -aScaled : aScaled;
            }
        }
    }
    return theValue * std::pow (10.0, thePower);
}

//! A real with its optional D exponent, computed as a power of ten.
static bool ReadReal (const char*& p, const char* theEnd, double& theValue)
{
    double aValue = 0.0;
    if (!ReadRealBody (p, theEnd, aValue)) {
        return false;
    }
    if (p < theEnd && *p == 'D') {
        const char* q = p + 1;
        double aPower = 0.0;
        if (ReadRealBody (q, theEnd, aPower)) {
            aValue = ScaledByPowerOfTen (aValue, aPower);
            p = q;
        } else {
            // Without a readable exponent the value stays as read; the rest
            // of the parameter is skipped.
            ++p;
        }
    }
    theValue = aValue;
    return true;
}

//! An unsigned number of type T; moves p past it on success.
template <typename T>
static bool ReadUnsigned (const char*& p, const char* theEnd, T& theValue)
{
    uint64_t aValue = 0;
    if (!ReadDigits (p, theEnd, std::numeric_limits<T>::max(), aValue)) {
        return false;
    }
    theValue = static_cast<T> (aValue);
    return true;
}

//! Reads one value with theReader into theValue when it is readable, then
//! moves the cursor to the next parameter.
template <typename T, typename Reader>
static void ParseWith (View& theCursor, T& theValue, Reader theReader)
{
    const char* p = theCursor.data();
    const char* anEnd = p + theCursor.size();
    T aValue {};
    if (theReader (p, anEnd, aValue)) {
        theValue = aValue;
    }
    IGESRM_ParserHelper::ConsumeSource (theCursor, p, true);
}

//! Throws when the parameters have ended before element theIndex of a list
//! of theCount: an unreadable value repeats the one before, so reading on
//! would make up the rest of the list from the last value read (a curve
//! standing still over most of its knots, whose healing never ends).
static void CheckListGoesOn (const View& theCursor, size_t theIndex, size_t theCount)
{
    if (theCursor.empty()) {
        throw std::runtime_error ("its parameters end after " + std::to_string (theIndex) + " of the " + std::to_string (theCount)
                                  + " values of a list that its counts announce");
    }
}

} // namespace IGESRM_ParserHelperLocal

// =======================================================================
bool IGESRM_ParserHelper::EmptyValue (const View& theCursor)
{
    return theCursor.empty() || theCursor.front() == ',' || theCursor.front() == ';';
}

// =======================================================================
void IGESRM_ParserHelper::ConsumeSource (View& theCursor, const char* thePosition, bool theSkip)
{
    if (theCursor.empty()) {
        return;
    }
    const char* aBegin = theCursor.data();
    const char* anEnd = aBegin + theCursor.size();
    const char* p = std::min (std::max (thePosition, aBegin), anEnd);
    if (!theSkip) {
        theCursor = View (p, static_cast<size_t> (anEnd - p));
        return;
    }
    while (p < anEnd && *p != ',' && *p != ';') {
        ++p;
    }
    if (p >= anEnd || *p == ';') {
        theCursor = View (anEnd, 0);
        return;
    }
    ++p;
    while (p < anEnd && IGESRM_ParserHelperLocal::IsSpace (*p)) {
        ++p;
    }
    theCursor = View (p, static_cast<size_t> (anEnd - p));
}

// =======================================================================
namespace IGESRM_ParserHelperLocal {
//! Real parameters of this thread that were left unset (see TakeUnreadReals).
thread_local size_t THE_UNREAD_REALS = 0;
} // namespace IGESRM_ParserHelperLocal

void IGESRM_ParserHelper::Parse (View& theCursor, double& theValue)
{
    // "nan" and "inf" are read as such, but no sending system writes them
    // as a coordinate: they, and a number beyond a double, leave the value
    // unset as any other unreadable real does, and the entity is told.
    const bool isEmpty = EmptyValue (theCursor);
    bool       isRead  = false;
    IGESRM_ParserHelperLocal::ParseWith (theCursor, theValue, [&isRead] (const char*& p, const char* theEnd, double& theResult) {
        isRead = IGESRM_ParserHelperLocal::ReadReal (p, theEnd, theResult) && std::isfinite (theResult);
        return isRead;
    });
    if (!isEmpty && !isRead) {
        ++IGESRM_ParserHelperLocal::THE_UNREAD_REALS;
    }
}

// =======================================================================
size_t IGESRM_ParserHelper::TakeUnreadReals()
{
    const size_t aCount = IGESRM_ParserHelperLocal::THE_UNREAD_REALS;
    IGESRM_ParserHelperLocal::THE_UNREAD_REALS = 0;
    return aCount;
}

// =======================================================================
void IGESRM_ParserHelper::Parse (View& theCursor, int32_t& theValue)
{
    IGESRM_ParserHelperLocal::ParseWith (theCursor, theValue, [] (const char*& p, const char* theEnd, int32_t& theResult) {
        int64_t aValue = 0;
        if (!IGESRM_ParserHelperLocal::ReadSigned (p, theEnd, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max(), aValue)) {
            return false;
        }
        theResult = static_cast<int32_t> (aValue);
        return true;
    });
}

// =======================================================================
void IGESRM_ParserHelper::Parse (View& theCursor, uint64_t& theValue)
{
    IGESRM_ParserHelperLocal::ParseWith (theCursor, theValue, IGESRM_ParserHelperLocal::ReadUnsigned<uint64_t>);
}

// =======================================================================
void IGESRM_ParserHelper::ParseTypeNumber (View& theCursor, uint16_t& theValue)
{
    IGESRM_ParserHelperLocal::ParseWith (theCursor, theValue, IGESRM_ParserHelperLocal::ReadUnsigned<uint16_t>);
}

// =======================================================================
void IGESRM_ParserHelper::Parse (View& theCursor, StringType& theValue)
{
    if (theCursor.empty()) {
        return;
    }
    const char* p = theCursor.data();
    const char* anEnd = p + theCursor.size();
    uint64_t aCount = 0;
    if (!IGESRM_ParserHelperLocal::ReadDigits (p, anEnd, std::numeric_limits<uint64_t>::max(), aCount)) {
        ConsumeSource (theCursor, p, true);
        return;
    }
    if (p < anEnd) {
        ++p; // the H, whatever character stands there
    }
    const size_t aLength = static_cast<size_t> (std::min<uint64_t> (aCount, static_cast<uint64_t> (anEnd - p)));
    theValue.assign (p, aLength);
    ConsumeSource (theCursor, p + aLength, true);
}

// =======================================================================
void IGESRM_ParserHelper::Parse (size_t theCount, View& theCursor, IGESSchema_Vector<double>& theList)
{
    theList.reserve (theList.size() + theCount);
    double aValue = 0.0;
    for (size_t i = 0; i < theCount; ++i) {
        IGESRM_ParserHelperLocal::CheckListGoesOn (theCursor, i, theCount);
        Parse (theCursor, aValue);
        theList.push_back (aValue);
    }
}

// =======================================================================
void IGESRM_ParserHelper::Parse (size_t theCount, View& theCursor, IGESSchema_Vector<std::array<double, 3> >& theList)
{
    theList.reserve (theList.size() + theCount);
    std::array<double, 3> aValue = { { 0.0, 0.0, 0.0 } };
    for (size_t i = 0; i < theCount; ++i) {
        for (double& aCoordinate : aValue) {
            IGESRM_ParserHelperLocal::CheckListGoesOn (theCursor, i, theCount);
            Parse (theCursor, aCoordinate);
        }
        theList.push_back (aValue);
    }
}

// =======================================================================
IGESRM_Count IGESRM_ParserHelper::ReadCount (View& theCursor)
{
    uint64_t aCount = 0;
    Parse (theCursor, aCount);
    return IGESRM_Count::FromUnsigned (aCount);
}

// =======================================================================
IGESRM_Count IGESRM_ParserHelper::Cap (IGESRM_Count theCount, const View& theCursor, IGESRM_Count thePerElement)
{
    if (theCount.Value() <= 0 || theCursor.empty()) {
        return IGESRM_Count (0);
    }
    // Every parameter but an empty last one takes at least one character,
    // its delimiter.
    const int64_t aPerElement = std::max<int64_t> (thePerElement.Value(), 1);
    const int64_t aLimit = static_cast<int64_t> (theCursor.size()) / aPerElement + 1;
    return IGESRM_Count (std::min (theCount.Value(), aLimit));
}

// =======================================================================
namespace IGESRM_ParserHelperLocal {

//! The malformed pointers met on this thread (see TakeMalformedPointers).
thread_local IGESRM_ParserHelper::MalformedPointers THE_MALFORMED_POINTERS;

//! The text [theFirst, theLast) as a message quotes it: at most 40
//! characters, those outside printable ASCII as "\xNN".
std::string Quoted (const char* theFirst, const char* theLast)
{
    std::string aText;
    for (const char* p = theFirst; p < theLast && p < theFirst + 40; ++p) {
        const unsigned char aChar = static_cast<unsigned char> (*p);
        if (aChar >= 0x20 && aChar < 0x7f && aChar != '\\') {
            aText.push_back (*p);
        } else {
            char aCode[8];
            std::snprintf (aCode, sizeof (aCode), "\\x%02X", static_cast<unsigned int> (aChar));
            aText += aCode;
        }
    }
    return theLast > theFirst + 40 ? aText + "..." : aText;
}

//! Notes a malformed pointer of the entity being read; theAt is null for
//! a Directory Entry field.
void NoteMalformed (const char* theAt, const std::string& theToken, const char* theName, bool theIsLoss, bool theIsNoEntry)
{
    IGESRM_ParserHelper::MalformedPointers& aNoted = THE_MALFORMED_POINTERS;
    ++aNoted.Count;
    aNoted.Losses += theIsLoss ? 1 : 0;
    // The first loss is told, else the first harmless one.
    if (aNoted.Count == 1 || (theIsLoss && aNoted.Losses == 1)) {
        aNoted.At        = theAt;
        aNoted.Token     = theToken;
        aNoted.Name      = theName;
        aNoted.IsNoEntry = theIsNoEntry;
    }
}

//! Whether the theWidth columns at theField are all blank.
bool IsBlank (const char* theField, size_t theWidth)
{
    return std::all_of (theField, theField + theWidth, IsSpace);
}

//! Notes the malformed pointer of a Directory Entry field of 8 columns:
//! one that names no entry (theIsNoEntry), or no number.
void NoteField (const char* theField, const char* theName, bool theIsNoEntry)
{
    const char* aFirst = theField;
    const char* aLast  = theField + 8;
    while (aFirst < aLast && IsSpace (*aFirst)) {
        ++aFirst;
    }
    while (aLast > aFirst && IsSpace (aLast[-1])) {
        --aLast;
    }
    NoteMalformed (nullptr, Quoted (aFirst, aLast), theName, true, theIsNoEntry);
}

//! Reads the pointer parameter at the cursor into theNumber (0 for none)
//! and moves the cursor to the next parameter; a malformed one is noted.
void ReadPointerNumber (IGESRM_ParserHelper::View& theCursor, const IGESRM_ParserContext& theContext, const char* theName,
                        bool theIsLoss, uint64_t& theNumber)
{
    theNumber            = 0;
    const char* aFirst   = theCursor.data();
    const char* anEnd    = aFirst + theCursor.size();
    const char* p        = aFirst;
    while (p < anEnd && IsSpace (*p)) {
        ++p;
    }
    if (p == anEnd || *p == ',' || *p == ';') {
        // Empty: the default, none.
        IGESRM_ParserHelper::ConsumeSource (theCursor, p, true);
        return;
    }
    const char* aToken     = p;
    const bool  isNegative = *p == '-';
    if (*p == '+' || *p == '-') {
        ++p;
    }
    uint64_t   aValue = 0;
    const bool isRead = ReadDigits (p, anEnd, std::numeric_limits<uint64_t>::max(), aValue) && (!isNegative || aValue == 0);
    IGESRM_ParserHelper::ConsumeSource (theCursor, isRead ? p : aToken, true);
    const bool isNoEntry = isRead && aValue != 0 && !theContext.NamesEntry (aValue);
    if (isRead && !isNoEntry) {
        theNumber = aValue;
        return;
    }
    const char* aTokenEnd = aToken;
    while (aTokenEnd < anEnd && *aTokenEnd != ',' && *aTokenEnd != ';') {
        ++aTokenEnd;
    }
    while (aTokenEnd > aToken && IsSpace (aTokenEnd[-1])) {
        --aTokenEnd;
    }
    NoteMalformed (aToken, Quoted (aToken, aTokenEnd), theName, theIsLoss, isNoEntry);
}

} // namespace IGESRM_ParserHelperLocal

IGESSchema_EntityPtr IGESRM_ParserHelper::ReadAnyPointer (View& theCursor, const IGESRM_ParserContext& theContext, const char* theName)
{
    uint64_t aNumber = 0;
    IGESRM_ParserHelperLocal::ReadPointerNumber (theCursor, theContext, theName, true, aNumber);
    return aNumber != 0 ? theContext.GetEntity (aNumber) : IGESSchema_EntityPtr();
}

// =======================================================================
void IGESRM_ParserHelper::SkipPointer (View& theCursor, const IGESRM_ParserContext& theContext)
{
    uint64_t aNumber = 0;
    IGESRM_ParserHelperLocal::ReadPointerNumber (theCursor, theContext, "an associativity", false, aNumber);
}

// =======================================================================
IGESRM_ParserHelper::MalformedPointers IGESRM_ParserHelper::TakeMalformedPointers()
{
    MalformedPointers aTaken;
    std::swap (aTaken, IGESRM_ParserHelperLocal::THE_MALFORMED_POINTERS);
    return aTaken;
}

// =======================================================================
size_t IGESRM_ParserHelper::ParameterIndex (const View& theText, const char* theAt)
{
    // Parameters end at a delimiter outside Hollerith strings.
    const char* p     = theText.data();
    const char* anEnd = p + theText.size();
    size_t      anIndex = 0;
    while (p < anEnd && p < theAt) {
        while (p < anEnd && IGESRM_ParserHelperLocal::IsSpace (*p)) {
            ++p;
        }
        const char* q      = p;
        uint64_t    aCount = 0;
        if (IGESRM_ParserHelperLocal::ReadDigits (q, anEnd, std::numeric_limits<uint64_t>::max(), aCount) && q < anEnd
            && (*q == 'H' || *q == 'h')) {
            p = q + 1 + std::min<uint64_t> (aCount, static_cast<uint64_t> (anEnd - q - 1));
        }
        while (p < anEnd && *p != ',' && *p != ';') {
            ++p;
        }
        if (p >= anEnd || *p == ';' || p >= theAt) {
            break;
        }
        ++p;
        ++anIndex;
    }
    return anIndex;
}

// =======================================================================
int32_t IGESRM_ParserHelper::Offset (int32_t theValue, int32_t theOffset)
{
    const int64_t aValue = static_cast<int64_t> (theValue) + theOffset;
    return static_cast<int32_t> (std::min<int64_t> (std::max<int64_t> (aValue, std::numeric_limits<int32_t>::min()),
                                                    std::numeric_limits<int32_t>::max()));
}

// =======================================================================
bool IGESRM_ParserHelper::BeginEntity (const char*                 theDirectoryEntry,
                                       View&                       theCursor,
                                       IGESSchema_EntityPtr&       theEntity,
                                       const IGESRM_ParserContext& theContext)
{
    ParseDirectoryEntry (theDirectoryEntry, theEntity, theContext);
    uint16_t aType = 0;
    ParseTypeNumber (theCursor, aType);
    return !theCursor.empty();
}

// =======================================================================
bool IGESRM_ParserHelper::ReadField (const char* theField, size_t theWidth, bool theSigned,
                                     int64_t theMin, int64_t theMax, int64_t& theValue)
{
    const char* p = theField;
    const char* anEnd = theField + theWidth;
    while (p < anEnd && IGESRM_ParserHelperLocal::IsSpace (*p)) {
        ++p;
    }
    if (p < anEnd && (*p == '+' || *p == '-') && !theSigned) {
        return false;
    }
    int64_t aValue = 0;
    if (!IGESRM_ParserHelperLocal::ReadSigned (p, anEnd, std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int64_t>::max(), aValue)
     || aValue < theMin || aValue > theMax) {
        return false;
    }
    theValue = aValue;
    return true;
}

// =======================================================================
void IGESRM_ParserHelper::ParseDirectoryEntry (const char*                 theDirectoryEntry,
                                               IGESSchema_EntityPtr&       theEntity,
                                               const IGESRM_ParserContext& theContext)
{
    const int64_t anInt32Min = std::numeric_limits<int32_t>::min();
    const int64_t anInt32Max = std::numeric_limits<int32_t>::max();
    const int64_t aCountMax = std::numeric_limits<int64_t>::max();
    IGESSchema_BaseEntity& anEntity = *theEntity;
    const char* aFirst = theDirectoryEntry;
    const char* aSecond = theDirectoryEntry + 80;

    int64_t aLevel = 0;
    ReadField (aFirst + 32, 8, true, anInt32Min, anInt32Max, aLevel);
    anEntity.level = static_cast<int32_t> (aLevel);

    // A pointer, or 0 (or blank) for none.
    int64_t aMatrix = 0;
    if (!ReadField (aFirst + 48, 8, true, std::numeric_limits<int64_t>::min(), aCountMax, aMatrix)) {
        if (!IGESRM_ParserHelperLocal::IsBlank (aFirst + 48, 8)) {
            IGESRM_ParserHelperLocal::NoteField (aFirst + 48, "transformation matrix", false);
        }
    } else if (aMatrix > 0 && theContext.NamesEntry (static_cast<uint64_t> (aMatrix))) {
        IGESSchema_EntityPtr aTarget = theContext.GetEntity (static_cast<uint64_t> (aMatrix));
        anEntity.transformation = dynamic_cast<IGESSchema_TransformationMatrix*> (aTarget.get());
    } else if (aMatrix != 0) {
        IGESRM_ParserHelperLocal::NoteField (aFirst + 48, "transformation matrix", aMatrix > 0);
    }

    int64_t aStatus = 0;
    ReadField (aFirst + 64, 8, false, 0, std::numeric_limits<uint32_t>::max(), aStatus);
    anEntity.status.FromUInt (static_cast<uint32_t> (aStatus));

    // A colour number, or a negated pointer to a colour definition.
    int64_t aColor = 0;
    if (!ReadField (aSecond + 16, 8, true, anInt32Min, anInt32Max, aColor) && !IGESRM_ParserHelperLocal::IsBlank (aSecond + 16, 8)) {
        IGESRM_ParserHelperLocal::NoteField (aSecond + 16, "colour", false);
    }
    if (aColor >= 0) {
        anEntity.color = static_cast<unsigned long> (aColor);
    } else if (!theContext.NamesEntry (static_cast<uint64_t> (-aColor))) {
        IGESRM_ParserHelperLocal::NoteField (aSecond + 16, "colour", true);
        anEntity.color = boost::intrusive_ptr<IGESSchema_ColorDefinition>();
    } else {
        IGESSchema_EntityPtr aTarget = theContext.GetEntity (static_cast<uint64_t> (-aColor));
        anEntity.color = boost::intrusive_ptr<IGESSchema_ColorDefinition> (
            dynamic_cast<IGESSchema_ColorDefinition*> (aTarget.get()));
    }

    const char* aLabel = aSecond + 56;
    if (!std::all_of (aLabel, aLabel + 8, IGESRM_ParserHelperLocal::IsSpace)) {
        StringType aText;
        for (const char* p = aLabel; p < aLabel + 8; ++p) {
            if (!IGESRM_ParserHelperLocal::IsSpace (*p)) {
                aText.push_back (*p);
            }
        }
        int64_t aSubscript = 0;
        if (ReadField (aSecond + 64, 8, false, 0, aCountMax, aSubscript) && aSubscript != 0) {
            // Plain digits, whatever the process locale says.
            char aDigits[24];
            const int aLength = std::snprintf (aDigits, sizeof (aDigits), "%lld", static_cast<long long> (aSubscript));
            aText.append (aDigits, static_cast<size_t> (std::max (aLength, 0)));
        }
        anEntity.label.swap (aText);
    }
}

// =======================================================================
void IGESRM_ParserHelper::ParseProperties (View&                                         theCursor,
                                           boost::intrusive_ptr<IGESSchema_GenericData>& theName,
                                           IGESSchema_Vector<boost::intrusive_ptr<IGESSchema_GenericData> >& theProperties,
                                           const IGESRM_ParserContext&                   theContext)
{
    if (theCursor.empty() || theCursor.front() == ';') {
        return;
    }
    int32_t anAssociativities = 0;
    Parse (theCursor, anAssociativities);
    const size_t aNbAssociativities = Cap (IGESRM_Count (anAssociativities), theCursor, 1).Size();
    for (size_t i = 0; i < aNbAssociativities && !theCursor.empty(); ++i) {
        SkipPointer (theCursor, theContext);
    }
    int32_t aNbProperties = 0;
    Parse (theCursor, aNbProperties);
    const size_t aCount = Cap (IGESRM_Count (aNbProperties), theCursor, 1).Size();
    for (size_t i = 0; i < aCount; ++i) {
        boost::intrusive_ptr<IGESSchema_GenericData> aProperty = ReadPointer<IGESSchema_GenericData> (theCursor, theContext, "a property");
        if (!aProperty) {
            continue;
        }
        if (aProperty->formNumber == 15) {
            theName = aProperty;
        } else {
            theProperties.push_back (aProperty);
        }
    }
}

// =======================================================================
namespace IGESRM_ParserHelperLocal {

//! The units of the IGES unit flags 1 to 11 (by flag - 1), with their names.
struct Unit
{
    const char* Name; //!< lower case, as a Global section names it
    double      Millimetres;
    const char* Words; //!< as messages say it
};

const Unit THE_UNITS[] = {
    { "in", 25.4, "inches" },   { "mm", 1.0, "millimetres" },  { nullptr, 0.0, nullptr }, { "ft", 304.8, "feet" },
    { "mi", 1609000.0, "miles" }, { "m", 1000.0, "metres" },  { "km", 1000000.0, "kilometres" }, { "mil", 0.0254, "mils" },
    { "um", 0.001, "microns" }, { "cm", 10.0, "centimetres" }, { "uin", 0.0000254, "microinches" },
};

//! How messages say a unit of theMillimetres.
std::string UnitWords (double theMillimetres)
{
    for (const Unit& aUnit : THE_UNITS) {
        if (aUnit.Name && aUnit.Millimetres == theMillimetres) {
            return aUnit.Words;
        }
    }
    return "units of " + std::to_string (theMillimetres) + " mm";
}

//! The unit the name stands for, its spaces aside; 0 for none, -1 for a
//! name IGES does not define.
double UnitOfName (const IGESRM_ParserHelper::StringType& theName, std::string& theTrimmed)
{
    size_t aFirst = 0, aLast = theName.size();
    while (aFirst < aLast && IsSpace (theName[aFirst])) {
        ++aFirst;
    }
    while (aLast > aFirst && IsSpace (theName[aLast - 1])) {
        --aLast;
    }
    theTrimmed.assign (theName.data() + aFirst, theName.data() + aLast);
    if (theTrimmed.empty()) {
        return 0.0;
    }
    if (theTrimmed.size() == 4 && StartsWithNoCase (theTrimmed.data(), theTrimmed.data() + 4, "inch")) {
        return 25.4;
    }
    for (const Unit& aUnit : THE_UNITS) {
        if (aUnit.Name && theTrimmed.size() == std::strlen (aUnit.Name)
            && StartsWithNoCase (theTrimmed.data(), theTrimmed.data() + theTrimmed.size(), aUnit.Name)) {
            return aUnit.Millimetres;
        }
    }
    return -1.0;
}

//! The first of the Global section's first theCount parameters (counted
//! from 1) that is a string whose count does not end where a delimiter
//! stands (spaces aside), else 0. For that one, theDigits and theDigitsEnd
//! receive where its count's digits begin and end, and theLength how many
//! characters stand from its "H" up to the first delimiter after it.
size_t MiscountedString (View theGlobal, size_t theLast, size_t& theDigits, size_t& theDigitsEnd, size_t& theLength)
{
    const char* const aBegin = theGlobal.data();
    const char* const anEnd  = aBegin + theGlobal.size();
    const auto        isDelimiter = [] (char theChar) { return theChar == ',' || theChar == ';'; };
    const char*       p = aBegin;
    for (size_t anIndex = 1; anIndex <= theLast && p < anEnd; ++anIndex) {
        while (p < anEnd && IsSpace (*p)) {
            ++p;
        }
        const char* aDigits = p;
        uint64_t    aCount  = 0;
        while (p < anEnd && IsDigit (*p) && aCount < static_cast<uint64_t> (anEnd - aBegin)) {
            aCount = aCount * 10 + static_cast<uint64_t> (*p - '0');
            ++p;
        }
        if (p > aDigits && p < anEnd && (*p == 'H' || *p == 'h')) {
            const char* aText = p + 1;
            const char* aStop = aCount <= static_cast<uint64_t> (anEnd - aText) ? aText + aCount : anEnd;
            const char* q     = aStop;
            while (q < anEnd && IsSpace (*q)) {
                ++q;
            }
            if (aStop == anEnd || (q < anEnd && !isDelimiter (*q))) {
                const char* aNext = std::find_if (aText, anEnd, isDelimiter);
                theDigits         = static_cast<size_t> (aDigits - aBegin);
                theDigitsEnd      = static_cast<size_t> (p - aBegin);
                theLength         = static_cast<size_t> (aNext - aText);
                return anIndex;
            }
            p = q;
        } else {
            p = std::find_if (p, anEnd, isDelimiter);
        }
        if (p < anEnd && *p == ';') {
            break;
        }
        ++p;
    }
    return 0;
}

} // namespace IGESRM_ParserHelperLocal

double IGESRM_ParserHelper::UnitFactor (int32_t theUnitFlag, const StringType& theUnitName)
{
    std::string  aName;
    const double aNamed = IGESRM_ParserHelperLocal::UnitOfName (theUnitName, aName);
    if (theUnitFlag >= 1 && theUnitFlag <= 11 && theUnitFlag != 3) {
        return IGESRM_ParserHelperLocal::THE_UNITS[theUnitFlag - 1].Millimetres;
    }
    // Flag 3 leaves the unit to its name; an absent flag means the inch,
    // the IGES default, unless a name says otherwise. A flag IGES does not
    // define says nothing either: the name, when there is one, does.
    const bool isKnownFlag = theUnitFlag == 0 || theUnitFlag == 3;
    const std::string aFlag = isKnownFlag ? std::string() : "The Global section's unit flag " + std::to_string (theUnitFlag)
                                                              + " is none of IGES's (1 to 11); ";
    if (aNamed == 0.0) {
        if (theUnitFlag == 3) {
            VELTO_LOG_WARNING ("The Global section names no unit for unit flag 3; lengths are read in inches");
        } else if (!isKnownFlag) {
            VELTO_LOG_WARNING (aFlag.c_str() << "it names no unit: lengths are read in inches, the IGES default");
        }
        return 25.4;
    }
    if (aNamed < 0.0) {
        VELTO_LOG_WARNING (aFlag.c_str() << (isKnownFlag ? "The" : "the") << " Global section names the unit \"" << aName.c_str()
                                         << "\", which IGES does not define; lengths are read in millimetres");
        return 1.0;
    }
    if (!isKnownFlag) {
        VELTO_LOG_WARNING (aFlag.c_str() << "its unit name \"" << aName.c_str() << "\" is taken: lengths are read in "
                                         << IGESRM_ParserHelperLocal::UnitWords (aNamed).c_str());
    }
    return aNamed;
}

// =======================================================================
void IGESRM_ParserHelper::ParseHeaderParameters (View& theCursor, const std::shared_ptr<IGESBase_Model>& theModel)
{
    // A string whose count does not end at a delimiter (a file name
    // edited by hand, its count left as it was) shifts every parameter
    // after it, the unit among them: read once more with the string's
    // count set to where the next delimiter stands, and said.
    size_t       aDigits = 0, aDigitsEnd = 0, aLength = 0;
    const size_t aMiscounted = IGESRM_ParserHelperLocal::MiscountedString (theCursor, 15, aDigits, aDigitsEnd, aLength);
    StringType   aMended;
    if (aMiscounted != 0) {
        aMended.assign (theCursor.data(), theCursor.size());
        aMended.replace (aDigits, aDigitsEnd - aDigits, std::to_string (aLength).c_str());
        size_t anOther = 0, anOtherEnd = 0, anOtherLength = 0;
        if (IGESRM_ParserHelperLocal::MiscountedString (View (aMended.data(), aMended.size()), 15, anOther, anOtherEnd, anOtherLength) != 0) {
            aMended.clear();
        }
    }
    View aText = aMended.empty() ? theCursor : View (aMended.data(), aMended.size());
    StringType aString;
    int32_t anInteger = 0;
    double aReal = 0.0;
    for (int i = 1; i <= 4; ++i) {
        Parse (aText, aString);
    }
    StringType aSystem;
    Parse (aText, aSystem);
    theModel->isWorkNcCadSolid = aSystem.size() >= 16 && aSystem.find ("WORKNC-CAD-SOLID") != StringType::npos;
    Parse (aText, aString);
    for (int i = 7; i <= 11; ++i) {
        Parse (aText, anInteger);
    }
    Parse (aText, aString);
    Parse (aText, aReal);
    int32_t aUnitFlag = 0;
    Parse (aText, aUnitFlag);
    StringType aUnitName;
    Parse (aText, aUnitName);
    theModel->unitFactor = UnitFactor (aUnitFlag, aUnitName);
    Parse (aText, anInteger);
    Parse (aText, aReal);
    Parse (aText, aString);
    Parse (aText, theModel->minimumResolution);
    if (aMiscounted != 0) {
        const std::string anIs = "The Global section's parameter " + std::to_string (aMiscounted) + ", a string of "
                               + std::string (theCursor.data() + aDigits, theCursor.data() + aDigitsEnd)
                               + " characters by its count, does not end at a delimiter: ";
        const std::string aUnit = IGESRM_ParserHelperLocal::UnitWords (theModel->unitFactor);
        if (!aMended.empty()) {
            VELTO_LOG_WARNING (anIs.c_str() << "it is read as the " << static_cast<unsigned long> (aLength)
                                            << " characters up to the next one, and lengths in " << aUnit.c_str());
        } else {
            VELTO_LOG_ERROR (anIs.c_str() << "the parameters after it cannot be read, and lengths are read in " << aUnit.c_str()
                                          << ", which may not be the file's unit");
        }
    }
}

// =======================================================================
// A delimiter declared as "1H" and the character; a parameter that starts
// with the current parameter delimiter is empty and keeps the default.
// =======================================================================
bool IGESRM_ParserHelper::ReadDelimiters (View theGlobal, char& theParameter, char& theRecord)
{
    theParameter = ',';
    theRecord = ';';
    const char* p = theGlobal.data();
    const char* anEnd = p + theGlobal.size();
    auto readOne = [&] (char theCurrent, char& theResult) -> bool {
        if (p < anEnd && *p == theCurrent) {
            ++p;
            return true;
        }
        if (anEnd - p >= 3 && p[0] == '1' && (p[1] == 'H' || p[1] == 'h')) {
            theResult = p[2];
            p += 3;
            return true;
        }
        return false;
    };
    char aParameter = ',';
    char aRecord = ';';
    if (!readOne (',', aParameter)) {
        return false;
    }
    if (aParameter != ',') {
        // The declared delimiter ends the first parameter itself.
        if (p >= anEnd || *p != aParameter) {
            return false;
        }
        ++p;
    }
    if (!readOne (aParameter, aRecord)) {
        return false;
    }
    if (aParameter == ',' && aRecord == ';') {
        return false;
    }
    auto isUsable = [] (char theChar) {
        return !IGESRM_ParserHelperLocal::IsSpace (theChar) && !IGESRM_ParserHelperLocal::IsDigit (theChar)
            && !((theChar >= 'a' && theChar <= 'z') || (theChar >= 'A' && theChar <= 'Z'))
            && theChar != '.' && theChar != '+' && theChar != '-' && theChar != '\0';
    };
    if (aParameter == aRecord || !isUsable (aParameter) || !isUsable (aRecord)) {
        VELTO_LOG_WARNING ("The delimiters that the Global section declares cannot be used; the file is read with \",\" and \";\"");
        return false;
    }
    theParameter = aParameter;
    theRecord = aRecord;
    return true;
}

// =======================================================================
void IGESRM_ParserHelper::NormalizeDelimiters (StringType& theText, char theParameter, char theRecord)
{
    char aTable[256];
    for (int i = 0; i < 256; ++i) {
        aTable[i] = static_cast<char> (i);
    }
    // A permutation: the declared delimiters become "," and ";", and the
    // characters "," and ";" take the places they leave, so that they
    // delimit nothing.
    const unsigned char aParameter = static_cast<unsigned char> (theParameter);
    const unsigned char aRecord = static_cast<unsigned char> (theRecord);
    unsigned char aFreeSources[2];
    unsigned char aFreeTargets[2];
    size_t aNbSources = 0;
    size_t aNbTargets = 0;
    for (const unsigned char aChar : { static_cast<unsigned char> (','), static_cast<unsigned char> (';') }) {
        if (aChar != aParameter && aChar != aRecord) {
            aFreeSources[aNbSources++] = aChar;
        }
    }
    for (const unsigned char aChar : { aParameter, aRecord }) {
        if (aChar != ',' && aChar != ';') {
            aFreeTargets[aNbTargets++] = aChar;
        }
    }
    for (size_t i = 0; i < aNbSources && i < aNbTargets; ++i) {
        aTable[aFreeSources[i]] = static_cast<char> (aFreeTargets[i]);
    }
    aTable[aParameter] = ',';
    aTable[aRecord] = ';';

    char* p = &theText[0];
    char* anEnd = p + theText.size();
    bool isParameterStart = true;
    while (p < anEnd) {
        if (isParameterStart) {
            while (p < anEnd && IGESRM_ParserHelperLocal::IsSpace (*p)) {
                ++p;
            }
            const char* q = p;
            uint64_t aCount = 0;
            if (IGESRM_ParserHelperLocal::ReadDigits (q, anEnd, std::numeric_limits<uint64_t>::max(), aCount)
             && q < anEnd && (*q == 'H' || *q == 'h')) {
                // A Hollerith string stays as it is.
                ++q;
                const uint64_t aLeft = static_cast<uint64_t> (anEnd - q);
                p = const_cast<char*> (q) + std::min (aCount, aLeft);
            }
            isParameterStart = false;
            continue;
        }
        *p = aTable[static_cast<unsigned char> (*p)];
        isParameterStart = *p == ',' || *p == ';';
        ++p;
    }
}

} // namespace internal
} // namespace velto
