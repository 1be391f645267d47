// Shape LOD elements: the 8.x vertex-based data, the vertex record set that
// the bindings select, and the topo-mesh LOD record.

#include <JT/tests/JTCodec/JTCodec_Fixture.hxx>
#include <JT/tests/JTCodec/JTCodec_MeshFixture.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_CompressionLibType.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshEncoder.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTE_PointSetShapeLODElement.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTRWM_PointSetShapeLODElementRMDriver.hxx>
#include <JTRWM_PolylineSetShapeLODElementRMDriver.hxx>
#include <JTRWM_PrimitiveSetShapeElementRMDriver.hxx>
#include <JTRWM_PolylineSetShapeLODElementWMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementWMDriver.hxx>
#include <JTRWM_VertexShapeLODElementRMDriverHelper.hxx>
#include <JTRWM_VertexShapeLODElementWMDriverHelper.hxx>

#include <gtest/gtest.h>

#include <cstring>

using namespace velto::internal;
using JTCodecTest::Bytes;

namespace {

// The data object behind an element read from an 8.x file. The tests below reach it by a
// dynamic_cast from the element's Data pointer, so a null result means the driver built another
// layout.
typedef JTE_VertexShapeLODElement::DataV8 DataV8;

//! An 8.x tri-strip LOD body up to the lossless data: no quantization,
//! the given bindings, primitive list [0, theVertices].
Bytes LosslessHead (unsigned theNormal, unsigned theTexture, unsigned theColor, int theVertices)
{
    // The chained calls append to aBytes itself. The part before the codec byte is 2+4+4+2+2+3+4 =
    // 21 bytes long, and DamagedVertexData cuts the head at exactly that offset to put another
    // packet in its place. A field added or removed here moves that cut.
    Bytes aBytes;
    aBytes.Raw (Bytes().U8 (1).U8 (0).Data()) // shape LOD version, I16
      .I32 (0)
      .U8 (0).U8 (0).U8 (0).U8 (0)
      .U8 (1).U8 (0) // vertex shape LOD version
      .U8 (1).U8 (0) // representation version
      .U8 (theNormal).U8 (theTexture).U8 (theColor)
      .U8 (0).U8 (0).U8 (0).U8 (0)
      .U8 (0).I32 (2).I32 (0).I32 (theVertices); // null codec, two words
    return aBytes;
}

//! Parses an element body the way the element parser hands it to the driver.
opencascade::handle<JTE_TriStripSetShapeLODElement> ReadLOD (const std::string& theBody, int theVersion)
{
    // The format must be set on the parser before Paste, since the version and byte order it
    // carries decide which layout the driver expects.
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    // The buffer is built on pointers into theBody, so the string has to stay alive until Paste is
    // done; a temporary passed by the caller does, as it lives to the end of the full expression.
    binary_memory_ibuffer aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_TriStripSetShapeLODElementRMDriver aDriver;
    opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    // DownCast gives a null handle when the driver made an element of another type, which is why
    // callers check IsNull first. Damaged input leaves through an exception from Paste instead.
    return opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (anElement);
}

uint32_t Bits (float theValue)
{
    // Copying the bytes gives the bit pattern without a value conversion and without breaking the
    // aliasing rules: 0.5f becomes 0x3F000000, not 0.
    uint32_t aBits;
    std::memcpy (&aBits, &theValue, 4);
    return aBits;
}

} // namespace

TEST (JTElements_ShapeLOD, LosslessVertexData)
{
    // bindings -> floats per vertex; stored plain (negative compressed size)
    // or deflated; a size 4 bytes off the expected one leaves every vector empty
    struct Case
    {
        // Each binding is a switch in these cases: a normal adds 3 floats, a texture coordinate 2
        // and a colour 3 to the 3 of the coordinate, so {1, 1, 1} gives 11 and {0, 1, 1} gives 8.
        unsigned Normal, Texture, Color;
        bool     IsDeflated;
        int      SizeDelta;
        size_t   Floats; // 0: nothing read
    } THE_CASES[] = {
        {1, 1, 1, false, 0, 11}, {0, 0, 0, false, 0, 3}, {1, 0, 0, true, 0, 6}, {0, 1, 1, true, 0, 8}, {1, 1, 1, false, 4, 0},
    };
    const int aVertices = 2;
    for (const Case& aCase : THE_CASES) {
        const size_t aFloats = 3 + (aCase.Normal ? 3 : 0) + (aCase.Texture ? 2 : 0) + (aCase.Color ? 3 : 0);
        Bytes        aPayload;
        for (size_t i = 0; i < aVertices * aFloats; ++i) {
            // Every float holds its own index in the stream, so a value read back tells which slot
            // it came from. The expectations further down are computed from this.
            aPayload.U32 (Bits (static_cast<float> (i)));
        }
        // With a delta of 4 the payload grows by four zero bytes and the stored size grows with
        // it: 2 vertices of 11 floats take 88 bytes, but 92 are announced and present. The bytes
        // are therefore complete, and just the comparison with the bindings can reject them.
        std::string aData = aPayload.Data() + std::string (static_cast<size_t> (aCase.SizeDelta), '\0');
        Bytes       aBody = LosslessHead (aCase.Normal, aCase.Texture, aCase.Color, aVertices);
        if (aCase.IsDeflated) {
            std::string aDeflated;
            ASSERT_TRUE (JTBase_Compressor::Deflate (aData, JTBase_CompressionLibType (2), aDeflated));
            // The uncompressed size comes first, then the deflated size, then the deflated bytes.
            // The first one is what gets compared with the size the bindings ask for.
            aBody.I32 (static_cast<int32_t> (aData.size())).I32 (static_cast<int32_t> (aDeflated.size())).Raw (aDeflated);
        } else {
            // With -1 as compressed size the length of the block has to come from the first size,
            // as the second no longer carries one.
            aBody.I32 (static_cast<int32_t> (aData.size())).I32 (-1).Raw (aData);
        }
        const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (aBody.Data(), 801);
        ASSERT_FALSE (anElement.IsNull());
        const DataV8* aV8 = dynamic_cast<const DataV8*> (anElement->Data.get());
        ASSERT_NE (nullptr, aV8);
        const JTE_VertexShapeLODElement::LosslessCompressedRawVertexData_type& aLossless = aV8->Representation.Lossless;
        // A size that does not match is not an error here: the element and its 8.x data object
        // exist, and the four vectors stay empty. Compare DamagedVertexData, where missing bytes
        // raise.
        if (aCase.Floats == 0) {
            EXPECT_TRUE (aLossless.Coordinates.empty() && aLossless.Normals.empty() && aLossless.Colors.empty()
                         && aLossless.TextureCoordinates.empty());
            continue;
        }
        // This has to stop the test on failure, because the lines below index both vertices.
        ASSERT_EQ (2u, aLossless.Coordinates.size()) << aCase.Floats;
        // per vertex: texture, colour, normal, coordinate
        const float aLast = static_cast<float> (aFloats - 1);
        // The coordinate closes the vertex, so its z is the last slot. With 11 floats the first
        // vertex ends in 10 and the second in 10 + 11 = 21.
        EXPECT_EQ (aLast, aLossless.Coordinates[0].z);
        EXPECT_EQ (aLast + aFloats, aLossless.Coordinates[1].z);
        EXPECT_EQ (aCase.Normal ? 2u : 0u, aLossless.Normals.size());
        EXPECT_EQ (aCase.Color ? 2u : 0u, aLossless.Colors.size());
        // Texture coordinates are a flat list of floats, two per vertex, while the other vectors
        // hold one entry per vertex. That is why 2 vertices give 4 here and 2 there.
        EXPECT_EQ (aCase.Texture ? 4u : 0u, aLossless.TextureCoordinates.size());
        if (aCase.Texture) {
            // Texture leads the vertex, so its second component is slot 1 whatever else is bound.
            EXPECT_EQ (1.f, aLossless.TextureCoordinates[1]);
        }
        if (aCase.Normal) {
            // The three coordinate floats follow the normal, so the normal's z lies three slots
            // before the last one. With 11 floats that is slot 7: texture 0-1, colour 2-4, normal
            // 5-7, coordinate 8-10.
            EXPECT_EQ (aLast - 3.f, aLossless.Normals[0].z);
        }
    }
}

TEST (JTElements_ShapeLOD, DamagedVertexData)
{
    // sizes the bytes cannot hold, backwards primitive lists, a deflated
    // size far beyond what its bytes can inflate to: the element fails
    const std::string THE_CASES[] = {
        LosslessHead (0, 0, 0, 2).I32 (24).I32 (-1).Raw (std::string (8, '\0')).Data(),
        LosslessHead (0, 0, 0, 2).I32 (24).I32 (100).Raw (std::string (8, '\0')).Data(),
        LosslessHead (0, 0, 0, -2).I32 (24).I32 (-1).Raw (std::string (24, '\0')).Data(),
        LosslessHead (0, 0, 0, 100000000).I32 (1200000000).I32 (4).Raw (std::string (4, '\0')).Data(),
        LosslessHead (0, 0, 0, 2).I32 (24).I32 (4).Raw ("abcd").Data(),
    };
    // In every case but the first two the announced size is consistent with its count or its
    // bytes, so that one thing at a time is wrong. For instance 100000000 vertices of 12 bytes do
    // make 1200000000, and the fault is that 4 deflated bytes cannot yield them; in the last case
    // 24 is right for 2 vertices, and "abcd" has to fail while inflating.
    for (const std::string& aBody : THE_CASES) {
        // aBody refers into the array, so the pointer difference printed on failure is the index
        // of the case.
        EXPECT_THROW (ReadLOD (aBody, 801), JTBase_DataError) << &aBody - THE_CASES;
    }
    // an empty primitive list holds no vertices: the sizes are not read on
    const std::string anEmpty = Bytes()
                                  .Raw (LosslessHead (0, 0, 0, 0).Data().substr (0, 21))
                                  .U8 (0).I32 (0)
                                  .I32 (12).I32 (-1).Raw (std::string (12, '\0'))
                                  .Data();
    // anEmpty keeps the first 21 bytes of the head, up to the primitive list, and follows them
    // with a packet of no values. The sizes after it announce 12 bytes, enough for one bare
    // coordinate, so a reader that went on regardless would find a vertex and fail the last check.
    const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (anEmpty, 801);
    ASSERT_FALSE (anElement.IsNull());
    EXPECT_TRUE (dynamic_cast<const DataV8*> (anElement->Data.get())->Representation.Lossless.Coordinates.empty());
}

TEST (JTElements_ShapeLOD, VertexRecordsFollowTheBindings)
{
    // two texture channels, flags and auxiliary fields, written in 10.0
    JTCodec_CompressedVertexCoordinateArray        aCoordinates;
    // Coordinates, normals and colours stay empty on purpose: none of the bindings below select
    // them, so the writer must not touch them and the reader must leave its own copies empty.
    JTCodec_CompressedVertexNormalArray            aNormals;
    JTCodec_CompressedVertexColorArray             aColors;
    JTCodec_CompressedVertexTextureCoordinateArray aTextures[8];
    JTCodec_CompressedVertexFlagArray              aFlags;
    JTCodec_CompressedAuxiliaryFieldsArray         anAuxiliary;
    // The first and the last of the eight channels are filled, so a loop that stops early or
    // starts late is noticed. Adding k makes the two bit patterns differ.
    for (int k : {0, 7}) {
        aTextures[k].ComponentCount = 1;
        aTextures[k].IsJT10         = true; // whole bit patterns
        // With IsJT10 set the whole pattern of the float sits in Exponents, and one entry there
        // makes the array one vertex long, which is the Size the reader is checked for.
        aTextures[k].Exponents[0]   = {Bits (0.5f) + static_cast<uint32_t> (k)};
    }
    // Count and the Flags list are set separately and have to agree; the reader is later checked
    // through Count.
    aFlags.Count = 1;
    aFlags.Flags = {7};

    // bindings -> which arrays are read, in 9.x and 10.x
    struct Case
    {
        // The bits used here are 6 for flags (0x40), 8 for texture channel 0 (0x100), 36 to 39 for
        // channel 7 and 63 for auxiliary fields. Bit 63 has an effect in 10.x but not in 9.x,
        // hence the same value twice with different outcomes. 0xF000000140 joins bits 36-39, 8 and
        // 6, and so selects both channels and the flags.
        uint64_t Bindings;
        int      Version;
        bool     Texture0, Texture7, Flags, Auxiliary;
    } THE_CASES[] = {
        {0x8000000000000000ull, 1000, false, false, false, true}, {0x8000000000000000ull, 905, false, false, false, false},
        {0x100, 1000, true, false, false, false},                 {0xF000000000ull, 1000, false, true, false, false},
        {0xF000000140ull, 905, true, true, true, false},
    };
    for (const Case& aCase : THE_CASES) {
        const JTE_VertexBindings aBindings (aCase.Bindings);
        JTBase_Formatter         aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aCase.Version));
        std::ostringstream aStream;
        // The filled arrays are the same in every case; the bindings and the version alone decide
        // which of them reach the stream.
        JTRWM_VertexShapeLODElementWMDriverHelper::FormatCompressedVertexRecords (aBindings, aCoordinates, aNormals, aColors, aTextures, aFlags,
                                                                                  anAuxiliary, aFormatter, aStream);
        const std::string aBytes = aStream.str();
        // An array that is filled but not selected must add no byte at all, not even an empty
        // packet. For bit 63 in version 905 the stream is therefore empty.
        EXPECT_EQ (aCase.Texture0 || aCase.Texture7 || aCase.Flags || aCase.Auxiliary, !aBytes.empty()) << aCase.Bindings;

        JTBase_EntityParser aParser;
        aParser.SetFormatData (JTCodecTest::Format (aCase.Version));
        binary_memory_ibuffer                          aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTCodec_CompressedVertexCoordinateArray        aReadCoordinates;
        JTCodec_CompressedVertexNormalArray            aReadNormals;
        JTCodec_CompressedVertexColorArray             aReadColors;
        JTCodec_CompressedVertexTextureCoordinateArray aReadTextures[8];
        JTCodec_CompressedVertexFlagArray              aReadFlags;
        JTCodec_CompressedAuxiliaryFieldsArray         aReadAuxiliary;
        // The records do not say which arrays are present, so the reader has to get the same
        // bindings and version as the writer. Fresh arrays are used in each round, so nothing can
        // be left over from the case before.
        JTRWM_VertexShapeLODElementRMDriverHelper::ParseCompressedVertexRecords (aBuffer, aParser, aBindings, aReadCoordinates, aReadNormals,
                                                                                 aReadColors, aReadTextures, aReadFlags, aReadAuxiliary);
        // A reader that skipped an array the writer put out would leave bytes here, even if the
        // arrays it did read looked right.
        EXPECT_EQ (0u, aBuffer.Remaining()) << aCase.Bindings;
        EXPECT_EQ (aCase.Texture0 ? 1u : 0u, aReadTextures[0].Size()) << aCase.Bindings;
        EXPECT_EQ (aCase.Texture7 ? 1u : 0u, aReadTextures[7].Size()) << aCase.Bindings;
        // The channels between the two filled ones must stay empty, which shows that channel 7 was
        // not read into a neighbour.
        for (int k = 1; k < 7; ++k) {
            EXPECT_EQ (0u, aReadTextures[k].Size());
        }
        EXPECT_EQ (aCase.Flags ? 1 : 0, aReadFlags.Count) << aCase.Bindings;
        EXPECT_EQ (0u, aReadCoordinates.Size());
    }
}

TEST (JTElements_ShapeLOD, TopoMeshLODRecord)
{
    // version 905 and later 9.x files carry 2 as the record's I16, 900 carries 1, 10.x a U8 1
    struct Case
    {
        // Head holds the version bytes expected before the object id. The I16 is little-endian, so
        // 2 is written as 02 00; the record is 6 bytes long in 9.x and 5 in 10.x.
        int         Version;
        std::string Head;
    } THE_CASES[] = {{905, Bytes().U8 (2).U8 (0).Data()}, {900, Bytes().U8 (1).U8 (0).Data()}, {1000, Bytes().U8 (1).Data()}};
    for (const Case& aCase : THE_CASES) {
        JTE_VertexShapeLODElement::TopoMeshLODData_type aRecord;
        // A negative id shows that the field goes through as a signed 32-bit value.
        aRecord.VertexRecordsObjectId = -7;
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aCase.Version));
        std::ostringstream aStream;
        aRecord.Format (aFormatter, aStream);
        // The bytes are compared with a literal layout before they are read back. A round trip
        // alone would pass if writer and reader shared the same mistake.
        EXPECT_EQ (aCase.Head + Bytes().I32 (-7).Data(), aStream.str()) << aCase.Version;

        JTBase_EntityParser aParser;
        aParser.SetFormatData (JTCodecTest::Format (aCase.Version));
        const std::string                               aBytes = aStream.str();
        binary_memory_ibuffer                           aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTE_VertexShapeLODElement::TopoMeshLODData_type aRead;
        aRead.Parse (aBuffer, aParser);
        EXPECT_EQ (-7, aRead.VertexRecordsObjectId);
        // Reading one byte too few for the version would shift the id and also leave a byte
        // behind.
        EXPECT_EQ (0u, aBuffer.Remaining());
    }
}

TEST (JTElements_ShapeLOD, WrittenFromBytesOrRefused)
{
    // an 8.x element goes back into 8.x files as read, and into no other
    const std::string aBody = LosslessHead (0, 0, 0, 0).I32 (0).I32 (0).Data();
    // The smallest 8.x body: a primitive list [0, 0] and two zero sizes. It has to be read from
    // bytes, because those are what the writer gives back.
    const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (aBody, 800);
    ASSERT_FALSE (anElement.IsNull());
    JTRWM_TriStripSetShapeLODElementWMDriver aDriver;
    for (int aVersion : {800, 905, 1000}) {
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aVersion));
        std::ostringstream aStream;
        // 800 must reproduce the body byte for byte, while 905 and 1000 must raise
        // JTBase_WriteError rather than convert the data.
        if (aVersion < 900) {
            aDriver.Paste (anElement, aFormatter, aStream);
            EXPECT_EQ (aBody, aStream.str());
        } else {
            EXPECT_THROW (aDriver.Paste (anElement, aFormatter, aStream), JTBase_WriteError) << aVersion;
        }
    }
    // an 8.x data object made in memory has no packets to write
    const opencascade::handle<JTE_TriStripSetShapeLODElement> aNew = new JTE_TriStripSetShapeLODElement();
    // This object never passed through Parse. Its version matches the target below, so the refusal
    // comes from the absent packets and not from the version.
    aNew->Data = std::make_shared<DataV8>();
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (800));
    std::ostringstream aStream;
    EXPECT_THROW (aDriver.Paste (aNew, aFormatter, aStream), JTBase_WriteError);
}

TEST (JTElements_ShapeLOD, TriStripMeshWrittenAndReadBack)
{
    // a pillow: a face of degree 64 (its mask in context 7, bits 61 and 63
    // set) over a fan of 64 triangles, with one coordinate per vertex
    JTCodecTest::Polygons aFaces = {{}};
    // Vertices 0 to 63 form the rim and 64 is the apex. Each triangle runs its rim edge from k+1
    // to k, against the direction of face 0, so every edge has a face on both sides and the mesh
    // is closed: 65 vertices - 128 edges + 65 faces = 2. The modulo closes the ring, with {64, 0,
    // 63} as the last triangle.
    for (int32_t k = 0; k < 64; ++k) {
        aFaces[0].push_back (k);
        aFaces.push_back ({64, (k + 1) % 64, k});
    }
    std::shared_ptr<velto::internal::jtspec::DualVFMesh> aMesh = JTCodecTest::MakeMesh (aFaces, 65);
    // Four bits are set, 63, 61, 30 and 0, which agrees with the four attributes given to face 0
    // on the next line. A change to the mask has to keep that count.
    const uint64_t                                       aWide = (uint64_t (1) << 63) | (uint64_t (1) << 61) | 0x40000001u;
    aMesh->setFaceAttrs (0, 4, aWide);
    // The slots exist once setFaceAttrs has fixed their number and mask, so the values are filled
    // in afterwards.
    for (int32_t j = 0; j < 4; ++j) {
        aMesh->setFaceAttr (0, j, 500 + j);
    }

    const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = new JTE_TriStripSetShapeLODElement (12);
    std::shared_ptr<JTE_TriStripSetShapeLODElement::DataV9>   aData     = std::make_shared<JTE_TriStripSetShapeLODElement::DataV9>();
    // The element and aData share one object, and aRep below is a reference into it. Everything
    // set through aRep is thus part of what the writer sees.
    anElement->Data                                                     = aData;
    JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type& aRep = aData->Data.Representation;
    std::shared_ptr<velto::internal::jtspec::MeshEncoder>                anEncoder;
    ASSERT_TRUE (aRep.FromDualVFMesh (aMesh, anEncoder));
    ASSERT_TRUE (anEncoder);
    // FromDualVFMesh keeps the mesh it was given, so this returns the same pointer without any
    // decoding.
    EXPECT_EQ (aMesh, aRep.ToDualVFMesh());
    {
        // a writer drops the kept mesh; asking again decodes the streams
        aRep.ReleaseDualVFMesh();
        const std::shared_ptr<velto::internal::jtspec::DualVFMesh> aDecoded = aRep.ToDualVFMesh();
        ASSERT_TRUE (aDecoded);
        // A different pointer proves that the mesh was rebuilt from the streams; the counts after
        // it show that the rebuilt one has the same shape and attributes.
        EXPECT_NE (aMesh, aDecoded);
        EXPECT_EQ (aMesh->numVts(), aDecoded->numVts());
        EXPECT_EQ (aMesh->numFaces(), aDecoded->numFaces());
        EXPECT_EQ (aMesh->numAttrs(), aDecoded->numAttrs());
    }
    // The components are picked for exactness: whole numbers in x, negative zero in y, and thirds
    // in z, most of which have no exact float and fill the mantissa.
    std::vector<float> aX, aY, aZ;
    for (int i = 0; i < 65; ++i) {
        aX.push_back (static_cast<float> (i));
        aY.push_back (-0.f);
        aZ.push_back (static_cast<float> (i) / 3.f);
    }
    // Bindings are held by the vertex records and again by the data object, and the counts are set
    // by hand as well. They must agree with each other and with the 65 coordinates, as the
    // coordinates are the one array the records will carry.
    aRep.VertexRecords.Bindings                    = JTE_VertexBindings (1);
    aRep.VertexRecords.NumberOfTopologicalVertices = 65;
    aRep.VertexRecords.NumberOfVertexAttributes    = 65;
    aRep.VertexRecords.Coordinates.FromData (aX, aY, aZ, 900);
    aRep.PolygonCount = 64;
    aData->Bindings   = JTE_VertexBindings (1);
    // The element takes its count from the representation. It lives in memory only: after reading
    // back, the same call gives 0.
    EXPECT_EQ (64, anElement->PolygonCount());

    JTRWM_TriStripSetShapeLODElementWMDriver aWriter;
    // The same element is written for both versions, so the first write must leave it fit for the
    // second.
    for (int aVersion : {900, 905}) {
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aVersion));
        std::ostringstream aStream;
        aWriter.Paste (anElement, aFormatter, aStream);
        const std::string aBytes = aStream.str();

        JTBase_EntityParser aParser;
        aParser.SetFormatData (JTCodecTest::Format (aVersion));
        binary_memory_ibuffer                    aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTRWM_TriStripSetShapeLODElementRMDriver aReader;
        opencascade::handle<JTBase_Element>      aRead = aReader.NewEmpty();
        aReader.Paste (aBuffer, aParser, aRead);
        const opencascade::handle<JTE_TriStripSetShapeLODElement> aLOD = opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (aRead);
        ASSERT_FALSE (aLOD.IsNull());
        EXPECT_EQ (12, aLOD->ObjectId());
        EXPECT_EQ (0, aLOD->PolygonCount());
        JTE_TriStripSetShapeLODElement::DataV9* aReadData = dynamic_cast<JTE_TriStripSetShapeLODElement::DataV9*> (aLOD->Data.get());
        ASSERT_NE (nullptr, aReadData);
        JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type& aReadRep = aReadData->Data.Representation;
        // The symbol streams are compared before decoding, so a fault in storing them shows up
        // apart from a fault in the decoder.
        EXPECT_EQ (aRep.VertexValences, aReadRep.VertexValences) << aVersion;
        EXPECT_EQ (aRep.SplitFaces, aReadRep.SplitFaces) << aVersion;
        EXPECT_EQ (aRep.WideContextMasks(), aReadRep.WideContextMasks()) << aVersion;
        // The equality of the mask lists would also hold if both had lost the entry. This makes
        // sure that the 64-bit mask of the large face is there in full, including its bits 61 and
        // 63.
        EXPECT_NE (aRep.WideContextMasks().end(), std::find (aRep.WideContextMasks().begin(), aRep.WideContextMasks().end(), aWide));
        // HashValue is the stored number and Hash() is worked out from the streams, so the pair
        // covers both the field in the file and the data it stands for.
        EXPECT_EQ (aRep.HashValue, aReadRep.HashValue);
        EXPECT_EQ (aRep.Hash(), aReadRep.Hash());
        const std::shared_ptr<velto::internal::jtspec::DualVFMesh> aDecoded = aReadRep.ToDualVFMesh();
        ASSERT_TRUE (aDecoded);
        // The first call decodes and keeps the mesh, and the second must return that same object.
        EXPECT_EQ (aDecoded, aReadRep.ToDualVFMesh());
        EXPECT_EQ (65, aDecoded->numVts());
        EXPECT_EQ (65, aDecoded->numFaces());
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ (aRep.VertexRecords.Coordinates.ToData (c), aReadRep.VertexRecords.Coordinates.ToData (c));
        }
        // Comparing floats treats -0 and 0 as equal, so the loop above cannot notice a lost sign;
        // the sign bit is looked at separately.
        EXPECT_EQ (std::signbit (-0.f), std::signbit (aReadRep.VertexRecords.Coordinates.ToData (1)[0]));
    }
    // 10.x layouts are read, never written
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (1000));
    std::ostringstream aStream;
    EXPECT_THROW (aWriter.Paste (anElement, aFormatter, aStream), JTBase_WriteError);

    // the 9.x hash ignores bits 30 and 31 of mask values and all but the
    // low 4 bits of third parts
    const uint32_t aHash = aRep.Hash();
    // These edits come after the last write, since they leave mask entries that belong to no face
    // of the mesh. They are needed to give the hash known values in context 7 and in the third
    // parts.
    aRep.AttributeMasks[7].push_back (0x12345678);
    aRep.AttributeMask8_4.push_back (3);
    const uint32_t aWithMask = aRep.Hash();
    // The mask turns from 0x12345678 into 0xD2345678, a change in bits 30 and 31 alone, and the
    // third part from 3 into 0x73, whose low 4 bits are still 3. Neither change may reach the
    // hash.
    aRep.AttributeMasks[7].back() |= static_cast<int32_t> (0xC0000000u);
    aRep.AttributeMask8_4.back() |= 0x70;
    EXPECT_EQ (aWithMask, aRep.Hash());
    // Adding the entries did change the hash. Without this, the equality above would also hold for
    // a hash that leaves these lists out.
    EXPECT_NE (aHash, aWithMask);
}

namespace {

//! Reads an element body with a driver, all of it or raising.
template <typename Driver>
opencascade::handle<JTE_PointAndPolylineSetShapeLODElement> ReadPoints (const std::string& theBody, int theVersion)
{
    // The driver is the template parameter and the result is the base class of point sets and
    // polylines, so one helper fits drivers of either kind.
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer               aBuffer (theBody.data(), theBody.data() + theBody.size());
    Driver                              aDriver;
    opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    return opencascade::handle<JTE_PointAndPolylineSetShapeLODElement>::DownCast (anElement);
}

} // namespace

TEST (JTElements_ShapeLOD, PolylinesWrittenAndReadBack)
{
    typedef JTE_PointAndPolylineSetShapeLODElement::DataV9 Data;
    const opencascade::handle<JTE_PolylineSetShapeLODElement> anElement = new JTE_PolylineSetShapeLODElement (3);
    std::shared_ptr<Data>                                     aData     = std::make_shared<Data>();
    anElement->Data                                                     = aData;
    // The bindings are set on the data object and again on the representation further down, with
    // the same value 2.
    aData->Bindings                                                     = JTE_VertexBindings (2);
    JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV2_type& aRep = aData->Data.Representation;
    aRep.FaceGroupListIndices = {0, 1};
    // The entries are offsets into the vertex list: 0, 3, 5 make one polyline of three vertices
    // and one of two. The last entry has to equal the length of VertexListIndices, here 5.
    aRep.PrimitiveListIndices = {0, 3, 5};
    aRep.VertexListIndices    = {0, 1, 2, 3, 4};
    // Each entry counts the records that belong to one unique coordinate, so the sum is the number
    // of vertex records. Five ones give five records on five coordinates.
    aRep.UniqueVertexListMap  = {1, 1, 1, 1, 1};
    aRep.Bindings             = JTE_VertexBindings (2);
    aRep.SecondBindings       = JTE_VertexBindings (0x8000000000000002ull);
    // The z values include negative zero and 1e-40f, which is below the smallest normal float, so
    // the coder also meets a sign without magnitude and an exponent field of zero.
    aRep.Coordinates.FromData ({0.f, 1.f, 2.f, 3.f, 4.f}, {5.f, 6.f, 7.f, 8.f, 9.f}, {-0.f, 0.f, 1e-40f, 1.f, 2.f}, 900);
    // The call turns a file version into the version of this record and keeps it, so 905 gives 2
    // and 900 gives 1. It must be called again before each write, as the loop below does, or the
    // record would keep the layout of the last call.
    EXPECT_EQ (2, aData->Data.SetVersionNumber (905));
    EXPECT_EQ (1, aData->Data.SetVersionNumber (900));
    EXPECT_EQ (5, aRep.NumberOfVertexRecords());

    JTRWM_PolylineSetShapeLODElementWMDriver aWriter;
    for (int aVersion : {900, 905}) {
        aData->Data.SetVersionNumber (aVersion);
        // Clearing the hash makes the writer work it out anew in each round; otherwise the second
        // round would just find the value left by the first.
        aRep.FGPVListIndicesHash = 0;
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aVersion));
        std::ostringstream aStream;
        aWriter.Paste (anElement, aFormatter, aStream);
        // the hash is computed once and kept
        EXPECT_EQ (aRep.ComputeFGPVListIndicesHash (true), aRep.FGPVListIndicesHash);
        // Writing stores the hash in the element, so a second write starts from a changed state.
        // It must still give the same bytes.
        std::ostringstream anAgain;
        aWriter.Paste (anElement, aFormatter, anAgain);
        EXPECT_EQ (aStream.str(), anAgain.str());

        const opencascade::handle<JTE_PointAndPolylineSetShapeLODElement> aRead =
          ReadPoints<JTRWM_PolylineSetShapeLODElementRMDriver> (aStream.str(), aVersion);
        ASSERT_FALSE (aRead.IsNull());
        const Data* aReadData = dynamic_cast<const Data*> (aRead->Data.get());
        ASSERT_NE (nullptr, aReadData);
        const JTE_PointAndPolylineSetShapeLODElement::TopoMeshCompressedRepDataV2_type& aReadRep = aReadData->Data.Representation;
        EXPECT_EQ (aRep.FaceGroupListIndices, aReadRep.FaceGroupListIndices);
        EXPECT_EQ (aRep.PrimitiveListIndices, aReadRep.PrimitiveListIndices);
        EXPECT_EQ (aRep.VertexListIndices, aReadRep.VertexListIndices);
        EXPECT_EQ (aRep.UniqueVertexListMap, aReadRep.UniqueVertexListMap);
        // The reader's value comes from the file, so this shows that the computed hash was really
        // stored and not merely kept in memory.
        EXPECT_EQ (aRep.FGPVListIndicesHash, aReadRep.FGPVListIndicesHash);
        // version 1 carries no second bindings; version 2 without its bit 63
        EXPECT_EQ (aVersion < 905 ? 0u : 2u, aReadRep.SecondBindings.Value) << aVersion;
        // The coordinates themselves are not compared here; their number shows that the packet
        // after the lists was found and decoded.
        EXPECT_EQ (5u, aReadRep.NumberOfUniqueVertexCoordinates());
    }
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (1000));
    std::ostringstream aStream;
    EXPECT_THROW (aWriter.Paste (anElement, aFormatter, aStream), JTBase_WriteError);

    // [2, 1] counts three records as well
    aRep.UniqueVertexListMap = {2, 1};
    // This is 2 + 1: the first unique coordinate is shared by two records, so the number of
    // records differs from the number of map entries.
    EXPECT_EQ (3, aRep.NumberOfVertexRecords());
}

TEST (JTElements_ShapeLOD, PointSetLayouts)
{
    // 10.x: a nested header, the face group count and list even for points,
    // then no vertex records; 9.x points have no face group data. The
    // bodies must be read to their last byte.
    const std::string anEmpty = Bytes().I32 (0).Data();
    // The bytes from .U8 (1).I32 (7) are the 10.x record of TopoMeshLODRecord with object id 7.
    // The three I32 and three empty packets later on stand where the 9.x body has two of each; the
    // extra ones belong to the face groups. The nested header is filled with 'x', as its content
    // plays no part in what is checked.
    const std::string THE_JT10 = Bytes()
                                   .I32 (40).U8 (1).U8 (1).I64 (0)
                                   .Raw (std::string (21, 'x'))
                                   .U8 (1).I32 (7).I32 (-1).U8 (1)
                                   .I32 (1).I32 (0).I32 (0)
                                   .Raw (anEmpty + anEmpty + anEmpty)
                                   .U32 (0).I64 (0).U32 (0).I32 (0)
                                   .U8 (1)
                                   .Data();
    // Here the record's version is an I16 and the id is again 7. No face group count or list comes
    // before the two empty packets, so a reader that expected them would take the following fields
    // for lists and lose its place.
    const std::string THE_JT9 = Bytes()
                                  .I32 (40).U8 (1).U8 (0).U8 (1).U8 (0).I64 (0)
                                  .U8 (1).U8 (0).I32 (7).U8 (2).U8 (0)
                                  .I32 (0).I32 (0)
                                  .Raw (anEmpty + anEmpty)
                                  .U32 (0).I64 (0).U32 (0).I32 (0)
                                  // version 2: I16 and bindings with bit 63, one field of type 0
                                  .U8 (1).U8 (0).I64 (static_cast<int64_t> (0x8000000000000000ull)).U32 (1)
                                  .Raw (std::string (16, 'g')).U8 (0).I32 (5)
                                  .U8 (1).U8 (0)
                                  .Data();
    struct Case
    {
        // Both bodies carry object id 40 and record id 7, so one set of expectations serves two
        // quite different layouts.
        int         Version;
        std::string Body;
    } THE_CASES[] = {{1000, THE_JT10}, {905, THE_JT9}};
    for (const Case& aCase : THE_CASES) {
        JTBase_EntityParser aParser;
        aParser.SetFormatData (JTCodecTest::Format (aCase.Version));
        binary_memory_ibuffer                 aBuffer (aCase.Body.data(), aCase.Body.data() + aCase.Body.size());
        JTRWM_PointSetShapeLODElementRMDriver aDriver;
        opencascade::handle<JTBase_Element>   anElement = aDriver.NewEmpty();
        aDriver.Paste (aBuffer, aParser, anElement);
        // Casting to a reference raises std::bad_cast when the driver made another type, so there
        // is no null to check here, unlike the pointer cast that follows.
        const JTE_PointAndPolylineSetShapeLODElement& aPoints = dynamic_cast<const JTE_PointAndPolylineSetShapeLODElement&> (*anElement);
        const JTE_PointAndPolylineSetShapeLODElement::DataV9* aData =
          dynamic_cast<const JTE_PointAndPolylineSetShapeLODElement::DataV9*> (aPoints.Data.get());
        ASSERT_NE (nullptr, aData) << aCase.Version;
        EXPECT_EQ (7, aData->TopoMeshLODData().VertexRecordsObjectId) << aCase.Version;
        EXPECT_EQ (0, aData->Data.Representation.NumberOfVertexRecords());
        // the bytes after the object id are all the data took
        EXPECT_EQ (40, anElement->ObjectId());
        // The data is parsed a second time on its own, from byte 4 on because the object id
        // belongs to the element and not to the data. Whatever remains in aCheck was then left by
        // DataV9::Parse itself.
        binary_memory_ibuffer aCheck (aCase.Body.data() + 4, aCase.Body.data() + aCase.Body.size());
        JTE_PointAndPolylineSetShapeLODElement::DataV9 aFresh;
        aFresh.Parse (aCheck, aParser, aPoints);
        EXPECT_EQ (0u, aCheck.Remaining()) << aCase.Version;
    }
}

namespace {

typedef JTE_PrimitiveSetShapeElement::PrimitiveParams_type PrimitiveParams;

//! Reads a primitive set through its driver; theUsed gets the bytes taken.
opencascade::handle<JTE_PrimitiveSetShapeElement> ReadPrimitives (const std::string& theBody, int theVersion, bool theBigEndian,
                                                                  size_t& theUsed)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion, theBigEndian));
    binary_memory_ibuffer                  aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_PrimitiveSetShapeElementRMDriver aDriver;
    opencascade::handle<JTBase_Element>    anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    // The offset is taken after Paste returns. When Paste raises, theUsed keeps the value the
    // caller gave it.
    theUsed = aBuffer.Offset();
    return opencascade::handle<JTE_PrimitiveSetShapeElement>::DownCast (anElement);
}

//! The head of a primitive set up to the quantization word, in the layout of theVersion.
Bytes PrimitiveHead (int theVersion, bool theBig, int theColorBinding, uint64_t theBindings, short theFormatVersion, int theQuantization)
{
    Bytes aBytes (theBig);
    // Each layout uses part of the arguments. 8.x writes the colour binding and the format
    // version, 9.x the 64-bit bindings, and 10.x the colour binding. An argument a layout does not
    // use is dropped silently, and PrimitiveSetPlainLists relies on that.
    if (theVersion < 900) {
        aBytes.I32 (0).I32 (theColorBinding);
        // The I16 is cut out of an I32, whose low half lies at the end in big-endian order and at
        // the start otherwise. For 1 the big-endian bytes are 00 00 00 01 and the cut at 2 gives
        // 00 01; the little-endian bytes 01 00 00 00 cut at 0 give 01 00.
        aBytes.Raw (Bytes (theBig).I32 (theFormatVersion).Data().substr (theBig ? 2 : 0, 2));
    } else if (theVersion < 1000) {
        aBytes.I32 (3).U8 (1).U8 (0).U8 (1).U8 (0).I64 (static_cast<int64_t> (theBindings)).U8 (0).U8 (1).U8 (0);
    } else {
        aBytes.I32 (3).U8 (1).I32 (0).U8 (0).U8 (0).I32 (theColorBinding).I32 (0).U8 (1);
    }
    // This word decides what the caller has to append: after 0 comes a block of raw records with
    // its two sizes, after another value a primitive count and the quantized or plain lists.
    aBytes.I32 (theQuantization);
    return aBytes;
}

std::string PrimitivePacket (const std::vector<int32_t>& theCodes, int theVersion)
{
    // Codes go in as plain values. The packet stores them with the lag-1 predictor and reading
    // undoes it, so the tests can reason about the codes they pass.
    JTCodec_CDP2Int32 aPacket;
    return JTCodecTest::Write (aPacket, theCodes, theVersion, JTCodec_CodecDriver::PredLag1);
}

} // namespace

TEST (JTElements_ShapeLOD, PrimitiveSetLosslessRecords)
{
    // two 60-byte records: a skipped word, position, size, rotation,
    // colour, type; the file's byte order is honoured
    for (bool isBig : {false, true}) {
        Bytes aRecords (isBig);
        for (int r = 0; r < 2; ++r) {
            // The first word of a record is not a parameter. Its odd value would show up at once
            // if the reader failed to step over it.
            aRecords.U32 (0xDEADBEEFu);
            for (int i = 0; i < 13; ++i) {
                // Record r holds 10r + i + 0.5 at float i, so a value names its record and slot:
                // 22.5 is record 1, float 12, the last colour component.
                float aValue = static_cast<float> (10 * r + i) + 0.5f;
                uint32_t aWord;
                std::memcpy (&aWord, &aValue, 4);
                aRecords.U32 (aWord);
            }
            aRecords.I32 (r + 1);
        }
        // The size is 2 * 60 = 120, where a record is 4 + 13 * 4 + 4 bytes. A compressed size of 0
        // marks the block as stored plainly.
        const std::string aBody = PrimitiveHead (905, isBig, 0, 0, 0, 0).I32 (120).I32 (0).Raw (aRecords.Data()).Data();
        size_t     aUsed     = 0;
        const auto anElement = ReadPrimitives (aBody, 905, isBig, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        EXPECT_EQ (3, anElement->ObjectId());
        ASSERT_TRUE (anElement->Data.Lossless);
        EXPECT_EQ (2, anElement->Data.Lossless->NbOfPrimitives());
        std::vector<PrimitiveParams> aParams;
        ASSERT_TRUE (anElement->Data.ComputePrimitiveParams (aParams));
        ASSERT_EQ (2u, aParams.size());
        // The slots run position 0-2, size 3-5, rotation 6-9, colour 10-12, so record 1 gives
        // 10.5, 13.5, 16.5 and 20.5 for the first components. Size stands before rotation here,
        // unlike in the plain lists and the quantized collection.
        EXPECT_EQ (10.5f, aParams[1].Position[0]) << isBig;
        EXPECT_EQ (13.5f, aParams[1].Size[0]);
        EXPECT_EQ (16.5f, aParams[1].Rotation[0]);
        EXPECT_EQ (22.5f, aParams[1].Color[2]);
        EXPECT_EQ (2, aParams[1].PrimitiveType);
        EXPECT_EQ (0.5f, aParams[0].Position[0]);
    }
}

TEST (JTElements_ShapeLOD, PrimitiveSetPlainLists)
{
    // up to four primitives are stored plainly; colours only when bound per
    // vertex (9.x: bindings 0x10 or 0x20; 8.x and 10.x: colour binding 1)
    struct Case
    {
        // Two cases set the field their version does not store: 905 with colour binding 1 and 1000
        // with bindings 0x30. Neither may switch colours on, which would happen if the reader
        // mixed up the two sources.
        int      Version;
        int      ColorBinding;
        uint64_t Bindings;
        short    FormatVersion;
        bool     WithColor;
    } THE_CASES[] = {{905, 0, 0x20, 0, true}, {905, 1, 0, 0, false}, {1000, 1, 0, 0, true}, {1000, 2, 0x30, 0, false},
                     {801, 1, 0, 1, true}, {801, 0, 0, 2, false}};
    for (const Case& aCase : THE_CASES) {
        Bytes aBytes = PrimitiveHead (aCase.Version, false, aCase.ColorBinding, aCase.Bindings, aCase.FormatVersion, 12);
        aBytes.I32 (4);
        for (int p = 0; p < 4; ++p) {
            // An unbound colour takes no room, so a primitive has 10 floats instead of 13 before
            // its type. A wrong decision would shift everything after the first primitive.
            for (int i = 0; i < (aCase.WithColor ? 13 : 10); ++i) {
                float    aValue = static_cast<float> (p * 100 + i);
                uint32_t aWord;
                std::memcpy (&aWord, &aValue, 4);
                aBytes.U32 (aWord);
            }
            aBytes.I32 (7 + p);
        }
        // In the 8.x layout, format version 2 adds one more word after the primitives, the texture
        // coordinate generation type; version 1 ends without it and the value stays 0.
        if (aCase.FormatVersion == 2) {
            aBytes.I32 (5);
        }
        size_t     aUsed     = 0;
        const auto anElement = ReadPrimitives (aBytes.Data(), aCase.Version, false, aUsed);
        EXPECT_EQ (aBytes.Data().size(), aUsed) << aCase.Version << " " << aCase.ColorBinding;
        EXPECT_EQ (aCase.WithColor, anElement->Data.IsColorBindingPerVertex());
        std::vector<PrimitiveParams> aParams;
        ASSERT_TRUE (anElement->Data.ComputePrimitiveParams (aParams));
        ASSERT_EQ (4u, aParams.size());
        // The order is rotation 0-3, position 4-6, size 7-9, colour 10-12. Float i of primitive p
        // is 100p + i, so the last primitive starts these at 300, 304, 307 and 310.
        EXPECT_EQ (300.f, aParams[3].Rotation[0]);
        EXPECT_EQ (304.f, aParams[3].Position[0]);
        EXPECT_EQ (307.f, aParams[3].Size[0]);
        EXPECT_EQ (aCase.WithColor ? 310.f : 0.f, aParams[3].Color[0]);
        EXPECT_EQ (10, aParams[3].PrimitiveType);
        EXPECT_EQ (aCase.FormatVersion == 2 ? 5 : 0, anElement->Data.TextureCoordGenType);
    }
}

TEST (JTElements_ShapeLOD, PrimitiveSetQuantizedCollection)
{
    // five primitives: codes component after component through the ranges,
    // colours at the collection's bits
    const int k = 5;
    for (int aVersion : {905, 1000}) {
        for (bool withColor : {true, false}) {
            Bytes aBytes = PrimitiveHead (aVersion, false, withColor ? 1 : 0, withColor ? 0x10 : 0, 0, 2);
            aBytes.I32 (k);
            // This word after the count belongs to the collection. It is an I32 in 9.x and a
            // single byte in 10.x.
            if (aVersion < 1000) {
                aBytes.I32 (0x101);
            } else {
                aBytes.U8 (1);
            }
            // Appends one parameter to aBytes: a float count, a minimum and maximum for each
            // component, then the packet of codes. The maximum grows with the component, theMax *
            // (c + 1), so that using the wrong component's range gives a wrong value. The calls
            // below have to follow the order in the file.
            auto aParameter = [&] (int theComponents, float theMax) {
                aBytes.I32 (2 * theComponents);
                for (int c = 0; c < theComponents; ++c) {
                    for (float aValue : {0.f, theMax * static_cast<float> (c + 1)}) {
                        uint32_t aWord;
                        std::memcpy (&aWord, &aValue, 4);
                        aBytes.U32 (aWord);
                    }
                }
                std::vector<int32_t> aCodes;
                for (int c = 0; c < theComponents; ++c) {
                    for (int i = 0; i < k; ++i) {
                        // The codes of component 0 for all five primitives come first, then those
                        // of component 1. Component c of primitive i lies at index 5c + i, and its
                        // code is (i + c) % 4.
                        aCodes.push_back ((i + c) % 4);
                    }
                }
                aBytes.Raw (PrimitivePacket (aCodes, aVersion));
            };
            aParameter (3, 3.f);  // position
            aParameter (4, 6.f);  // rotation
            aParameter (3, 30.f); // size
            if (withColor) {
                aParameter (3, 1.f);
            }
            // The types close the collection as a packet of their own, without a range, because
            // they are whole numbers and not quantized.
            aBytes.Raw (PrimitivePacket ({1, 2, 3, 4, 5}, aVersion));
            size_t     aUsed     = 0;
            const auto anElement = ReadPrimitives (aBytes.Data(), aVersion, false, aUsed);
            EXPECT_EQ (aBytes.Data().size(), aUsed) << aVersion << withColor;
            std::vector<PrimitiveParams> aParams;
            ASSERT_TRUE (anElement->Data.ComputePrimitiveParams (aParams));
            ASSERT_EQ (5u, aParams.size());
            // 2 bits: codes 0..3 over [0, max]
            EXPECT_FLOAT_EQ (2.f, aParams[2].Position[0]);
            // Code (3 + 1) % 4 = 0 gives the minimum of the range. Code 2 of 3 over [0, 3] gives
            // the 2 above, and code 3 gives the full maximum below: 6 * 4 = 24 for the rotation
            // and 30 * 2 = 60 for the size.
            EXPECT_FLOAT_EQ (0.f, aParams[3].Position[1]);
            EXPECT_FLOAT_EQ (24.f, aParams[0].Rotation[3]);
            EXPECT_FLOAT_EQ (60.f, aParams[2].Size[1]);
            // Code 1 gives the full 1, where the 2 bits used for the other parameters would give
            // 1/3. Colours do not take their bits from the quantization word of the head.
            EXPECT_FLOAT_EQ (withColor ? 1.f : 0.f, aParams[1].Color[0]);
            EXPECT_EQ (3, aParams[2].PrimitiveType);
        }
    }
}

TEST (JTElements_ShapeLOD, DamagedPrimitiveSets)
{
    // a negative count holds nothing; codes too short for the count fail
    // the conversion; a record block past the element fails the element
    {
        const std::string aBody = PrimitiveHead (905, false, 0, 0, 0, 8).I32 (-3).Data();
        size_t            aUsed = 0;
        const auto        anElement = ReadPrimitives (aBody, 905, false, aUsed);
        std::vector<PrimitiveParams> aParams;
        // An empty set counts as converted, so the result is true with no parameters, unlike the
        // next case, which fails.
        EXPECT_TRUE (anElement->Data.ComputePrimitiveParams (aParams));
        EXPECT_TRUE (aParams.empty());
    }
    {
        // Six primitives are past the limit for plain lists, so this goes through the collection.
        // Three components would need 6 * 3 = 18 codes, but each packet holds 2, and the ranges
        // are empty as well.
        Bytes aBytes = PrimitiveHead (905, false, 0, 0, 0, 8).I32 (6).I32 (8);
        for (int p = 0; p < 3; ++p) {
            aBytes.I32 (0).Raw (PrimitivePacket ({1, 2}, 905));
        }
        aBytes.Raw (PrimitivePacket ({1}, 905));
        size_t     aUsed     = 0;
        const auto anElement = ReadPrimitives (aBytes.Data(), 905, false, aUsed);
        std::vector<PrimitiveParams> aParams;
        // Reading succeeds, as every packet is well formed. The mismatch with the count comes out
        // in the conversion, which returns false and must not hand over a partly filled list.
        EXPECT_FALSE (anElement->Data.ComputePrimitiveParams (aParams));
        EXPECT_TRUE (aParams.empty());
    }
    for (int aCompressed : {0, 40}) {
        // The block claims 1 << 30 bytes and four follow. A compressed size of 0 takes the plain
        // path and 40 the deflated one, and both have to notice that the bytes are missing.
        const std::string aBody = PrimitiveHead (905, false, 0, 0, 0, 0).I32 (1 << 30).I32 (aCompressed).I32 (0).Data();
        size_t            aUsed = 0;
        EXPECT_THROW (ReadPrimitives (aBody, 905, false, aUsed), JTBase_DataError) << aCompressed;
    }
}
