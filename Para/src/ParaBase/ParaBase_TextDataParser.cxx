/*
 * Reads the values of the text form back from a stream. Numbers pass through ReadToken, which cuts
 * out one token, and then through ConvertInt or ConvertReal; characters, logicals and strings are
 * taken straight from the stream buffer. The text names no values, so the calls must come in the
 * order the values were written, and the schema version must be set before a string is read, as it
 * decides about escapes. A number that cannot be read sets failbit, after which ReadToken refuses
 * the stream.
 */
#include <ParaBase_TextDataParser.hxx>

#include <ParaBase_Parser.hxx>

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cfloat>
#include <cstring>
#include <istream>
#include <locale.h>

namespace velto {
namespace internal {
namespace ParaBase {

namespace {

//! The "C" locale for strtod_l, made once: the thread's own locale (set by a
//! desktop toolkit for its user) must not change how files read.
locale_t ParaBase_TextDataParser_CLocale()
{
    // A function-local static is initialised once even when several threads parse at the same
    // time. The locale is never freed, so the handle stays valid for the whole run.
    static const locale_t THE_LOCALE = newlocale (LC_ALL_MASK, "C", static_cast<locale_t> (0));
    return THE_LOCALE;
}

// ConvertInt returns this for "?". It fits in 16 bits, so the overload for short passes it on
// unchanged.
const int THE_TEXT_NULL_INT = -32764;

//! The end of a token: its separator or the end of the text. A number is
//! the whole token: "23abc" is no 23 but a damaged value.
bool ParaBase_TextDataParser_IsTokenEnd (char theChar)
{
    // "?" is not among the ends: ReadToken closes a token with it, so "23?" arrives as one token
    // and is refused as a number.
    return theChar == 0 || theChar == ' ' || theChar == '\t';
}

} // namespace

bool TextDataParser::ReadToken (std::istream& theStream, char* theToken)
{
    // Working on the buffer directly bypasses the stream's own state handling, so the eof and fail
    // bits have to be set by hand below.
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    int aChar = aBuf->sbumpc();
    while (aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\f' || aChar == '\r') {
        aChar = aBuf->sbumpc();
    }
    if (aChar == std::char_traits<char>::eof()) {
        theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    // Line breaks inside a token are dropped, because the writer may break a line in the middle of
    // a number: 12, a line break, 34 and a blank give 1234. At most 63 characters are stored,
    // which leaves room for the closing zero in the callers' 64-byte arrays.
    int aLength = 0;
    for (;;) {
        if (aChar == std::char_traits<char>::eof()) {
            // The end of the text also ends a token, so a last number without a blank is still
            // returned. Only eofbit is set; the next call then fails on its good() test.
            theStream.setstate (std::ios_base::eofbit);
            break;
        }
        if (aChar != '\n' && aChar != '\r') {
            if (aLength == 63) {
                // A token of 64 characters or more is not a value of ours.
                theStream.setstate (std::ios_base::failbit);
                return false;
            }
            theToken[aLength++] = static_cast<char> (aChar);
            // The separator is consumed and kept as the token's last character, which is why the
            // converters accept a blank or tab as an end. A "?" needs no separator: "?12 " gives
            // an unset value first and then 12.
            if (aChar == ' ' || aChar == '\t' || aChar == '?') {
                break;
            }
        }
        aChar = aBuf->sbumpc();
    }
    theToken[aLength] = 0;
    return true;
}

bool TextDataParser::ConvertInt (const char* theToken, int& theValue)
{
    if (theToken[0] == '?') {
        theValue = THE_TEXT_NULL_INT;
        return true;
    }
    // The common token: an optional minus and at most nine digits, then the
    // separator.
    {
        // Nine digits give at most 999999999, which fits an int with either sign, so no overflow
        // test is needed. With 1234567890 the loop stops before the last digit, finds no token end
        // there and leaves the token to the longer path.
        const char* q          = theToken + (theToken[0] == '-' ? 1 : 0);
        unsigned    aValue     = 0;
        int         aDigits    = 0;
        for (; aDigits < 9 && q[aDigits] >= '0' && q[aDigits] <= '9'; ++aDigits) {
            aValue = aValue * 10 + static_cast<unsigned> (q[aDigits] - '0');
        }
        if (aDigits > 0 && ParaBase_TextDataParser_IsTokenEnd (q[aDigits])) {
            theValue = theToken[0] == '-' ? -static_cast<int> (aValue) : static_cast<int> (aValue);
            return true;
        }
    }
    // strtol's rules: leading white space, a sign, decimal digits; values
    // beyond the range of long saturate. The result is narrowed to 32 bits.
    const char* p = theToken;
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f') {
        ++p;
    }
    bool isNegative = false;
    if (*p == '+' || *p == '-') {
        isNegative = *p == '-';
        ++p;
    }
    // At least one digit is required, so a lone sign or an empty token is refused and theValue
    // stays as it was.
    if (*p < '0' || *p > '9') {
        return false;
    }
    unsigned long long aValue = 0;
    bool               isOver = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (!isOver) {
            aValue = aValue * 10 + static_cast<unsigned> (*p - '0');
            if (aValue > static_cast<unsigned long long> (LONG_MAX) + 1ULL) {
                isOver = true;
            }
        }
    }
    // The digits must reach the end of the token: 12.5 stops at the point and is refused rather
    // than read as 12.
    if (!ParaBase_TextDataParser_IsTokenEnd (*p)) {
        return false;
    }
    long aLong = 0;
    if (isNegative) {
        aLong = (isOver || aValue > static_cast<unsigned long long> (LONG_MAX) + 1ULL)
                  ? LONG_MIN
                  : static_cast<long> (0ULL - aValue);
    } else {
        aLong = (isOver || aValue > static_cast<unsigned long long> (LONG_MAX)) ? LONG_MAX : static_cast<long> (aValue);
    }
    theValue = static_cast<int> (aLong);
    return true;
}

bool TextDataParser::ConvertReal (const char* theToken, double& theValue)
{
    if (theToken[0] == '?') {
        theValue = THE_NULL_REAL;
        return true;
    }
    // The common forms go through from_chars; what it does not take the way
    // strtod does (a leading "+", hexadecimal) goes through strtod_l in the C
    // locale, so the value is always the C library's.
    const char* aBegin = theToken;
    // from_chars takes an explicit end and must not see the separator, or its stop position could
    // not be compared with the end of the number.
    const char* anEnd  = theToken;
    while (*anEnd && *anEnd != ' ' && *anEnd != '\t') {
        ++anEnd;
    }
    if (aBegin != anEnd && *aBegin != '+') {
        double                 aValue  = 0.;
        const std::from_chars_result aResult = std::from_chars (aBegin, anEnd, aValue, std::chars_format::general);
        // Both tests are needed. For 0x1A from_chars succeeds with 0 but stops at the x; the token
        // then goes to strtod_l, which reads 26. A number out of range fails on the error code and
        // also goes there.
        if (aResult.ec == std::errc() && aResult.ptr == anEnd) {
            theValue = aValue;
            return true;
        }
    }
    char*        aStop   = nullptr;
    const double aValue  = strtod_l (theToken, &aStop, ParaBase_TextDataParser_CLocale());
    // strtod_l leaves aStop at the start when it converted nothing; a stop before the token's end
    // means trailing characters that are no part of the number.
    if (aStop == theToken || !ParaBase_TextDataParser_IsTokenEnd (*aStop)) {
        return false;
    }
    theValue = aValue;
    return true;
}

bool TextDataParser::Parse (std::istream& theStream, int& theValue) const
{
    // The value is set before reading, so a caller gets -1 and not an old number when no token can
    // be read.
    theValue = -1;
    char aToken[64];
    if (!ReadToken (theStream, aToken)) {
        return false;
    }
    if (!ConvertInt (aToken, theValue)) {
        theValue = -1;
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    return true;
}

bool TextDataParser::Parse (std::istream& theStream, double& theValue) const
{
    theValue = 0.;
    char aToken[64];
    if (!ReadToken (theStream, aToken)) {
        return false;
    }
    if (!ConvertReal (aToken, theValue)) {
        theValue = 0.;
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    // Infinity comes from a number too large for a double or from a token that spells it; NaN is
    // caught here as well.
    if (!std::isfinite (theValue)) {
        // The number as written, without the blank that ends it.
        aToken[std::strcspn (aToken, " \t")] = '\0';
        // The largest double written with 16 digits ("%.16g", as older
        // files have it) lies just beyond it: read back, it is that double
        // again.
        const long double aLong = strtold_l (aToken, nullptr, ParaBase_TextDataParser_CLocale());
        // DBL_MAX with 16 digits is 1.797693134862316e+308, about 1.6e-16 of its size too large,
        // so the margin of 1e-15 covers it. The test needs a long double with a wider range than
        // double; otherwise the value is infinite here too and goes on to CheckFinite.
        if (std::isfinite (aLong) && std::fabs (aLong) <= static_cast<long double> (DBL_MAX) * (1.0L + 1e-15L)) {
            theValue = aLong < 0 ? -DBL_MAX : DBL_MAX;
            return true;
        }
        CheckFinite (theValue, aToken);
    }
    return true;
}

bool TextDataParser::Parse (std::istream& theStream, unsigned char& theValue) const
{
    int        aValue = 0;
    const bool isOk   = Parse (theStream, aValue);
    // The narrowed value is stored on failure too: the -1 of the int overload becomes 255, so the
    // result has to be tested and not the value.
    theValue          = static_cast<unsigned char> (aValue);
    return isOk;
}

bool TextDataParser::ParsePositiveInt (std::istream& theStream, int& theValue) const
{
    // The text form writes these integers like other ones, so the common int path reads them.
    return Parse (theStream, theValue);
}

bool TextDataParser::Parse (std::istream& theStream, short& theValue) const
{
    int        aValue = 0;
    const bool isOk   = Parse (theStream, aValue);
    // Values outside the 16-bit range are narrowed without an error.
    theValue          = static_cast<short> (aValue);
    return isOk;
}

bool TextDataParser::Parse (std::istream& theStream, char& theValue) const
{
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    int aChar = aBuf->sbumpc();
    // Tabs and form feeds are not skipped here, unlike before a number: they can be the value
    // itself. The formatter writes a blank or line break as "?", so skipping those loses nothing
    // it wrote.
    while (aChar == ' ' || aChar == '\n' || aChar == '\r') {
        aChar = aBuf->sbumpc();
    }
    if (aChar == std::char_traits<char>::eof()) {
        theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    theValue = static_cast<char> (aChar);
    return true;
}

bool TextDataParser::Parse (std::istream& theStream, bool& theValue) const
{
    char aChar = 0;
    if (!theStream.good()) {
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    std::streambuf* aBuf  = theStream.rdbuf();
    int             aNext = aBuf->sbumpc();
    while (aNext == ' ' || aNext == '\t' || aNext == '\n' || aNext == '\r' || aNext == '\f') {
        aNext = aBuf->sbumpc();
    }
    if (aNext == std::char_traits<char>::eof()) {
        theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    aChar    = static_cast<char> (aNext);
    // One character is the whole value and no separator is consumed, so "TF12 " reads as true,
    // false and 12. A character other than T or t, "?" included, gives false.
    theValue = aChar == 'T' || aChar == 't';
    return true;
}

bool TextDataParser::Parse (std::istream& theStream, Interval& theValue) const
{
    const bool isLow = Parse (theStream, theValue.Low);
    if (!isLow) {
        return false;
    }
    // An unset interval is written as a single "?". Reading a second number here would take the
    // value that follows the interval.
    if (theValue.Low == THE_NULL_REAL) {
        theValue.High = THE_NULL_REAL;
        return true;
    }
    return Parse (theStream, theValue.High);
}

bool TextDataParser::Parse (std::istream& theStream, Vector& theValue) const
{
    // The three parts start as unset, so after a single "?" Y and Z are already right and nothing
    // more is read.
    theValue.X = theValue.Y = theValue.Z = THE_NULL_REAL;
    if (!Parse (theStream, theValue.X)) {
        return false;
    }
    if (theValue.X == THE_NULL_REAL) {
        return true;
    }
    const bool isY = Parse (theStream, theValue.Y);
    // Z is read only when Y was, so a damaged Y does not make the parser go further into the
    // stream.
    const bool isZ = isY && Parse (theStream, theValue.Z);
    return isY && isZ;
}

bool TextDataParser::ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const
{
    bool            aResult = false;
    std::streambuf* aBuf    = BeginString (theStream, theCount, theBuffer, theCapacity, aResult);
    // Without a buffer from BeginString no characters are read here, and the answer it left in
    // aResult is passed on.
    if (!aBuf) {
        return aResult;
    }
    const bool isEscaped = SchemaId() >= Parser::EscSchemaId();
    // One byte is kept back for the closing zero.
    const size_t aLimit  = theCapacity - 1;
    const size_t aCount  = static_cast<size_t> (theCount);
    size_t       aStored = 0;
    // Line breaks are the writer's, never part of the text: they are dropped
    // wherever they come, also between a backslash and its letter.
    auto aNextChar = [aBuf]() -> int {
        int aChar = aBuf->sbumpc();
        while (aChar == '\n' || aChar == '\r') {
            aChar = aBuf->sbumpc();
        }
        return aChar;
    };
    // The count is of decoded characters: a, an escaped line break and b are four characters in
    // the file but count as three.
    while (aStored < aCount && aStored < aLimit) {
        int aChar = aNextChar();
        if (aChar == std::char_traits<char>::eof()) {
            theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
            break;
        }
        if (isEscaped && aChar == '\\') {
            aChar = aNextChar();
            if (aChar == std::char_traits<char>::eof()) {
                theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
                break;
            }
            if (aChar == '9') {
                // "\9" stands for nine blanks, which count as nine characters; the limits are
                // tested for each blank, so a run cannot pass the count or the end of the buffer.
                for (int i = 0; i < 9 && aStored < aCount && aStored < aLimit; ++i) {
                    theBuffer[aStored++] = ' ';
                }
                continue;
            }
            switch (aChar) {
                case '0': aChar = 0; break;
                case 'n': aChar = '\n'; break;
                case 'r': aChar = '\r'; break;
                // Other letters stand for themselves, which also turns a doubled backslash into
                // one.
                default: break;
            }
        }
        theBuffer[aStored++] = static_cast<char> (aChar);
    }
    theBuffer[aStored] = 0;
    // The text is closed with a zero even after an early end, but the result is true only when the
    // full count was stored. As the text may contain zeros, its length is the count and not what
    // strlen gives.
    return aStored == aCount;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
