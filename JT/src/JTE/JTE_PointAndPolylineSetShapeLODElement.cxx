/*
 * Reads and writes the compressed data that point set and polyline set LODs share. DataV9 wraps
 * the base class data, the LOD data and a closing version number; in between,
 * TopoMeshCompressedLODData_type uses its VersionNumber to choose the version 1 or version 2
 * representation. The representation holds index lists with a hash, then bindings, quantization
 * and, if there are records, the vertex arrays. Reading covers the 9.x and 10.x layouts, writing
 * only the one below 1000. Each Parse and its Format must keep the same field order, since nothing
 * in the stream names the fields.
 */
#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Hash.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_IndexStreams.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>
#include <JTRWM_VertexShapeLODElementRMDriverHelper.hxx>
#include <JTRWM_VertexShapeLODElementWMDriverHelper.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointAndPolylineSetShapeLODElement, velto::internal::JTE_VertexShapeLODElement)

namespace velto {
namespace internal {

namespace {

//! Components and packets per component of an auxiliary field type.
void PointPolylineLOD_FieldShape (unsigned theType, int& theComponents, int& theVectors)
{
    // These defaults serve types 40 to 43 and those above 46, for example type 41 with (41 & 3) +
    // 1 = 2 components and 3 vectors. Types 44 to 46 replace the components but keep the 3
    // vectors.
    theVectors    = 3;
    theComponents = static_cast<int> ((theType & 3u) + 1);
    // With no components the product is 0, so the caller reads no packets for type 0.
    if (theType == 0) {
        theComponents = 0;
    } else if (theType <= 36) {
        // Components cycle from 1 to 4 while the vectors depend on the range: type 18 gives (18 -
        // 1) % 4 + 1 = 2 components and 2 vectors, thus 4 packets to read.
        theComponents = static_cast<int> ((theType - 1) % 4 + 1);
        theVectors    = theType <= 16 ? 1 : (theType <= 24 ? 2 : (theType <= 32 ? 3 : 2));
    } else if (theType <= 39) {
        theComponents = theType == 37 ? 4 : (theType == 38 ? 9 : 16);
        theVectors    = 2;
    } else if (theType >= 44 && theType <= 46) {
        theComponents = theType == 44 ? 4 : (theType == 45 ? 9 : 16);
    }
}

} // namespace

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                     const JTBase_EntityParser& theParser,
                                                                                     bool                       theIsPolyline)
{
    const bool isJT10       = theParser.Version() >= 1000;
    const bool hasFaceGroup = theIsPolyline || isJT10;
    int32_t    aCount       = 0;
    if (hasFaceGroup) {
        // The counts all go into one scratch variable, merely to move the buffer past them; the
        // NumberOf methods take their results from the decoded vectors instead.
        theParser.Parse (theBuffer, aCount);
    }
    theParser.Parse (theBuffer, aCount);
    theParser.Parse (theBuffer, aCount);
    // The predictor must match the one the lists were encoded with. Format uses PredNULL
    // throughout, which fits because DataV9::Format refuses versions from 1000 on.
    const int aPredictor = isJT10 ? JTCodec_CodecDriver::PredLag1 : JTCodec_CodecDriver::PredNULL;
    if (hasFaceGroup) {
        JTCodec_IndexStreams::Parse (theBuffer, theParser, aPredictor, FaceGroupListIndices);
    }
    JTCodec_IndexStreams::Parse (theBuffer, theParser, aPredictor, PrimitiveListIndices);
    JTCodec_IndexStreams::Parse (theBuffer, theParser, aPredictor, VertexListIndices);
    // The stored value is kept, so a later Format writes it back instead of computing a new one,
    // unless it is 0.
    theParser.Parse (theBuffer, FGPVListIndicesHash);
    // Bindings have to be read before the vertex records, because the record parser below takes
    // them as input.
    Bindings.Parse (theBuffer, theParser);
    Quantization.Parse (theBuffer, theParser);
    int32_t aRecords = 0;
    theParser.Parse (theBuffer, aRecords);
    // Without records the version 1 data ends here: no map, hash or vertex arrays follow. The
    // return leaves only this function, so the version 2 Parse still goes on to read its own tail.
    if (aRecords < 1) {
        return;
    }
    // Below version 1000 the number of unique coordinates stands here, as Format writes it;
    // reading it in 10.x data would shift everything after it.
    if (!isJT10) {
        theParser.Parse (theBuffer, aCount);
    }
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, UniqueVertexListMap);
    theParser.Parse (theBuffer, UniqueVertexListMapHash);
    JTRWM_VertexShapeLODElementRMDriverHelper::ParseCompressedVertexRecords (theBuffer, theParser, Bindings, Coordinates, Normals, Colors,
                                                                             TextureCoordinates, Flags, AuxiliaryFields);
}

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type::Format (const JTBase_Formatter& theFormatter,
                                                                                      std::ostream&           theStream,
                                                                                      bool                    theIsPolyline)
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    // The face group count and list are written for polylines only, which mirrors what Parse
    // expects below version 1000.
    if (theIsPolyline) {
        aFormatter.Format (NumberOfFaceGroupListIndices(), theStream);
    }
    aFormatter.Format (NumberOfPrimitiveListIndices(), theStream);
    aFormatter.Format (NumberOfVertexListIndices(), theStream);
    if (theIsPolyline) {
        JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, FaceGroupListIndices, "an index list of a point or polyline set could not be written");
    }
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, PrimitiveListIndices, "an index list of a point or polyline set could not be written");
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, VertexListIndices, "an index list of a point or polyline set could not be written");
    // Zero means not yet computed. Any other value is written as it stands, so code that changes
    // one of the three lists must set the hash back to 0 first. The result is stored in the
    // member, which is why Format is not const.
    if (FGPVListIndicesHash == 0) {
        FGPVListIndicesHash = ComputeFGPVListIndicesHash (theIsPolyline);
    }
    aFormatter.Format (static_cast<int> (FGPVListIndicesHash), theStream);
    Bindings.Format (theFormatter, theStream);
    Quantization.Format (theFormatter, theStream);
    const int64_t aRecords = NumberOfVertexRecords();
    // The sum is 64-bit but the file field is a signed 32-bit integer, so the check has to come
    // before the cast. By then the lists and bindings are already in the stream, so a caller that
    // catches the error is left with partial output.
    if (aRecords > INT32_MAX) {
        throw JTBase_WriteError ("more vertex records than a point or polyline set can hold");
    }
    aFormatter.Format (static_cast<int> (aRecords), theStream);
    if (aRecords < 1) {
        return;
    }
    aFormatter.Format (static_cast<int> (NumberOfUniqueVertexCoordinates()), theStream);
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, UniqueVertexListMap, "an index list of a point or polyline set could not be written");
    // This follows the same rule as the list hash: 0 asks for computing, and a changed map needs a
    // reset to 0.
    if (UniqueVertexListMapHash == 0) {
        UniqueVertexListMapHash = ComputeUniqueVertexListMapHash();
    }
    aFormatter.Format (static_cast<int> (UniqueVertexListMapHash), theStream);
    JTRWM_VertexShapeLODElementWMDriverHelper::FormatCompressedVertexRecords (Bindings, Coordinates, Normals, Colors, TextureCoordinates, Flags,
                                                                              AuxiliaryFields, theFormatter, theStream);
}

uint32_t JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type::ComputeFGPVListIndicesHash (bool theWithFaceGroups) const
{
    uint32_t aHash = 0;
    if (theWithFaceGroups) {
        // Each hash seeds the next, so the order face groups, primitives, vertices is part of the
        // result. Without face groups the chain starts at the primitives with seed 0.
        aHash = JTCodec_IndexStreams::Hash (FaceGroupListIndices, 0);
    }
    aHash = JTCodec_IndexStreams::Hash (PrimitiveListIndices, aHash);
    return JTCodec_IndexStreams::Hash (VertexListIndices, aHash);
}

uint32_t JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type::ComputeUniqueVertexListMapHash() const
{
    return JTCodec_IndexStreams::Hash (UniqueVertexListMap, 0);
}

int64_t JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV1_type::NumberOfVertexRecords() const
{
    int64_t aSum = 0;
    // Each map entry counts records, so a map of {2, 1, 3} stands for 6 records. An empty map
    // gives 0, and Format then stops after the record count.
    for (int32_t aCount : UniqueVertexListMap) {
        aSum += aCount;
    }
    return aSum;
}

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV2_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                     const JTBase_EntityParser& theParser,
                                                                                     bool                       theIsPolyline)
{
    TopoMeshCompressedRepDataV1_type::Parse (theBuffer, theParser, theIsPolyline);
    // This short is read only to get past it; Format writes a 1 in its place.
    short anIgnored = 0;
    theParser.Parse (theBuffer, anIgnored);
    SecondBindings.Parse (theBuffer, theParser);
    if (!SecondBindings.HasAuxiliaryFields()) {
        return;
    }
    // What follows is decoded only to leave the buffer at the end of the element; neither
    // identifiers nor values are kept.
    uint32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // each field takes at least its GUID, type code and trailing I32
    JTBase_DataParser::CheckCount (theBuffer, aCount, 21);
    for (uint32_t i = 0; i < aCount; ++i) {
        JTBase_GUID   anId;
        unsigned char aType = 0;
        theParser.Parse (theBuffer, anId);
        theParser.Parse (theBuffer, aType);
        int aComponents = 0, aVectors = 0;
        // The shape tells how many packets to consume: type 6 gives 2 components and 1 vector, so
        // 2 packets are read before the trailing integer. A wrong product would misplace every
        // later read.
        PointPolylineLOD_FieldShape (aType, aComponents, aVectors);
        std::vector<int32_t> aValues;
        for (int c = 0; c < aComponents * aVectors; ++c) {
            JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, aValues);
        }
        int32_t aTail = 0;
        theParser.Parse (theBuffer, aTail);
    }
}

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV2_type::Format (const JTBase_Formatter& theFormatter,
                                                                                      std::ostream&           theStream,
                                                                                      bool                    theIsPolyline)
{
    TopoMeshCompressedRepDataV1_type::Format (theFormatter, theStream, theIsPolyline);
    // After the fixed short, the bindings go out with their highest bit cleared, so that they
    // announce no fields and no field count has to follow. The mask works on a temporary, and
    // SecondBindings itself keeps its value.
    theFormatter.DataFormatter().Format (static_cast<short> (1), theStream);
    // no auxiliary fields are written
    JTE_VertexBindings (SecondBindings.Value & ~0x8000000000000000ul).Format (theFormatter, theStream);
}

short JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedLODData_type::SetVersionNumber (int theFileVersion)
{
    // File version 904 gives 1 and 905 gives 2. Format does not call this, so the number has to be
    // set before writing.
    VersionNumber = theFileVersion < 905 ? 1 : 2;
    return VersionNumber;
}

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedLODData_type::Parse (binary_memory_ibuffer&           theBuffer,
                                                                                   const JTBase_EntityParser&       theParser,
                                                                                   const JTE_VertexShapeLODElement& theElement)
{
    // In 10.x data the LOD data sits between two skipped stretches and the version is a single
    // byte; below that it is a short directly after the LOD data. The skipped bytes are not kept.
    if (theParser.Version() >= 1000) {
        theBuffer.Skip (21);
        LODData.Parse (theBuffer, theParser);
        theBuffer.Skip (4);
        unsigned char aVersion = 0;
        theParser.Parse (theBuffer, aVersion);
        // The cast through signed char keeps the sign when the byte is widened to a short.
        VersionNumber = static_cast<signed char> (aVersion);
    } else {
        LODData.Parse (theBuffer, theParser);
        theParser.Parse (theBuffer, VersionNumber);
    }
    const bool isPolyline = theElement.IsKind (STANDARD_TYPE (JTE_PolylineSetShapeLODElement));
    // The qualified call is needed because Representation has the version 2 type, whose own Parse
    // would read on past the version 1 data. Any number other than 1 takes the version 2 path.
    if (VersionNumber == 1) {
        Representation.TopoMeshCompressedRepDataV1_type::Parse (theBuffer, theParser, isPolyline);
    } else {
        Representation.Parse (theBuffer, theParser, isPolyline);
    }
}

void JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedLODData_type::Format (const JTBase_Formatter&          theFormatter,
                                                                                    std::ostream&                    theStream,
                                                                                    const JTE_VertexShapeLODElement& theElement)
{
    LODData.Format (theFormatter, theStream);
    // The number written here must agree with the branch taken below, since Parse picks the layout
    // from it alone.
    theFormatter.DataFormatter().Format (VersionNumber, theStream);
    const bool isPolyline = theElement.IsKind (STANDARD_TYPE (JTE_PolylineSetShapeLODElement));
    if (VersionNumber == 1) {
        Representation.TopoMeshCompressedRepDataV1_type::Format (theFormatter, theStream, isPolyline);
    } else {
        Representation.Format (theFormatter, theStream, isPolyline);
    }
}

void JTE_PointAndPolylineSetShapeLODElement::DataV9::Parse (binary_memory_ibuffer&           theBuffer,
                                                            const JTBase_EntityParser&       theParser,
                                                            const JTE_VertexShapeLODElement& theElement)
{
    // The base class data comes first and the closing version number last; Format repeats this
    // order.
    JTE_VertexShapeLODElement::DataV9::Parse (theBuffer, theParser, theElement);
    Data.Parse (theBuffer, theParser, theElement);
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
}

void JTE_PointAndPolylineSetShapeLODElement::DataV9::Format (const JTBase_Formatter&          theFormatter,
                                                             std::ostream&                    theStream,
                                                             const JTE_VertexShapeLODElement& theElement)
{
    // The check stands before the first write, so a refused version leaves the stream untouched.
    if (theFormatter.Version() >= 1000) {
        // the 9.x layout here would be misread by 10.x reading
        throw JTBase_WriteError ("point and polyline set data cannot be written in version " + std::to_string (theFormatter.Version()));
    }
    JTE_VertexShapeLODElement::DataV9::Format (theFormatter, theStream, theElement);
    Data.Format (theFormatter, theStream, theElement);
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
}

} // namespace internal
} // namespace velto
