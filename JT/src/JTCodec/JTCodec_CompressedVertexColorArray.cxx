/*
 * Supplies the colour-specific steps of the channel array: reading, writing, hashing and
 * dequantizing codes. Codes holds one of two forms, a packed code per vertex in Codes[0] or four
 * parallel channel streams. Parsing keeps the codes in the form they were read, and UnpackCodes()
 * splits them in place once a single channel or the 9.x layout needs them. Lossless values enter
 * through FromData() instead.
 */
#include <JTCodec_CompressedVertexColorArray.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_VertexStreams.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexColorArray::Clear()
{
    JTCodec_CompressedVertexChannelArray::Clear();
    Quantizer.Clear();
}

void JTCodec_CompressedVertexColorArray::FromData (const std::vector<std::vector<float>>& theValues, unsigned char theComponentCount, int theVersion)
{
    Clear();
    ComponentCount = theComponentCount > 4 ? 4 : theComponentCount;
    // Set before the split and the hash, since FromFloats() takes it to choose the form of the
    // streams.
    IsJT10         = theVersion >= 1000;
    for (size_t i = 0; i < ComponentCount && i < theValues.size(); ++i) {
        JTCodec_VertexStreams::FromFloats (IsJT10, theValues[i], Exponents[i], Mantissas[i]);
    }
    if (theVersion > 899) {
        Hashes = GetHash();
    }
}

// Packing and splitting both take their field widths from here, so they agree on the layout.
int JTCodec_CompressedVertexColorArray::ChannelBits (int theChannel) const
{
    return Quantizer.HSVFlag != 0 ? Quantizer.HSVBits[theChannel] : Quantizer.Components[theChannel].NumberOfBits;
}

void JTCodec_CompressedVertexColorArray::UnpackCodes()
{
    // A second pass would cut up Codes[0] again, which by then holds channel 0 alone.
    if (Codes[0].empty() || !Codes[1].empty() || !Codes[2].empty()) {
        return;
    }
    const size_t n = Codes[0].size();
    int          aShifts[4];
    aShifts[3] = 0;
    // Each shift is the sum of the widths of the later channels: at 8 bits each the shifts are 24,
    // 16, 8 and 0, and 0x11223344 splits into 0x11, 0x22, 0x33 and 0x44.
    for (int k = 2; k >= 0; --k) {
        aShifts[k] = aShifts[k + 1] + ChannelBits (k + 1);
    }
    for (int k = 1; k < 4; ++k) {
        Codes[k].resize (n);
    }
    for (size_t j = 0; j < n; ++j) {
        // Copied first, because channel 0 overwrites Codes[0][j] before the other channels are cut
        // out.
        const uint32_t aPacked = Codes[0][j];
        for (int k = 0; k < 4; ++k) {
            const int b = ChannelBits (k);
            // fields beyond the 32 bits of the code read as 0
            Codes[k][j] = (b == 0 || aShifts[k] >= 32) ? 0u : ((aPacked >> aShifts[k]) & (b >= 32 ? 0xFFFFFFFFu : ((1u << b) - 1u)));
        }
    }
}

void JTCodec_CompressedVertexColorArray::ParseJT8 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    ComponentCount = 4;
    Quantizer.Parse (theBuffer, theParser);
    unsigned char anIgnored = 0, aStreams = 0;
    theParser.Parse (theBuffer, NumberOfBits);
    theParser.Parse (theBuffer, anIgnored);
    theParser.Parse (theBuffer, aStreams);
    // A zero flag announces one packed stream, any other value four separate ones.
    const int aCount = aStreams == 0 ? 1 : 4;
    for (int k = 0; k < aCount; ++k) {
        JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Codes[k]);
    }
}

void JTCodec_CompressedVertexColorArray::ParseQuantized (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    Quantizer.Parse (theBuffer, theParser);
    const int aCount = IsJT10 ? 1 : 4;
    for (int k = 0; k < aCount; ++k) {
        JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Codes[k]);
    }
}

void JTCodec_CompressedVertexColorArray::FormatQuantized (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    Quantizer.Format (theFormatter, theStream);
    if (!IsJT10) {
        UnpackCodes();
        for (int k = 0; k < 4; ++k) {
            JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, Codes[k]);
        }
        return;
    }
    if (Codes[1].empty() && Codes[2].empty()) {
        JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, Codes[0]);
        return;
    }
    // split channels go back into one code per vertex, channel 0 highest
    std::vector<uint32_t> aPacked (Codes[0].size(), 0u);
    for (size_t j = 0; j < aPacked.size(); ++j) {
        uint64_t aCode = 0;
        // Codes must fit their widths: nothing is masked here, and a wider one would spill into
        // the channel above. At 8 bits each, 1, 2, 3 and 4 become 0x01020304; a channel that is
        // too short adds 0.
        for (int k = 0; k < 4; ++k) {
            const int b = ChannelBits (k);
            aCode       = (aCode << b) | (j < Codes[k].size() ? Codes[k][j] : 0u);
        }
        aPacked[j] = static_cast<uint32_t> (aCode);
    }
    JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aPacked);
}

bool JTCodec_CompressedVertexColorArray::DequantizeComponent (int theComponent)
{
    UnpackCodes();
    // Split codes have equal lengths, but streams read separately may differ.
    if (Codes[theComponent].size() != Codes[0].size()) {
        return false;
    }
    Quantizer.Dequantize (Codes[theComponent], theComponent, Outputs[theComponent]);
    return true;
}

uint32_t JTCodec_CompressedVertexColorArray::HashQuantized() const
{
    uint32_t aHash = 0;
    for (int k = 0; k < (IsJT10 ? 1 : 4); ++k) {
        // Each result seeds the next stream, so the channel order is part of the hash.
        aHash = JTCodec_VertexStreams::ChainStream (Codes[k], aHash);
    }
    return aHash;
}

} // namespace internal
} // namespace velto
