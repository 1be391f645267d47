#ifndef _JTCodec_Fixture_HeaderFile
#define _JTCodec_Fixture_HeaderFile

// Small helpers of the codec tests: hand-built packet bytes in either byte
// order, bit strings packed into code-text words, and reading or writing a
// packet in a given version.

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_MemoryBuffer.hxx>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace JTCodecTest {

//! Bytes of a packet as the file holds them.
class Bytes
{
public:
    explicit Bytes (bool theBigEndian = false) : myBig (theBigEndian) {}

    Bytes& U8 (unsigned theValue)
    {
        myData.push_back (static_cast<char> (theValue & 0xFFu));
        return *this;
    }
    Bytes& I32 (int32_t theValue) { return Scalar (static_cast<uint32_t> (theValue), 4); }
    Bytes& U32 (uint32_t theValue) { return Scalar (theValue, 4); }
    Bytes& I64 (int64_t theValue) { return Scalar (static_cast<uint64_t> (theValue), 8); }

    //! A bit field ("0101 1...", blanks ignored), most significant bit
    //! first, zero-padded to whole bytes.
    Bytes& Bits (const std::string& theBits)
    {
        unsigned aByte = 0;
        int      aUsed = 0;
        for (char c : theBits) {
            if (c != '0' && c != '1') {
                continue;
            }
            aByte = (aByte << 1) | unsigned (c == '1');
            if (++aUsed == 8) {
                U8 (aByte);
                aByte = 0;
                aUsed = 0;
            }
        }
        if (aUsed > 0) {
            U8 (aByte << (8 - aUsed));
        }
        return *this;
    }

    Bytes& Raw (const std::string& theBytes)
    {
        myData += theBytes;
        return *this;
    }

    const std::string& Data() const { return myData; }

private:
    Bytes& Scalar (uint64_t theValue, int theSize)
    {
        for (int i = 0; i < theSize; ++i) {
            const int aShift = myBig ? 8 * (theSize - 1 - i) : 8 * i;
            myData.push_back (static_cast<char> ((theValue >> aShift) & 0xFFu));
        }
        return *this;
    }

    bool        myBig;
    std::string myData;
};

//! A bit string ("1 01 00", blanks ignored) as code-text words, most
//! significant bit first; theLength gets the number of bits.
inline std::vector<uint32_t> Words (const std::string& theBits, int32_t& theLength)
{
    std::vector<uint32_t> aWords;
    theLength = 0;
    for (char c : theBits) {
        if (c != '0' && c != '1') {
            continue;
        }
        if (theLength % 32 == 0) {
            aWords.push_back (0);
        }
        if (c == '1') {
            aWords.back() |= 1u << (31 - theLength % 32);
        }
        ++theLength;
    }
    return aWords;
}

//! A word's bits, most significant first.
inline std::string BitText (uint32_t theWord, int theCount = 32)
{
    std::string aText;
    for (int i = 0; i < theCount; ++i) {
        aText += ((theWord >> (31 - i)) & 1u) ? '1' : '0';
    }
    return aText;
}

inline velto::internal::JTBase_FileHeader::FormatDataType Format (int theVersion, bool theBigEndian = false)
{
    velto::internal::JTBase_FileHeader::FormatDataType aData;
    aData.Version   = theVersion;
    aData.ByteOrder = theBigEndian ? 1 : 0;
    return aData;
}

//! Reads one packet with the predictor from theBytes; fails the test's
//! expectation through the exception when the packet is damaged. theUsed
//! gets the bytes the packet took.
template <typename Packet, typename Values>
void Read (Packet& thePacket, const std::string& theBytes, int theVersion, int thePredictor, Values& theValues,
           size_t* theUsed = nullptr, bool theBigEndian = false)
{
    velto::internal::JTBase_EntityParser aParser;
    aParser.SetFormatData (Format (theVersion, theBigEndian));
    velto::internal::binary_memory_ibuffer aBuffer (theBytes.data(), theBytes.data() + theBytes.size());
    thePacket.Parse (aBuffer, aParser, thePredictor, theValues);
    if (theUsed) {
        *theUsed = aBuffer.Offset();
    }
}

template <typename Packet, typename Values>
std::string Write (Packet& thePacket, const Values& theValues, int theVersion, int thePredictor, bool theBigEndian = false)
{
    velto::internal::JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (Format (theVersion, theBigEndian));
    std::ostringstream aStream;
    thePacket.Format (theValues, thePredictor, aFormatter, aStream);
    return aStream.str();
}

} // namespace JTCodecTest

#endif
