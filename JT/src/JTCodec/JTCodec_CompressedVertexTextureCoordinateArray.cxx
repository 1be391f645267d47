/*
 * Reads, writes, dequantizes and hashes the quantized form of a texture coordinate channel: the
 * quantizers first, then one lag-1 predicted code stream per component. Parsing fills Quantizer
 * and Codes, and dequantizing turns these into Outputs one component at a time. ParseJT8 sets the
 * component count itself, while the other methods rely on ComponentCount being right before they
 * are called.
 */
#include <JTCodec_CompressedVertexTextureCoordinateArray.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_VertexStreams.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexTextureCoordinateArray::Clear()
{
    JTCodec_CompressedVertexChannelArray::Clear();
    Quantizer.Clear();
}

void JTCodec_CompressedVertexTextureCoordinateArray::ParseJT8 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    // Fixed here and not read, so that later loops over ComponentCount visit just the two streams
    // filled below.
    ComponentCount = 2;
    Quantizer.Parse (theBuffer, theParser, 2);
    theParser.Parse (theBuffer, NumberOfBits);
    for (int k = 0; k < 2; ++k) {
        JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, Codes[k]);
    }
}

void JTCodec_CompressedVertexTextureCoordinateArray::ParseQuantized (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    Quantizer.Parse (theBuffer, theParser, ComponentCount);
    for (int k = 0; k < ComponentCount; ++k) {
        JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, Codes[k]);
    }
}

void JTCodec_CompressedVertexTextureCoordinateArray::FormatQuantized (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    // exactly the component count's quantizers, as the reader reads them
    for (int k = 0; k < ComponentCount; ++k) {
        Quantizer.Components[k].Format (theFormatter, theStream);
    }
    // A second loop, because ParseQuantized takes the whole quantizer block before the first code
    // stream.
    for (int k = 0; k < ComponentCount; ++k) {
        JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredLag1, Codes[k]);
    }
}

bool JTCodec_CompressedVertexTextureCoordinateArray::DequantizeComponent (int theComponent)
{
    Quantizer.Components[theComponent].Dequantize (Codes[theComponent], Outputs[theComponent]);
    return true;
}

uint32_t JTCodec_CompressedVertexTextureCoordinateArray::HashQuantized() const
{
    uint32_t aHash = 0;
    for (int k = 0; k < ComponentCount && k < 4; ++k) {
        // The hash so far seeds the next stream, so component order matters; with no components
        // the result stays 0.
        aHash = JTCodec_VertexStreams::ChainStream (Codes[k], aHash);
    }
    return aHash;
}

} // namespace internal
} // namespace velto
