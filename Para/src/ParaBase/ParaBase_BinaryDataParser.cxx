#include <ParaBase_BinaryDataParser.hxx>

#include <Base_EndianConverter.hxx>

#include <algorithm>
#include <cstring>
#include <istream>

namespace velto {
namespace internal {
namespace ParaBase {

BinaryDataParser::BinaryDataParser (bool theIsBigEndian) : DataParser (false), myIsBigEndian (theIsBigEndian) {}

bool BinaryDataParser::ReadBytes (std::istream& theStream, void* theData, size_t theSize) const
{
    std::streambuf* aBuf = theStream.rdbuf();
    if (!theStream.good() || !aBuf) {
        theStream.setstate (std::ios_base::failbit);
        return false;
    }
    const std::streamsize aRead = aBuf->sgetn (static_cast<char*> (theData), static_cast<std::streamsize> (theSize));
    if (aRead != static_cast<std::streamsize> (theSize)) {
        theStream.setstate (std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    const Base_EndianConverter& aConverter =
        myIsBigEndian ? Base_EndianConverter::BigEndianParser() : Base_EndianConverter::LittleEndianParser();
    aConverter (theData, static_cast<unsigned long> (theSize));
    return true;
}

bool BinaryDataParser::ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const
{
    bool            aResult = false;
    std::streambuf* aBuf    = BeginString (theStream, theCount, theBuffer, theCapacity, aResult);
    if (!aBuf) {
        return aResult;
    }
    const size_t aCount = std::min (static_cast<size_t> (theCount), theCapacity - 1);
    const std::streamsize aRead = aBuf->sgetn (theBuffer, static_cast<std::streamsize> (aCount));
    const size_t          aGot  = aRead > 0 ? static_cast<size_t> (aRead) : 0;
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
    if (aFirst >= 0) {
        theValue = aFirst - 1;
        return true;
    }
    short aSecond = 0;
    if (!ReadBytes (theStream, &aSecond, 2)) {
        return false;
    }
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
    return ReadBytes (theStream, &theValue, 8);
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
    const bool isLow  = Parse (theStream, theValue.Low);
    const bool isHigh = isLow && Parse (theStream, theValue.High);
    return isLow && isHigh;
}

bool BinaryDataParser::Parse (std::istream& theStream, Vector& theValue) const
{
    theValue.X = theValue.Y = theValue.Z = THE_NULL_REAL;
    const bool isX = Parse (theStream, theValue.X);
    const bool isY = isX && Parse (theStream, theValue.Y);
    const bool isZ = isY && Parse (theStream, theValue.Z);
    return isZ;
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
