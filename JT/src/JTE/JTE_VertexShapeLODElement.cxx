/*
 * Reads and writes the vertex data of shape LODs in two layouts. For 8.x files the representation
 * reads its binding bytes and primitive list first, because they decide which arrays follow and
 * how many vertices there are, then hands over to either the lossy or the lossless reader. The 9.x
 * layout handles only version numbers and the bindings word at this level, and the topological LOD
 * data hold just an object id. Each Format first checks the target version or refuses outright
 * where a layout cannot be produced.
 */
#include <JTE_VertexShapeLODElement.hxx>

#include <Base_DecompressionBudget.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Compressor.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTCodec_Int32CDP.hxx>

#include <Base_Logger.hxx>

#include <cstring>
#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_VertexShapeLODElement, velto::internal::JTE_BaseShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_VertexShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10b0-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

// Reads the arrays in file order: coordinates always, then normals, texture coordinates and
// colors, each present only when its binding is nonzero. Calling it with bindings other than those
// stored would misread everything after the first mismatch.
void JTE_VertexShapeLODElement::LossyQuantizedRawVertexData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                         const JTBase_EntityParser& theParser,
                                                                         unsigned char              theNormalBinding,
                                                                         unsigned char              theTextureBinding,
                                                                         unsigned char              theColorBinding)
{
    Coordinates.Parse (theBuffer, theParser);
    if (theNormalBinding != 0) {
        Normals.Parse (theBuffer, theParser);
    }
    if (theTextureBinding != 0) {
        TextureCoordinates.Parse (theBuffer, theParser);
    }
    if (theColorBinding != 0) {
        Colors.Parse (theBuffer, theParser);
    }
    // The index packet follows whatever the bindings are, so it must be read last.
    JTCodec_Int32CDP aPacket;
    aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredStripIndex, VertexDataIndices);
}

// Fills the arrays from one interleaved block of floats. Two signed sizes come first, and the sign
// of the second selects the form: positive means that many compressed bytes, negative means the
// block is stored raw.
void JTE_VertexShapeLODElement::LosslessCompressedRawVertexData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                             const JTBase_EntityParser& theParser,
                                                                             int                        theVertexCount,
                                                                             unsigned char              theNormalBinding,
                                                                             unsigned char              theTextureBinding,
                                                                             unsigned char              theColorBinding)
{
    int anUncompressed = 0, aCompressed = 0;
    theParser.Parse (theBuffer, anUncompressed);
    theParser.Parse (theBuffer, aCompressed);
    // With either size zero there is no block, and the arrays stay as they were.
    if (anUncompressed == 0 || aCompressed == 0) {
        return;
    }
    // Floats per vertex: with normals and texture coordinates but no colors, 3 + 3 + 2 = 8, so 100
    // vertices need 100 * 4 * 8 = 3200 bytes. The product is taken in 64 bits because a large
    // vertex count would overflow an int.
    const int     aFloats   = 3 + (theNormalBinding != 0 ? 3 : 0) + (theColorBinding != 0 ? 3 : 0) + (theTextureBinding != 0 ? 2 : 0);
    const int64_t anExpected = static_cast<int64_t> (theVertexCount < 0 ? 0 : theVertexCount) * 4 * aFloats;
    // Past this test both the byte size and the vertex count are positive: a negative or zero
    // count expects 0 bytes, which the nonzero size cannot match. The unsigned casts and the
    // unchecked reads below depend on it.
    if (anUncompressed != anExpected) {
        VELTO_LOG_WARNING ("Lossless vertex data of " << anUncompressed << " bytes where " << theVertexCount << " vertices need "
                                                      << anExpected << "; the vertex data are skipped");
        return;
    }
    std::vector<char> aData;
    if (aCompressed > 0) {
        JTBase_DataParser::CheckCount (theBuffer, aCompressed, 1);
        // deflate and xz expand by a bounded ratio: a size beyond it is a lie
        // that must not become an allocation
        if (static_cast<int64_t> (anUncompressed) > static_cast<int64_t> (aCompressed) * 8192 + 4096) {
            // For example, 10 compressed bytes may claim at most 10 * 8192 + 4096 = 86016 bytes.
            throw JTBase_DataError ("lossless vertex data claim " + std::to_string (anUncompressed) + " bytes from "
                                    + std::to_string (aCompressed) + " compressed ones");
        }
        // The budget is optional; when there is one, the full inflated size is charged before the
        // allocation, so a refusal costs no memory.
        if (Base_DecompressionBudget* aBudget = theParser.Budget()) {
            if (!aBudget->Take (static_cast<uint64_t> (anUncompressed))) {
                throw JTBase_DataError (aBudget->Refusal ("JT: the lossless vertex data of an element", static_cast<uint64_t> (anUncompressed)));
            }
        }
        aData.resize (static_cast<size_t> (anUncompressed));
        // The source pointer must be taken before Skip moves the position. Skipping by the stored
        // size leaves the buffer at the end of the block however many bytes the decompressor uses.
        const char* aSource = theBuffer.Position();
        theBuffer.Skip (static_cast<size_t> (aCompressed));
        const size_t aProduced = JTBase_Compressor::Decompress (aSource, static_cast<size_t> (aCompressed), aData.data(), aData.size(),
                                                             theParser.Version() < 1000);
        // A short result would leave zeros at the tail of the block, which would pass for real
        // vertices.
        if (aProduced != aData.size()) {
            throw JTBase_DataError ("lossless vertex data inflate to " + std::to_string (aProduced) + " bytes, not "
                                    + std::to_string (anUncompressed));
        }
    } else {
        // The raw form takes its length from the uncompressed size; the negative value serves only
        // as a marker.
        JTBase_DataParser::CheckCount (theBuffer, anUncompressed, 1);
        aData.resize (static_cast<size_t> (anUncompressed));
        theBuffer.Read (aData.data(), aData.size());
    }

    const size_t aCount = static_cast<size_t> (theVertexCount);
    // Using assign drops what an earlier parse left and empties the arrays that are not bound.
    // Texture coordinates are a flat list, two floats per vertex, while the others hold one entry
    // per vertex.
    Coordinates.assign (aCount, XYZBuffer<float>());
    Normals.assign (theNormalBinding != 0 ? aCount : 0, XYZBuffer<float>());
    Colors.assign (theColorBinding != 0 ? aCount : 0, XYZBuffer<float>());
    TextureCoordinates.assign (theTextureBinding != 0 ? 2 * aCount : 0, 0.f);
    const Base_EndianConverter& anOrder = theParser.DataParser().FileOrder();
    const char*                 aPos    = aData.data();
    // Takes the next float and advances. The memcpy avoids reading a float through a char pointer,
    // and the conversion from file order works on the local copy. There is no bounds check: the
    // size test above guarantees enough bytes.
    auto                        aNext   = [&] () {
        float aValue;
        std::memcpy (&aValue, aPos, sizeof (float));
        aPos += sizeof (float);
        anOrder.Convert (aValue);
        return aValue;
    };
    // The order within a vertex is texture, color, normal, coordinates, unlike the lossy form,
    // which starts with coordinates. With texture and normals bound, vertex 1 starts at byte 32,
    // its normal at 40 and its coordinates at 52.
    for (size_t i = 0; i < aCount; ++i) {
        if (theTextureBinding != 0) {
            TextureCoordinates[2 * i]     = aNext();
            TextureCoordinates[2 * i + 1] = aNext();
        }
        if (theColorBinding != 0) {
            Colors[i].x = aNext();
            Colors[i].y = aNext();
            Colors[i].z = aNext();
        }
        if (theNormalBinding != 0) {
            Normals[i].x = aNext();
            Normals[i].y = aNext();
            Normals[i].z = aNext();
        }
        Coordinates[i].x = aNext();
        Coordinates[i].y = aNext();
        Coordinates[i].z = aNext();
    }
}

// The three binding bytes, the quantization and the primitive list must be read before the vertex
// data, since both forms need the bindings and the lossless one also needs the vertex count.
void JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                               const JTBase_EntityParser& theParser)
{
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    theParser.Parse (theBuffer, NormalBinding);
    theParser.Parse (theBuffer, TextureBinding);
    theParser.Parse (theBuffer, ColorBinding);
    Quantization.Parse (theBuffer, theParser);
    JTCodec_Int32CDP aPacket;
    aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredStride1, PrimitiveListIndices);
    // The lossy reader takes no vertex count, so the check on the primitive list below applies to
    // the lossless form alone.
    if (IsLossy()) {
        Lossy.Parse (theBuffer, theParser, NormalBinding, TextureBinding, ColorBinding);
        return;
    }
    // an empty primitive list has no vertices
    const int64_t aCount = PrimitiveListIndices.empty()
                             ? 0
                             : static_cast<int64_t> (PrimitiveListIndices.back()) - static_cast<int64_t> (PrimitiveListIndices.front());
    // The list holds running vertex offsets, so its ends give the count: 0, 5, 12 means 12
    // vertices. The difference is taken in 64 bits and bounded here so that the cast to int keeps
    // its value. Entries between the ends are not compared.
    if (aCount < 0 || aCount > INT32_MAX) {
        throw JTBase_DataError ("primitive list indices that run backwards, from " + std::to_string (PrimitiveListIndices.front()) + " to "
                                + std::to_string (PrimitiveListIndices.back()));
    }
    Lossless.Parse (theBuffer, theParser, static_cast<int> (aCount), NormalBinding, TextureBinding, ColorBinding);
}

// Always raises, since there is no encoder for this layout.
void JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type::Format (const JTBase_Formatter&, std::ostream&) const
{
    throw JTBase_WriteError ("vertex-based shape data of 8.x files are written only as they were read");
}

void JTE_VertexShapeLODElement::TopoMeshLODData_type::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    theParser.Parse (theBuffer, VertexRecordsObjectId);
}

void JTE_VertexShapeLODElement::TopoMeshLODData_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    // The width of the version number changes as well as its value: version 1000 and up gets one
    // byte 1, 905 to 999 a short 2, and earlier ones a short 1.
    if (theFormatter.Version() >= 1000) {
        theFormatter.DataFormatter().Format (static_cast<unsigned char> (1), theStream);
    } else {
        theFormatter.DataFormatter().Format (static_cast<short> (theFormatter.Version() >= 905 ? 2 : 1), theStream);
    }
    theFormatter.DataFormatter().Format (VertexRecordsObjectId, theStream);
}

void JTE_VertexShapeLODElement::DataV8::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement&)
{
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    theParser.Parse (theBuffer, VertexBinding);
    Quantization.Parse (theBuffer, theParser);
    // A second version number, belonging to the next level, stands between the quantization and
    // the representation.
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    Representation.Parse (theBuffer, theParser);
}

void JTE_VertexShapeLODElement::DataV8::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement&)
{
    // Tested before the first byte goes out, so a refused version leaves the stream untouched.
    if (theFormatter.Version() >= 900) {
        throw JTBase_WriteError ("vertex shape data of an 8.x file cannot be written in version " + std::to_string (theFormatter.Version()));
    }
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
    theFormatter.DataFormatter().Format (VertexBinding, theStream);
    Quantization.Format (theFormatter, theStream);
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
    Representation.Format (theFormatter, theStream);
}

void JTE_VertexShapeLODElement::DataV9::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement&)
{
    // the base shape LOD's version, then this level's
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
    Bindings.Parse (theBuffer, theParser);
}

void JTE_VertexShapeLODElement::DataV9::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement&)
{
    if (theFormatter.Version() < 900) {
        throw JTBase_WriteError ("vertex shape data of 9.x layout cannot be written in version " + std::to_string (theFormatter.Version()));
    }
    // Two version numbers in a row, matching the two that Parse reads before the bindings.
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
    Bindings.Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
