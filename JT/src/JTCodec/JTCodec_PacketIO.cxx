/*
 * Moves code text between streams and 32-bit words, selects the packet generation for geometry
 * records and turns damage into a JTBase_DataError. Counts read from a file are tested before they
 * size or drive anything.
 */
#include <JTCodec_PacketIO.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_Int32CDP.hxx>

namespace velto {
namespace internal {

void JTCodec_PacketIO::ReadWords (binary_memory_ibuffer& theBuffer, const JTBase_DataParser& theParser, int64_t theCount, std::vector<uint32_t>& theWords)
{
    if (theCount < 0) {
        Fail ("negative code-text size");
    }
    // Has to come before the resize, or a false count could allocate far more than the buffer
    // holds.
    JTBase_DataParser::CheckCount (theBuffer, theCount, 4);
    theWords.resize (static_cast<size_t> (theCount));
    for (uint32_t& aWord : theWords) {
        unsigned int aValue = 0;
        theParser.Parse (theBuffer, aValue);
        aWord = aValue;
    }
}

void JTCodec_PacketIO::WriteBits (const std::vector<uint32_t>& theWords, uint64_t theNbBits, std::ostream& theStream)
{
    // Rounds up to whole bytes: 12 bits take 2.
    const uint64_t aNbBytes = (theNbBits + 7) / 8;
    for (uint64_t i = 0; i < aNbBytes; ++i) {
        const uint32_t aWord = theWords[static_cast<size_t> (i / 4)];
        // The high byte goes first, so 0x12345678 starts with 0x12. Padding bits come from the
        // word itself and are zero only if the caller left them so.
        theStream.put (static_cast<char> ((aWord >> (24 - 8 * (i % 4))) & 0xFFu));
    }
}

void JTCodec_PacketIO::ParseGeometryPacket (binary_memory_ibuffer&     theBuffer,
                                            const JTBase_EntityParser& theParser,
                                            int                        thePredictor10,
                                            int                        thePredictor,
                                            std::vector<int32_t>&      theValues)
{
    theValues.clear();
    if (theParser.Version() >= 1000) {
        JTCodec_CDP2Int32 aPacket (true);
        aPacket.Parse (theBuffer, theParser, thePredictor10, theValues);
    } else {
        JTCodec_Int32CDP aPacket;
        aPacket.Parse (theBuffer, theParser, thePredictor, theValues);
    }
}

void JTCodec_PacketIO::Fail (const std::string& theWhat)
{
    throw JTBase_DataError ("compressed data packet: " + theWhat);
}

void JTCodec_PacketIO::CheckValueCount (int64_t theCount, size_t thePacketBytes)
{
    // Below 1024 bytes FreeValues is the effective limit. 5000000 values fail from 1000 bytes
    // (4096000 allowed) but pass from 2000 (8192000).
    if (theCount > FreeValues && theCount > static_cast<int64_t> (thePacketBytes) * ValuesPerByte) {
        Fail (std::to_string (theCount) + " values from a packet of " + std::to_string (thePacketBytes) + " bytes");
    }
}

} // namespace internal
} // namespace velto
