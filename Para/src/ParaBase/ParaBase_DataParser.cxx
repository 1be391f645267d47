/*
 * Shared part of reading values from a stream: the virtual reads supply single characters, numbers
 * and raw strings, and the code here builds length-prefixed strings, presized strings, references
 * and boxes on top of them. Lengths taken from the input pass CanHold before a buffer is
 * allocated, so a corrupt length cannot ask for huge memory. Failure travels through the stream's
 * failbit as well as the return value. Reals that are not finite do not fail the read; CheckFinite
 * turns them into 0 and keeps a tally in mutable members until TakeNonFinite collects it.
 */
#include <ParaBase_DataParser.hxx>

#include <cmath>
#include <istream>
#include <vector>

namespace velto {
namespace internal {
namespace ParaBase {

DataParser::~DataParser() {}

// Swapping hands the texts over without copying, but it also brings the caller's old contents into
// the members. Both are therefore cleared, and NameNonFinite relies on this because it writes only
// into an empty field name.
int DataParser::TakeNonFinite (std::string& theText, std::string& theField) const
{
    const int aCount = myNbNonFinite;
    theText.swap (myFirstNonFinite);
    theField.swap (myNonFiniteField);
    myFirstNonFinite.clear();
    myNonFiniteField.clear();
    myNbNonFinite = 0;
    return aCount;
}

void DataParser::CheckFinite (double& theValue, const char* theText) const
{
    if (std::isfinite (theValue)) {
        return;
    }
    // Only the first bad value since the last take stores its text; later ones just raise the
    // count. Without a source text the wording comes from the value itself, so theValue must not
    // be zeroed before this point.
    if (myNbNonFinite++ == 0) {
        myFirstNonFinite = theText ? theText : (std::isnan (theValue) ? "nan" : (theValue < 0. ? "-inf" : "inf"));
    }
    theValue = 0.;
}

void DataParser::Fail (std::istream& theStream)
{
    theStream.setstate (std::ios_base::failbit);
}

std::streambuf* DataParser::BeginString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity,
                                         bool& theResult)
{
    theResult = false;
    // Handled before the terminator is written below, since a buffer of capacity 0 has no byte to
    // hold it.
    if (theCapacity == 0) {
        theResult = theCount == 0;
        return nullptr;
    }
    theBuffer[0] = 0;
    std::streambuf* aBuf = theStream.rdbuf();
    if (theCount < 0 || !theStream.good() || !aBuf) {
        theStream.setstate (std::ios_base::failbit);
        return nullptr;
    }
    return aBuf;
}

bool DataParser::CanHold (std::istream& theStream, long long theCount, char theLetter) const
{
    if (theCount < 0 || !theStream.good()) {
        return false;
    }
    // Short arrays cost little even in a truncated file; they fail on their
    // reads. Longer ones must fit into what is left of the input.
    if (theCount <= 4096) {
        return true;
    }
    // Stays -1 when the end is unknown or tellg gives no position; the fixed cap of 2^20 values
    // then applies.
    long long aRemaining = -1;
    if (myInputEnd >= 0) {
        const std::streampos aPos = theStream.tellg();
        if (aPos >= 0) {
            aRemaining = myInputEnd - static_cast<long long> (aPos);
        }
    }
    if (aRemaining < 0) {
        return theCount <= (1LL << 20);
    }
    // The fewest bytes one value can take. Text: one character ("?" or a
    // digit; a string escape "\9" stands for nine characters); binary: the
    // value's size.
    if (myIsText) {
        if (theLetter == 's') {
            return theCount <= aRemaining * 9 / 2 + 9;
        }
        return theCount <= aRemaining;
    }
    // For example, with 200000 bytes left, at most 25000 values of letter 'f' fit (200000 / 8), so
    // a count of 30000 is refused.
    long long aSize = 1;
    switch (theLetter) {
        case 'n':
        case 'w':
        case 'p': aSize = 2; break;
        case 'd':
        case 't': aSize = 4; break;
        case 'f': aSize = 8; break;
        case 'i': aSize = 16; break;
        case 'v':
        case 'h': aSize = 24; break;
        case 'b': aSize = 48; break;
        default: aSize = 1; break;
    }
    return theCount <= aRemaining / aSize;
}

bool DataParser::ParseString (std::istream& theStream, unsigned char theLengthKind, std::string& theString) const
{
    int aLength = 0;
    if (theLengthKind == 1) {
        unsigned char aByte = 0;
        if (!Parse (theStream, aByte)) {
            return false;
        }
        aLength = aByte;
    } else if (theLengthKind == 2) {
        short aShort = 0;
        if (!Parse (theStream, aShort)) {
            return false;
        }
        // The 16-bit length keeps its sign, so a negative one stays negative and is refused by
        // CanHold. The single byte above is unsigned and gives 0 to 255.
        aLength = aShort;
    } else if (!Parse (theStream, aLength)) {
        return false;
    }
    if (!CanHold (theStream, aLength, 's')) {
        Fail (theStream);
        return false;
    }
    // Strings of up to 128 characters plus the terminator stay on the stack; a length of 129 is
    // the first to use the heap.
    char              anInline[129];
    std::vector<char> aHeap;
    char*             aBuffer = anInline;
    if (aLength + 1 > static_cast<int> (sizeof (anInline))) {
        aHeap.resize (static_cast<size_t> (aLength) + 1);
        aBuffer = aHeap.data();
    }
    // theString is assigned even when the read fails, so the buffer has to be a valid empty string
    // beforehand.
    aBuffer[0]      = 0;
    const bool isOk = ParseString (theStream, aLength, aBuffer, static_cast<size_t> (aLength) + 1);
    theString.assign (aBuffer);
    return isOk;
}

template <typename Str>
bool DataParser::ParseText (std::istream& theStream, Str& theString) const
{
    // The current size is the number of characters to read, and it must fit the int count that
    // ParseString takes.
    const size_t aSize = theString.size();
    if (aSize > static_cast<size_t> (0x7fffffff)) {
        Fail (theStream);
        return false;
    }
    // The string's own storage holds its terminating zero at [size()], which
    // ParseString overwrites with a zero again.
    return ParseString (theStream, static_cast<int> (aSize), &theString[0], aSize + 1);
}

bool DataParser::Parse (std::istream& theStream, std::string& theString) const
{
    return ParseText (theStream, theString);
}

bool DataParser::Parse (std::istream& theStream, ParaBase_String& theString) const
{
    return ParseText (theStream, theString);
}

bool DataParser::Parse (std::istream& theStream, ParaBase_EntityRef& theRef) const
{
    int aTag = 0;
    if (!ParsePositiveInt (theStream, aTag)) {
        return false;
    }
    theRef.SetKey (aTag);
    return true;
}

bool DataParser::Parse (std::istream& theStream, Box& theValue) const
{
    // The three reads are separate statements, which fixes their order in the stream as X, Y, Z; a
    // single expression using && would skip the later ones after a failure.
    const bool isX = Parse (theStream, theValue.X);
    const bool isY = Parse (theStream, theValue.Y);
    const bool isZ = Parse (theStream, theValue.Z);
    return isX && isY && isZ;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
