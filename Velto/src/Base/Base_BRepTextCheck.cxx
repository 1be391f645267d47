/*
 * Walks a B-rep text from front to back without building the shape set, and refuses it at the
 * first thing that does not fit. A scanner turns bytes into words, numbers and lines and keeps the
 * first error; a walker on top of it follows the order of the sections and notes table sizes,
 * against which later indices are tested. Counts are not trusted for allocation: the walk reads
 * entry by entry, so a count larger than the text ends in a refusal. Once the whole form is
 * accepted, the nested curves and surfaces are read with the kernel's own readers. After the
 * kernel has built the set, IsComplete compares it with the records gathered during the walk.
 */
#include <Base_BRepTextCheck.hxx>

#include <Base_BRepCheckTables.hxx>

#include <BRepTools_ShapeSet.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>

#if defined(__SSE2__)
    #include <emmintrin.h>
#endif

namespace velto {
namespace internal {

namespace {

// Character classes: the classic locale's white space (which separates the
// words the kernel reads), the NUL byte, and the characters of a decimal
// number.
enum
{
    // Separate bits, so that Word can test for white space or NUL with one mask. Class 0 is left
    // for all other characters.
    Base_BRepTextCheck_Space   = 1,
    Base_BRepTextCheck_Nul     = 2,
    Base_BRepTextCheck_Numeric = 4
};

struct Base_BRepTextCheck_Classes
{
    unsigned char myClass[256];

    // The initializer zeroes the table, so bytes not named below, those above 127 included, get
    // class 0.
    Base_BRepTextCheck_Classes() : myClass()
    {
        for (const char c : { ' ', '\n', '\t', '\r', '\v', '\f' }) {
            myClass[static_cast<unsigned char> (c)] = Base_BRepTextCheck_Space;
        }
        myClass[0] = Base_BRepTextCheck_Nul;
        for (const char c : { '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '-', '.', 'e', 'E' }) {
            myClass[static_cast<unsigned char> (c)] = Base_BRepTextCheck_Numeric;
        }
    }

    // The cast matters where char is signed: a byte such as 0xE9 would otherwise become a negative
    // subscript.
    unsigned char operator() (char theChar) const { return myClass[static_cast<unsigned char> (theChar)]; }
};

const Base_BRepTextCheck_Classes THE_Base_BRepTextCheck_Classes;

inline bool Base_BRepTextCheck_IsSpace (char theChar)
{
    return THE_Base_BRepTextCheck_Classes (theChar) == Base_BRepTextCheck_Space;
}

//! The text as the kernel's reader consumes it: words separated by white
//! space, and for faces whole lines. Every step either advances or records
//! why the text is refused; after the first refusal nothing advances.
class Base_BRepTextCheck_Scanner
{
public:
    Base_BRepTextCheck_Scanner (const char* theBegin, const char* theEnd)
    : myBegin (theBegin), myPos (theBegin), myEnd (theEnd)
    {}

    bool Failed() const { return !myError.empty(); }
    const std::string& Error() const { return myError; }
    // Position in bytes from the start of the text, the form in which nested records are
    // remembered and later handed to the kernel's readers.
    size_t Offset() const { return static_cast<size_t> (myPos - myBegin); }
    const char* Data() const { return myBegin; }
    size_t Size() const { return static_cast<size_t> (myEnd - myBegin); }

    // Keeps the first reason and ignores later ones, which would be mere consequences. It returns
    // false in either case, so callers can write "return Fail (...)" or put it at the end of a
    // chain of conditions. The byte reported is myPos, which is why several callers move it back
    // to the start of the word first.
    bool Fail (const std::string& theWhat)
    {
        if (myError.empty()) {
            std::ostringstream aText;
            aText << "B-rep text refused at byte " << (myPos - myBegin) << ": " << theWhat;
            myError = aText.str();
        }
        return false;
    }

    //! The next word, as a reader's fixed buffer would take it.
    bool Word (const char*& theWord, size_t& theLength)
    {
        if (Failed()) {
            return false;
        }
        while (myPos < myEnd && Base_BRepTextCheck_IsSpace (*myPos)) {
            ++myPos;
        }
        if (myPos == myEnd) {
            return Fail ("the text ends early");
        }
        const char* aStart = myPos;
        unsigned char aClass = 0;
        // aClass keeps the class of the byte that stopped the loop, so the test below can tell a
        // NUL from plain white space without looking it up again. At the end of the text it holds
        // the class of the last byte of the word, which is why myPos is tested too.
        while (myPos < myEnd && ((aClass = THE_Base_BRepTextCheck_Classes (*myPos)) & (Base_BRepTextCheck_Space | Base_BRepTextCheck_Nul)) == 0) {
            ++myPos;
        }
        if (myPos < myEnd && aClass == Base_BRepTextCheck_Nul) {
            return Fail ("a NUL byte");
        }
        // The word points into the text and has no terminating NUL, so callers have to use the
        // length. It is at least 1, since the first byte is neither white space nor NUL.
        theWord   = aStart;
        theLength = static_cast<size_t> (myPos - aStart);
        if (theLength > Base_BRepTextCheck::THE_MAX_WORD) {
            myPos = aStart;
            return Fail ("a word longer than " + std::to_string (Base_BRepTextCheck::THE_MAX_WORD) + " bytes");
        }
        return true;
    }

    bool Keyword (const char* theKeyword)
    {
        const char* aWord = nullptr;
        size_t      aLength = 0;
        if (!Word (aWord, aLength)) {
            return false;
        }
        // The lengths are compared first, so a word that merely begins with the keyword is refused
        // and memcmp stays within the word.
        if (aLength != std::strlen (theKeyword) || std::memcmp (aWord, theKeyword, aLength) != 0) {
            return Fail (std::string ("\"") + theKeyword + "\" expected");
        }
        return true;
    }

    //! The decimal digits at thePos, at most up to INT32_MAX + 1: false when
    //! there is none or more follow (a number an int cannot hold).
    static bool Digits (const char*& thePos, const char* theEnd, int64_t& theValue)
    {
        const char* aDigits = thePos;
        int64_t     aValue  = 0;
        // The cast turns characters below '0' into large values, so one comparison covers both
        // sides. The loop stops once the value passes INT32_MAX, so it holds at most 21474836479,
        // far from overflowing 64 bits.
        while (thePos < theEnd && static_cast<unsigned char> (*thePos - '0') < 10 && aValue <= INT32_MAX) {
            aValue = aValue * 10 + (*thePos - '0');
            ++thePos;
        }
        // "2147483648" is accepted here because a minus sign may stand before it; Int refuses it
        // without one. "21474836480" stops after ten digits with another digit following, and is
        // refused.
        theValue = aValue;
        return thePos != aDigits && aValue <= int64_t (INT32_MAX) + 1
            && !(thePos < theEnd && static_cast<unsigned char> (*thePos - '0') < 10);
    }

    //! An integer within [theMin, theMax], read as a stream reads one: its
    //! digits end at the first other character, which may begin the next
    //! word (the kernel writes "44CN" for a curve index and a continuity).
    bool Int (int& theValue, int theMin, int theMax, const char* theWhat)
    {
        if (Failed()) {
            return false;
        }
        const char* const anEnd = myEnd;
        const char*       aPos  = myPos;
        while (aPos < anEnd && THE_Base_BRepTextCheck_Classes (*aPos) == Base_BRepTextCheck_Space) {
            ++aPos;
        }
        const char* aStart   = aPos;
        bool        negative = false;
        if (aPos < anEnd && (*aPos == '+' || *aPos == '-')) {
            negative = *aPos == '-';
            ++aPos;
        }
        int64_t aValue = 0;
        // With a sign but no digit after it, as in "-" or "+x", Digits finds nothing and the text
        // is refused.
        const bool isRead = Digits (aPos, anEnd, aValue);
        aValue = negative ? -aValue : aValue;
        if (!isRead || aValue > INT32_MAX || aValue < INT32_MIN) {
            myPos = aStart;
            return Fail (aStart == anEnd ? std::string ("the text ends early") : std::string ("an integer expected for ") + theWhat);
        }
        myPos = aPos;
        theValue = static_cast<int> (aValue);
        if (theValue < theMin || theValue > theMax) {
            // Moved back so that the error names the byte where the number starts, not the one
            // after it.
            myPos = aStart;
            return Fail (std::string (theWhat) + " " + std::to_string (theValue) + " out of range [" + std::to_string (theMin) + ", "
                         + std::to_string (theMax) + "]");
        }
        return true;
    }

    //! theCount integers within [theMin, theMax] (node indices of meshes and
    //! polygons, the bulk of a meshed text); theLargest gets the largest.
    bool Ints (int64_t theCount, int theMin, int theMax, const char* theWhat, int& theLargest)
    {
        // Stays at INT32_MIN when theCount is 0, so a caller that uses the largest value has to
        // ask for at least one integer.
        theLargest = INT32_MIN;
        const char* const anEnd = myEnd;
        const char*       aPos  = myPos;
        for (int64_t i = 0; i < theCount; ++i) {
            while (aPos < anEnd && THE_Base_BRepTextCheck_Classes (*aPos) == Base_BRepTextCheck_Space) {
                ++aPos;
            }
            const char* aDigits = aPos;
            int64_t     aValue  = 0;
            // The fast path takes unsigned digits within the range. Anything else goes back to the
            // start of the number and through Int, which either accepts it, as with "+7", or
            // records the reason.
            if (!Digits (aPos, anEnd, aValue) || aValue < theMin || aValue > theMax) {
                // Signs, overflow and bounds: the one-by-one path reads and judges it.
                myPos = aDigits;
                int aSingle = 0;
                if (!Int (aSingle, theMin, theMax, theWhat)) {
                    return false;
                }
                aValue = aSingle;
                aPos   = myPos;
            }
            theLargest = std::max (theLargest, static_cast<int> (aValue));
        }
        myPos = aPos;
        return true;
    }

    bool Flag (bool& theValue, const char* theWhat)
    {
        int aValue = 0;
        if (!Int (aValue, 0, 1, theWhat)) {
            return false;
        }
        theValue = aValue != 0;
        return true;
    }

    //! theCount real numbers. The values themselves never steer the reader,
    //! so only their form is checked.
    bool Reals (int64_t theCount)
    {
        if (Failed()) {
            return false;
        }
        // Kept in locals: the compiler cannot keep members in registers
        // across the byte reads.
        const char* const anEnd = myEnd;
        const char*       aPos  = myPos;
        int64_t           aLeft = theCount;
#if defined(__SSE2__)
        // Takes most of a long run in blocks, moves aPos past them and returns how many numbers
        // are left. The loop below reads the rest, and all of them where SSE2 is absent.
        aLeft = BulkReals (aPos, aLeft);
#endif
        for (int64_t i = 0; i < aLeft; ++i) {
            while (aPos < anEnd && THE_Base_BRepTextCheck_Classes (*aPos) == Base_BRepTextCheck_Space) {
                ++aPos;
            }
            // Most numbers are plain decimal ones: digits, signs, point, exponent.
            const char* aStart = aPos;
            while (aPos < anEnd && THE_Base_BRepTextCheck_Classes (*aPos) == Base_BRepTextCheck_Numeric) {
                ++aPos;
            }
            // The word must be followed by white space or the end of the text. In "1.5CN" the run
            // stops at 'C', so the whole word goes to the slower path, where IsReal refuses it.
            if (aPos != aStart && static_cast<size_t> (aPos - aStart) <= Base_BRepTextCheck::THE_MAX_WORD
                && (aPos == anEnd || THE_Base_BRepTextCheck_Classes (*aPos) == Base_BRepTextCheck_Space)) {
                continue;
            }
            aPos = aStart;
            // Word works on myPos, so the local position is written back before the call and taken
            // over again after it.
            myPos = aStart;
            const char* aWord = nullptr;
            size_t      aLength = 0;
            if (!Word (aWord, aLength)) {
                return false;
            }
            if (!IsReal (aWord, aLength)) {
                myPos = aWord;
                return Fail ("a number expected");
            }
            aPos = myPos;
        }
        myPos = aPos;
        return true;
    }

#if defined(__SSE2__)
    //! Set bits of a 16-bit mask (without a popcount instruction to rely on).
    static int CountBits (unsigned theMask)
    {
        // Adds up neighbouring bits in pairs, then in fours, then in bytes. For 0xFFFF the steps
        // give 0xAAAA, 0x4444, 0x0808 and finally 0x10, which is 16.
        theMask = theMask - ((theMask >> 1) & 0x5555u);
        theMask = (theMask & 0x3333u) + ((theMask >> 2) & 0x3333u);
        theMask = (theMask + (theMask >> 4)) & 0x0F0Fu;
        return static_cast<int> ((theMask + (theMask >> 8)) & 0x1Fu);
    }

    //! Most of a text is long runs of numbers: whole 16-byte blocks holding
    //! only white space and number characters are taken at once, counting
    //! the words that start in them. Stops at a block with any other byte,
    //! at a word reaching the longest allowed, or a few words before the
    //! count, always at the start of a word (or of white space), and returns
    //! how many words are still to be read from thePos.
    int64_t BulkReals (const char*& thePos, int64_t theCount) const
    {
        const __m128i aSpace  = _mm_set1_epi8 (' ');
        // SSE2 compares bytes with strict greater and less only, so the limits of each range lie
        // one outside it. The comparison is signed: bytes above 127 are negative, fall in no range
        // and end the bulk loop.
        const __m128i aTab    = _mm_set1_epi8 ('\t' - 1); // \t \n \v \f \r: 9 to 13
        const __m128i aReturn = _mm_set1_epi8 ('\r' + 1);
        const __m128i aZero   = _mm_set1_epi8 ('0' - 1);
        const __m128i aNine   = _mm_set1_epi8 ('9' + 1);
        const __m128i aPlus   = _mm_set1_epi8 ('+');
        const __m128i aMinus  = _mm_set1_epi8 ('-');
        const __m128i aPoint  = _mm_set1_epi8 ('.');
        const __m128i aLowerE = _mm_set1_epi8 ('e');
        const __m128i anUpperE = _mm_set1_epi8 ('E');
        const char*   aPos       = thePos;
        const char*   aWordStart = aPos;  //!< start of the last word begun
        unsigned      aPrevious  = 0;     //!< 1 when the byte before aPos ends a word begun here
        // A block of 16 bytes can start at most 8 words, one at every other byte. With more than 8
        // words still to read, a whole block can therefore be taken without running into what
        // follows the numbers.
        while (theCount > 8 && myEnd - aPos >= 16) {
            const __m128i aBlock   = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (aPos));
            const __m128i isSpace  = _mm_or_si128 (_mm_cmpeq_epi8 (aBlock, aSpace),
                                                   _mm_and_si128 (_mm_cmpgt_epi8 (aBlock, aTab), _mm_cmplt_epi8 (aBlock, aReturn)));
            const __m128i isDigit  = _mm_and_si128 (_mm_cmpgt_epi8 (aBlock, aZero), _mm_cmplt_epi8 (aBlock, aNine));
            const __m128i isSign   = _mm_or_si128 (_mm_cmpeq_epi8 (aBlock, aPlus), _mm_cmpeq_epi8 (aBlock, aMinus));
            const __m128i isOther  = _mm_or_si128 (_mm_cmpeq_epi8 (aBlock, aPoint),
                                                   _mm_or_si128 (_mm_cmpeq_epi8 (aBlock, aLowerE), _mm_cmpeq_epi8 (aBlock, anUpperE)));
            const unsigned aSpaces  = static_cast<unsigned> (_mm_movemask_epi8 (isSpace));
            const unsigned aNumbers = static_cast<unsigned> (_mm_movemask_epi8 (_mm_or_si128 (isDigit, _mm_or_si128 (isSign, isOther))));
            // Each of the 16 bits stands for one byte, the lowest for the first. All are set when
            // every byte is white space or a number character.
            if ((aSpaces | aNumbers) != 0xFFFFu) {
                break; // another byte: the word-by-word path reads and judges it
            }
            // A word begun before the block goes on for its first number bytes.
            const ptrdiff_t aMax = static_cast<ptrdiff_t> (Base_BRepTextCheck::THE_MAX_WORD);
            // The inverted mask has its lowest set bit at the first byte that is no number
            // character, so the count of trailing zeros is how far the earlier word reaches into
            // this block: 3 for "123 4...", and 16 when the word fills the block.
            if (aPrevious != 0 && aPos + __builtin_ctz (~aNumbers | 0x10000u) - aWordStart > aMax) {
                break; // a word too long: the word-by-word path says so
            }
            // A word starts at a number byte whose predecessor is none. For "12 3.5 " the number
            // bits are 0, 1, 3, 4 and 5, and bits 0 and 3 remain as starts. aPrevious stands in
            // for the byte before the block, so a word that goes on from there is not counted
            // twice.
            const unsigned aStarts = aNumbers & ~((aNumbers << 1) | aPrevious);
            // Highest set bit of the starts, hence the last word begun in this block. With no
            // start the word in progress, if there is one, is still the last.
            const char*    aLast   = aStarts != 0 ? aPos + (31 - __builtin_clz (aStarts)) : aWordStart;
            const unsigned anEnds  = (aNumbers & 0x8000u) != 0 ? 1u : 0u;
            // The last word touches the end of the block and may go on in the next one, so its
            // length so far is tested now.
            if (anEnds != 0 && aPos + 16 - aLast > aMax) {
                break;
            }
            aWordStart = aLast;
            theCount -= CountBits (aStarts);
            aPrevious = anEnds;
            aPos += 16;
        }
        // If the last block ends in "12" and the text goes on with "34 ", the word was counted at
        // its "12". Going back to its start and adding one to the count lets the caller read
        // "1234" as a single number.
        if (aPrevious != 0) {
            // The last word continues past the blocks taken: read it again whole.
            aPos = aWordStart;
            ++theCount;
        }
        thePos = aPos;
        return theCount;
    }
#endif

    //! What the reader's getline leaves of the current line: nothing but
    //! white space may follow the words read.
    bool EndOfLine()
    {
        // Line also moves past the newline, so the next read begins on the following line.
        const char* aLine = nullptr;
        size_t      aLength = 0;
        if (!Line (aLine, aLength)) {
            return false;
        }
        for (size_t i = 0; i < aLength; ++i) {
            if (!Base_BRepTextCheck_IsSpace (aLine[i])) {
                return Fail ("unexpected words at the end of a line");
            }
        }
        return true;
    }

    //! One line as the reader's 256-byte getline takes it.
    bool Line (const char*& theLine, size_t& theLength)
    {
        if (Failed()) {
            return false;
        }
        if (myPos == myEnd) {
            return Fail ("the text ends early");
        }
        const char* aStart = myPos;
        const char* anEnd  = static_cast<const char*> (std::memchr (myPos, '\n', static_cast<size_t> (myEnd - myPos)));
        const char* aStop  = anEnd ? anEnd : myEnd;
        // A 256-byte buffer holds 255 characters and the terminating NUL, so 255 is the longest
        // line that fits.
        if (aStop - aStart > 255) {
            return Fail ("a line longer than 255 bytes");
        }
        if (std::memchr (aStart, '\0', static_cast<size_t> (aStop - aStart))) {
            return Fail ("a NUL byte");
        }
        theLine   = aStart;
        theLength = static_cast<size_t> (aStop - aStart);
        // The newline is consumed but is not part of the line returned, whereas a '\r' before it
        // is. A last line without a newline ends at the end of the text.
        myPos     = anEnd ? anEnd + 1 : myEnd;
        return true;
    }

    bool AtEnd() const { return myPos == myEnd; }

    // Unlike Int, it takes a word already cut out and wants all of it to be a number: "12a" is
    // refused here, while Int would read 12 and stop before the 'a'.
    static bool ParseInt (const char* theWord, size_t theLength, int& theValue)
    {
        size_t i        = 0;
        bool   negative = false;
        if (i < theLength && (theWord[i] == '+' || theWord[i] == '-')) {
            negative = theWord[i] == '-';
            ++i;
        }
        if (i == theLength) {
            return false;
        }
        int64_t aValue = 0;
        for (; i < theLength; ++i) {
            const char c = theWord[i];
            if (c < '0' || c > '9') {
                return false;
            }
            aValue = aValue * 10 + (c - '0');
            // Tested after each digit, so a long run of digits ends here before the 64-bit value
            // can overflow. INT32_MAX + 1 is let through for "-2147483648" and is refused below
            // when there is no minus sign.
            if (aValue > int64_t (INT32_MAX) + 1) {
                return false;
            }
        }
        aValue = negative ? -aValue : aValue;
        if (aValue > INT32_MAX || aValue < INT32_MIN) {
            return false;
        }
        theValue = static_cast<int> (aValue);
        return true;
    }

    //! A decimal number, or an infinity or NaN as the C library writes them.
    static bool IsReal (const char* theWord, size_t theLength)
    {
        size_t i = 0;
        if (theWord[0] == '+' || theWord[0] == '-') {
            ++i;
        }
        if (i < theLength && (theWord[i] == 'i' || theWord[i] == 'I' || theWord[i] == 'n' || theWord[i] == 'N')) {
            std::string aRest (theWord + i, theLength - i);
            // Setting bit 0x20 turns ASCII capitals into small letters, so "INF" and "NaN" are
            // recognised whatever the locale.
            std::transform (aRest.begin(), aRest.end(), aRest.begin(), [] (char c) { return static_cast<char> (c | 0x20); });
            return aRest == "inf" || aRest == "infinity" || aRest == "nan";
        }
        bool hasDigit = false;
        for (; i < theLength && theWord[i] >= '0' && theWord[i] <= '9'; ++i) {
            hasDigit = true;
        }
        if (i < theLength && theWord[i] == '.') {
            for (++i; i < theLength && theWord[i] >= '0' && theWord[i] <= '9'; ++i) {
                hasDigit = true;
            }
        }
        // Digits before or after the point will do, but one of them has to be there.
        if (!hasDigit) {
            return false;
        }
        if (i < theLength && (theWord[i] == 'e' || theWord[i] == 'E')) {
            ++i;
            if (i < theLength && (theWord[i] == '+' || theWord[i] == '-')) {
                ++i;
            }
            const size_t aDigits = i;
            for (; i < theLength && theWord[i] >= '0' && theWord[i] <= '9'; ++i) {}
            if (i == aDigits) {
                return false;
            }
        }
        return i == theLength;
    }

private:
    const char* myBegin;
    // Next byte to read; it stays between myBegin and myEnd.
    const char* myPos;
    const char* myEnd;
    // Doubles as the state of the scanner: not empty means that the text has been refused.
    std::string myError;
};

//! The shape set as far as indices into it need: how many entries each
//! table really holds once read.
class Base_BRepTextCheck_Walker
{
public:
    explicit Base_BRepTextCheck_Walker (Base_BRepTextCheck_Scanner& theScanner)
    : myScan (theScanner)
    {}

    bool Run (bool theWithShape, Base_BRepTextCheck::Result& theResult);
    bool RunCurves (int theDimension, int& theNbCurves);

private:
    bool Header (int& theVersion);
    bool Locations();
    bool Curve (int theDimension, int theDepth);
    bool Surface (int theDepth);
    bool Polygons3d();
    bool PolygonsOnTriangulation();
    bool Triangulations();
    bool Shapes (bool theWithShape, Base_BRepTextCheck::Result& theResult);
    bool VertexGeometry();
    bool EdgeGeometry (Base_BRepTextCheck::ShapeRecord& theRecord);
    bool FaceGeometry (Base_BRepTextCheck::ShapeRecord& theRecord);
    bool Regularity();
    bool ShapeReference (int theNbShapes, int theNbRead, int& theIndex);

    //! A count of entries that must each take at least theWords words.
    bool Count (int& theCount, const char* theWhat);
    bool Index (int& theValue, int theMax, const char* theWhat, bool theZeroAllowed = true)
    {
        // Zero stands for "none" where the format allows it. Where it is not allowed and the table
        // is empty, the range becomes [1, 0], so every value is refused.
        return myScan.Int (theValue, theZeroAllowed ? 0 : 1, theMax, theWhat);
    }
    bool Location (const char* theWhat)
    {
        int aValue = 0;
        // The value is dropped, as the walk needs to know only that it is in range. NbLocations()
        // counts the locations kept, not the entries declared.
        return Index (aValue, myTables.NbLocations(), theWhat);
    }

    bool Knots (int theNbKnots, int theDegree, const char* theWhat);

    bool NestedCurve (int theDimension, int theDepth)
    {
        // Taken before the record is read, so it may point at the white space before the type
        // number, which a stream skips when it reads a number.
        const size_t aStart = myScan.Offset();
        if (!Curve (theDimension, theDepth)) {
            return false;
        }
        // Added after the recursion has returned, which puts inner records first. For a trimmed
        // curve on an offset curve on a line, the line is added first and the offset curve second;
        // the trimmed one is not nested and is not added.
        myTables.AddNested (aStart, theDimension == 2 ? Base_BRepCheckTables::Curve2dKind : Base_BRepCheckTables::CurveKind);
        return true;
    }
    bool NestedSurface (int theDepth)
    {
        const size_t aStart = myScan.Offset();
        if (!Surface (theDepth)) {
            return false;
        }
        myTables.AddNested (aStart, Base_BRepCheckTables::SurfaceKind);
        return true;
    }
    bool NestedAreBuilt()
    {
        std::string anError;
        // anError names the byte of the record that failed, while the prefix that Fail adds gives
        // the byte where the walk had ended.
        return myTables.NestedAreBuilt (myScan.Data(), myScan.Size(), false, anError) || myScan.Fail (anError);
    }

private:
    // Held by reference, so the scanner has to outlive the walker; its error is also where the
    // caller finds the reason.
    Base_BRepTextCheck_Scanner& myScan;
    // Set by Header before the other sections are read; it decides about the normals of
    // triangulations and the numbers stored with curves on surfaces.
    int                         myVersion = 0;

    Base_BRepCheckTables myTables;

    int              myNbCurves2d = 0;
    int              myNbCurves   = 0;
    int              myNbSurfaces = 0;
    int              myNbPolygons3d = 0;
    std::vector<int> myPolygonMaxNode;  //!< largest node index of each polygon on triangulation
    // Number of nodes of each triangulation, in table order. Its size serves as the upper limit
    // for triangulation indices.
    std::vector<int> myTriangulationNodes;
};

bool Base_BRepTextCheck_Walker::Count (int& theCount, const char* theWhat)
{
    // Accepts a count the text cannot meet, because reading the entries shows it. If "Curves 1000"
    // is followed by three curves, the fourth read finds "Polygon3D" where a curve type should be
    // and refuses the text.
    return myScan.Int (theCount, 0, INT32_MAX, theWhat);
}

bool Base_BRepTextCheck_Walker::Header (int& theVersion)
{
    static const char* const THE_VERSIONS[] = { "CASCADE Topology V1, (c) Matra-Datavision",
                                                "CASCADE Topology V2, (c) Matra-Datavision",
                                                "CASCADE Topology V3, (c) Open Cascade" };
    // The reader skips lines up to its header line, each through a 100-byte
    // getline, which fails on a longer line.
    for (;;) {
        // Ends the loop for a text without a header: each line read moves forward, so the end is
        // reached at last.
        if (myScan.AtEnd()) {
            return myScan.Fail ("no B-rep header line");
        }
        const char* aLine = nullptr;
        size_t      aLength = 0;
        if (!myScan.Line (aLine, aLength)) {
            return false;
        }
        if (aLength > 99) {
            return myScan.Fail ("a line longer than 99 bytes before the header");
        }
        // Text with "\r\n" line ends leaves the '\r' in the line, which would spoil the comparison
        // of lengths below.
        while (aLength > 1 && aLine[aLength - 1] == '\r') {
            --aLength;
        }
        for (int v = 0; v < 3; ++v) {
            if (aLength == std::strlen (THE_VERSIONS[v]) && std::memcmp (aLine, THE_VERSIONS[v], aLength) == 0) {
                theVersion = v + 1;
                return true;
            }
        }
    }
}

bool Base_BRepTextCheck_Walker::Locations()
{
    int aCount = 0;
    if (!myScan.Keyword ("Locations") || !Count (aCount, "location count")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int aType = 0;
        if (!myScan.Int (aType, 1, 2, "location type")) {
            return false;
        }
        if (aType == 1) {
            if (!myScan.Reals (12)) {
                return false;
            }
            myTables.AddDatum();
            continue;
        }
        myTables.BeginChain();
        for (;;) {
            int aRef = 0;
            // A reference reaches only locations kept before this one, so a chain cannot name
            // itself or a later entry. Zero ends the chain.
            if (!Index (aRef, myTables.NbLocations(), "location reference")) {
                return false;
            }
            if (aRef == 0) {
                break;
            }
            int         aPow = 0;
            std::string anError;
            // Bounding the power here also keeps the products in AddChainItem small enough for 64
            // bits.
            if (!myScan.Int (aPow, -(1 << 20), 1 << 20, "location power")) {
                return false;
            }
            if (!myTables.AddChainItem (aRef, aPow, anError)) {
                return myScan.Fail (anError);
            }
        }
        // May add nothing when the chain comes to the identity, so the table can be shorter than
        // the number of entries read.
        myTables.EndChain();
    }
    return true;
}

bool Base_BRepTextCheck_Walker::Knots (int theNbKnots, int theDegree, const char* theWhat)
{
    for (int k = 0; k < theNbKnots; ++k) {
        // Each knot is a value followed by its multiplicity, which runs up to the degree plus one:
        // 1 to 4 for a cubic curve.
        int aMult = 0;
        if (!myScan.Reals (1) || !myScan.Int (aMult, 1, theDegree + 1, theWhat)) {
            return false;
        }
    }
    return true;
}

bool Base_BRepTextCheck_Walker::Curve (int theDimension, int theDepth)
{
    // A nested curve calls this method again, so without the limit a text made of trimmed curves
    // could use up the stack. Curves of a table start at depth 0.
    if (theDepth > Base_BRepTextCheck::THE_MAX_GEOMETRY_DEPTH) {
        return myScan.Fail ("curves nested too deep");
    }
    int aType = 0;
    if (!myScan.Int (aType, 1, 9, "curve type")) {
        return false;
    }
    // Numbers of a line, circle, ellipse, parabola and hyperbola: location,
    // axes (in 3D the normal too) and radii or focal length.
    static const int THE_CONICS[2][5] = { { 4, 7, 8, 7, 8 }, { 6, 13, 14, 13, 14 } };
    const bool       is3d = theDimension == 3;
    switch (aType) {
    case 6: {                                    // Bezier
        bool isRational = false;
        int  aDegree    = 0;
        // A curve of degree d has d + 1 poles, and a rational one stores a weight with each. A
        // rational cubic in 3D has 4 poles of 4 numbers, 16 in all.
        return myScan.Flag (isRational, "rational flag") && myScan.Int (aDegree, 1, 25, "Bezier degree")
            && myScan.Reals (int64_t (aDegree + 1) * (theDimension + (isRational ? 1 : 0)));
    }
    case 7: {                                    // B-spline
        bool isRational = false, isPeriodic = false;
        int  aDegree = 0, aNbPoles = 0, aNbKnots = 0;
        // The conditions are read from left to right in the order of the text, and the first
        // failure stops the chain. Poles are multiplied in 64 bits, as a count near INT32_MAX
        // times 4 does not fit an int.
        return myScan.Flag (isRational, "rational flag") && myScan.Flag (isPeriodic, "periodic flag")
            && myScan.Int (aDegree, 1, 25, "B-spline degree") && myScan.Int (aNbPoles, 2, INT32_MAX, "pole count")
            && myScan.Int (aNbKnots, 2, INT32_MAX, "knot count")
            && myScan.Reals (int64_t (aNbPoles) * (theDimension + (isRational ? 1 : 0)))
            && Knots (aNbKnots, aDegree, "knot multiplicity");
    }
    case 8: return myScan.Reals (2) && NestedCurve (theDimension, theDepth + 1);          // trimmed
    case 9: return myScan.Reals (is3d ? 4 : 1) && NestedCurve (theDimension, theDepth + 1); // offset: value (and direction)
    default: return myScan.Reals (THE_CONICS[is3d ? 1 : 0][aType - 1]);
    }
}

bool Base_BRepTextCheck_Walker::Surface (int theDepth)
{
    if (theDepth > Base_BRepTextCheck::THE_MAX_GEOMETRY_DEPTH) {
        return myScan.Fail ("surfaces nested too deep");
    }
    int aType = 0;
    if (!myScan.Int (aType, 1, 11, "surface type")) {
        return false;
    }
    switch (aType) {
    case 1: return myScan.Reals (12);                              // plane
    case 2: return myScan.Reals (13);                              // cylinder
    case 3: return myScan.Reals (14);                              // cone
    case 4: return myScan.Reals (13);                              // sphere
    case 5: return myScan.Reals (14);                              // torus
    // The base curve goes one level deeper than the surface, so curves and surfaces nested in each
    // other share one limit.
    case 6: return myScan.Reals (3) && NestedCurve (3, theDepth + 1);       // linear extrusion
    case 7: return myScan.Reals (6) && NestedCurve (3, theDepth + 1);       // revolution
    case 8: {                                                      // Bezier
        bool isURational = false, isVRational = false;
        int  aUDegree = 0, aVDegree = 0;
        // One weight serves both directions, so either flag gives each pole a fourth number.
        // Degrees 2 and 3 make 3 by 4 poles, hence 36 numbers, or 48 when rational.
        return myScan.Flag (isURational, "rational flag") && myScan.Flag (isVRational, "rational flag")
            && myScan.Int (aUDegree, 1, 25, "Bezier degree") && myScan.Int (aVDegree, 1, 25, "Bezier degree")
            && myScan.Reals (int64_t (aUDegree + 1) * (aVDegree + 1) * (isURational || isVRational ? 4 : 3));
    }
    case 9: {                                                      // B-spline
        bool isURational = false, isVRational = false, isUPeriodic = false, isVPeriodic = false;
        int  aUDegree = 0, aVDegree = 0, aNbUPoles = 0, aNbVPoles = 0, aNbUKnots = 0, aNbVKnots = 0;
        // All counts have to be read before the size of the net can be judged. 46340 by 46340
        // poles make 2147395600 and still pass, while 46341 by 46341 make 2147488281, more than
        // INT32_MAX, and are refused before any pole is read.
        return myScan.Flag (isURational, "rational flag") && myScan.Flag (isVRational, "rational flag")
            && myScan.Flag (isUPeriodic, "periodic flag") && myScan.Flag (isVPeriodic, "periodic flag")
            && myScan.Int (aUDegree, 1, 25, "B-spline degree") && myScan.Int (aVDegree, 1, 25, "B-spline degree")
            && myScan.Int (aNbUPoles, 2, INT32_MAX, "pole count") && myScan.Int (aNbVPoles, 2, INT32_MAX, "pole count")
            && myScan.Int (aNbUKnots, 2, INT32_MAX, "knot count") && myScan.Int (aNbVKnots, 2, INT32_MAX, "knot count")
            // The kernel sizes the net in an int; a larger product would also
            // wrap in 64 bits once multiplied by the values per pole.
            && (int64_t (aNbUPoles) * aNbVPoles <= INT32_MAX || myScan.Fail ("a pole net larger than an int counts"))
            && myScan.Reals (int64_t (aNbUPoles) * aNbVPoles * (isURational || isVRational ? 4 : 3))
            && Knots (aNbUKnots, aUDegree, "knot multiplicity") && Knots (aNbVKnots, aVDegree, "knot multiplicity");
    }
    case 10: return myScan.Reals (4) && NestedSurface (theDepth + 1);    // rectangular trimmed
    default: return myScan.Reals (1) && NestedSurface (theDepth + 1);    // offset
    }
}

bool Base_BRepTextCheck_Walker::Polygons3d()
{
    if (!myScan.Keyword ("Polygon3D") || !Count (myNbPolygons3d, "3D polygon count")) {
        return false;
    }
    for (int i = 0; i < myNbPolygons3d; ++i) {
        int  aNbNodes = 0;
        bool hasParameters = false;
        // One number comes before the nodes, then three coordinates per node and one parameter
        // each if there are any. Ten nodes with parameters take 41 numbers.
        if (!myScan.Int (aNbNodes, 1, INT32_MAX, "node count") || !myScan.Flag (hasParameters, "parameters flag")
            || !myScan.Reals (1 + int64_t (aNbNodes) * (hasParameters ? 4 : 3))) {
            return false;
        }
    }
    return true;
}

bool Base_BRepTextCheck_Walker::PolygonsOnTriangulation()
{
    int aCount = 0;
    if (!myScan.Keyword ("PolygonOnTriangulations") || !Count (aCount, "polygon count")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int aNbNodes = 0, aMaxNode = 0;
        if (!myScan.Int (aNbNodes, 1, INT32_MAX, "node count")) {
            return false;
        }
        // The triangulations come later in the text, so the indices cannot be compared with node
        // counts yet. The largest one is kept for EdgeGeometry, which knows which triangulation
        // the polygon lies on.
        if (!myScan.Ints (aNbNodes, 1, INT32_MAX, "node index", aMaxNode)) {
            return false;
        }
        bool hasParameters = false;
        // Without parameters the last call asks for zero numbers and succeeds without moving.
        if (!myScan.Keyword ("p") || !myScan.Reals (1) || !myScan.Flag (hasParameters, "parameters flag")
            || !myScan.Reals (hasParameters ? aNbNodes : 0)) {
            return false;
        }
        myPolygonMaxNode.push_back (aMaxNode);
    }
    return true;
}

bool Base_BRepTextCheck_Walker::Triangulations()
{
    int aCount = 0;
    if (!myScan.Keyword ("Triangulations") || !Count (aCount, "triangulation count")) {
        return false;
    }
    for (int i = 0; i < aCount; ++i) {
        int  aNbNodes = 0, aNbTriangles = 0;
        bool hasUV = false, hasNormals = false;
        // The normals flag exists from version 3 on. Reading it in an older text would take the
        // number that follows as a flag and shift everything after it. A node has three
        // coordinates, and two more with UV, so 4 nodes with UV take 21 numbers after the flags.
        if (!Count (aNbNodes, "node count") || !Count (aNbTriangles, "triangle count") || !myScan.Flag (hasUV, "UV flag")
            || (myVersion >= 3 && !myScan.Flag (hasNormals, "normals flag"))
            || !myScan.Reals (1 + int64_t (aNbNodes) * (hasUV ? 5 : 3))) {
            return false;
        }
        int aLargest = 0;
        // With no nodes the range is [1, 0]: a triangulation that declares triangles on zero nodes
        // is refused, and an empty one passes.
        if (!myScan.Ints (int64_t (aNbTriangles) * 3, 1, aNbNodes, "triangle node", aLargest)) {
            return false;
        }
        // Normals stand after the triangles, so they cannot be read together with the coordinates
        // above.
        if (hasNormals && !myScan.Reals (int64_t (aNbNodes) * 3)) {
            return false;
        }
        myTriangulationNodes.push_back (aNbNodes);
    }
    return true;
}

bool Base_BRepTextCheck_Walker::Regularity()
{
    const char* aWord = nullptr;
    size_t      aLength = 0;
    // Where the index and the continuity are written together, as in "44CN", Int has stopped
    // before the 'C' and Word takes "CN" from there.
    if (!myScan.Word (aWord, aLength)) {
        return false;
    }
    static const char* const THE_NAMES[] = { "C0", "C1", "C2", "C3", "CN", "G1", "G2" };
    for (const char* aName : THE_NAMES) {
        if (aLength == 2 && std::memcmp (aWord, aName, 2) == 0) {
            return true;
        }
    }
    return myScan.Fail ("a continuity expected");
}

bool Base_BRepTextCheck_Walker::VertexGeometry()
{
    if (!myScan.Reals (4)) { // tolerance and point
        return false;
    }
    for (;;) {
        int aKind = 0, anIndex = 0;
        // The parameter stands before the kind, so even the closing entry of kind 0 has a number
        // in front of it that must be read.
        if (!myScan.Reals (1) || !myScan.Int (aKind, 0, 3, "point representation")) {
            return false;
        }
        switch (aKind) {
        case 0: return true;
        case 1:
            if (!Index (anIndex, myNbCurves, "curve index")) return false;
            break;
        case 2:
            if (!Index (anIndex, myNbCurves2d, "2D curve index") || !Index (anIndex, myNbSurfaces, "surface index")) return false;
            break;
        default:
            if (!myScan.Reals (1) || !Index (anIndex, myNbSurfaces, "surface index")) return false;
            break;
        }
        // Reached by each kind except 0, since all of them end in a location.
        if (!Location ("location index")) {
            return false;
        }
    }
}

bool Base_BRepTextCheck_Walker::EdgeGeometry (Base_BRepTextCheck::ShapeRecord& theRecord)
{
    int aFlag = 0;
    if (!myScan.Reals (1) || !myScan.Int (aFlag, 0, 1, "same parameter flag") || !myScan.Int (aFlag, 0, 1, "same range flag")
        || !myScan.Int (aFlag, 0, 1, "degenerated flag")) {
        return false;
    }
    const int aNbTriangulations = static_cast<int> (myTriangulationNodes.size());
    const int aNbPolygons       = static_cast<int> (myPolygonMaxNode.size());
    for (;;) {
        int aKind = 0;
        if (!myScan.Int (aKind, 0, 7, "curve representation")) {
            return false;
        }
        switch (aKind) {
        case 0: return true;
        case 1: {
            int aCurve = 0;
            if (!Index (aCurve, myNbCurves, "curve index") || !Location ("location index") || !myScan.Reals (2)) return false;
            // An index of 0 names no curve, so the record does not claim one and IsComplete will
            // not ask for it. One real curve among several representations is enough to set the
            // flag.
            theRecord.myCurve3d = theRecord.myCurve3d || aCurve > 0;
            break;
        }
        case 2:
        case 3: {
            // aCurve2 starts at 1 so that kind 2, which has a single 2D curve, passes the test on
            // both curves below; kind 3 overwrites it.
            int aCurve = 0, aCurve2 = 1, aSurface = 0;
            if (!Index (aCurve, myNbCurves2d, "2D curve index")) return false;
            if (aKind == 3 && (!Index (aCurve2, myNbCurves2d, "2D curve index") || !Regularity())) return false;
            // Version 2 stores four more numbers after the two of the other versions. Reading the
            // wrong amount would make one of them look like the next representation.
            if (!Index (aSurface, myNbSurfaces, "surface index") || !Location ("location index")
                || !myScan.Reals (myVersion == 2 ? 6 : 2)) {
                return false;
            }
            theRecord.myCurveOnSurf = theRecord.myCurveOnSurf || (aCurve > 0 && aCurve2 > 0 && aSurface > 0);
            break;
        }
        case 4: {
            int aSurface = 0;
            // The continuity between two surfaces: each has an index and a location, and nothing
            // of it is kept in the record.
            if (!Regularity() || !Index (aSurface, myNbSurfaces, "surface index") || !Location ("location index")
                || !Index (aSurface, myNbSurfaces, "surface index") || !Location ("location index")) {
                return false;
            }
            break;
        }
        case 5: {
            int aPolygon = 0;
            if (!Index (aPolygon, myNbPolygons3d, "3D polygon index") || !Location ("location index")) return false;
            break;
        }
        default: {
            int aPolygon = 0, aPolygon2 = 0, aTriangulation = 0;
            // Zero is refused here because the indices, less one, become subscripts just below.
            // aPolygon2 is read for kind 7 alone and otherwise stays 0, so it must not be used for
            // kind 6.
            if (!Index (aPolygon, aNbPolygons, "polygon index", false)
                || (aKind == 7 && !Index (aPolygon2, aNbPolygons, "polygon index", false))
                || !Index (aTriangulation, aNbTriangulations, "triangulation index", false) || !Location ("location index")) {
                return false;
            }
            // The polygons index nodes of the triangulation they lie on.
            const int aNodes = myTriangulationNodes[static_cast<size_t> (aTriangulation - 1)];
            // Comparing the largest node index covers the whole polygon: one that reaches node 12
            // cannot lie on a triangulation of 10 nodes.
            if (myPolygonMaxNode[static_cast<size_t> (aPolygon - 1)] > aNodes
                || (aKind == 7 && myPolygonMaxNode[static_cast<size_t> (aPolygon2 - 1)] > aNodes)) {
                return myScan.Fail ("a polygon names a node its triangulation does not have");
            }
            break;
        }
        }
    }
}

bool Base_BRepTextCheck_Walker::FaceGeometry (Base_BRepTextCheck::ShapeRecord& theRecord)
{
    const int aNbTriangulations = static_cast<int> (myTriangulationNodes.size());
    int       aKind = 0, anIndex = 0;
    if (!myScan.Int (aKind, 0, 2, "face kind")) {
        return false;
    }
    // This kind has no tolerance, surface or location, and no separate line for the triangulation,
    // so the line handling below does not apply.
    if (aKind == 2) { // a triangulation alone
        return Index (anIndex, aNbTriangulations, "triangulation index", false);
    }
    if (!myScan.Reals (1) || !Index (anIndex, myNbSurfaces, "surface index") || !Location ("location index")) {
        return false;
    }
    // Zero means a face without a surface, which IsComplete then accepts as it is.
    theRecord.mySurface = anIndex > 0;
    // The reader takes the rest of the line, then the next line, which is
    // empty or names the face's triangulation as "2 <index>".
    const char* aLine = nullptr;
    size_t      aLength = 0;
    // The first call finishes the line with the location index; the second takes the line after
    // it, which has to be there even when it is empty.
    if (!myScan.EndOfLine() || !myScan.Line (aLine, aLength)) {
        return false;
    }
    size_t i = 0;
    while (i < aLength && Base_BRepTextCheck_IsSpace (aLine[i])) {
        ++i;
    }
    if (i == aLength) {
        return true;
    }
    // The '2' has to be the very first character of the line, followed by white space; leading
    // blanks are not skipped for it.
    if (aLine[0] != '2' || aLength < 3 || !Base_BRepTextCheck_IsSpace (aLine[1])) {
        return myScan.Fail ("a face's triangulation line expected");
    }
    i = 2;
    while (i < aLength && Base_BRepTextCheck_IsSpace (aLine[i])) {
        ++i;
    }
    size_t aWordEnd = i;
    while (aWordEnd < aLength && !Base_BRepTextCheck_IsSpace (aLine[aWordEnd])) {
        ++aWordEnd;
    }
    int aTriangulation = 0;
    // Parsed from the line itself, as the scanner has already moved past it. For "2 15" the word
    // runs from 2 to 4 and gives 15. If nothing but white space follows the '2', the word is empty
    // and ParseInt refuses it.
    if (!Base_BRepTextCheck_Scanner::ParseInt (aLine + i, aWordEnd - i, aTriangulation) || aTriangulation < 1
        || aTriangulation > aNbTriangulations) {
        return myScan.Fail ("a face's triangulation index out of range");
    }
    for (; aWordEnd < aLength; ++aWordEnd) {
        if (!Base_BRepTextCheck_IsSpace (aLine[aWordEnd])) {
            return myScan.Fail ("a face's triangulation line expected");
        }
    }
    return true;
}

bool Base_BRepTextCheck_Walker::ShapeReference (int theNbShapes, int theNbRead, int& theIndex)
{
    // Stays 0 for "*", which ends a list of references, so a caller tells the end from a shape by
    // the index alone.
    theIndex = 0;
    const char* aWord = nullptr;
    size_t      aLength = 0;
    if (!myScan.Word (aWord, aLength)) {
        return false;
    }
    if (aLength == 1 && aWord[0] == '*') {
        return true;
    }
    int aRelative = 0;
    // The first character is the orientation and the rest a plain number. A second sign is refused
    // explicitly, as ParseInt would accept it and read "+-3" as -3.
    if (std::strchr ("+-ie", aWord[0]) == nullptr || aLength < 2 || aWord[1] == '+' || aWord[1] == '-'
        || !Base_BRepTextCheck_Scanner::ParseInt (aWord + 1, aLength - 1, aRelative)) {
        return myScan.Fail ("a shape reference expected");
    }
    // References count back from the end of the whole table and may only
    // name shapes read before.
    const int64_t anIndex = int64_t (theNbShapes) - aRelative + 1;
    if (anIndex < 1 || anIndex > theNbRead) {
        return myScan.Fail ("a shape reference out of range");
    }
    theIndex = static_cast<int> (anIndex);
    // A location follows every reference except "*", which has returned above.
    return Location ("location index");
}

bool Base_BRepTextCheck_Walker::Shapes (bool theWithShape, Base_BRepTextCheck::Result& theResult)
{
    int aCount = 0;
    // When a shape has to be named at the end, an empty table cannot supply it and is refused at
    // once.
    if (!myScan.Keyword ("TShapes") || !myScan.Int (aCount, theWithShape ? 1 : 0, INT32_MAX, "shape count")) {
        return false;
    }
    static const char* const THE_TYPES[] = { "Co", "CS", "So", "Sh", "Fa", "Wi", "Ed", "Ve" }; // TopAbs order
    for (int i = 0; i < aCount; ++i) {
        const char* aWord = nullptr;
        size_t      aLength = 0;
        if (!myScan.Word (aWord, aLength)) {
            return false;
        }
        int aType = -1;
        for (int t = 0; t < 8 && aType < 0; ++t) {
            if (aLength == 2 && std::memcmp (aWord, THE_TYPES[t], 2) == 0) {
                aType = t;
            }
        }
        if (aType < 0) {
            return myScan.Fail ("a shape type expected");
        }
        Base_BRepTextCheck::ShapeRecord aRecord;
        aRecord.myType = aType;
        // The other types hold nothing but sub-shapes, so their flags follow directly. Vertices
        // fill in no record, as nothing about them is compared later.
        const bool isRead = aType == TopAbs_VERTEX ? VertexGeometry()
                          : aType == TopAbs_EDGE   ? EdgeGeometry (aRecord)
                          : aType == TopAbs_FACE   ? FaceGeometry (aRecord)
                                                   : true;
        if (!isRead || !myScan.Word (aWord, aLength)) {
            return false;
        }
        // The word is copied to get a terminating NUL for strspn. All seven characters have to be
        // 0 or 1.
        if (aLength != 7 || std::strspn (std::string (aWord, aLength).c_str(), "01") != 7) {
            return myScan.Fail ("shape flags expected");
        }
        myTables.BeginShape();
        for (;;) {
            int aChild = 0;
            // Passing i as the number of shapes read lets a shape refer only to earlier ones. The
            // table therefore has no cycles, and the cost and depth of each child are known when
            // AddSubShape looks them up.
            if (!ShapeReference (aCount, i, aChild)) {
                return false;
            }
            if (aChild == 0) {
                break;
            }
            myTables.AddSubShape (aChild);
        }
        std::string anError;
        if (!myTables.EndShape (anError)) {
            return myScan.Fail (anError);
        }
        // One record per shape in the order of the table, which is what IsComplete relies on when
        // it pairs them by number.
        theResult.myShapes.push_back (aRecord);
    }
    if (theWithShape) {
        int aShape = 0;
        // The whole table has been read by now, so the shape named at the end may be any of its
        // entries.
        if (!ShapeReference (aCount, aCount, aShape)) {
            return false;
        }
        if (aShape == 0) {
            return myScan.Fail ("the text names no shape");
        }
    }
    return true;
}

bool Base_BRepTextCheck_Walker::Run (bool theWithShape, Base_BRepTextCheck::Result& theResult)
{
    // The version has to be known before the sections, as the layout of some depends on it.
    if (!Header (myVersion)) {
        return false;
    }
    theResult.myVersion = myVersion;
    if (!Locations()) {
        return false;
    }
    // Each table is read before the sections that refer to it, and its count becomes the limit for
    // their indices. The names must come in exactly this order.
    if (!myScan.Keyword ("Curve2ds") || !Count (myNbCurves2d, "2D curve count")) {
        return false;
    }
    for (int i = 0; i < myNbCurves2d; ++i) {
        if (!Curve (2, 0)) {
            return false;
        }
    }
    if (!myScan.Keyword ("Curves") || !Count (myNbCurves, "curve count")) {
        return false;
    }
    for (int i = 0; i < myNbCurves; ++i) {
        if (!Curve (3, 0)) {
            return false;
        }
    }
    if (!Polygons3d() || !PolygonsOnTriangulation()) {
        return false;
    }
    if (!myScan.Keyword ("Surfaces") || !Count (myNbSurfaces, "surface count")) {
        return false;
    }
    for (int i = 0; i < myNbSurfaces; ++i) {
        if (!Surface (0)) {
            return false;
        }
    }
    // The nested records go to the kernel's readers last, after the walk has accepted the form of
    // the whole text. Reading them earlier would hand over geometry before the rest was known to
    // be well formed.
    return Triangulations() && Shapes (theWithShape, theResult) && NestedAreBuilt();
}

bool Base_BRepTextCheck_Walker::RunCurves (int theDimension, int& theNbCurves)
{
    // A text of curves alone starts directly with its section name, without header or locations.
    // Any dimension other than 2 selects the 3D section.
    if (!myScan.Keyword (theDimension == 2 ? "Curve2ds" : "Curves") || !Count (theNbCurves, "curve count")) {
        return false;
    }
    for (int i = 0; i < theNbCurves; ++i) {
        if (!Curve (theDimension, 0)) {
            return false;
        }
    }
    return NestedAreBuilt();
}

} // namespace

bool Base_BRepTextCheck::CheckCurves (const char* theData, size_t theSize, int theDimension, int& theNbCurves,
                                      std::string& theError)
{
    theNbCurves = 0;
    theError.clear();
    if (theData == nullptr || theSize == 0) {
        theError = "curve text refused: it is empty";
        return false;
    }
    Base_BRepTextCheck_Scanner aScanner (theData, theData + theSize);
    Base_BRepTextCheck_Walker  aWalker (aScanner);
    if (!aWalker.RunCurves (theDimension, theNbCurves) || aScanner.Failed()) {
        theError = aScanner.Failed() ? aScanner.Error() : std::string ("curve text refused");
        // RunCurves stores the declared count before it reads the curves, so a refused text would
        // otherwise leave that number with the caller.
        theNbCurves = 0;
        return false;
    }
    return true;
}

bool Base_BRepTextCheck::IsComplete (const BRepTools_ShapeSet& theSet, const Result& theText, std::string& theError)
{
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // shape, and the reference passed on by the function object would refer to a temporary that is
    // gone.
    return IsComplete (theText.myShapes, theSet.NbShapes(), [&theSet] (int theIndex) -> const TopoDS_Shape& { return theSet.Shape (theIndex); },
                       "B-rep text", theError);
}

bool Base_BRepTextCheck::IsComplete (const std::vector<ShapeRecord>&                theRecords,
                                     int                                            theNbShapes,
                                     const std::function<const TopoDS_Shape& (int)>& theShape,
                                     const char*                                    theFormat,
                                     std::string&                                   theError)
{
    // Tested first, since the loop below uses one number for both the records and the shapes.
    if (theNbShapes != static_cast<int> (theRecords.size())) {
        theError = std::string (theFormat) + ": " + std::to_string (theNbShapes) + " of its " + std::to_string (theRecords.size())
                 + " shapes could be built";
        return false;
    }
    for (int i = 1; i <= theNbShapes; ++i) {
        const ShapeRecord&  aRecord = theRecords[static_cast<size_t> (i - 1)];
        const TopoDS_Shape& aShape  = theShape (i);
        if (aRecord.mySurface) {
            // The cast gives null when there is no TShape or when it is not a face, so both cases
            // are reported like a missing surface.
            const BRep_TFace* aFace = dynamic_cast<const BRep_TFace*> (aShape.TShape().get());
            if (!aFace || aFace->Surface().IsNull()) {
                theError = std::string (theFormat) + ": the surface of face " + std::to_string (i) + " could not be built";
                return false;
            }
        }
        if (aRecord.myCurve3d || aRecord.myCurveOnSurf) {
            const BRep_TEdge* anEdge = dynamic_cast<const BRep_TEdge*> (aShape.TShape().get());
            bool              hasCurve3d = false, hasCurveOnSurf = false;
            if (anEdge) {
                // An edge may have several representations, in any order, so all of them are
                // looked at before judging.
                for (BRep_ListIteratorOfListOfCurveRepresentation anIt (anEdge->Curves()); anIt.More(); anIt.Next()) {
                    hasCurve3d     = hasCurve3d || (anIt.Value()->IsCurve3D() && !anIt.Value()->Curve3D().IsNull());
                    hasCurveOnSurf = hasCurveOnSurf || anIt.Value()->IsCurveOnSurface();
                }
            }
            // Only what the text declared is asked for: an edge whose curve indices were all 0
            // gets here with neither flag set and is not examined.
            if ((aRecord.myCurve3d && !hasCurve3d) || (aRecord.myCurveOnSurf && !hasCurveOnSurf)) {
                theError = std::string (theFormat) + ": a curve of edge " + std::to_string (i) + " could not be built";
                return false;
            }
        }
    }
    return true;
}

bool Base_BRepTextCheck::Check (const char* theData, size_t theSize, bool theWithShape, Result& theResult)
{
    // Clears what an earlier check left in the result, as the shapes are appended during the walk.
    theResult = Result();
    if (theData == nullptr || theSize == 0) {
        theResult.myError = "B-rep text refused: it is empty";
        return false;
    }
    Base_BRepTextCheck_Scanner aScanner (theData, theData + theSize);
    Base_BRepTextCheck_Walker  aWalker (aScanner);
    if (!aWalker.Run (theWithShape, theResult) || aScanner.Failed()) {
        theResult.myError = aScanner.Failed() ? aScanner.Error() : std::string ("B-rep text refused");
        // Shapes read before the refusal are dropped, so a refused text leaves no partial table.
        // The version stays if the header had been read.
        theResult.myShapes.clear();
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
