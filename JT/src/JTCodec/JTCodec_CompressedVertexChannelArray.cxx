/*
 * Reads, writes, decodes and hashes per-vertex channels of up to four components, such as colours
 * or texture coordinates. NumberOfBits chooses between quantized codes and lossless Exponents and
 * Mantissas streams, and IsJT10 records which file layout the lossless streams are in. ComputeData
 * turns either form into floats once and keeps them in Outputs, which ToData, GetHash and a change
 * of layout in Format then use.
 */
#include <JTCodec_CompressedVertexChannelArray.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_VertexStreams.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void JTCodec_CompressedVertexChannelArray::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    const int aVersion = theParser.Version();
    IsJT10             = aVersion >= 1000;
    if (aVersion < 900) {
        ParseJT8 (theBuffer, theParser);
        return;
    }
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    theParser.Parse (theBuffer, ComponentCount);
    theParser.Parse (theBuffer, NumberOfBits);
    // The per-component arrays are indexed 0 to 3, so a larger count must be refused before the
    // loop below.
    if (ComponentCount > 4) {
        throw JTBase_DataError ("vertex channels of " + std::to_string (ComponentCount) + " components");
    }
    if (NumberOfBits != 0) {
        ParseQuantized (theBuffer, theParser);
        theParser.Parse (theBuffer, Hashes[0]);
        return;
    }
    for (int i = 0; i < ComponentCount; ++i) {
        JTCodec_VertexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, Exponents[i], Mantissas[i]);
        // 9.x stores a hash after each component, 10.x one after the last. Three components give
        // Hashes[0] to Hashes[2] in 9.x and only Hashes[0] in 10.x.
        if (!IsJT10) {
            theParser.Parse (theBuffer, Hashes[static_cast<size_t> (i)]);
        }
    }
    if (IsJT10) {
        theParser.Parse (theBuffer, Hashes[0]);
    }
}

// Not const, because writing to another layout converts the object itself: streams, hashes and
// IsJT10 stay in the written layout afterwards.
bool JTCodec_CompressedVertexChannelArray::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    const int aVersion = theFormatter.Version();
    if (aVersion < 900) {
        throw JTBase_WriteError ("vertex colours and texture coordinates are not written in the layout of 8.x files");
    }
    const bool toJT10 = aVersion >= 1000;
    // Lossless streams differ between 9.x and 10.x, so they are decoded to floats and built anew.
    // This happens before the first write, so a failed decode leaves the stream untouched.
    if (NumberOfBits == 0 && toJT10 != IsJT10) {
        if (!ComputeData()) {
            throw JTBase_WriteError ("vertex channels cannot be decoded for writing");
        }
        JTCodec_VertexStreams::Reform (toJT10, 4, Outputs, Exponents, Mantissas);
        Hashes.fill (0);
    }
    // Remembers the old layout, since IsJT10 is overwritten before the hash test below needs it.
    const bool                  wasJT10 = IsJT10;
    const JTBase_DataFormatter& aData   = theFormatter.DataFormatter();
    if (NumberOfBits != 0) {
        IsJT10 = toJT10;
        aData.Format (static_cast<int> (Size()), theStream);
        aData.Format (ComponentCount, theStream);
        aData.Format (NumberOfBits, theStream);
        FormatQuantized (theFormatter, theStream);
        // A hash that was read is reused while the layout stays the same; 0 counts as not yet
        // computed.
        if (Hashes[0] == 0 || wasJT10 != IsJT10) {
            Hashes[0] = HashQuantized();
        }
        return aData.Format (static_cast<unsigned int> (Hashes[0]), theStream);
    }
    IsJT10 = toJT10;
    aData.Format (IsJT10 ? static_cast<int> (Size()) : LosslessCountField(), theStream);
    aData.Format (ComponentCount, theStream);
    aData.Format (NumberOfBits, theStream);
    // GetHash picks its method by IsJT10, so the new layout must be set before this call.
    Hashes = GetHash();
    for (int i = 0; i < ComponentCount && i < 4; ++i) {
        JTCodec_VertexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, Exponents[i], Mantissas[i]);
        if (!IsJT10) {
            aData.Format (static_cast<unsigned int> (Hashes[static_cast<size_t> (i)]), theStream);
        }
    }
    // Only 10.x still has its single hash to write; 9.x wrote its hashes in the loop.
    return !IsJT10 || aData.Format (static_cast<unsigned int> (Hashes[0]), theStream);
}

void JTCodec_CompressedVertexChannelArray::Clear()
{
    ComponentCount = 0;
    NumberOfBits   = 0;
    Hashes.fill (0);
    for (int i = 0; i < 4; ++i) {
        Exponents[i].clear();
        Mantissas[i].clear();
        Codes[i].clear();
        Outputs[i].clear();
    }
}

bool JTCodec_CompressedVertexChannelArray::ComputeData()
{
    // Outputs[0] doubles as the mark for decoded data. Whoever changes the streams must empty the
    // outputs, as Clear does, or the old floats are returned.
    if (!Outputs[0].empty()) {
        return true;
    }
    const int aCount = ComponentCount > 4 ? 4 : ComponentCount;
    for (int i = 0; i < aCount; ++i) {
        const bool isDone = NumberOfBits != 0 ? DequantizeComponent (i)
                                              : JTCodec_VertexStreams::ToFloats (IsJT10, Exponents[i], Mantissas[i], Outputs[i]);
        if (!isDone) {
            VELTO_LOG_WARNING ("Vertex colours or texture coordinates: the streams of a component do not fit together");
            // Components decoded before the failure are dropped as well; otherwise a filled
            // Outputs[0] would make the next call report success.
            for (std::vector<float>& anOutput : Outputs) {
                anOutput.clear();
            }
            return false;
        }
    }
    return true;
}

// A failed decode shows only as an empty vector. The index is clamped to 0 to 3, and the reference
// points into this object, so Clear empties what the caller holds.
const std::vector<float>& JTCodec_CompressedVertexChannelArray::ToData (int theComponent)
{
    ComputeData();
    return Outputs[theComponent < 0 ? 0 : (theComponent > 3 ? 3 : theComponent)];
}

std::array<uint32_t, 4> JTCodec_CompressedVertexChannelArray::GetHash()
{
    std::array<uint32_t, 4> aHashes;
    aHashes.fill (0);
    if (NumberOfBits != 0) {
        aHashes[0] = HashQuantized();
        return aHashes;
    }
    ComputeData();
    const int aCount = ComponentCount > 4 ? 4 : ComponentCount;
    for (int i = 0; i < aCount; ++i) {
        if (IsJT10) {
            // Each component continues from the hash of the one before, so their order affects the
            // result.
            aHashes[0] = JTCodec_VertexStreams::ChainStream (Exponents[i], aHashes[0]);
        } else {
            // 9.x hashes the decoded floats, each component from 0, which is why ComputeData runs
            // first.
            aHashes[static_cast<size_t> (i)] = JTCodec_VertexStreams::ChainValues (Outputs[i], 0);
        }
    }
    return aHashes;
}

} // namespace internal
} // namespace velto
