/*
 * Reads the data of a primitive set from a byte buffer and turns whichever encoding it holds into
 * one list of uniform records. Parse reads a header that depends on the file version, then a
 * lossless block when Quantization is 0 and a lossy one otherwise; the lossy block is plain for up
 * to 4 primitives and quantized from 5 on. ComputePrimitiveParams comes after Parse and works on
 * the fields it stored. Bad sizes in the lossless block raise JTBase_DataError, while too few
 * ranges, codes or types are logged and give false.
 */
#include <JTE_PrimitiveSetShapeElement.hxx>

#include <Base_DecompressionBudget.hxx>
#include <JTBase_Compressor.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_Int32CDP.hxx>
#include <JTCodec_UniformQuantizerData.hxx>

#include <Base_Logger.hxx>

#include <cstring>
#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PrimitiveSetShapeElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PrimitiveSetShapeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("e40373c2-1ad9-11d3-9daf-00a0c9c7ddc2");
    return THE_ID;
}

namespace {

// Reads the values one by one through the parser. The caller must provide room for theCount
// floats.
void PrimitiveSet_ParseFloats (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, float* theValues, int theCount)
{
    for (int i = 0; i < theCount; ++i) {
        theParser.Parse (theBuffer, theValues[i]);
    }
}

//! Ranges (an I32 count, then F32 pairs) and the codes of one parameter.
void PrimitiveSet_ParseParameter (binary_memory_ibuffer&      theBuffer,
                                  const JTBase_EntityParser&  theParser,
                                  std::vector<float>&         theRanges,
                                  std::vector<int32_t>&       theCodes)
{
    int32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    theRanges.clear();
    if (aCount > 0) {
        // The count is of single floats, not of pairs: 3 components need 6. It is checked against
        // the buffer before it sizes an allocation.
        JTBase_DataParser::CheckCount (theBuffer, aCount, sizeof (float));
        theRanges.resize (static_cast<size_t> (aCount));
        PrimitiveSet_ParseFloats (theBuffer, theParser, theRanges.data(), aCount);
    }
    theCodes.clear();
    // The version selects the packet format of the codes; both formats are read with the same
    // PredLag1 predictor.
    if (theParser.Version() < 900) {
        JTCodec_Int32CDP aPacket;
        aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, theCodes);
    } else {
        JTCodec_CDP2Int32 aPacket;
        aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, theCodes);
    }
}

//! theComponents components of theCount primitives, each through its own range.
bool PrimitiveSet_Dequantize (const std::vector<float>&          theRanges,
                              const std::vector<int32_t>&        theCodes,
                              int                                theComponents,
                              int                                theCount,
                              int                                theBits,
                              std::vector<JTE_PrimitiveSetShapeElement::PrimitiveParams_type>& theParams,
                              float* (*theField) (JTE_PrimitiveSetShapeElement::PrimitiveParams_type&),
                              const char*                        theWhat)
{
    const size_t n = static_cast<size_t> (theCount);
    // Each component needs a minimum and a maximum, and one code per primitive. For 5 primitives
    // of 3 components that is at least 6 floats and 15 codes; the loops below index without
    // further checks.
    if (theRanges.size() < 2 * static_cast<size_t> (theComponents) || theCodes.size() < n * static_cast<size_t> (theComponents)) {
        VELTO_LOG_WARNING ("Primitive set: " << theWhat << " ranges or codes too short for " << theCount << " primitives");
        return false;
    }
    for (int c = 0; c < theComponents; ++c) {
        JTCodec_UniformQuantizerData aQuantizer;
        aQuantizer.Min          = theRanges[2 * static_cast<size_t> (c)];
        aQuantizer.Max          = theRanges[2 * static_cast<size_t> (c) + 1];
        aQuantizer.NumberOfBits = static_cast<unsigned char> (theBits);
        for (size_t i = 0; i < n; ++i) {
            // Codes lie component after component, not primitive after primitive. With n = 5,
            // component 1 of primitive 2 is code 1 * 5 + 2 = 7.
            theField (theParams[i])[c] = aQuantizer.Dequantize (theCodes[static_cast<size_t> (c) * n + i]);
        }
    }
    return true;
}

} // namespace

void JTE_PrimitiveSetShapeElement::LosslessCompressedPrimitiveSetData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                   const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, UncompressedSize);
    theParser.Parse (theBuffer, CompressedSize);
    // The bytes are copied raw, without the parser's conversion, so the byte order is kept for
    // ComputePrimitiveParams.
    IsBigEndian = theParser.DataParser().IsBigEndian();
    Bytes.clear();
    // A negative size must stop here, since the casts to size_t below would make it huge.
    if (UncompressedSize < 0) {
        throw JTBase_DataError ("primitive records of " + std::to_string (UncompressedSize) + " bytes");
    }
    // A compressed size of 0 or less marks records stored without compression; UncompressedSize
    // bytes are then copied straight from the buffer.
    if (CompressedSize <= 0) {
        JTBase_DataParser::CheckCount (theBuffer, UncompressedSize, 1);
        Bytes.resize (static_cast<size_t> (UncompressedSize));
        theBuffer.Read (Bytes.data(), Bytes.size());
        return;
    }
    JTBase_DataParser::CheckCount (theBuffer, CompressedSize, 1);
    // deflate and xz expand by a bounded ratio: a larger size is a lie that
    // must not become an allocation
    if (static_cast<int64_t> (UncompressedSize) > static_cast<int64_t> (CompressedSize) * 8192 + 4096) {
        throw JTBase_DataError ("primitive records claim " + std::to_string (UncompressedSize) + " bytes from "
                                + std::to_string (CompressedSize) + " compressed ones");
    }
    // The budget is optional. When there is one, the size is charged to it before the memory is
    // allocated.
    if (Base_DecompressionBudget* aBudget = theParser.Budget()) {
        if (!aBudget->Take (static_cast<uint64_t> (UncompressedSize))) {
            throw JTBase_DataError (aBudget->Refusal ("JT: the primitive records of an element", static_cast<uint64_t> (UncompressedSize)));
        }
    }
    Bytes.resize (static_cast<size_t> (UncompressedSize));
    // The source address is taken before Skip moves the read position. Skipping first also leaves
    // the buffer after the block when there is nothing to inflate and the method returns early.
    const char* aSource = theBuffer.Position();
    theBuffer.Skip (static_cast<size_t> (CompressedSize));
    if (Bytes.empty()) {
        return;
    }
    const size_t aProduced = JTBase_Compressor::Decompress (aSource, static_cast<size_t> (CompressedSize), Bytes.data(), Bytes.size(),
                                                         theParser.Version() < 1000);
    // A short result would leave zero bytes at the end of Bytes that would later be read as
    // records, so the sizes must match exactly.
    if (aProduced != Bytes.size()) {
        throw JTBase_DataError ("primitive records inflate to " + std::to_string (aProduced) + " bytes, not "
                                + std::to_string (UncompressedSize));
    }
}

void JTE_PrimitiveSetShapeElement::LosslessCompressedPrimitiveSetData_type::ComputePrimitiveParams (
  std::vector<PrimitiveParams_type>& theParams) const
{
    // A 16-bit 1 has a first byte of 0 only on a big-endian host. Words are swapped when the
    // host's order differs from the file's.
    const uint16_t aProbe      = 1;
    const bool     isHostBig   = *reinterpret_cast<const unsigned char*> (&aProbe) == 0;
    const bool     toSwap      = isHostBig != IsBigEndian;
    const size_t   aRecordSize = static_cast<size_t> (UncompressedPrimitiveSize());
    // Whole records only: 130 bytes give 2 records, and the last 10 bytes are ignored.
    const size_t   aCount      = Bytes.size() / aRecordSize;
    theParams.assign (aCount, PrimitiveParams_type());
    for (size_t i = 0; i < aCount; ++i) {
        // the first word of a record is not a parameter
        uint32_t aWords[14];
        // The 4 skipped bytes and 14 words of 4 bytes make up the 60-byte record. Copying to a
        // local array avoids unaligned access and lets the swap leave Bytes untouched.
        std::memcpy (aWords, Bytes.data() + i * aRecordSize + 4, sizeof (aWords));
        if (toSwap) {
            for (uint32_t& aWord : aWords) {
                aWord = __builtin_bswap32 (aWord);
            }
        }
        PrimitiveParams_type& aParams = theParams[i];
        // Words 0 to 2 are the position, 3 to 5 the size, 6 to 9 the rotation, 10 to 12 the colour
        // and 13 the type. The bits are copied, not converted, as the first 13 are floats and the
        // last is an integer.
        std::memcpy (aParams.Position, aWords, 12);
        std::memcpy (aParams.Size, aWords + 3, 12);
        std::memcpy (aParams.Rotation, aWords + 6, 16);
        std::memcpy (aParams.Color, aWords + 10, 12);
        std::memcpy (&aParams.PrimitiveType, aWords + 13, 4);
    }
}

void JTE_PrimitiveSetShapeElement::UncompressedParamCollection_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                            const JTBase_EntityParser& theParser,
                                                                            bool                       theWithColor,
                                                                            int                        theCount)
{
    Params.clear();
    if (theCount <= 0) {
        return;
    }
    // A primitive takes 4 + 3 + 3 floats and a type, 11 words in all, or 14 with colour. Four
    // coloured primitives thus need 4 * 14 * 4 = 224 bytes.
    JTBase_DataParser::CheckCount (theBuffer, theCount, (theWithColor ? 14 : 11) * 4);
    Params.resize (static_cast<size_t> (theCount));
    for (PrimitiveParams_type& aParams : Params) {
        // The rotation comes first here, unlike in the lossless records, which begin with the
        // position. Without colours, Color keeps its zeros.
        PrimitiveSet_ParseFloats (theBuffer, theParser, aParams.Rotation, 4);
        PrimitiveSet_ParseFloats (theBuffer, theParser, aParams.Position, 3);
        PrimitiveSet_ParseFloats (theBuffer, theParser, aParams.Size, 3);
        if (theWithColor) {
            PrimitiveSet_ParseFloats (theBuffer, theParser, aParams.Color, 3);
        }
        theParser.Parse (theBuffer, aParams.PrimitiveType);
    }
}

void JTE_PrimitiveSetShapeElement::CompressedParamCollection_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                          const JTBase_EntityParser& theParser,
                                                                          bool                       theWithColor)
{
    // Files below version 1000 store the bit count as a 32-bit integer, of which the low byte is
    // kept; later ones store a single byte.
    if (theParser.Version() < 1000) {
        int32_t aBits = 0;
        theParser.Parse (theBuffer, aBits);
        CollectionBits = static_cast<unsigned char> (aBits & 0xFF);
    } else {
        theParser.Parse (theBuffer, CollectionBits);
    }
    // The parameters follow each other in the stream, so this order is part of the format:
    // position, rotation, size, then colour if present.
    PrimitiveSet_ParseParameter (theBuffer, theParser, PositionRanges, PositionCodes);
    PrimitiveSet_ParseParameter (theBuffer, theParser, RotationRanges, RotationCodes);
    PrimitiveSet_ParseParameter (theBuffer, theParser, SizeRanges, SizeCodes);
    HasColors = theWithColor;
    ColorRanges.clear();
    ColorCodes.clear();
    if (theWithColor) {
        PrimitiveSet_ParseParameter (theBuffer, theParser, ColorRanges, ColorCodes);
    }
    // The types are integers without ranges, so only a code packet is read, and its values are
    // used directly.
    PrimitiveTypes.clear();
    if (theParser.Version() < 900) {
        JTCodec_Int32CDP aPacket;
        aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, PrimitiveTypes);
    } else {
        JTCodec_CDP2Int32 aPacket;
        aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, PrimitiveTypes);
    }
}

bool JTE_PrimitiveSetShapeElement::CompressedParamCollection_type::ComputePrimitiveParams (int                                theCount,
                                                                                          int                                theBits,
                                                                                          std::vector<PrimitiveParams_type>& theParams) const
{
    theParams.clear();
    if (theCount <= 0) {
        return true;
    }
    if (PrimitiveTypes.size() < static_cast<size_t> (theCount)) {
        VELTO_LOG_WARNING ("Primitive set: " << PrimitiveTypes.size() << " primitive types for " << theCount << " primitives");
        return false;
    }
    // The work goes into a local list that is swapped in at the end, so a failure halfway leaves
    // theParams empty and not partly filled.
    std::vector<PrimitiveParams_type> aParams (static_cast<size_t> (theCount));
    // The first parameter that fails stops the chain. Position, size and rotation use the caller's
    // bit count, whereas colour uses the CollectionBits read with the collection.
    if (!PrimitiveSet_Dequantize (PositionRanges, PositionCodes, 3, theCount, theBits, aParams, [] (PrimitiveParams_type& theP) { return theP.Position; }, "position")
        || !PrimitiveSet_Dequantize (SizeRanges, SizeCodes, 3, theCount, theBits, aParams, [] (PrimitiveParams_type& theP) { return theP.Size; }, "size")
        || !PrimitiveSet_Dequantize (RotationRanges, RotationCodes, 4, theCount, theBits, aParams, [] (PrimitiveParams_type& theP) { return theP.Rotation; }, "rotation")
        || (HasColors
            && !PrimitiveSet_Dequantize (ColorRanges, ColorCodes, 3, theCount, CollectionBits, aParams, [] (PrimitiveParams_type& theP) { return theP.Color; }, "colour"))) {
        return false;
    }
    for (size_t i = 0; i < aParams.size(); ++i) {
        aParams[i].PrimitiveType = PrimitiveTypes[i];
    }
    theParams.swap (aParams);
    return true;
}

void JTE_PrimitiveSetShapeElement::LossyQuantizedPrimitiveSetData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                               const JTBase_EntityParser& theParser,
                                                                               bool                       theWithColor)
{
    theParser.Parse (theBuffer, Count);
    if (Count < 0) {
        Count = 0;
    }
    Plain.reset();
    Compressed.reset();
    // The count alone selects the layout, and
    // PrimitiveSetShapeElementData_type::ComputePrimitiveParams repeats the same split at 4, so
    // the two must change together. A count of 0 gives a Plain collection with no entries.
    if (Count >= 5) {
        Compressed.reset (new CompressedParamCollection_type());
        Compressed->Parse (theBuffer, theParser, theWithColor);
    } else {
        Plain.reset (new UncompressedParamCollection_type());
        Plain->Parse (theBuffer, theParser, theWithColor, Count);
    }
}

void JTE_PrimitiveSetShapeElement::PrimitiveSetShapeElementData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                             const JTBase_EntityParser& theParser)
{
    const int aVersion       = theParser.Version();
    short     aFormatVersion = 0;
    // Three header layouts exist: below 900, 900 to 999, and 1000 up. The middle one fills
    // Bindings and the others fill ColorBinding, which is why IsColorBindingPerVertex looks at
    // both.
    if (aVersion < 900) {
        theParser.Parse (theBuffer, TextureCoordBinding);
        theParser.Parse (theBuffer, ColorBinding);
        theParser.Parse (theBuffer, aFormatVersion);
    } else if (aVersion < 1000) {
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
        Bindings.Parse (theBuffer, theParser);
        // These versions store the type as one byte, so it is read into a byte and then widened;
        // reading into the 32-bit field would take too much from the stream.
        unsigned char aType = 0;
        theParser.Parse (theBuffer, aType);
        TextureCoordGenType = aType;
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    } else {
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
        theParser.Parse (theBuffer, TextureCoordBinding);
        // Read only to move past the value; it is not kept.
        unsigned short aSkipped = 0;
        theParser.Parse (theBuffer, aSkipped);
        theParser.Parse (theBuffer, ColorBinding);
        theParser.Parse (theBuffer, TextureCoordGenType);
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    }
    theParser.Parse (theBuffer, Quantization);
    if (Quantization == 0) {
        Lossless.reset (new LosslessCompressedPrimitiveSetData_type());
        Lossless->Parse (theBuffer, theParser);
    } else {
        Lossy.reset (new LossyQuantizedPrimitiveSetData_type());
        // The colour flag decides how much the lossy block reads, so the bindings must have been
        // parsed by now.
        Lossy->Parse (theBuffer, theParser, IsColorBindingPerVertex());
    }
    // In files below version 900, format version 2 places this field after the primitive data, so
    // it can only be read here.
    if (aVersion < 900 && aFormatVersion == 2) {
        theParser.Parse (theBuffer, TextureCoordGenType);
    }
}

bool JTE_PrimitiveSetShapeElement::PrimitiveSetShapeElementData_type::ComputePrimitiveParams (std::vector<PrimitiveParams_type>& theParams) const
{
    theParams.clear();
    // Follows the choices made in Parse. A block that was never read counts as no primitives,
    // giving an empty list and true.
    if (Quantization == 0) {
        if (Lossless) {
            Lossless->ComputePrimitiveParams (theParams);
        }
        return true;
    }
    if (!Lossy) {
        return true;
    }
    if (Lossy->Count <= 4) {
        if (Lossy->Plain) {
            theParams = Lossy->Plain->Params;
        }
        return true;
    }
    // Only the low byte of Quantization serves as the bit count: 0x010C gives 12. A null
    // Compressed yields false.
    return Lossy->Compressed && Lossy->Compressed->ComputePrimitiveParams (Lossy->Count, Quantization & 0xFF, theParams);
}

} // namespace internal
} // namespace velto
