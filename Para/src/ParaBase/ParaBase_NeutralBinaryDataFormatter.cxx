/*
 * Turns single values into big-endian bytes at the end of a stream buffer; Format then writes the
 * gathered bytes to the stream. Intervals, vectors and small positive integers are built from the
 * simpler methods, so the byte order is settled in FormatInt16, FormatInt32 and FormatReal alone.
 */
#include <ParaBase_NeutralBinaryDataFormatter.hxx>

#include <Base_StreamBuffer.hxx>

#include <cstdint>
#include <cstring>
#include <ostream>

namespace velto {
namespace internal {
namespace ParaBase {

bool NeutralBinaryDataFormatter::FormatString (const char* theChars, size_t theLength, Base_StreamBuffer& theBuffer,
                                               int) const
{
    // The characters go out bare: a length, where the reader needs one, has to be written by the
    // caller beforehand.
    theBuffer.Append (theChars, theLength);
    return true;
}

bool NeutralBinaryDataFormatter::FormatChar (char theValue, Base_StreamBuffer& theBuffer) const
{
    theBuffer.Append (theValue);
    return true;
}

bool NeutralBinaryDataFormatter::FormatByte (int theValue, Base_StreamBuffer& theBuffer) const
{
    // The low eight bits are kept, so 300 is written as 44.
    theBuffer.Append (static_cast<char> (theValue & 0xFF));
    return true;
}

bool NeutralBinaryDataFormatter::FormatPositiveInt (int theValue, Base_StreamBuffer& theBuffer) const
{
    // Values below 0 are outside the encoding (a reader would take the word
    // for the first of two): they are written as 0.
    const int aValue = theValue < 0 ? 0 : theValue;
    // The sign of the first word tells the two forms apart, and the added 1 keeps that word from
    // being 0. 5 is written as the word 6; 40000 is written as -7234 and 1, since 40000 = 1 *
    // 32767 + 7233.
    if (aValue < 32767) {
        return FormatInt16 (aValue + 1, theBuffer);
    }
    FormatInt16 (-(aValue % 32767) - 1, theBuffer);
    return FormatInt16 (aValue / 32767, theBuffer);
}

bool NeutralBinaryDataFormatter::FormatInt16 (int theValue, Base_StreamBuffer& theBuffer) const
{
    const uint16_t aValue = static_cast<uint16_t> (theValue);
    const char     aBytes[2] = {static_cast<char> (aValue >> 8), static_cast<char> (aValue & 0xFF)};
    theBuffer.Append (aBytes, 2);
    return true;
}

bool NeutralBinaryDataFormatter::FormatInt32 (int theValue, Base_StreamBuffer& theBuffer) const
{
    const uint32_t aValue    = static_cast<uint32_t> (theValue);
    const char     aBytes[4] = {static_cast<char> (aValue >> 24), static_cast<char> ((aValue >> 16) & 0xFF),
                                static_cast<char> ((aValue >> 8) & 0xFF), static_cast<char> (aValue & 0xFF)};
    theBuffer.Append (aBytes, 4);
    return true;
}

bool NeutralBinaryDataFormatter::FormatReal (double theValue, Base_StreamBuffer& theBuffer) const
{
    // The bits are copied into an integer and shifted out from the top, so the result does not
    // depend on the byte order of the machine: 1.0 starts with the bytes 3F F0.
    uint64_t aBits = 0;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    char aBytes[8];
    for (int i = 0; i < 8; ++i) {
        aBytes[i] = static_cast<char> ((aBits >> (56 - 8 * i)) & 0xFF);
    }
    theBuffer.Append (aBytes, 8);
    return true;
}

bool NeutralBinaryDataFormatter::FormatLogical (bool theValue, Base_StreamBuffer& theBuffer) const
{
    // The byte has the value 1 or 0, not the character "1" or "0".
    return FormatChar (theValue ? 1 : 0, theBuffer);
}

bool NeutralBinaryDataFormatter::FormatInterval (const Interval& theValue, Base_StreamBuffer& theBuffer) const
{
    FormatReal (theValue.Low, theBuffer);
    return FormatReal (theValue.High, theBuffer);
}

bool NeutralBinaryDataFormatter::FormatVector (const Vector& theValue, Base_StreamBuffer& theBuffer) const
{
    FormatReal (theValue.X, theBuffer);
    FormatReal (theValue.Y, theBuffer);
    return FormatReal (theValue.Z, theBuffer);
}

bool NeutralBinaryDataFormatter::Format (std::ostream& theStream, const Base_StreamBuffer& theBuffer)
{
    theBuffer.Write (theStream);
    return theStream.good();
}

} // namespace ParaBase
} // namespace internal
} // namespace velto
