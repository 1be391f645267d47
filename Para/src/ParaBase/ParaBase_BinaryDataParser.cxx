/*
 * Reads values straight from the stream's buffer in fixed binary sizes and turns them from the
 * file's byte order into the machine's. The numeric, character and logical reads go through
 * ReadBytes, which does the swapping and marks the stream as failed on a short read; strings are
 * copied as they are, without swapping. Intervals and vectors are built from reads of doubles.
 * Since no lengths or separators stand between the values here, the caller has to ask for them in
 * exactly the order and type they were written.
 */
#include <ParaBase_BinaryDataParser.hxx>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>

namespace velto {
namespace internal {
namespace ParaBase {

BinaryDataParser::BinaryDataParser (bool theIsBigEndian) : DataParser (false), myIsBigEndian (theIsBigEndian) {}

// On failure the bytes read so far stay in theData, unswapped, so a caller must not use the value
// when this returns false.
bool BinaryDataParser::ReadBytes (std::istream& theStream, void* theData, size_t theSize) const
{
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    // A value is a few bytes: taken one by one from the stream's buffer, in
    // line, rather than through a virtual call each.
    unsigned char* aBytes = static_cast<unsigned char*> (theData);
    for (size_t i = 0; i < theSize; ++i) {
        // sbumpc gives the byte as a non-negative int, so a data byte of 0xFF (255) is not
        // mistaken for the end of the stream; storing it in a char before the test would lose
        // that.
        const int aByte = aBuf->sbumpc();
        if (aByte == std::char_traits<char>::eof()) {
            theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
            return false;
        }
        aBytes[i] = static_cast<unsigned char> (aByte);
    }
    // The file's byte order to the machine's.
    static const uint16_t THE_ONE        = 1;
    static const bool     IS_HOST_LITTLE = *reinterpret_cast<const unsigned char*> (&THE_ONE) == 1;
    // True exactly when the two orders differ: a big-endian file on a little-endian host, or the
    // reverse. The bytes 01 02 of a big-endian file become 02 01 in memory on a little-endian
    // host, which reads them as 258.
    if (myIsBigEndian == IS_HOST_LITTLE && theSize > 1) {
        std::reverse (aBytes, aBytes + theSize);
    }
    return true;
}

bool BinaryDataParser::ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const
{
    bool            aResult = false;
    std::streambuf* aBuf    = BeginString (theStream, theCount, theBuffer, theCapacity, aResult);
    // A null buffer means BeginString has already settled the outcome in aResult, so nothing more
    // is read.
    if (!aBuf) {
        return aResult;
    }
    // One place is kept for the closing zero.
    const size_t aCount = std::min (static_cast<size_t> (theCount), theCapacity - 1);
    const std::streamsize aRead = aBuf->sgetn (theBuffer, static_cast<std::streamsize> (aCount));
    const size_t          aGot  = aRead > 0 ? static_cast<size_t> (aRead) : 0;
    // Terminated at what really arrived, so a string cut short by the end of the stream still ends
    // properly before the failure is set.
    theBuffer[aGot]             = 0;
    if (aGot != aCount) {
        theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
    }
    return theStream.good();
}

bool BinaryDataParser::Parse (std::istream& theStream, char& theValue) const
{
    return ReadBytes (theStream, &theValue, 1);
}

bool BinaryDataParser::Parse (std::istream& theStream, unsigned char& theValue) const
{
    return ReadBytes (theStream, &theValue, 1);
}

bool BinaryDataParser::ParsePositiveInt (std::istream& theStream, int& theValue) const
{
    short aFirst = 0;
    if (!ReadBytes (theStream, &aFirst, 2)) {
        return false;
    }
    // Small values take one short, stored one higher: 1 gives 0, and 0 gives -1.
    if (aFirst >= 0) {
        theValue = aFirst - 1;
        return true;
    }
    short aSecond = 0;
    if (!ReadBytes (theStream, &aSecond, 2)) {
        return false;
    }
    // A negative first short announces a second one that counts multiples of 32767. First -5 and
    // second 2 give 2 * 32767 + 5 - 1 = 65538. The negation is done in int because -(-32768) does
    // not fit a short.
    theValue = aSecond * 32767 + (-static_cast<int> (aFirst)) - 1;
    return true;
}

bool BinaryDataParser::Parse (std::istream& theStream, short& theValue) const
{
    return ReadBytes (theStream, &theValue, 2);
}

bool BinaryDataParser::Parse (std::istream& theStream, int& theValue) const
{
    return ReadBytes (theStream, &theValue, 4);
}

bool BinaryDataParser::Parse (std::istream& theStream, double& theValue) const
{
    if (!ReadBytes (theStream, &theValue, 8)) {
        return false;
    }
    CheckFinite (theValue, nullptr);
    return true;
}

bool BinaryDataParser::Parse (std::istream& theStream, bool& theValue) const
{
    unsigned char aByte = 0;
    if (!ReadBytes (theStream, &aByte, 1)) {
        return false;
    }
    theValue = aByte != 0;
    return true;
}

bool BinaryDataParser::Parse (std::istream& theStream, Interval& theValue) const
{
    // Low comes first in the stream; if it fails, High is not read and keeps its former value.
    const bool isLow  = Parse (theStream, theValue.Low);
    const bool isHigh = isLow && Parse (theStream, theValue.High);
    return isLow && isHigh;
}

bool BinaryDataParser::Parse (std::istream& theStream, Vector& theValue) const
{
    // Set beforehand so that components after a failed one hold the null value instead of
    // leftovers.
    theValue.X = theValue.Y = theValue.Z = THE_NULL_REAL;
    const bool isX = Parse (theStream, theValue.X);
    const bool isY = isX && Parse (theStream, theValue.Y);
    const bool isZ = isY && Parse (theStream, theValue.Z);
    return isZ;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
