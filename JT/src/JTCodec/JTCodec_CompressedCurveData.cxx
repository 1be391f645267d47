/*
 * Reads a set of NURBS curves part by part: knot entities, five integer fields, weights, control
 * points and knots. Each part starts where the one before left the buffer, so the order is fixed.
 */
#include <JTCodec_CompressedCurveData.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_Float64CDP.hxx>
#include <JTCodec_PacketIO.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedCurveData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int)
{
    KnotEntities.Parse (theBuffer, theParser);
    // Five packets in the order of the Fields indexes, so index 1 is the degree.
    for (std::vector<int32_t>& aField : Fields) {
        JTCodec_PacketIO::ParseGeometryPacket (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, JTCodec_CodecDriver::PredLag1, aField);
    }
    Weights.Parse (theBuffer, theParser);
    ControlPoints.clear();
    Knots.clear();
    JTCodec_Float64CDP::ParseVecF64 (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, ControlPoints);
    JTCodec_Float64CDP::ParseVecF64 (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Knots);
}

} // namespace internal
} // namespace velto
