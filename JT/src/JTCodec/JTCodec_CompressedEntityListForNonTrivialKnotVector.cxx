/*
 * Reads a counted list of flags and then, for the first four, a packet of indices where the flag
 * is 1.
 */
#include <JTCodec_CompressedEntityListForNonTrivialKnotVector.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_PacketIO.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedEntityListForNonTrivialKnotVector::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    Flags.clear();
    if (aCount > 0) {
        // Checks the count against the buffer, at four bytes a flag, before memory is reserved for
        // it.
        JTBase_DataParser::CheckCount (theBuffer, aCount, 4);
        Flags.resize (static_cast<size_t> (aCount));
        for (int32_t& aFlag : Flags) {
            theParser.Parse (theBuffer, aFlag);
        }
    }
    // Zero and negative counts end here too, as they leave Flags empty.
    if (Flags.size() < 4) {
        throw JTBase_DataError ("knot vector entity list with fewer than four flags");
    }
    for (int i = 0; i < 4; ++i) {
        Lists[i].clear();
        // Any other flag value means no packet and an empty list. Flags past the fourth are kept
        // but have no list.
        if (Flags[static_cast<size_t> (i)] == 1) {
            JTCodec_PacketIO::ParseGeometryPacket (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, JTCodec_CodecDriver::PredStride1, Lists[i]);
        }
    }
}

} // namespace internal
} // namespace velto
