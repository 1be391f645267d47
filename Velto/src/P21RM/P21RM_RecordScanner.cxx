#include <P21RM_RecordScanner.hxx>

#include <cstring>
#include <initializer_list>
#include <limits>

namespace velto {
namespace internal {

namespace P21RM_RecordScannerLocal {

// Byte classes of the parameter scan: most bytes of a data section are
// digits, letters, "#", "," and ".", which are copied without a second test.
enum ByteClass : unsigned char
{
    Class_Plain = 0, //!< copied to the parameter text
    Class_Space = 1, //!< white space outside strings: dropped
    Class_Other = 2  //!< needs a look: apostrophe, parentheses, "/", "="
};

struct Tables
{
    unsigned char Param[256];   //!< ByteClass for the parameter scan
    unsigned char RecEnd[256];  //!< non-zero for bytes the record-end search must look at
    unsigned char Space[256];   //!< non-zero for white space
    unsigned char InString[256];//!< non-zero for the bytes dropped inside strings

    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            Param[i] = Class_Plain;
            RecEnd[i] = 0;
            Space[i] = 0;
            InString[i] = 0;
        }
        for (unsigned char c : { ' ', '\t', '\n', '\v', '\f', '\r' }) {
            Param[c] = Class_Space;
            Space[c] = 1;
        }
        for (unsigned char c : { '\t', '\n', '\v', '\f', '\r' }) {
            InString[c] = 1;
        }
        // "=" has no place in a parameter list: it is looked at only to find
        // an instance name there, and costs valid files nothing.
        for (unsigned char c : { '\'', '(', ')', '/', '=' }) {
            Param[c] = Class_Other;
        }
        for (unsigned char c : { '\'', ')', '/' }) {
            RecEnd[c] = 1;
        }
    }
};

static const Tables& GetTables()
{
    static const Tables aTables;
    return aTables;
}

// Built when the library is loaded, so that no parsing thread races the
// first construction.
static const Tables& THE_TABLES = GetTables();

} // namespace P21RM_RecordScannerLocal

// =======================================================================
P21RM_RecordScanner::P21RM_RecordScanner (const char* theFirst, const char* theLast)
: myFirst (theFirst),
  myLast (theLast),
  myCursor (theFirst),
  myStringFrom (nullptr),
  myStringEnd (nullptr),
  myCommentFrom (nullptr),
  myCommentEnd (nullptr),
  myInnerNumber (0),
  myIsInnerAfterList (false),
  myUnclosed (nullptr),
  myIsUnclosedComment (false)
{
}

// =======================================================================
const char* P21RM_RecordScanner::PastInstanceName (const char* thePos, uint64_t& theNumber)
{
    theNumber = 0;
    if (thePos >= myLast || *thePos != '#') {
        return nullptr;
    }
    const char* p = Skip (thePos + 1);
    uint64_t aNumber = 0;
    if (!ReadNumber (p, myLast, aNumber)) {
        return nullptr;
    }
    p = Skip (p);
    if (p >= myLast || *p != '=') {
        return nullptr;
    }
    theNumber = aNumber;
    return p + 1;
}

// =======================================================================
const char* P21RM_RecordScanner::FindCommentEnd (const char* thePos)
{
    if (myCommentFrom && myCommentFrom <= thePos && (!myCommentEnd || myCommentEnd >= thePos)) {
        return myCommentEnd;
    }
    const char* aResult = nullptr;
    for (const char* p = thePos; p + 1 < myLast;) {
        const void* aStar = std::memchr (p, '*', static_cast<size_t> (myLast - p - 1));
        if (!aStar) {
            break;
        }
        const char* aPos = static_cast<const char*> (aStar);
        if (aPos[1] == '/') {
            aResult = aPos;
            break;
        }
        p = aPos + 1;
    }
    myCommentFrom = thePos;
    myCommentEnd = aResult;
    return aResult;
}

// =======================================================================
const char* P21RM_RecordScanner::PastComment (const char* thePos)
{
    if (thePos + 1 < myLast && thePos[0] == '/' && thePos[1] == '*') {
        const char* anEnd = FindCommentEnd (thePos + 2);
        if (anEnd) {
            return anEnd + 2;
        }
    }
    return nullptr;
}

// =======================================================================
const char* P21RM_RecordScanner::Skip (const char* thePos)
{
    const unsigned char* aSpace = P21RM_RecordScannerLocal::THE_TABLES.Space;
    const char* p = thePos;
    for (;;) {
        while (p < myLast && aSpace[static_cast<unsigned char> (*p)]) {
            ++p;
        }
        const char* aPast = PastComment (p);
        if (!aPast) {
            return p;
        }
        p = aPast;
    }
}

// =======================================================================
bool P21RM_RecordScanner::IsStringEnd (const char* theQuote)
{
    // White space and comments may stand between a string and its separator.
    const char* p = Skip (theQuote + 1);
    return p < myLast && (*p == ',' || *p == ')');
}

// =======================================================================
// A scan that enters a run of apostrophes at its start reads them in pairs;
// only the last one of a run of odd length is looked at alone, and it ends
// the string when a string end follows. So, past the run that holds the
// opening apostrophe, where a string ends does not depend on where it
// began, and one answer serves every later string up to that point.
// =======================================================================
const char* P21RM_RecordScanner::NextStringEnd (const char* thePos)
{
    if (myStringFrom && myStringFrom <= thePos && (!myStringEnd || myStringEnd >= thePos)) {
        return myStringEnd;
    }
    const char* aResult = nullptr;
    for (const char* p = thePos; p < myLast;) {
        const void* aFound = std::memchr (p, '\'', static_cast<size_t> (myLast - p));
        if (!aFound) {
            break;
        }
        const char* aRun = static_cast<const char*> (aFound);
        const char* anAfter = aRun;
        while (anAfter < myLast && *anAfter == '\'') {
            ++anAfter;
        }
        if (((anAfter - aRun) & 1) != 0 && IsStringEnd (anAfter - 1)) {
            aResult = anAfter - 1;
            break;
        }
        p = anAfter;
    }
    myStringFrom = thePos;
    myStringEnd = aResult;
    return aResult;
}

// =======================================================================
const char* P21RM_RecordScanner::FindStringClose (const char* theOpen)
{
    // The apostrophes right after the opening one, read in pairs.
    const char* aRun = theOpen + 1;
    const char* anAfter = aRun;
    while (anAfter < myLast && *anAfter == '\'') {
        ++anAfter;
    }
    if (((anAfter - aRun) & 1) != 0 && IsStringEnd (anAfter - 1)) {
        return anAfter - 1;
    }
    return NextStringEnd (anAfter);
}

// =======================================================================
bool P21RM_RecordScanner::IsRecordBoundary (const char* theSemicolon)
{
    const unsigned char* aSpace = P21RM_RecordScannerLocal::THE_TABLES.Space;
    const char* b = theSemicolon;
    while (b > myFirst && aSpace[static_cast<unsigned char> (b[-1])]) {
        --b;
    }
    if (b == myFirst || b[-1] != ')') {
        return false;
    }
    // Writers begin each record on a line of its own; a name may hold a
    // record end and an instance name, but not with a line break between.
    const char* a = theSemicolon + 1;
    bool hasLineBreak = false;
    while (a < myLast && aSpace[static_cast<unsigned char> (*a)]) {
        hasLineBreak = hasLineBreak || *a == '\n' || *a == '\r';
        ++a;
    }
    uint64_t aNumber = 0;
    return a == myLast || (hasLineBreak && PastInstanceName (a, aNumber) != nullptr);
}

// =======================================================================
// Most strings are short and hold no ";": the test costs a look at the
// string's own bytes.
// =======================================================================
const char* P21RM_RecordScanner::FindRunOver (const char* theOpen, const char*& theClose)
{
    // A string without an end at all is read up to its record's end, as
    // the record-end search reads it.
    const char* aClose = FindStringClose (theOpen);
    theClose = aClose;
    if (!aClose) {
        return nullptr;
    }
    for (const char* p = theOpen + 1; p < aClose; ++p) {
        if (*p == ';' && IsRecordBoundary (p)) {
            // The text of a string holds its apostrophes doubled: past the
            // boundary up to the apostrophe that ends the string, a string
            // that is whole holds them in pairs, however much record-like
            // text it quotes. One left over opens a string of a record of
            // the file that this one has run into: its closing apostrophe
            // is the one this string would end at.
            size_t aNbQuotes = 0;
            for (const char* q = p + 1; q < aClose; ++q) {
                aNbQuotes += *q == '\'' ? 1 : 0;
            }
            return (aNbQuotes & 1) != 0 ? p : nullptr;
        }
    }
    return nullptr;
}

// =======================================================================
const char* P21RM_RecordScanner::FindInstanceName (const char* thePos, const char*& theName, uint64_t& theNumber)
{
    theName = nullptr;
    theNumber = 0;
    for (const char* p = thePos; p < myLast;) {
        const void* aFound = std::memchr (p, '#', static_cast<size_t> (myLast - p));
        if (!aFound) {
            break;
        }
        const char* aHash = static_cast<const char*> (aFound);
        if (const char* aPast = PastInstanceName (aHash, theNumber)) {
            theName = aHash;
            return aPast;
        }
        p = aHash + 1;
    }
    return nullptr;
}

// =======================================================================
const char* P21RM_RecordScanner::FindRecordEnd (const char* thePos)
{
    const unsigned char* anInteresting = P21RM_RecordScannerLocal::THE_TABLES.RecEnd;
    const unsigned char* aSpace = P21RM_RecordScannerLocal::THE_TABLES.Space;
    const char* p = thePos;
    while (p < myLast) {
        if (!anInteresting[static_cast<unsigned char> (*p)]) {
            ++p;
            continue;
        }
        const char c = *p;
        if (c == '\'') {
            const char* aClose = nullptr;
            if (const char* aRunOver = FindRunOver (p, aClose)) {
                return aRunOver + 1;
            }
            p = aClose ? aClose + 1 : p + 1;
        } else if (c == '/') {
            const char* aPast = PastComment (p);
            p = aPast ? aPast : p + 1;
        } else { // ')'
            const char* q = p + 1;
            while (q < myLast && aSpace[static_cast<unsigned char> (*q)]) {
                ++q;
            }
            if (q < myLast && *q == ';') {
                return q + 1;
            }
            p = q;
        }
    }
    return nullptr;
}

// =======================================================================
bool P21RM_RecordScanner::SkipToRecordEnd()
{
    const char* anEnd = FindRecordEnd (myCursor);
    if (!anEnd) {
        return false;
    }
    myCursor = anEnd;
    return true;
}

// =======================================================================
P21RM_RecordScanner::Result P21RM_RecordScanner::Next (uint64_t&    theNumber,
                                                      const char*& theKeyword,
                                                      size_t&      theKeywordLength,
                                                      char*&       theOut)
{
    const unsigned char* aSpace = P21RM_RecordScannerLocal::THE_TABLES.Space;
    theNumber = 0;
    theKeyword = nullptr;
    theKeywordLength = 0;

    const char* p = Skip (myCursor);
    if (p >= myLast) {
        myCursor = p;
        return Result_End;
    }
    if (IsCommentOpen (p)) {
        // Skip() stops at a comment only when it never closes.
        myUnclosed = p;
        myIsUnclosedComment = true;
        const char* aName = nullptr;
        uint64_t    aNext = 0;
        myCursor = FindInstanceName (p + 2, aName, aNext) ? aName : myLast;
        return Result_Unclosed;
    }
    if (*p != '#') {
        return Result_Failed;
    }
    p = Skip (p + 1);
    uint64_t aNumber = 0;
    if (!ReadNumber (p, myLast, aNumber)) {
        return Result_Failed;
    }
    theNumber = aNumber;
    p = Skip (p);
    if (p >= myLast || *p != '=') {
        return Result_Failed;
    }
    p = Skip (p + 1);

    // The keyword runs up to the "(", without the white space and comments
    // around it; a ";" first means the record has no parameter list.
    const char* aKeyword = p;
    const char* aKeywordEnd = p;
    // The first string that never closes or comment that never closes.
    const char* anUnclosed = nullptr;
    while (p < myLast && *p != '(') {
        if (*p == ';') {
            return Result_Failed;
        }
        uint64_t anInner = 0;
        if (*p == '#' && PastInstanceName (p, anInner)) {
            // "#5=#6=A(1);": the record ends before it has begun.
            myInnerNumber = anInner;
            myIsInnerAfterList = false;
            myCursor = p;
            return Result_Nested;
        }
        if (aSpace[static_cast<unsigned char> (*p)]) {
            ++p;
        } else if (const char* aPast = PastComment (p)) {
            p = aPast;
        } else {
            if (*p == '/' && !anUnclosed && IsCommentOpen (p)) {
                anUnclosed = p;
            }
            aKeywordEnd = ++p;
        }
    }
    if (p >= myLast) {
        return Result_Failed;
    }
    ++p;
    const char* aList = p;

    const unsigned char* aClass = P21RM_RecordScannerLocal::THE_TABLES.Param;
    const unsigned char* aDropInString = P21RM_RecordScannerLocal::THE_TABLES.InString;
    char* anOut = theOut;
    int aDepth = 0;
    bool isBroken = false;
    for (;;) {
        while (p < myLast) {
            const unsigned char c = static_cast<unsigned char> (*p);
            const unsigned char aKind = aClass[c];
            if (aKind == P21RM_RecordScannerLocal::Class_Plain) {
                *anOut++ = static_cast<char> (c);
                ++p;
            } else if (aKind == P21RM_RecordScannerLocal::Class_Space) {
                ++p;
            } else {
                break;
            }
        }
        if (p >= myLast) {
            return Result_Failed;
        }
        const char c = *p;
        if (c == '\'') {
            const char* aClose = nullptr;
            if (const char* aRunOver = FindRunOver (p, aClose)) {
                myUnclosed = p;
                myIsUnclosedComment = false;
                theNumber = aNumber;
                theKeyword = aKeyword;
                theKeywordLength = static_cast<size_t> (aKeywordEnd - aKeyword);
                theOut = anOut;
                myCursor = Skip (aRunOver + 1);
                return Result_Unclosed;
            }
            if (!aClose) {
                anUnclosed = anUnclosed ? anUnclosed : p;
                isBroken = true;
                *anOut++ = '\'';
                ++p;
                continue;
            }
            *anOut++ = '\'';
            for (const char* s = p + 1; s < aClose; ++s) {
                if (!aDropInString[static_cast<unsigned char> (*s)]) {
                    *anOut++ = *s;
                }
            }
            *anOut++ = '\'';
            p = aClose + 1;
        } else if (c == '(') {
            ++aDepth;
            *anOut++ = '(';
            ++p;
        } else if (c == ')') {
            const char* q = Skip (p + 1);
            if (q < myLast && *q == ';') {
                p = q + 1;
                break;
            }
            if (--aDepth < 0) {
                isBroken = true;
            }
            *anOut++ = ')';
            ++p;
        } else if (c == '=') {
            // Only an instance name "#n =" puts "=" here: the copied text
            // ends with "#" and digits then (white space and comments are
            // not copied). The next record begins at its "#".
            const char* aDigits = anOut;
            while (aDigits > theOut && aDigits[-1] >= '0' && aDigits[-1] <= '9') {
                --aDigits;
            }
            const char* aName = p;
            if (aDigits != anOut && aDigits > theOut && aDigits[-1] == '#') {
                while (aName > aList && *aName != '#') {
                    --aName;
                }
            }
            uint64_t anInner = 0;
            if (*aName == '#' && PastInstanceName (aName, anInner) == p + 1) {
                myInnerNumber = anInner;
                myIsInnerAfterList = aDepth < 0;
                theKeyword = aKeyword;
                theKeywordLength = static_cast<size_t> (aKeywordEnd - aKeyword);
                theOut = anOut;
                myCursor = aName;
                return Result_Nested;
            }
            *anOut++ = '=';
            ++p;
        } else if (const char* aPast = PastComment (p)) { // '/'
            p = aPast;
        } else {
            if (!anUnclosed && IsCommentOpen (p)) {
                anUnclosed = p;
            }
            *anOut++ = '/';
            ++p;
        }
    }
    if (aDepth != 0) {
        isBroken = true;
    }

    theKeyword = aKeyword;
    theKeywordLength = static_cast<size_t> (aKeywordEnd - aKeyword);
    theOut = anOut;
    myCursor = Skip (p);
    if (anUnclosed) {
        // Read as the text stands, the rest of the data is the string or the
        // comment: the record ends where a record end would stand without it.
        myUnclosed = anUnclosed;
        myIsUnclosedComment = *anUnclosed == '/';
        return Result_Unclosed;
    }
    return isBroken ? Result_Malformed : Result_Record;
}

// =======================================================================
const char* P21RM_RecordScanner::PastSectionBoundary (const char* thePos)
{
    auto aKeyword = [this] (const char* p, const char* theWord, size_t theLength) -> const char* {
        return static_cast<size_t> (myLast - p) >= theLength && std::memcmp (p, theWord, theLength) == 0 ? p + theLength
                                                                                                           : nullptr;
    };
    const char* p = aKeyword (Skip (thePos), "ENDSEC", 6);
    if (!p || (p = Skip (p)) >= myLast || *p != ';') {
        return nullptr;
    }
    p = aKeyword (Skip (p + 1), "DATA", 4);
    if (!p || (p = Skip (p)) >= myLast) {
        return nullptr;
    }
    if (*p == ';') {
        return p + 1;
    }
    // A named section of the third edition: DATA('name',('SCHEMA'));
    return *p == '(' ? FindRecordEnd (p) : nullptr;
}

// =======================================================================
bool P21RM_RecordScanner::ReadNumber (const char*& thePos, const char* theLast, uint64_t& theNumber)
{
    const char* p = thePos;
    uint64_t aNumber = 0;
    bool isOverflow = false;
    for (; p < theLast && *p >= '0' && *p <= '9'; ++p) {
        const uint64_t aDigit = static_cast<uint64_t> (*p - '0');
        if (aNumber > (std::numeric_limits<uint64_t>::max() - aDigit) / 10) {
            isOverflow = true;
        }
        aNumber = aNumber * 10 + aDigit;
    }
    const bool isRead = p != thePos && !isOverflow;
    thePos = p;
    theNumber = isRead ? aNumber : 0;
    return isRead;
}

} // namespace internal
} // namespace velto
