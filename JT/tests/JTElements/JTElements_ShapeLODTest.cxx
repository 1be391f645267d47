// Shape LOD elements: the 8.x vertex-based data, the vertex record set that
// the bindings select, and the topo-mesh LOD record.

#include <JT/tests/JTCodec/JTCodec_Fixture.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_CompressionLibType.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementWMDriver.hxx>
#include <JTRWM_VertexShapeLODElementRMDriverHelper.hxx>
#include <JTRWM_VertexShapeLODElementWMDriverHelper.hxx>

#include <gtest/gtest.h>

#include <cstring>

using namespace velto::internal;
using JTCodecTest::Bytes;

namespace {

typedef JTE_VertexShapeLODElement::DataV8 DataV8;

//! An 8.x tri-strip LOD body up to the lossless data: no quantization,
//! the given bindings, primitive list [0, theVertices].
Bytes LosslessHead (unsigned theNormal, unsigned theTexture, unsigned theColor, int theVertices)
{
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
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_TriStripSetShapeLODElementRMDriver aDriver;
    opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    return opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (anElement);
}

uint32_t Bits (float theValue)
{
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
            aPayload.U32 (Bits (static_cast<float> (i)));
        }
        std::string aData = aPayload.Data() + std::string (static_cast<size_t> (aCase.SizeDelta), '\0');
        Bytes       aBody = LosslessHead (aCase.Normal, aCase.Texture, aCase.Color, aVertices);
        if (aCase.IsDeflated) {
            std::string aDeflated;
            ASSERT_TRUE (JTBase_Compressor::Deflate (aData, JTBase_CompressionLibType (2), aDeflated));
            aBody.I32 (static_cast<int32_t> (aData.size())).I32 (static_cast<int32_t> (aDeflated.size())).Raw (aDeflated);
        } else {
            aBody.I32 (static_cast<int32_t> (aData.size())).I32 (-1).Raw (aData);
        }
        const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (aBody.Data(), 801);
        ASSERT_FALSE (anElement.IsNull());
        const DataV8* aV8 = dynamic_cast<const DataV8*> (anElement->Data.get());
        ASSERT_NE (nullptr, aV8);
        const JTE_VertexShapeLODElement::LosslessCompressedRawVertexData_type& aLossless = aV8->Representation.Lossless;
        if (aCase.Floats == 0) {
            EXPECT_TRUE (aLossless.Coordinates.empty() && aLossless.Normals.empty() && aLossless.Colors.empty()
                         && aLossless.TextureCoordinates.empty());
            continue;
        }
        ASSERT_EQ (2u, aLossless.Coordinates.size()) << aCase.Floats;
        // per vertex: texture, colour, normal, coordinate
        const float aLast = static_cast<float> (aFloats - 1);
        EXPECT_EQ (aLast, aLossless.Coordinates[0].z);
        EXPECT_EQ (aLast + aFloats, aLossless.Coordinates[1].z);
        EXPECT_EQ (aCase.Normal ? 2u : 0u, aLossless.Normals.size());
        EXPECT_EQ (aCase.Color ? 2u : 0u, aLossless.Colors.size());
        EXPECT_EQ (aCase.Texture ? 4u : 0u, aLossless.TextureCoordinates.size());
        if (aCase.Texture) {
            EXPECT_EQ (1.f, aLossless.TextureCoordinates[1]);
        }
        if (aCase.Normal) {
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
    for (const std::string& aBody : THE_CASES) {
        EXPECT_THROW (ReadLOD (aBody, 801), JTBase_DataError) << &aBody - THE_CASES;
    }
    // an empty primitive list holds no vertices: the sizes are not read on
    const std::string anEmpty = Bytes()
                                  .Raw (LosslessHead (0, 0, 0, 0).Data().substr (0, 21))
                                  .U8 (0).I32 (0)
                                  .I32 (12).I32 (-1).Raw (std::string (12, '\0'))
                                  .Data();
    const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (anEmpty, 801);
    ASSERT_FALSE (anElement.IsNull());
    EXPECT_TRUE (dynamic_cast<const DataV8*> (anElement->Data.get())->Representation.Lossless.Coordinates.empty());
}

TEST (JTElements_ShapeLOD, VertexRecordsFollowTheBindings)
{
    // two texture channels, flags and auxiliary fields, written in 10.0
    JTCodec_CompressedVertexCoordinateArray        aCoordinates;
    JTCodec_CompressedVertexNormalArray            aNormals;
    JTCodec_CompressedVertexColorArray             aColors;
    JTCodec_CompressedVertexTextureCoordinateArray aTextures[8];
    JTCodec_CompressedVertexFlagArray              aFlags;
    JTCodec_CompressedAuxiliaryFieldsArray         anAuxiliary;
    for (int k : {0, 7}) {
        aTextures[k].ComponentCount = 1;
        aTextures[k].IsJT10         = true; // whole bit patterns
        aTextures[k].Exponents[0]   = {Bits (0.5f) + static_cast<uint32_t> (k)};
    }
    aFlags.Count = 1;
    aFlags.Flags = {7};

    // bindings -> which arrays are read, in 9.x and 10.x
    struct Case
    {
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
        JTRWM_VertexShapeLODElementWMDriverHelper::FormatCompressedVertexRecords (aBindings, aCoordinates, aNormals, aColors, aTextures, aFlags,
                                                                                  anAuxiliary, aFormatter, aStream);
        const std::string aBytes = aStream.str();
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
        JTRWM_VertexShapeLODElementRMDriverHelper::ParseCompressedVertexRecords (aBuffer, aParser, aBindings, aReadCoordinates, aReadNormals,
                                                                                 aReadColors, aReadTextures, aReadFlags, aReadAuxiliary);
        EXPECT_EQ (0u, aBuffer.Remaining()) << aCase.Bindings;
        EXPECT_EQ (aCase.Texture0 ? 1u : 0u, aReadTextures[0].Size()) << aCase.Bindings;
        EXPECT_EQ (aCase.Texture7 ? 1u : 0u, aReadTextures[7].Size()) << aCase.Bindings;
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
        int         Version;
        std::string Head;
    } THE_CASES[] = {{905, Bytes().U8 (2).U8 (0).Data()}, {900, Bytes().U8 (1).U8 (0).Data()}, {1000, Bytes().U8 (1).Data()}};
    for (const Case& aCase : THE_CASES) {
        JTE_VertexShapeLODElement::TopoMeshLODData_type aRecord;
        aRecord.VertexRecordsObjectId = -7;
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aCase.Version));
        std::ostringstream aStream;
        aRecord.Format (aFormatter, aStream);
        EXPECT_EQ (aCase.Head + Bytes().I32 (-7).Data(), aStream.str()) << aCase.Version;

        JTBase_EntityParser aParser;
        aParser.SetFormatData (JTCodecTest::Format (aCase.Version));
        const std::string                               aBytes = aStream.str();
        binary_memory_ibuffer                           aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTE_VertexShapeLODElement::TopoMeshLODData_type aRead;
        aRead.Parse (aBuffer, aParser);
        EXPECT_EQ (-7, aRead.VertexRecordsObjectId);
        EXPECT_EQ (0u, aBuffer.Remaining());
    }
}

TEST (JTElements_ShapeLOD, WrittenFromBytesOrRefused)
{
    // an 8.x element goes back into 8.x files as read, and into no other
    const std::string aBody = LosslessHead (0, 0, 0, 0).I32 (0).I32 (0).Data();
    const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = ReadLOD (aBody, 800);
    ASSERT_FALSE (anElement.IsNull());
    JTRWM_TriStripSetShapeLODElementWMDriver aDriver;
    for (int aVersion : {800, 905, 1000}) {
        JTBase_Formatter aFormatter;
        aFormatter.SetFormatData (JTCodecTest::Format (aVersion));
        std::ostringstream aStream;
        if (aVersion < 900) {
            aDriver.Paste (anElement, aFormatter, aStream);
            EXPECT_EQ (aBody, aStream.str());
        } else {
            EXPECT_THROW (aDriver.Paste (anElement, aFormatter, aStream), JTBase_WriteError) << aVersion;
        }
    }
    // an 8.x data object made in memory has no packets to write
    const opencascade::handle<JTE_TriStripSetShapeLODElement> aNew = new JTE_TriStripSetShapeLODElement();
    aNew->Data = std::make_shared<DataV8>();
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (800));
    std::ostringstream aStream;
    EXPECT_THROW (aDriver.Paste (aNew, aFormatter, aStream), JTBase_WriteError);
}
