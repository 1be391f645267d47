/*
 * Reads a weight record in stream order: a count, a packet of indices, then a vector of doubles,
 * where both lists bring their own lengths.
 */
#include <JTCodec_CompressedControlPointWeightsData.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_Float64CDP.hxx>
#include <JTCodec_PacketIO.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedControlPointWeightsData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Count);
    JTCodec_PacketIO::ParseGeometryPacket (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, JTCodec_CodecDriver::PredStride1, Indices);
    // Drops the weights of an earlier Parse on the same object.
    Weights.clear();
    JTCodec_Float64CDP::ParseVecF64 (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Weights);
}

} // namespace internal
} // namespace velto
