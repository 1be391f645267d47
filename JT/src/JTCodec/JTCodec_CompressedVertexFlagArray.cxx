/*
 * Reads and writes the per-vertex flag words as a count followed by one packet, without prediction
 * between neighbouring words.
 */
#include <JTCodec_CompressedVertexFlagArray.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CDP2.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexFlagArray::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Count);
    Flags.clear();
    JTCodec_CDP2Int32 aPacket;
    aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Flags);
}

bool JTCodec_CompressedVertexFlagArray::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    // Count is written as stored and not derived from Flags, so code that fills Flags must set it
    // as well.
    theFormatter.DataFormatter().Format (static_cast<int> (Count), theStream);
    JTCodec_CDP2Int32 aPacket;
    return aPacket.Format (Flags, JTCodec_CodecDriver::PredNULL, theFormatter, theStream);
}

} // namespace internal
} // namespace velto
