/*
 * Reads VRML text piece by piece with matchers that work on a cursor and an end pointer into the
 * caller's text, which needs no closing null. A matcher returning a bool moves the cursor on
 * success and leaves it alone on failure, so forms can be tried in turn from one place. Small
 * matchers for separators, comments, quoted texts and brackets serve the larger ones, which split
 * node heads and prototype interfaces, bodies and instances into lists of texts. No state is kept
 * between calls: the cursor alone tells how far reading has come.
 */
#include <VRMLRM_Grammar.hxx>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! A PROTO's field names by text, for the longest name the text at a cursor
//! begins with: one hash look-up per distinct name length instead of a scan
//! of every name at every step (a PROTO may declare tens of thousands).
class VRMLRM_Grammar_NameIndex
{
public:
    // The map's keys are views into the strings of theNames, so the list must outlive the index
    // and stay unchanged.
    explicit VRMLRM_Grammar_NameIndex (const VRMLRM_Grammar::StringList& theNames)
    {
        for (size_t i = 0; i < theNames.size(); ++i) {
            const VRMLRM_Grammar::StringType& aName = theNames[i];
            // Empty names are left out, since they would match at every position. Of equal names
            // the first keeps its index, as emplace refuses the later ones.
            if (!aName.empty() && myNames.emplace (std::string_view (aName.data(), aName.size()), static_cast<int> (i)).second) {
                myLengths.push_back (aName.size());
            }
        }
        // Longest first, each length once: with "color" and "colorIndex" the text "colorIndex 3"
        // is tried with 10 characters before 5, so the shorter name cannot win.
        std::sort (myLengths.begin(), myLengths.end(), std::greater<size_t>());
        myLengths.erase (std::unique (myLengths.begin(), myLengths.end()), myLengths.end());
    }

    //! The longest name that the text at theP begins with; -1 when none.
    int Longest (VRMLRM_Grammar::Cursor theP, VRMLRM_Grammar::Cursor theEnd) const
    {
        const size_t aLeft = static_cast<size_t> (theEnd - theP);
        for (const size_t aLength : myLengths) {
            // A view longer than the text left would read past its end. A hit proves only how the
            // text begins: whether the word stops there is for the caller to check.
            if (aLength <= aLeft) {
                const auto aFound = myNames.find (std::string_view (theP, aLength));
                if (aFound != myNames.end()) {
                    return aFound->second;
                }
            }
        }
        return -1;
    }

private:
    std::unordered_map<std::string_view, int> myNames; // the first of equal names
    std::vector<size_t>                       myLengths;
};

bool VRMLRM_Grammar_Literal (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, const char* theText)
{
    // A plain prefix test with no look at the character after it: "EXTERN" matches the head of
    // "EXTERNPROTO", which the prototype clause relies on.
    const size_t aLength = std::strlen (theText);
    if (static_cast<size_t> (theEnd - theP) < aLength || std::memcmp (theP, theText, aLength) != 0) {
        return false;
    }
    theP += aLength;
    return true;
}

bool VRMLRM_Grammar_IsValueStart (char theChar)
{
    return theChar == '{' || theChar == '[' || theChar == '\'' || theChar == '"' || theChar == '.'
        || VRMLRM_Grammar::IsDigit (theChar) || theChar == '#' || theChar == ',' || theChar == '-';
}

//! Whitespace with comments among it; the comments are dropped from theText.
//! At least one whitespace character when theMandatory.
bool VRMLRM_Grammar_White (VRMLRM_Grammar::Cursor&     theP,
                           VRMLRM_Grammar::Cursor      theEnd,
                           bool                        theMandatory,
                           VRMLRM_Grammar::StringType& theText)
{
    VRMLRM_Grammar::Cursor q = theP;
    while (VRMLRM_Grammar::CommentText (q, theEnd)) {
    }
    // The white space itself is kept, so that the words of a clause stay parted in its text. When
    // a comment stands between DEF and a name on the next line, the comment goes while the blank
    // and the line break stay.
    VRMLRM_Grammar::StringType aText;
    while (q != theEnd && VRMLRM_Grammar::IsSpace (*q)) {
        aText.push_back (*q++);
        while (VRMLRM_Grammar::CommentText (q, theEnd)) {
        }
    }
    if (theMandatory && aText.empty()) {
        return false;
    }
    theP = q;
    theText += aText;
    return true;
}

//! One word of a DEF clause, with the whitespace before it: a node's name
//! or its type, which a brace or a bracket ends as whitespace does.
bool VRMLRM_Grammar_Piece (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, VRMLRM_Grammar::StringType& theText)
{
    VRMLRM_Grammar::Cursor     q = theP;
    VRMLRM_Grammar::StringType aText;
    VRMLRM_Grammar_White (q, theEnd, false, aText);
    if (!VRMLRM_Grammar::NodeName (q, theEnd, &aText)) {
        return false;
    }
    theText += aText;
    theP = q;
    return true;
}

//! "DEF" then whitespace then one or more pieces, as one text.
bool VRMLRM_Grammar_DefClause (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, VRMLRM_Grammar::StringType& theText)
{
    VRMLRM_Grammar::Cursor     q = theP;
    VRMLRM_Grammar::StringType aText ("DEF");
    if (!VRMLRM_Grammar_Literal (q, theEnd, "DEF") || !VRMLRM_Grammar_White (q, theEnd, true, aText)
        || !VRMLRM_Grammar_Piece (q, theEnd, aText)) {
        return false;
    }
    // Words are taken, across line breaks too, until something that is no name character follows:
    // "DEF My Part Group {" gives "DEF My Part Group", the type last, and the cursor stops behind
    // Group.
    while (VRMLRM_Grammar_Piece (q, theEnd, aText)) {
    }
    theText = aText;
    theP    = q;
    return true;
}

//! "USE" then whitespace then the name, as one text: the name is one word,
//! so that "USE A USE B" on one line names two nodes, not one "A USE B".
bool VRMLRM_Grammar_UseClause (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, VRMLRM_Grammar::StringType& theText)
{
    VRMLRM_Grammar::Cursor     q = theP;
    VRMLRM_Grammar::StringType aText ("USE");
    if (!VRMLRM_Grammar_Literal (q, theEnd, "USE") || !VRMLRM_Grammar_White (q, theEnd, true, aText)
        || !VRMLRM_Grammar::NodeName (q, theEnd, &aText)) {
        return false;
    }
    theText = aText;
    theP    = q;
    return true;
}

//! "ROUTE" node.event "TO" node.event, with gaps between: a ROUTE ends with
//! its second name, so what follows it on its line (another ROUTE, a node,
//! the brace closing its group) is read as it would be on a line of its own.
bool VRMLRM_Grammar_Route (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd)
{
    VRMLRM_Grammar::Cursor q = theP;
    if (!VRMLRM_Grammar_Literal (q, theEnd, "ROUTE") || !VRMLRM_Grammar::Gap (q, theEnd)) {
        return false;
    }
    VRMLRM_Grammar::SkipGaps (q, theEnd);
    // A dot is a name character, so "Timer.fraction_changed" is taken as one name and no separate
    // test for the dot is made.
    if (!VRMLRM_Grammar::NodeName (q, theEnd, nullptr) || !VRMLRM_Grammar::Gap (q, theEnd)) {
        return false;
    }
    VRMLRM_Grammar::SkipGaps (q, theEnd);
    if (!VRMLRM_Grammar_Literal (q, theEnd, "TO") || !VRMLRM_Grammar::Gap (q, theEnd)) {
        return false;
    }
    VRMLRM_Grammar::SkipGaps (q, theEnd);
    if (!VRMLRM_Grammar::NodeName (q, theEnd, nullptr)) {
        return false;
    }
    theP = q;
    return true;
}

//! "PROTO" or "EXTERNPROTO", then whitespace and the prototype's name.
bool VRMLRM_Grammar_ProtoClause (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, VRMLRM_Grammar::StringType& theText)
{
    VRMLRM_Grammar::Cursor     q = theP;
    const bool                 isExtern = VRMLRM_Grammar_Literal (q, theEnd, "EXTERN");
    VRMLRM_Grammar::StringType aText (isExtern ? "EXTERNPROTO" : "PROTO");
    if (!VRMLRM_Grammar_Literal (q, theEnd, "PROTO") || !VRMLRM_Grammar_White (q, theEnd, true, aText)
        || !VRMLRM_Grammar::NameToken (q, theEnd, &aText)) {
        return false;
    }
    theText = aText;
    theP    = q;
    return true;
}

//! Optional whitespace, then a value-start character (not taken).
bool VRMLRM_Grammar_WhiteBeforeValue (VRMLRM_Grammar::Cursor&     theP,
                                      VRMLRM_Grammar::Cursor      theEnd,
                                      VRMLRM_Grammar::StringList& thePieces)
{
    VRMLRM_Grammar::Cursor     q = theP;
    VRMLRM_Grammar::StringType aWhite;
    VRMLRM_Grammar_White (q, theEnd, false, aWhite);
    if (q == theEnd || !VRMLRM_Grammar_IsValueStart (*q)) {
        return false;
    }
    // The white space is pushed even when empty: "coord[" adds an empty piece, and the cursor
    // stops on the bracket.
    thePieces.push_back (aWhite);
    theP = q;
    return true;
}

//! The digits of a real number: sign, digits with optional fraction (or a
//! fraction alone), optional exponent; or nan, inf, infinity in any case.
VRMLRM_Grammar::Cursor VRMLRM_Grammar_RealEnd (VRMLRM_Grammar::Cursor theP, VRMLRM_Grammar::Cursor theEnd, bool& theIsSpecial)
{
    VRMLRM_Grammar::Cursor q = theP;
    theIsSpecial             = false;
    if (q != theEnd && (*q == '+' || *q == '-')) {
        ++q;
    }
    auto aWord = [&] (const char* theWord) {
        const size_t aLength = std::strlen (theWord);
        if (static_cast<size_t> (theEnd - q) < aLength) {
            return false;
        }
        for (size_t i = 0; i < aLength; ++i) {
            const char c = q[i];
            const char l = (c >= 'A' && c <= 'Z') ? static_cast<char> (c - 'A' + 'a') : c;
            if (l != theWord[i]) {
                return false;
            }
        }
        return true;
    };
    // Tested before "inf", which would otherwise match first and leave "inity" unread.
    if (aWord ("infinity")) {
        theIsSpecial = true;
        return q + 8;
    }
    if (aWord ("inf") || aWord ("nan")) {
        theIsSpecial = true;
        return q + 3;
    }
    const VRMLRM_Grammar::Cursor aDigits = q;
    while (q != theEnd && VRMLRM_Grammar::IsDigit (*q)) {
        ++q;
    }
    const bool hasInteger = q != aDigits;
    bool       hasFraction = false;
    if (q != theEnd && *q == '.') {
        VRMLRM_Grammar::Cursor r = q + 1;
        while (r != theEnd && VRMLRM_Grammar::IsDigit (*r)) {
            ++r;
        }
        hasFraction = r != q + 1;
        // A dot needs digits on at least one side: "5." and ".5" are taken whole, while a lone "."
        // is no number.
        if (hasInteger || hasFraction) {
            q = r;
        }
    }
    if (!hasInteger && !hasFraction) {
        return nullptr;
    }
    if (q != theEnd && (*q == 'e' || *q == 'E')) {
        VRMLRM_Grammar::Cursor r = q + 1;
        if (r != theEnd && (*r == '+' || *r == '-')) {
            ++r;
        }
        const VRMLRM_Grammar::Cursor anExponent = r;
        while (r != theEnd && VRMLRM_Grammar::IsDigit (*r)) {
            ++r;
        }
        // An exponent is taken only with digits: "2em" ends after the 2, and "1.5e-" after the 5.
        if (r != anExponent) {
            q = r;
        }
    }
    return q;
}

// Finds the extent of the number first, then converts it at the precision of Real itself, so a
// float is not rounded twice by way of a double. The value and the cursor are written only on
// success.
template <typename Real>
bool VRMLRM_Grammar_Real (VRMLRM_Grammar::Cursor& theP, VRMLRM_Grammar::Cursor theEnd, Real& theValue)
{
    bool                         isSpecial = false;
    const VRMLRM_Grammar::Cursor anEnd     = VRMLRM_Grammar_RealEnd (theP, theEnd, isSpecial);
    if (!anEnd) {
        return false;
    }
    const bool             isNegative = *theP == '-';
    // std::from_chars takes no plus sign, so either sign is cut off here and a minus is applied to
    // the result at the end. This also gives "-inf" its sign.
    VRMLRM_Grammar::Cursor aFirst     = (*theP == '+' || *theP == '-') ? theP + 1 : theP;
    Real                   aValue     = Real (0);
    if (isSpecial) {
        aValue = (*aFirst == 'n' || *aFirst == 'N') ? std::numeric_limits<Real>::quiet_NaN()
                                                     : std::numeric_limits<Real>::infinity();
    } else {
        const std::from_chars_result aResult = std::from_chars (aFirst, anEnd, aValue, std::chars_format::general);
        // With this error from_chars leaves aValue as it was, so the result is chosen here: for a
        // float "1e50" gives infinity and "1e-50" gives zero.
        if (aResult.ec == std::errc::result_out_of_range) {
            // Too large gives infinity, too small zero, as the text means.
            const char* anExponent = aFirst;
            while (anExponent != anEnd && *anExponent != 'e' && *anExponent != 'E') {
                ++anExponent;
            }
            const bool isTiny = anExponent != anEnd && anExponent + 1 != anEnd && anExponent[1] == '-';
            aValue            = isTiny ? Real (0) : std::numeric_limits<Real>::infinity();
        } else if (aResult.ec != std::errc() || aResult.ptr != anEnd) {
            return false;
        }
    }
    theValue = isNegative ? -aValue : aValue;
    theP     = anEnd;
    return true;
}

} // namespace

bool VRMLRM_Grammar::IsSpace (char theChar)
{
    return theChar == ' ' || (theChar >= '\t' && theChar <= '\r');
}

bool VRMLRM_Grammar::IsBlank (char theChar)
{
    return theChar == ' ' || theChar == '\t';
}

bool VRMLRM_Grammar::IsDigit (char theChar)
{
    return theChar >= '0' && theChar <= '9';
}

bool VRMLRM_Grammar::IsAlpha (char theChar)
{
    return (theChar >= 'a' && theChar <= 'z') || (theChar >= 'A' && theChar <= 'Z');
}

bool VRMLRM_Grammar::IsAlnum (char theChar)
{
    return IsAlpha (theChar) || IsDigit (theChar);
}

bool VRMLRM_Grammar::IsPrint (char theChar)
{
    return theChar >= 32 && theChar <= 126;
}

bool VRMLRM_Grammar::IsSeparatorChar (char theChar)
{
    // Colon, semicolon, exclamation mark and tilde are skipped like commas between values, though
    // IsNameChar lets them stand in a node's name.
    return IsSpace (theChar) || theChar == ',' || theChar == ':' || theChar == ';' || theChar == '!' || theChar == '~';
}

bool VRMLRM_Grammar::LineEnd (Cursor& theP, Cursor theEnd)
{
    // The end of the text counts as a line end, though nothing is taken there; LineBreak is the
    // test that needs a real break.
    return theP == theEnd || LineBreak (theP, theEnd);
}

bool VRMLRM_Grammar::LineBreak (Cursor& theP, Cursor theEnd)
{
    if (theP == theEnd) {
        return false;
    }
    if (*theP == '\r') {
        ++theP;
        if (theP != theEnd && *theP == '\n') {
            ++theP;
        }
        return true;
    }
    if (*theP == '\n') {
        ++theP;
        return true;
    }
    return false;
}

bool VRMLRM_Grammar::CommentText (Cursor& theP, Cursor theEnd)
{
    if (theP == theEnd || *theP != '#') {
        return false;
    }
    ++theP;
    while (theP != theEnd && *theP != '\r' && *theP != '\n') {
        ++theP;
    }
    return true;
}

bool VRMLRM_Grammar::CommentLine (Cursor& theP, Cursor theEnd)
{
    Cursor q = theP;
    if (!CommentText (q, theEnd)) {
        return false;
    }
    LineEnd (q, theEnd);
    theP = q;
    return true;
}

// Passes over numbers without judging them: "1 -.5, 2" is one run, and so would be "--..". A plus
// sign, an exponent letter or a comment ends the run.
bool VRMLRM_Grammar::NumberRun (Cursor& theP, Cursor theEnd)
{
    Cursor q = theP;
    while (q != theEnd && (IsDigit (*q) || *q == '.' || *q == ',' || *q == '-')) {
        ++q;
        while (q != theEnd && IsSpace (*q)) {
            ++q;
        }
    }
    if (q == theP) {
        return false;
    }
    theP = q;
    return true;
}

bool VRMLRM_Grammar::Gap (Cursor& theP, Cursor theEnd)
{
    Cursor q = theP;
    while (CommentText (q, theEnd)) {
    }
    // A comment by itself is no gap: one that ends the text without a line break leaves the cursor
    // before it, and false is returned.
    bool hasSeparator = false;
    while (q != theEnd && IsSeparatorChar (*q)) {
        ++q;
        hasSeparator = true;
        while (CommentText (q, theEnd)) {
        }
    }
    if (!hasSeparator) {
        return false;
    }
    theP = q;
    return true;
}

void VRMLRM_Grammar::SkipGaps (Cursor& theP, Cursor theEnd)
{
    while (Gap (theP, theEnd)) {
    }
}

// Passes over values, comments and ROUTEs until another word or an unmatched bracket stands at the
// cursor, so that a head can be looked for there. theFirstBody, when given, must point to a null
// cursor on entry to receive the start of the first braced block; one already set is kept.
void VRMLRM_Grammar::ValueSkipper (Cursor& theP, Cursor theEnd, Cursor* theFirstBody)
{
    for (;;) {
        Cursor q = theP;
        while (q != theEnd && IsSeparatorChar (*q)) {
            ++q;
        }
        const Cursor aStart = q;
        if (BalancedBlock (q, theEnd, '{', '}')) {
            if (theFirstBody && !*theFirstBody) {
                *theFirstBody = aStart;
            }
            theP = q;
            continue;
        }
        if (CommentLine (q, theEnd) || BalancedBlock (q, theEnd, '[', ']')
            || QuotedText (q, theEnd, '\'', nullptr) || QuotedText (q, theEnd, '"', nullptr) || NumberRun (q, theEnd)) {
            theP = q;
            continue;
        }
        if (VRMLRM_Grammar_Route (q, theEnd)) {
            theP = q;
            continue;
        }
        if (VRMLRM_Grammar_Literal (q, theEnd, "ROUTE")) {
            // Not a ROUTE of two names: passed over to its line end, as
            // nothing else could read it.
            while (q != theEnd && *q != '\r' && *q != '\n') {
                ++q;
            }
            LineEnd (q, theEnd);
            theP = q;
            continue;
        }
        break;
    }
    // In the last turn only q went past the separators, so they are taken here for good.
    while (theP != theEnd && IsSeparatorChar (*theP)) {
        ++theP;
    }
}

// Steps over whatever may hide a bracket, so that the block readers do not count those in strings
// and comments. Apostrophes are not treated as quotes here.
bool VRMLRM_Grammar::PastTextOrComment (Cursor& theP, Cursor theEnd)
{
    // A quote that never closes is no string: read as it stands, it would
    // take the rest of the text.
    return QuotedText (theP, theEnd, '"', nullptr) || CommentText (theP, theEnd);
}

// Counts one kind of bracket only; those of other kinds are not matched up. The text { a "}" { b }
// } runs through the depths 1, 2, 1 and 0, the quoted brace being stepped over.
bool VRMLRM_Grammar::BalancedBlock (Cursor& theP, Cursor theEnd, char theOpen, char theClose)
{
    if (theP == theEnd || *theP != theOpen) {
        return false;
    }
    size_t aDepth = 0;
    for (Cursor q = theP; q != theEnd;) {
        if (PastTextOrComment (q, theEnd)) {
            continue;
        }
        // The first character opens the block, so aDepth is at least 1 whenever a closing one is
        // met, and the unsigned count cannot wrap.
        if (*q == theOpen) {
            ++aDepth;
        } else if (*q == theClose && --aDepth == 0) {
            theP = q + 1;
            return true;
        }
        ++q;
    }
    return false;
}

bool VRMLRM_Grammar::RawBlock (Cursor& theP, Cursor theEnd, char theOpen, char theClose)
{
    if (theP == theEnd || *theP != theOpen) {
        return false;
    }
    // A nested block must follow at least one character of content: directly
    // after an opening or a closing delimiter it makes the whole block fail.
    size_t aDepth       = 1;
    // White space counts as content: "{ { 1 } }" passes while "{{ 1 } }" fails. A close directly
    // after an open is accepted, so "{}" is an empty block.
    bool   needsContent = true;
    for (Cursor q = theP + 1; q != theEnd; ++q) {
        if (PastTextOrComment (q, theEnd)) {
            needsContent = false;
            --q; // past the text, as the loop steps on
            continue;
        }
        if (*q == theClose) {
            if (--aDepth == 0) {
                theP = q + 1;
                return true;
            }
            needsContent = true;
        } else if (*q == theOpen) {
            if (needsContent) {
                return false;
            }
            ++aDepth;
            needsContent = true;
        } else {
            needsContent = false;
        }
    }
    return false;
}

// A null theText only passes over the text. Otherwise the content without its quotes is appended,
// and only once the closing quote is found, so a failed read adds nothing.
bool VRMLRM_Grammar::QuotedText (Cursor& theP, Cursor theEnd, char theQuote, StringType* theText)
{
    if (theP == theEnd || *theP != theQuote) {
        return false;
    }
    const Cursor aClose = static_cast<Cursor> (std::memchr (theP + 1, theQuote, static_cast<size_t> (theEnd - theP - 1)));
    if (!aClose) {
        return false;
    }
    if (theQuote != '"' || !std::memchr (theP + 1, '\\', static_cast<size_t> (aClose - theP - 1))) {
        if (theText) {
            theText->append (theP + 1, aClose);
        }
        theP = aClose + 1;
        return true;
    }
    // A double-quoted string escapes its quotes and backslashes with a
    // backslash. A backslash before any other character stays as it is, so
    // the Windows paths many writers leave unescaped read as they were meant.
    StringType aText;
    for (Cursor q = theP + 1; q != theEnd; ++q) {
        if (*q == '"') {
            if (theText) {
                theText->append (aText);
            }
            theP = q + 1;
            return true;
        }
        // Stepping onto the escaped character adds it and keeps it from closing the string: "a\"b"
        // reads as a"b, while "C:\maps" keeps its backslash.
        if (*q == '\\' && q + 1 != theEnd && (q[1] == '"' || q[1] == '\\')) {
            ++q;
        }
        if (theText) {
            aText += *q;
        }
    }
    return false;
}

bool VRMLRM_Grammar::IsNameChar (char theChar)
{
    // Whatever is not listed may stand in a node's name, so a name may begin with a digit, hold
    // dots or colons, or be in UTF-8.
    return !IsSpace (theChar) && theChar != ',' && theChar != '{' && theChar != '}' && theChar != '[' && theChar != ']'
        && theChar != '#' && theChar != '"' && theChar != '\'' && theChar != '\0';
}

bool VRMLRM_Grammar::NodeName (Cursor& theP, Cursor theEnd, StringType* theText)
{
    Cursor q = theP;
    while (q != theEnd && IsNameChar (*q)) {
        ++q;
    }
    if (q == theP) {
        return false;
    }
    if (theText) {
        theText->append (theP, q);
    }
    theP = q;
    return true;
}

bool VRMLRM_Grammar::NameToken (Cursor& theP, Cursor theEnd, StringType* theText)
{
    // Stricter than NodeName: ASCII letters, digits, underscores and hyphens, with no digit or
    // hyphen first. A dot ends it, so "a.b" gives "a" and leaves ".b" unread.
    if (theP == theEnd || !(IsAlpha (*theP) || *theP == '_')) {
        return false;
    }
    Cursor q = theP + 1;
    while (q != theEnd && (IsAlnum (*q) || *q == '_' || *q == '-')) {
        ++q;
    }
    if (theText) {
        theText->append (theP, q);
    }
    theP = q;
    return true;
}

bool VRMLRM_Grammar::IntNumber (Cursor& theP, Cursor theEnd, int& theValue)
{
    Cursor     q          = theP;
    const bool isNegative = q != theEnd && *q == '-';
    if (q != theEnd && (*q == '+' || *q == '-')) {
        ++q;
    }
    const Cursor aDigits = q;
    long long    aValue  = 0;
    // The negative range reaches one further: with a 32-bit int "-2147483648" is read while
    // "2147483648" is refused.
    const long long aLimit = isNegative ? -static_cast<long long> (std::numeric_limits<int>::min())
                                        : static_cast<long long> (std::numeric_limits<int>::max());
    while (q != theEnd && IsDigit (*q)) {
        aValue = aValue * 10 + (*q - '0');
        // Tested after each digit, so that aValue is never far past the limit and a long row of
        // digits cannot overflow the long long.
        if (aValue > aLimit) {
            return false; // out of range: no integer at all
        }
        ++q;
    }
    if (q == aDigits) {
        return false;
    }
    theValue = static_cast<int> (isNegative ? -aValue : aValue);
    theP     = q;
    return true;
}

bool VRMLRM_Grammar::SaturatedIntNumber (Cursor& theP, Cursor theEnd, int& theValue)
{
    if (IntNumber (theP, theEnd, theValue)) {
        return true;
    }
    // IntNumber left the cursor before the sign when it failed, so the scan starts over from
    // there: "-99999999999" ends as the lowest int.
    Cursor     q          = theP;
    const bool isNegative = q != theEnd && *q == '-';
    if (q != theEnd && (*q == '+' || *q == '-')) {
        ++q;
    }
    const Cursor aDigits = q;
    while (q != theEnd && IsDigit (*q)) {
        ++q;
    }
    if (q == aDigits) {
        return false;
    }
    // Digits that IntNumber refused: past the range.
    theValue = isNegative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    theP     = q;
    return true;
}

bool VRMLRM_Grammar::FloatNumber (Cursor& theP, Cursor theEnd, float& theValue)
{
    return VRMLRM_Grammar_Real (theP, theEnd, theValue);
}

bool VRMLRM_Grammar::DoubleNumber (Cursor& theP, Cursor theEnd, double& theValue)
{
    return VRMLRM_Grammar_Real (theP, theEnd, theValue);
}

// Gives the parts of a head, with the white space between them, as separate pieces: "geometry DEF
// B Box {" gives "geometry", a blank and "DEF B Box". The values before a head are passed over for
// good, even when no head follows and no piece is added.
void VRMLRM_Grammar::NodeHeader (Cursor& theP, Cursor theEnd, StringList& thePieces, Cursor* theSecond)
{
    if (theSecond) {
        *theSecond = nullptr;
    }
    ValueSkipper (theP, theEnd);
    // The clauses are tried before a plain name, because NameToken would accept their keywords as
    // names.
    Cursor     q = theP;
    StringType aClause;
    if (VRMLRM_Grammar_DefClause (q, theEnd, aClause) || VRMLRM_Grammar_UseClause (q, theEnd, aClause)
        || VRMLRM_Grammar_ProtoClause (q, theEnd, aClause)) {
        thePieces.push_back (aClause);
        theP = q;
        return;
    }
    StringType aName;
    if (!NameToken (q, theEnd, &aName)) {
        return;
    }
    // After the name: whitespace and a second word (a type, a clause, a bare
    // value word), or the start of a value.
    StringList aPieces (1, aName);
    {
        Cursor     r = q;
        StringType aWhite;
        // A second word must be parted from the name by white space. A value's start is left for
        // the last test below, so "translation 1 0 0" gives "translation" and a blank, with the
        // cursor on the 1.
        if (VRMLRM_Grammar_White (r, theEnd, true, aWhite) && r != theEnd && !VRMLRM_Grammar_IsValueStart (*r)) {
            StringList   aTail (1, aWhite);
            StringType   aSecond;
            const Cursor aSecondAt = r;
            if (VRMLRM_Grammar_DefClause (r, theEnd, aSecond) || VRMLRM_Grammar_UseClause (r, theEnd, aSecond)
                || NameToken (r, theEnd, &aSecond)) {
                aTail.push_back (aSecond);
            } else if (!VRMLRM_Grammar_WhiteBeforeValue (r, theEnd, aTail)) {
                aTail.clear();
            }
            if (!aTail.empty()) {
                if (theSecond) {
                    *theSecond = aSecondAt;
                }
                aPieces.insert (aPieces.end(), aTail.begin(), aTail.end());
                thePieces.insert (thePieces.end(), aPieces.begin(), aPieces.end());
                theP = r;
                return;
            }
        }
    }
    // A name with no second word and no value after it, such as one right before a closing brace,
    // adds no piece and leaves the cursor at its first letter.
    if (VRMLRM_Grammar_WhiteBeforeValue (q, theEnd, aPieces)) {
        thePieces.insert (thePieces.end(), aPieces.begin(), aPieces.end());
        theP = q;
    }
}

void VRMLRM_Grammar::WordSplitter (const StringType& theText, StringList& theWords)
{
    size_t i = 0;
    while (i < theText.size()) {
        while (i < theText.size() && IsSpace (theText[i])) {
            ++i;
        }
        const size_t aStart = i;
        while (i < theText.size() && !IsSpace (theText[i])) {
            ++i;
        }
        // Fails only after trailing white space, which would otherwise add an empty word: " DEF A
        // " gives "DEF" and "A".
        if (i != aStart) {
            theWords.emplace_back (theText, aStart, i - aStart);
        }
    }
}

// Gathers each declaration as three texts in a row, its kind, name and default value, and hands
// them over only when the closing bracket is reached. The type is passed over and not given.
bool VRMLRM_Grammar::ProtoInterface (Cursor& theP, Cursor theEnd, StringList& theTriples)
{
    Cursor q = theP;
    SkipGaps (q, theEnd);
    if (q == theEnd || *q != '[') {
        return false;
    }
    ++q;
    StringList aTriples;
    for (;;) {
        // q moves only past whole declarations. One that cannot be read ends the loop, and the
        // test for the closing bracket then fails.
        Cursor r = q;
        SkipGaps (r, theEnd);
        if (r == theEnd || *r == ']') {
            break;
        }
        StringType aKind, aName, aValue;
        if (!NameToken (r, theEnd, &aKind)) {
            break;
        }
        SkipGaps (r, theEnd);
        const Cursor aType = r;
        while (r != theEnd && !IsSpace (*r)) {
            ++r;
        }
        if (r == aType) {
            break;
        }
        SkipGaps (r, theEnd);
        if (!NameToken (r, theEnd, &aName)) {
            break;
        }
        SkipGaps (r, theEnd);
        // The default value runs to the line end, a comment, a bracket or the
        // next declaration's kind; a block it stops at belongs to it. An
        // event has no value: the next declaration may follow on its line.
        const Cursor aValueStart = r;
        const bool   isEvent     = aKind == "eventIn" || aKind == "eventOut";
        while (!isEvent && r != theEnd && *r != '\r' && *r != '\n' && *r != '#' && *r != '{' && *r != '[' && *r != ']') {
            Cursor s = r;
            if (VRMLRM_Grammar_Literal (s, theEnd, "field") || VRMLRM_Grammar_Literal (s, theEnd, "exposedField")
                || VRMLRM_Grammar_Literal (s, theEnd, "eventIn") || VRMLRM_Grammar_Literal (s, theEnd, "eventOut")) {
                break;
            }
            // A string is passed whole, so that a '#', a bracket or the word field inside it does
            // not end the value.
            if (!QuotedText (r, theEnd, '"', nullptr)) {
                ++r;
            }
        }
        // In "field SFNode body Group { }" the scan stops at the brace, and the block is then
        // added to the value.
        if (!isEvent && !RawBlock (r, theEnd, '{', '}')) {
            RawBlock (r, theEnd, '[', ']');
        }
        // Trailing blanks stay in the value: "field SFFloat r 2.5 field SFColor c 1 0 0 ]" gives
        // field, r, "2.5 " and field, c, "1 0 0 ". A declaration without a value gives an empty
        // text.
        aValue.assign (aValueStart, r);
        aTriples.push_back (aKind);
        aTriples.push_back (aName);
        aTriples.push_back (aValue);
        q = r;
    }
    SkipGaps (q, theEnd);
    if (q == theEnd || *q != ']') {
        return false;
    }
    ++q;
    theTriples.insert (theTriples.end(), aTriples.begin(), aTriples.end());
    theP = q;
    return true;
}

bool VRMLRM_Grammar::ProtoBody (Cursor& theP, Cursor theEnd, StringType& theText)
{
    Cursor q = theP;
    while (q != theEnd && IsSpace (*q)) {
        ++q;
    }
    const Cursor aStart = q;
    if (!RawBlock (q, theEnd, '{', '}')) {
        return false;
    }
    // RawBlock has left q behind the closing brace, so this takes what stands between the braces.
    // The text is replaced, not added to.
    theText.assign (aStart + 1, q - 1);
    theP = q;
    return true;
}

// Cuts the body at each IS into texts and field names in turn: "diffuseColor IS col }" gives
// "diffuseColor ", "col" and " }", the word IS itself being dropped. Names hold every second
// place, and a text before one is pushed even when empty, so the places can be relied on.
void VRMLRM_Grammar::ProtoBodySplitter (const StringType& theBody, StringList& thePieces)
{
    // Words end at white space, separators, brackets, quotes and comments.
    const auto isWordChar = [] (char c) {
        return !IsSpace (c) && !IsSeparatorChar (c) && c != '{' && c != '}' && c != '[' && c != ']' && c != '"' && c != '#';
    };
    const Cursor anEnd   = theBody.data() + theBody.size();
    Cursor       aPiece  = theBody.data();
    while (aPiece != anEnd && IsSpace (*aPiece)) {
        ++aPiece;
    }
    // Only the keyword IS cuts: letters "IS" inside a name (a DEF LIST_1),
    // a string or a comment are text like any other.
    for (Cursor p = aPiece; p != anEnd;) {
        if (PastTextOrComment (p, anEnd)) {
            continue;
        }
        if (!isWordChar (*p)) {
            ++p;
            continue;
        }
        Cursor aWordEnd = p;
        while (aWordEnd != anEnd && isWordChar (*aWordEnd)) {
            ++aWordEnd;
        }
        const std::string_view   aWord (p, static_cast<size_t> (aWordEnd - p));
        Cursor                   q = aWordEnd;
        if (aWord == "PROTO") {
            // A PROTO declared in the body: its IS name its own fields, which
            // each of its instances gives, not the fields of this one.
            SkipGaps (q, anEnd);
            while (q != anEnd && isWordChar (*q)) {
                ++q;
            }
            SkipGaps (q, anEnd);
            BalancedBlock (q, anEnd, '[', ']');
            SkipGaps (q, anEnd);
            BalancedBlock (q, anEnd, '{', '}');
            // Name, interface and body are only stepped over: aPiece is not moved, so the whole
            // declaration stays in the text piece around it.
            p = q;
            continue;
        }
        if (aWord == "IS") {
            SkipGaps (q, anEnd);
            const Cursor aName = q;
            if (NameToken (q, anEnd, nullptr)) {
                thePieces.emplace_back (aPiece, p);
                thePieces.emplace_back (aName, q);
                aPiece = q;
                p      = q;
                continue;
            }
        }
        p = aWordEnd;
    }
    if (aPiece != anEnd) {
        thePieces.emplace_back (aPiece, anEnd);
    }
}

// Splits an instance's body into pairs of name and value. A name that is not in theNames stops the
// loop before the closing brace, and the result is false. Pairs found until then stay in the
// lists, so the result must be looked at before they are used.
bool VRMLRM_Grammar::ProtoInstance (Cursor&           theP,
                                    Cursor            theEnd,
                                    const StringList& theNames,
                                    StringList&       thePairs,
                                    std::vector<Cursor>* theValueStarts)
{
    Cursor q = theP;
    SkipGaps (q, theEnd);
    if (q == theEnd || *q != '{') {
        return false;
    }
    ++q;
    const VRMLRM_Grammar_NameIndex anIndex (theNames);
    for (;;) {
        Cursor r = q;
        SkipGaps (r, theEnd);
        const int aName = anIndex.Longest (r, theEnd);
        if (aName < 0) {
            break;
        }
        r += theNames[aName].size();
        if (!Gap (r, theEnd)) {
            break;
        }
        SkipGaps (r, theEnd);
        const Cursor aValueStart = r;
        for (;;) {
            Cursor s = r;
            SkipGaps (s, theEnd);
            if (s == theEnd || *s == '}' || anIndex.Longest (s, theEnd) >= 0) {
                break;
            }
            if (!RawBlock (s, theEnd, '{', '}') && !RawBlock (s, theEnd, '[', ']') && !QuotedText (s, theEnd, '\'', nullptr)
                && !QuotedText (s, theEnd, '"', nullptr)) {
                // A printable run: not starting with a bracket, a quote or a
                // comment; ends at a bracket, a quote, a tab or a line end, so
                // that a node's body after its type (an SFNode value) is read
                // as the block it is, and before a word that names a field
                // (several fields on one line: "color 1 0 0 legColor 1 1 1"),
                // unless that word names a node after DEF or USE.
                if (!IsPrint (*s) || *s == '{' || *s == '[' || *s == '\'' || *s == '"' || *s == '#') {
                    break;
                }
                Cursor aWord = s;
                ++s;
                while (s != theEnd && IsPrint (*s) && *s != '}' && *s != ']' && *s != '{' && *s != '[' && *s != '\'' && *s != '"') {
                    if (*s != ' ' && s[-1] == ' ') {
                        // aWord still marks the word before s, and aLast is that word. In "DEF
                        // color Transform {" it is "DEF" when s reaches "color", so the name of
                        // the node is not taken for the field of that name.
                        const std::string_view aLast (aWord, static_cast<size_t> (std::find (aWord, s, ' ') - aWord));
                        const int              aNext = anIndex.Longest (s, theEnd);
                        Cursor                 t     = aNext >= 0 ? s + theNames[aNext].size() : s;
                        if (aNext >= 0 && (t == theEnd || Gap (t, theEnd)) && aLast != "DEF" && aLast != "USE") {
                            break;
                        }
                        aWord = s;
                    }
                    ++s;
                }
            }
            while (s != theEnd && IsSeparatorChar (*s)) {
                ++s;
            }
            r = s;
        }
        // A name without a value stops the reading, and the brace test below then fails on that
        // name.
        if (r == aValueStart) {
            break;
        }
        thePairs.push_back (theNames[aName]);
        // The separators after a value go with it: "{ color 1 0 0 legColor 1 1 1 }" gives color,
        // "1 0 0 " and legColor, "1 1 1 ".
        thePairs.emplace_back (aValueStart, r);
        if (theValueStarts) {
            theValueStarts->push_back (aValueStart);
        }
        q = r;
    }
    SkipGaps (q, theEnd);
    if (q == theEnd || *q != '}') {
        return false;
    }
    theP = q + 1;
    return true;
}

// Reads names joined by '|', with or without parentheses. The result is true even when no name is
// there, and then none is added. Blanks and tabs may stand between the names, line breaks may not.
bool VRMLRM_Grammar::BitMaskList (Cursor& theP, Cursor theEnd, StringList& theNames)
{
    auto aSkipBlanks = [theEnd] (Cursor& theQ) {
        while (theQ != theEnd && IsBlank (*theQ)) {
            ++theQ;
        }
    };
    auto aNames = [&] (Cursor& theQ, StringList& theList) {
        StringType aName;
        if (!NameToken (theQ, theEnd, &aName)) {
            return;
        }
        theList.push_back (aName);
        for (;;) {
            // A bar is taken only together with the name after it: "SIDES |" leaves the cursor
            // behind SIDES.
            Cursor r = theQ;
            aSkipBlanks (r);
            if (r == theEnd || *r != '|') {
                return;
            }
            ++r;
            aSkipBlanks (r);
            aName.clear();
            if (!NameToken (r, theEnd, &aName)) {
                return;
            }
            theList.push_back (aName);
            theQ = r;
        }
    };
    aSkipBlanks (theP);
    Cursor q = theP;
    if (q != theEnd && *q == '(') {
        ++q;
        aSkipBlanks (q);
        // The names go to a list of their own until the closing parenthesis is seen. Without it
        // the second reading starts at the opening one, where no name can begin, so none is added.
        StringList aList;
        aNames (q, aList);
        aSkipBlanks (q);
        if (q != theEnd && *q == ')') {
            theNames.insert (theNames.end(), aList.begin(), aList.end());
            theP = q + 1;
            return true;
        }
    }
    aNames (theP, theNames);
    return true;
}

// Counts the opening brackets before the first value and leaves the cursor on that value: "coord
// Coordinate { point [ 0 0 0" gives 2 and stops at the first 0.
int VRMLRM_Grammar::BracketCounter (Cursor& theP, Cursor theEnd)
{
    // The words nan, inf and infinity are numbers too: passed over as the
    // field name is, a list that begins with one would be read shifted by
    // one value.
    const auto isWordChar = [] (char c) { return IsDigit (c) || c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); };
    const auto isSpecial  = [theEnd, &isWordChar] (Cursor theQ, Cursor theStart) {
        // A special word must stand by itself: neither "info" nor the tail of a longer word is a
        // number. At theStart there is no look back, as the text may begin there.
        if (theQ != theStart && isWordChar (theQ[-1])) {
            return false;
        }
        bool         isSpecialWord = false;
        const Cursor anEnd         = VRMLRM_Grammar_RealEnd (theQ, theEnd, isSpecialWord);
        return anEnd && isSpecialWord && *theQ != '+' && (anEnd == theEnd || !isWordChar (*anEnd));
    };
    auto aNotNumber = [theEnd, &isSpecial] (Cursor& theQ) {
        const Cursor aStart = theQ;
        while (theQ != theEnd && !IsDigit (*theQ) && *theQ != '.' && *theQ != ',' && *theQ != '-' && *theQ != '{'
               && *theQ != '[' && *theQ != '}' && *theQ != ']' && !isSpecial (theQ, aStart)) {
            ++theQ;
        }
    };
    SkipGaps (theP, theEnd);
    aNotNumber (theP);
    int aCount = 0;
    for (;;) {
        // q looks ahead, and the cursor follows only when a bracket was found; otherwise it stays
        // where the words before the value ended.
        Cursor q = theP;
        SkipGaps (q, theEnd);
        if (q == theEnd || (*q != '{' && *q != '[')) {
            break;
        }
        ++q;
        SkipGaps (q, theEnd);
        aNotNumber (q);
        theP = q;
        ++aCount;
    }
    return aCount;
}

} // namespace internal
} // namespace velto
