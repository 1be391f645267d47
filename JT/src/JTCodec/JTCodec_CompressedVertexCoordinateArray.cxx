/*
 * Holds vertex coordinates as encoded streams and converts them to and from floats. Parse() or
 * FromData() fills either Codes or the Exponents and Mantissas pair, and the bit count of the X
 * quantizer decides for all three axes which of them is in use. ComputeData() decodes the streams
 * into Outputs, on which ToData(), the lossless hash and a change of form in Format() rely.
 * Outputs and HashValue are derived from the streams, so code that edits the streams directly must
 * clear the first and zero the second.
 */
#include <JTCodec_CompressedVertexCoordinateArray.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Tools.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_VertexStreams.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexCoordinateArray::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    const int aVersion = theParser.Version();
    IsJT10             = aVersion >= 1000;
    int aCount         = 0;
    // In this layout the quantizer precedes the count, and no hash follows the codes.
    if (aVersion < 900) {
        Quantizer.Parse (theBuffer, theParser);
        theParser.Parse (theBuffer, aCount);
        ComponentCount = 3;
        for (std::vector<uint32_t>& aCodes : Codes) {
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, aCodes);
        }
        return;
    }
    // The count is read only to move past it; Size() takes the length from the decoded streams.
    theParser.Parse (theBuffer, aCount);
    theParser.Parse (theBuffer, ComponentCount);
    // The stream arrays have three entries, so a larger count has to be refused before the loop
    // indexes them.
    if (ComponentCount > 3) {
        throw JTBase_DataError ("vertex coordinates of " + std::to_string (ComponentCount) + " components");
    }
    // Must come before the loop: IsQuantized() looks at the bit count read here.
    Quantizer.Parse (theBuffer, theParser);
    for (int i = 0; i < ComponentCount; ++i) {
        if (IsQuantized()) {
            JTCodec_VertexStreams::ParseCodes (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, Codes[i]);
        } else {
            JTCodec_VertexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, Exponents[i], Mantissas[i]);
        }
    }
    theParser.Parse (theBuffer, HashValue);
}

bool JTCodec_CompressedVertexCoordinateArray::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    const int aVersion = theFormatter.Version();
    if (aVersion < 900) {
        throw JTBase_WriteError ("vertex coordinates are not written in the layout of 8.x files");
    }
    const bool toJT10 = aVersion >= 1000;
    // Quantized codes are laid out alike in 9.x and 10.x, so only lossless streams need
    // converting. Decoding has to happen while IsJT10 still describes the old form; it is switched
    // further down.
    if (!IsQuantized() && toJT10 != IsJT10) {
        // the streams of the other form would be misread: re-split the values
        if (!ComputeData()) {
            throw JTBase_WriteError ("vertex coordinates cannot be decoded for writing");
        }
        JTCodec_VertexStreams::Reform (toJT10, 3, Outputs, Exponents, Mantissas);
        // The old hash belongs to the old form; zero makes the code below compute a new one.
        HashValue = 0;
    }
    IsJT10                            = toJT10;
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    aData.Format (static_cast<int> (Size()), theStream);
    aData.Format (ComponentCount, theStream);
    Quantizer.Format (theFormatter, theStream);
    for (int i = 0; i < ComponentCount && i < 3; ++i) {
        if (IsQuantized()) {
            JTCodec_VertexStreams::FormatCodes (theFormatter, theStream, JTCodec_CodecDriver::PredLag1, Codes[i]);
        } else {
            JTCodec_VertexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredLag1, Exponents[i], Mantissas[i]);
        }
    }
    // Zero stands for "not computed". A hash that really is 0 is just computed again with the same
    // result, while a nonzero one read from a file is written back as it was.
    if (HashValue == 0) {
        HashValue = Hash();
    }
    return aData.Format (static_cast<unsigned int> (HashValue), theStream);
}

void JTCodec_CompressedVertexCoordinateArray::Clear()
{
    ComponentCount = 0;
    Quantizer      = JTCodec_PointQuantizerData();
    HashValue      = 0;
    for (int i = 0; i < 3; ++i) {
        Exponents[i].clear();
        Mantissas[i].clear();
        Codes[i].clear();
        Outputs[i].clear();
    }
}

bool JTCodec_CompressedVertexCoordinateArray::ComputeData()
{
    // Only the first axis is tested, so Outputs[0] must never stay filled after a failed decoding.
    // An array without vertices passes here every time and is decoded again to nothing.
    if (!Outputs[0].empty()) {
        return true;
    }
    const JTCodec_UniformQuantizerData* aQuantizers[3] = {&Quantizer.X, &Quantizer.Y, &Quantizer.Z};
    const int                           aCount         = ComponentCount > 3 ? 3 : ComponentCount;
    for (int i = 0; i < aCount; ++i) {
        if (IsQuantized()) {
            aQuantizers[i]->Dequantize (Codes[i], Outputs[i]);
        } else if (!JTCodec_VertexStreams::ToFloats (IsJT10, Exponents[i], Mantissas[i], Outputs[i])) {
            VELTO_LOG_WARNING ("Vertex coordinates: exponent and mantissa streams differ in length");
            // Drops the axes already decoded as well. If X succeeded and Y failed, a leftover X
            // would make the next call report success.
            for (std::vector<float>& anOutput : Outputs) {
                anOutput.clear();
            }
            return false;
        }
    }
    return true;
}

const std::vector<float>& JTCodec_CompressedVertexCoordinateArray::ToData (int theComponent)
{
    ComputeData();
    // Out-of-range components are clamped, so -1 gives X and 5 gives Z. After a failed decoding
    // the vector is empty.
    return Outputs[theComponent < 0 ? 0 : (theComponent > 2 ? 2 : theComponent)];
}

uint32_t JTCodec_CompressedVertexCoordinateArray::Hash()
{
    uint32_t aHash = 0;
    if (IsQuantized()) {
        for (const std::vector<uint32_t>& aCodes : Codes) {
            aHash = JTCodec_VertexStreams::ChainStream (aCodes, aHash);
        }
        return aHash;
    }
    // HashLossless() works from the decoded values too, so they must exist before the call.
    ComputeData();
    return JTCodec_VertexStreams::HashLossless (IsJT10, 3, Exponents, Outputs);
}

void JTCodec_CompressedVertexCoordinateArray::FromData (const std::vector<float>& theX,
                                                        const std::vector<float>& theY,
                                                        const std::vector<float>& theZ,
                                                        int                       theVersion)
{
    // Also empties Outputs; otherwise Hash() below would find the old values cached and use them.
    Clear();
    ComponentCount                               = 3;
    IsJT10                                       = theVersion >= 1000;
    const std::vector<float>*     aValues[3]     = {&theX, &theY, &theZ};
    JTCodec_UniformQuantizerData* aQuantizers[3] = {&Quantizer.X, &Quantizer.Y, &Quantizer.Z};
    for (int i = 0; i < 3; ++i) {
        if (IsJT10) {
            JTCodec_VertexStreams::FromFloats (true, *aValues[i], Exponents[i], Mantissas[i]);
        } else if (theVersion >= 900) {
            // the range is recorded; the bit count stays 0 (lossless)
            std::vector<unsigned int> aMantissas, anExponents;
            // Uncombine() returns mantissas before exponents, the reverse of the order
            // FromFloats() takes.
            JTBase_Tools::Uncombine (*aValues[i], aMantissas, anExponents, aQuantizers[i]->Min, aQuantizers[i]->Max);
            Exponents[i].assign (anExponents.begin(), anExponents.end());
            Mantissas[i].assign (aMantissas.begin(), aMantissas.end());
        } else {
            // Init() prepares the quantizer from the values, so it has to run before Quantize()
            // codes them.
            aQuantizers[i]->Init (*aValues[i]);
            aQuantizers[i]->Quantize (*aValues[i], Codes[i]);
        }
    }
    if (theVersion >= 900) {
        HashValue = Hash();
    }
}

} // namespace internal
} // namespace velto
