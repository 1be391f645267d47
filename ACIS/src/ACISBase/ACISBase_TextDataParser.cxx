/*
 * Reads SAT fields by working directly on the stream's buffer, so the numbers read do not depend
 * on a locale. Nearly every read starts with SkipWhite and then takes characters by ReadWord,
 * ReadInteger or ParseReal, whose texts are converted with std::from_chars. ReadWord and ParseReal
 * share myToken as scratch space, so its content lasts only until the next read. A malformed field
 * is told by a returned false, often with the stream state untouched; failbit is set here where
 * the input ends before the field does. Fields must be asked for in the order in which they were
 * written.
 */
#include <ACISBase_TextDataParser.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace velto {
namespace internal {

namespace {

typedef std::char_traits<char> ACISBase_TextTraits;

// Takes an int so that the end-of-input value can be passed as it is: it matches none of these
// characters and ends a word or number loop by itself.
inline bool ACISBase_IsTextWhite (int theChar)
{
    return theChar == ' ' || theChar == '\n' || theChar == '\r' || theChar == '\t' || theChar == '\v'
        || theChar == '\f';
}

inline bool ACISBase_IsTextDigit (int theChar)
{
    return theChar >= '0' && theChar <= '9';
}

// Only the letters A to Z are folded, whatever locale is set; lengths must agree, so a mere prefix
// is no match.
inline bool ACISBase_SameTextIgnoringCase (const std::string& theLeft, const char* theRight)
{
    const size_t aLength = std::strlen (theRight);
    if (theLeft.size() != aLength) {
        return false;
    }
    for (size_t i = 0; i < aLength; ++i) {
        char a = theLeft[i], b = theRight[i];
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<char> (a - 'A' + 'a');
        }
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<char> (b - 'A' + 'a');
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

//! Marks the end of the input on the stream: the field being read fails.
inline void ACISBase_TextEnded (std::istream& theStream)
{
    theStream.setstate (std::ios::eofbit | std::ios::failbit);
}

} // namespace

// The text reads below use nothing from the header.
void ACISBase_TextDataParser::SetFileHeader (const ACISBase_FileHeader&) {}

// Leaves the first character that is not white space unread. At the end of the input it sets
// eofbit alone; a caller that needs a field adds failbit through ACISBase_TextEnded, while
// PeekByte does not.
bool ACISBase_TextDataParser::SkipWhite (std::istream& theStream)
{
    if (IsFailed (theStream)) {
        return false;
    }
    std::streambuf* aBuf = theStream.rdbuf();
    for (;;) {
        const int aChar = aBuf->sgetc();
        if (aChar == ACISBase_TextTraits::eof()) {
            theStream.setstate (std::ios::eofbit);
            return false;
        }
        if (!ACISBase_IsTextWhite (aChar)) {
            return true;
        }
        aBuf->sbumpc();
    }
}

// Consumes everything up to and including theChar, whatever lies between.
bool ACISBase_TextDataParser::SkipThrough (std::istream& theStream, char theChar)
{
    if (IsFailed (theStream)) {
        return false;
    }
    std::streambuf* aBuf = theStream.rdbuf();
    for (;;) {
        const int aChar = aBuf->sbumpc();
        if (aChar == ACISBase_TextTraits::eof()) {
            ACISBase_TextEnded (theStream);
            return false;
        }
        // The buffer gives bytes as 0 to 255, so a plain char, which may be negative, has to be
        // made unsigned before it is compared.
        if (aChar == static_cast<unsigned char> (theChar)) {
            return true;
        }
    }
}

// Only white space or the end of the input ends a word: marks such as "#" or "}" written directly
// behind it become part of it. The white space itself is left unread.
bool ACISBase_TextDataParser::ReadWord (std::istream& theStream)
{
    myToken.clear();
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    std::streambuf* aBuf = theStream.rdbuf();
    for (;;) {
        const int aChar = aBuf->sgetc();
        if (aChar == ACISBase_TextTraits::eof()) {
            // A word that runs up to the end of the input is still complete, so failbit is not
            // set.
            theStream.setstate (std::ios::eofbit);
            break;
        }
        if (ACISBase_IsTextWhite (aChar)) {
            break;
        }
        myToken.push_back (static_cast<char> (aChar));
        aBuf->sbumpc();
    }
    return !myToken.empty();
}

// Takes an optional sign and digits and stops at the first other character, which stays unread and
// need not be white space. theValue is set only on success.
bool ACISBase_TextDataParser::ReadInteger (std::istream& theStream, long long& theValue)
{
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    std::streambuf* aBuf = theStream.rdbuf();
    char            aText[32];
    size_t          aLength = 0;
    int             aChar   = aBuf->sgetc();
    if (aChar == '-' || aChar == '+') {
        aText[aLength++] = static_cast<char> (aChar);
        aChar            = aBuf->snextc();
    }
    size_t aDigits = 0;
    while (ACISBase_IsTextDigit (aChar)) {
        // Digits beyond the buffer are still consumed and counted, so an overlong number is passed
        // over whole and then refused by its count.
        if (aLength < sizeof (aText)) {
            aText[aLength++] = static_cast<char> (aChar);
        }
        ++aDigits;
        aChar = aBuf->snextc();
    }
    if (aChar == ACISBase_TextTraits::eof()) {
        theStream.setstate (std::ios::eofbit);
    }
    // A long long has at most 19 digits. Not every number of 19 digits fits, though:
    // 9999999999999999999 passes here and is refused by from_chars. A lone sign is refused as
    // well.
    if (aDigits == 0 || aDigits > 19) {
        return false;
    }
    // from_chars accepts a minus but no leading plus.
    const char* aFirst = aText[0] == '+' ? aText + 1 : aText;
    long long   aValue = 0;
    const auto  aRes   = std::from_chars (aFirst, aText + aLength, aValue);
    if (aRes.ec != std::errc() || aRes.ptr != aText + aLength) {
        return false;
    }
    theValue = aValue;
    return true;
}

// Reads an optional "-number" and the type name. For "-12 plane-surface" theNumber is 12,
// theFirstName "plane" and theFullName "plane-surface". Without a number theNumber keeps the value
// it came with.
bool ACISBase_TextDataParser::ParseEntityHeader (std::istream& theStream, int& theNumber,
                                                 std::string& theFirstName, std::string& theFullName)
{
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    if (theStream.rdbuf()->sgetc() == '-') {
        long long aValue = 0;
        if (!ReadInteger (theStream, aValue)) {
            return false;
        }
        // "-12" is record 12; a number beyond what an int holds is left to the
        // caller's bound as the largest one.
        aValue    = -aValue;
        theNumber = aValue > INT_MAX ? INT_MAX : static_cast<int> (aValue);
    }
    if (!ReadWord (theStream)) {
        return false;
    }
    theFullName = myToken;
    // A name without a dash is its own first name.
    const size_t aDash = theFullName.find ('-');
    theFirstName.assign (theFullName, 0, aDash == std::string::npos ? theFullName.size() : aDash);
    return !IsFailed (theStream);
}

// Without theCareful the read stops right behind the first "#".
bool ACISBase_TextDataParser::IgnoreUntilEntityEnd (std::istream& theStream, bool theCareful)
{
    if (!theCareful) {
        return SkipThrough (theStream, '#');
    }
    // A "#" ends the record only when nothing but blanks lies between it
    // and the line break: strings and unread fields may hold one.
    std::streambuf* aBuf = theStream.rdbuf();
    for (;;) {
        if (!SkipThrough (theStream, '#')) {
            return false;
        }
        // The character that ends the run of blanks is only looked at. If it is another "#", the
        // next SkipThrough finds it, so "# #" and a line break still ends the record.
        int aChar = aBuf->sgetc();
        while (aChar == ' ') {
            aChar = aBuf->snextc();
        }
        if (aChar == '\n' || aChar == '\r') {
            // Of a "\r\n" pair only the "\r" is taken; the "\n" is white space that the next field
            // skips.
            aBuf->sbumpc();
            return true;
        }
        if (aChar == ACISBase_TextTraits::eof()) {
            ACISBase_TextEnded (theStream);
            return false;
        }
    }
}

// Any character other than "{" is left unread, so the caller can still read it as something else.
bool ACISBase_TextDataParser::ParseSubTypeStart (std::istream& theStream)
{
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    if (theStream.rdbuf()->sgetc() != '{') {
        return false;
    }
    theStream.rdbuf()->sbumpc();
    return true;
}

// Stops right behind the first "}" met; the flag makes no difference in text.
bool ACISBase_TextDataParser::IgnoreUntilSubTypeEnd (std::istream& theStream, bool)
{
    return SkipThrough (theStream, '}');
}

// Reads a count, one separator and that many characters, with an optional "@" ahead: "@5 hello"
// gives "hello". The count rules, so blanks and "#" inside the text are kept.
bool ACISBase_TextDataParser::ParseString (std::istream& theStream, std::string& theValue)
{
    theValue.clear();
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    std::streambuf* aBuf = theStream.rdbuf();
    if (aBuf->sgetc() == '@') {
        aBuf->sbumpc();
    }
    long long aLength = 0;
    if (!ReadInteger (theStream, aLength) || aLength < 0) {
        return false;
    }
    // Takes the one separator behind the count.
    if (aBuf->sbumpc() == ACISBase_TextTraits::eof()) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    // An empty string has no text to look for; skipping on would fail for a "0 " that ends the
    // input.
    if (aLength != 0 && !SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    // The announced length is only taken as far as the input goes: nothing
    // is reserved ahead of the characters actually read.
    for (long long aCount = 0; aCount < aLength;) {
        const int aChar = aBuf->sbumpc();
        if (aChar == ACISBase_TextTraits::eof()) {
            ACISBase_TextEnded (theStream);
            return false;
        }
        ++aCount;
        // Line breaks use up the count but are not stored.
        if (aChar == '\r' || aChar == '\n') {
            continue;
        }
        // The bytes EF BF BD are the UTF-8 replacement character. It is stored as one "?" and
        // counts as one character, not three.
        if (aChar == 0xEF && aBuf->sgetc() == 0xBF) {
            aBuf->sbumpc();
            if (aBuf->sgetc() == 0xBD) {
                aBuf->sbumpc();
                theValue.push_back ('?');
                continue;
            }
            theValue.push_back (static_cast<char> (0xEF));
            // EF BF without BD is ordinary text of two bytes, and the second has to be counted
            // too. If the count is already used up, BF belongs to what follows and is put back.
            if (aCount < aLength) {
                theValue.push_back (static_cast<char> (0xBF));
                ++aCount;
            } else {
                aBuf->sungetc();
            }
            continue;
        }
        theValue.push_back (static_cast<char> (aChar));
    }
    return !IsFailed (theStream);
}

bool ACISBase_TextDataParser::ParseIdent (std::istream& theStream, std::string& theValue)
{
    if (!ReadWord (theStream)) {
        theValue.clear();
        return false;
    }
    theValue = myToken;
    return !IsFailed (theStream);
}

// With theStopAtHash a "#" gives false and stays unread, so that the end of the record can still
// be found by IgnoreUntilEntityEnd; theValue is then unchanged.
bool ACISBase_TextDataParser::ParseASMIdent (std::istream& theStream, std::string& theValue, bool theStopAtHash)
{
    if (theStopAtHash) {
        if (!SkipWhite (theStream)) {
            ACISBase_TextEnded (theStream);
            return false;
        }
        if (theStream.rdbuf()->sgetc() == '#') {
            return false;
        }
    }
    return ParseIdent (theStream, theValue);
}

// Whatever stands before the "$" is passed over. The reference is the number plus one: "$5" gives
// 6 and "$-1" gives 0.
bool ACISBase_TextDataParser::ParsePointer (std::istream& theStream, int& theReference)
{
    long long aNumber = 0;
    if (!SkipThrough (theStream, '$') || !ReadInteger (theStream, aNumber)) {
        return false;
    }
    // The upper bound keeps the addition of one within an int.
    if (aNumber < static_cast<long long> (INT_MIN) + 1 || aNumber >= INT_MAX) {
        return false;
    }
    theReference = static_cast<int> (aNumber + 1);
    return !IsFailed (theStream);
}

// theValue is set only when the number fits an int.
bool ACISBase_TextDataParser::ParseInteger (std::istream& theStream, int& theValue)
{
    long long aValue = 0;
    if (!ReadInteger (theStream, aValue) || aValue < INT_MIN || aValue > INT_MAX) {
        return false;
    }
    theValue = static_cast<int> (aValue);
    return !IsFailed (theStream);
}

bool ACISBase_TextDataParser::ParseLong (std::istream& theStream, int& theValue)
{
    return ParseInteger (theStream, theValue);
}

// Takes the whole word but uses only its leading digits: "3abc" gives 3, and a word that does not
// begin with a digit gives 0.
bool ACISBase_TextDataParser::ParseEnum (std::istream& theStream, int& theValue)
{
    if (!ReadWord (theStream)) {
        return false;
    }
    int aValue = 0;
    if (ACISBase_IsTextDigit (static_cast<unsigned char> (myToken[0]))) {
        const char* aFirst = myToken.data();
        const char* aLast  = aFirst;
        while (aLast != aFirst + myToken.size() && ACISBase_IsTextDigit (static_cast<unsigned char> (*aLast))) {
            ++aLast;
        }
        // The range holds digits only, so the conversion can fail only by overflow; the value then
        // becomes INT_MAX.
        if (std::from_chars (aFirst, aLast, aValue).ec != std::errc()) {
            aValue = INT_MAX;
        }
    }
    theValue = aValue;
    return !IsFailed (theStream);
}

// Collects the number in myToken in a form from_chars accepts, without a leading plus and with a
// small "e", then converts it. The first character that does not belong to the number stays
// unread.
bool ACISBase_TextDataParser::ParseReal (std::istream& theStream, double& theValue)
{
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    // The characters formatted input of a double takes: sign, digits, one
    // point, an exponent with its sign.
    std::streambuf* aBuf = theStream.rdbuf();
    myToken.clear();
    int aChar = aBuf->sgetc();
    if (aChar == '-' || aChar == '+') {
        if (aChar == '-') {
            myToken.push_back ('-');
        }
        aChar = aBuf->snextc();
    }
    // A sign may already be taken and, if it was a minus, stands in myToken ahead of the word.
    if (aChar == 'n' || aChar == 'N' || aChar == 'i' || aChar == 'I') {
        return ReadNonFiniteWord (theStream, 0);
    }
    size_t aMantissa = 0;
    while (ACISBase_IsTextDigit (aChar)) {
        myToken.push_back (static_cast<char> (aChar));
        ++aMantissa;
        aChar = aBuf->snextc();
    }
    if (aChar == '.') {
        myToken.push_back ('.');
        aChar = aBuf->snextc();
        while (ACISBase_IsTextDigit (aChar)) {
            myToken.push_back (static_cast<char> (aChar));
            ++aMantissa;
            aChar = aBuf->snextc();
        }
    }
    // At least one digit is needed before or behind the point: ".5" and "5." are numbers, "." is
    // not.
    if (aMantissa == 0) {
        if (aChar == ACISBase_TextTraits::eof()) {
            ACISBase_TextEnded (theStream);
        }
        return false;
    }
    if (aChar == 'e' || aChar == 'E') {
        myToken.push_back ('e');
        aChar = aBuf->snextc();
        if (aChar == '-' || aChar == '+') {
            myToken.push_back (static_cast<char> (aChar));
            aChar = aBuf->snextc();
        }
        size_t anExponent = 0;
        while (ACISBase_IsTextDigit (aChar)) {
            myToken.push_back (static_cast<char> (aChar));
            ++anExponent;
            aChar = aBuf->snextc();
        }
        // An "e" must be followed by digits, so "1e" fails instead of being read as 1.
        if (anExponent == 0) {
            return false;
        }
    }
    if (aChar == ACISBase_TextTraits::eof()) {
        theStream.setstate (std::ios::eofbit);
    }
    double     aValue = 0.0;
    const auto aRes   = std::from_chars (myToken.data(), myToken.data() + myToken.size(), aValue);
    if (aRes.ec == std::errc::result_out_of_range) {
        // As formatted input: the value saturates, the read fails; one
        // beyond the largest double is told as no finite number.
        return IsTooLarge (myToken) ? NoteNonFinite (myToken) : false;
    }
    if (aRes.ec != std::errc() || aRes.ptr != myToken.data() + myToken.size()) {
        return false;
    }
    theValue = aValue;
    return true;
}

// Reads "nan", "inf" or "infinity" in either case and reports it through NoteNonFinite. theTaken
// is the number of letters the caller has already consumed and put into myToken: 0 from ParseReal,
// 1 from ParseInterval for its "I".
bool ACISBase_TextDataParser::ReadNonFiniteWord (std::istream& theStream, size_t theTaken)
{
    // Letters are taken only while they spell one of the words, so that
    // what is no number is left to the next read as before.
    static const char* const THE_WORDS[] = { "nan", "infinity" };
    std::streambuf*          aBuf         = theStream.rdbuf();
    // Setting bit 0x20 folds a capital letter to its small form. With a letter already taken the
    // word can only be "infinity".
    const char*              aWord        = theTaken == 0 && (aBuf->sgetc() | 0x20) == 'n' ? THE_WORDS[0] : THE_WORDS[1];
    size_t                   aLength      = theTaken;
    for (int aChar = aBuf->sgetc(); aWord[aLength] != '\0'; aChar = aBuf->sgetc()) {
        if (aChar == ACISBase_TextTraits::eof() || (aChar | 0x20) != aWord[aLength]) {
            break;
        }
        myToken.push_back (static_cast<char> (aChar));
        ++aLength;
        aBuf->sbumpc();
        if (aLength == 1 && theTaken == 0 && (aBuf->sgetc() | 0x20) != aWord[1]) {
            // One letter alone ("I" of an unbounded end) is left unread.
            aBuf->sungetc();
            return false;
        }
    }
    const bool isNan = aWord == THE_WORDS[0];
    // "inf" is a whole word as well as the start of "infinity"; lengths between them, as in
    // "infin", are refused.
    if (aLength != (isNan ? 3 : 8) && (isNan || aLength != 3)) {
        return false;
    }
    int aChar = aBuf->sgetc();
    // The payload is taken up to its ")", white space or 64 characters, whichever comes first.
    if (isNan && aChar == '(') {
        // "nan(...)" as the C library writes a NaN with its payload.
        for (size_t aTail = 0; aTail < 64 && aChar != ACISBase_TextTraits::eof() && !ACISBase_IsTextWhite (aChar); ++aTail) {
            myToken.push_back (static_cast<char> (aChar));
            aBuf->sbumpc();
            if (aChar == ')') {
                break;
            }
            aChar = aBuf->sgetc();
        }
        aChar = aBuf->sgetc();
    }
    if (aChar == ACISBase_TextTraits::eof()) {
        theStream.setstate (std::ios::eofbit);
    } else if (!ACISBase_IsTextWhite (aChar)) {
        // The word must end here: a letter or digit directly behind it makes it no number.
        return false;
    }
    return NoteNonFinite (myToken);
}

bool ACISBase_TextDataParser::IsTooLarge (const std::string& theNumber)
{
    // Out of range either way: beyond the largest double, or below the
    // smallest (which formatted input reads as no number, not told). The
    // power of ten of the first significant digit decides.
    const size_t anE    = std::min (theNumber.find ('e'), theNumber.size());
    // Without an exponent or a point both positions fall back to the end of the digits.
    const size_t aPoint = std::min (theNumber.find ('.'), anE);
    size_t       aFirst = 0;
    while (aFirst < anE && (theNumber[aFirst] < '1' || theNumber[aFirst] > '9')) {
        ++aFirst;
    }
    if (aFirst == anE) {
        return false;
    }
    // For "250" the first digit stands for 10 to the power 2, and for "0.001" to the power -3.
    // With an exponent added, "0.001e400" comes to 397 and is too large, while "1e-999" comes to
    // -999 and is not.
    long long aPower = aFirst < aPoint ? static_cast<long long> (aPoint - aFirst) - 1
                                       : -static_cast<long long> (aFirst - aPoint);
    if (anE < theNumber.size()) {
        const char* anExp      = theNumber.data() + anE + 1;
        const bool  isNegative = *anExp == '-';
        long long   anExponent = 0;
        // An exponent that does not even fit a long long is decided by its sign alone.
        if (std::from_chars (anExp + (*anExp == '-' || *anExp == '+' ? 1 : 0), theNumber.data() + theNumber.size(), anExponent).ec
            != std::errc()) {
            return !isNegative;
        }
        aPower += isNegative ? -anExponent : anExponent;
    }
    return aPower > 0;
}

// Tries theTrue, then theFalse, both ignoring case, and only then a number, so that the caller's
// words go first even if they are digits. Any number but 0 is true; a word that is none of these
// sets false and fails.
bool ACISBase_TextDataParser::ParseLogical (std::istream& theStream, bool& theValue, const char* theFalse,
                                            const char* theTrue)
{
    if (!ReadWord (theStream)) {
        theValue = false;
        return false;
    }
    if (ACISBase_SameTextIgnoringCase (myToken, theTrue)) {
        theValue = true;
        return !IsFailed (theStream);
    }
    if (ACISBase_SameTextIgnoringCase (myToken, theFalse)) {
        theValue = false;
        return !IsFailed (theStream);
    }
    long long  aNumber = 0;
    const char* aFirst = myToken.data() + (myToken[0] == '+' ? 1 : 0);
    const auto aRes    = std::from_chars (aFirst, myToken.data() + myToken.size(), aNumber);
    if (aRes.ec == std::errc() && aRes.ptr == myToken.data() + myToken.size()) {
        theValue = aNumber != 0;
        return !IsFailed (theStream);
    }
    theValue = false;
    return false;
}

// Each end is "I", "F" with a number, or a bare number: "I F 5" gives -2e100 and 5.
bool ACISBase_TextDataParser::ParseInterval (std::istream& theStream, double& theLow, double& theHigh)
{
    double* const anEnds[2]  = { &theLow, &theHigh };
    const double  anUnset[2] = { -2e100, 2e100 };
    bool          isOk       = true;
    for (int i = 0; i < 2; ++i) {
        if (!SkipWhite (theStream)) {
            ACISBase_TextEnded (theStream);
            return false;
        }
        const int aChar = theStream.rdbuf()->sgetc();
        // Comparing the count before and after an end tells a number noted as not finite from
        // other failures.
        const int aBefore = NbNonFinite();
        if (aChar == 'I') {
            theStream.rdbuf()->sbumpc();
            const int aNext = theStream.rdbuf()->sgetc();
            if (aNext != 'n' && aNext != 'N') {
                *anEnds[i] = anUnset[i];
                continue;
            }
            // "Inf" is no unbounded end but a number that is not finite.
            myToken.assign (1, 'I');
            ReadNonFiniteWord (theStream, 1);
        } else {
            if (aChar == 'F') {
                theStream.rdbuf()->sbumpc();
            }
            if (ParseReal (theStream, *anEnds[i])) {
                continue;
            }
        }
        // A failure that noted nothing ends the read at once. After a noted one the loop goes on,
        // so a non-finite low end does not keep the high end from being read, but the result is
        // still false.
        if (NbNonFinite() == aBefore) {
            return false;
        }
        isOk = false;
    }
    return isOk && !IsFailed (theStream);
}

bool ACISBase_TextDataParser::ParseCoordinate (std::istream& theStream, gp_XYZ& theValue)
{
    return ParseReals (theStream, theValue.ChangeData(), 3);
}

bool ACISBase_TextDataParser::ParsePosition (std::istream& theStream, gp_XYZ& theValue)
{
    return ParseCoordinate (theStream, theValue);
}

// The two coordinates are filled through a pointer to the first, which relies on gp_XY keeping
// them side by side.
bool ACISBase_TextDataParser::ParseCoordinate (std::istream& theStream, gp_XY& theValue)
{
    return ParseReals (theStream, &theValue.ChangeCoord (1), 2);
}

bool ACISBase_TextDataParser::ParseVector (std::istream& theStream, gp_XYZ& theValue)
{
    return ParseCoordinate (theStream, theValue);
}

// The type of theValue picks the Convert overload. The word is consumed even when it is no known
// keyword.
template <typename E>
bool ACISBase_TextDataParser::ParseKeyword (std::istream& theStream, E& theValue)
{
    std::string aWord;
    if (!ParseIdent (theStream, aWord)) {
        return false;
    }
    return ACISGeom::Convert (aWord, theValue);
}

bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::ApproxLevel& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::Spline& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::Closure& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::SplineRationalType& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::Singularity& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::BlendRadiusType& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::CrossSectionFormType& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::SurfaceType& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::ExtensionType& v) { return ParseKeyword (s, v); }
bool ACISBase_TextDataParser::Parse (std::istream& s, ACISGeom::LoopType& v) { return ParseKeyword (s, v); }

// Consumes one field, a word or a "$" reference, and drops its value. Anything else gives false
// and stays unread.
bool ACISBase_TextDataParser::ParseExtraTCoEdgeData (std::istream& theStream)
{
    if (!SkipWhite (theStream)) {
        ACISBase_TextEnded (theStream);
        return false;
    }
    const int aChar = theStream.rdbuf()->sgetc();
    if ((aChar >= 'a' && aChar <= 'z') || (aChar >= 'A' && aChar <= 'Z')) {
        std::string aDropped;
        return ParseIdent (theStream, aDropped);
    }
    if (aChar == '$') {
        int aDropped = 0;
        return ParsePointer (theStream, aDropped);
    }
    return false;
}

// A flag that cannot be read keeps the value it came with, and the next one is still tried.
bool ACISBase_TextDataParser::ParseAttribFlags (std::istream& theStream, AttribFlags& theFlags)
{
    for (unsigned char& aFlag : theFlags) {
        int aValue = 0;
        if (ParseLong (theStream, aValue)) {
            aFlag = static_cast<unsigned char> (aValue);
        }
    }
    return true;
}

// Skips white space but leaves the byte itself unread, so the next read begins with it.
int ACISBase_TextDataParser::PeekByte (std::istream& theStream)
{
    if (!SkipWhite (theStream)) {
        return -1;
    }
    return theStream.rdbuf()->sgetc();
}

} // namespace internal
} // namespace velto
