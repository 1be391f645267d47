#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace velto {
namespace internal {

namespace {

//! How a binary drawing holds the value of a group code.
enum class DXFBase_PairReader_Type
{
    String, //!< up to a zero byte
    Double,
    Int16,
    Int32,
    Int64,
    Byte,  //!< a flag of one byte
    Chunk  //!< a length byte, then as many bytes
};

DXFBase_PairReader_Type DXFBase_PairReader_TypeOf (int theCode)
{
    using Type = DXFBase_PairReader_Type;
    const auto in = [theCode] (int theFirst, int theLast) { return theCode >= theFirst && theCode <= theLast; };
    if (in (310, 319) || theCode == 1004) {
        return Type::Chunk;
    }
    if (in (290, 299)) {
        return Type::Byte;
    }
    if (in (60, 79) || in (170, 179) || in (270, 289) || in (370, 389) || in (400, 409) || in (1060, 1070)) {
        return Type::Int16;
    }
    if (in (90, 99) || in (420, 429) || in (440, 459) || theCode == 1071) {
        return Type::Int32;
    }
    if (in (160, 169)) {
        return Type::Int64;
    }
    if (in (10, 59) || in (110, 149) || in (210, 239) || in (460, 469) || in (1010, 1059)) {
        return Type::Double;
    }
    return Type::String;
}

//! theSize little-endian bytes at theData as an unsigned number.
uint64_t DXFBase_PairReader_Little (const char* theData, size_t theSize)
{
    uint64_t aValue = 0;
    for (size_t i = theSize; i-- > 0;) {
        aValue = (aValue << 8) | static_cast<unsigned char> (theData[i]);
    }
    return aValue;
}

} // namespace

bool DXFBase_PairReader::IsBinary (const char* theData, size_t theSize)
{
    const std::string_view aSentinel = BinarySentinel();
    return theData && theSize >= aSentinel.size() && std::memcmp (theData, aSentinel.data(), aSentinel.size()) == 0;
}

DXFBase_PairReader::DXFBase_PairReader (const char* theData, size_t theSize)
: myData (theData), myPos (theData), myEnd (theData + theSize), myIsBinary (IsBinary (theData, theSize))
{
    if (!myIsBinary) {
        // Lines end with a line feed (after a carriage return or not), or
        // with a carriage return alone, as the first line's end tells.
        const char* aBreak = std::find_if (myPos, myEnd, [] (char c) { return c == '\n' || c == '\r'; });
        myBreak            = aBreak < myEnd && *aBreak == '\r' && (aBreak + 1 == myEnd || aBreak[1] != '\n') ? '\r' : '\n';
        return;
    }
    myPos = theData + BinarySentinel().size();
    // Codes are of one byte up to R12 (AC1009): the version in the header,
    // near the start, tells (a drawing without it is of R12).
    const std::string_view aHead (theData, std::min<size_t> (theSize, 1024));
    const size_t           aFound = aHead.find ("$ACADVER");
    if (aFound != std::string_view::npos) {
        size_t aVersion = aFound + 10; // the name, its zero byte and a one-byte code
        if (aVersion < aHead.size() && aHead[aVersion] != 'A') {
            ++aVersion; // a two-byte code
        }
        const std::string_view aText = aHead.substr (std::min (aVersion, aHead.size()), 6);
        myIsR12                      = aText.size() < 6 || aText <= "AC1009";
    }
}

bool DXFBase_PairReader::Next()
{
    myStart = Position();
    myLine  = myNextLine;
    myIsCut = false;
    return myIsBinary ? nextBinary() : nextText();
}

std::string DXFBase_PairReader::Place() const
{
    return myIsBinary ? "byte " + std::to_string (myStart) : "line " + std::to_string (myLine);
}

bool DXFBase_PairReader::nextText()
{
    std::string_view aRaw;
    if (!line (myCodeText, aRaw)) {
        myCode = -1;
        return false;
    }
    int        aCode = -1;
    const auto aRead = std::from_chars (myCodeText.data(), myCodeText.data() + myCodeText.size(), aCode);
    myCode           = aRead.ec == std::errc() && aRead.ptr == myCodeText.data() + myCodeText.size() && !myCodeText.empty() ? aCode : -1;
    // A code without its value is the end too; the checker tells it.
    return line (myValue, myRawValue);
}

bool DXFBase_PairReader::line (std::string_view& theLine, std::string_view& theRaw)
{
    if (myPos >= myEnd) {
        return false;
    }
    const char* anEnd  = static_cast<const char*> (std::memchr (myPos, myBreak, static_cast<size_t> (myEnd - myPos)));
    anEnd              = anEnd ? anEnd : myEnd;
    const char* aBegin = myPos;
    myPos              = anEnd < myEnd ? anEnd + 1 : myEnd;
    ++myNextLine;
    theRaw = std::string_view (aBegin, static_cast<size_t> (anEnd - aBegin));
    if (!theRaw.empty() && theRaw.back() == '\r') {
        theRaw.remove_suffix (1);
    }
    while (aBegin < anEnd && std::isspace (static_cast<unsigned char> (*aBegin))) {
        ++aBegin;
    }
    while (anEnd > aBegin && std::isspace (static_cast<unsigned char> (anEnd[-1]))) {
        --anEnd;
    }
    theLine = std::string_view (aBegin, static_cast<size_t> (anEnd - aBegin));
    return true;
}

bool DXFBase_PairReader::nextBinary()
{
    const size_t aLeft = static_cast<size_t> (myEnd - myPos);
    if (aLeft == 0) {
        return false;
    }
    int    aCode  = static_cast<unsigned char> (myPos[0]);
    size_t aWidth = 1;
    if (!myIsR12) {
        aWidth = 2;
    } else if (aCode == 255) {
        aWidth = 3;
    }
    if (aLeft < aWidth) {
        myIsCut = true;
        myPos   = myEnd;
        return false;
    }
    if (aWidth == 2) {
        aCode = static_cast<int> (DXFBase_PairReader_Little (myPos, 2));
    } else if (aWidth == 3) {
        aCode = static_cast<int> (DXFBase_PairReader_Little (myPos + 1, 2));
    }
    const char* aValue = myPos + aWidth;
    myCode             = aCode;
    myCodeBuffer       = std::to_string (aCode);
    myCodeText         = myCodeBuffer;
    myNextLine += 2;
    const size_t aRest = static_cast<size_t> (myEnd - aValue);
    // A value the drawing cuts short ends the reading.
    const auto aCut = [this] {
        myIsCut = true;
        myPos   = myEnd;
        return false;
    };
    const auto aNumber = [this] (auto theValue) {
        char       aText[32];
        const auto aWritten = std::to_chars (aText, aText + sizeof (aText), theValue);
        myValueBuffer.assign (aText, aWritten.ptr);
    };
    const DXFBase_PairReader_Type aType = DXFBase_PairReader_TypeOf (aCode);
    if (aType == DXFBase_PairReader_Type::String) {
        const char* aZero = static_cast<const char*> (std::memchr (aValue, '\0', aRest));
        if (!aZero) {
            return aCut();
        }
        myValue = myRawValue = std::string_view (aValue, static_cast<size_t> (aZero - aValue));
        myPos                = aZero + 1;
        return true;
    }
    if (aType == DXFBase_PairReader_Type::Chunk) {
        if (aRest < 1 || aRest - 1 < static_cast<unsigned char> (aValue[0])) {
            return aCut();
        }
        static const char THE_DIGITS[] = "0123456789ABCDEF";
        const size_t      aBytes       = static_cast<unsigned char> (aValue[0]);
        myValueBuffer.resize (2 * aBytes);
        for (size_t i = 0; i < aBytes; ++i) {
            const unsigned char aByte = static_cast<unsigned char> (aValue[1 + i]);
            myValueBuffer[2 * i]      = THE_DIGITS[aByte >> 4];
            myValueBuffer[2 * i + 1]  = THE_DIGITS[aByte & 15];
        }
        myValue = myRawValue = myValueBuffer;
        myPos                = aValue + 1 + aBytes;
        return true;
    }
    const size_t aLength = aType == DXFBase_PairReader_Type::Double || aType == DXFBase_PairReader_Type::Int64 ? 8
                         : aType == DXFBase_PairReader_Type::Int32                                             ? 4
                         : aType == DXFBase_PairReader_Type::Int16                                             ? 2
                                                                                                                : 1;
    if (aRest < aLength) {
        return aCut();
    }
    const uint64_t aBits = DXFBase_PairReader_Little (aValue, aLength);
    switch (aType) {
        case DXFBase_PairReader_Type::Double: {
            double aDouble;
            std::memcpy (&aDouble, &aBits, sizeof (aDouble));
            aNumber (aDouble);
            break;
        }
        case DXFBase_PairReader_Type::Int64: aNumber (static_cast<int64_t> (aBits)); break;
        case DXFBase_PairReader_Type::Int32: aNumber (static_cast<int32_t> (aBits)); break;
        case DXFBase_PairReader_Type::Int16: aNumber (static_cast<int16_t> (aBits)); break;
        default: aNumber (static_cast<int> (aBits)); break;
    }
    myValue = myRawValue = myValueBuffer;
    myPos                = aValue + aLength;
    return true;
}

} // namespace internal
} // namespace velto
