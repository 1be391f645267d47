// Quantizers and the bit vector: the worked values, the clamps, the 0-bit
// range that has no steps, and the stored layouts.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_BitVec.hxx>
#include <JTCodec_ColorQuantizerData.hxx>
#include <JTCodec_PointQuantizerData.hxx>
#include <JTCodec_TextureQuantizerData.hxx>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace velto::internal;
using JTCodecTest::Bytes;

namespace {

JTCodec_UniformQuantizerData Quantizer (float theMin, float theMax, int theBits)
{
    JTCodec_UniformQuantizerData aData;
    aData.Min          = theMin;
    aData.Max          = theMax;
    aData.NumberOfBits = static_cast<unsigned char> (theBits);
    return aData;
}

} // namespace

TEST (JTCodec_Quantizer, CodesAndValues)
{
    const JTCodec_UniformQuantizerData anEight = Quantizer (0.f, 1.f, 8);
    std::vector<uint32_t>              aCodes;
    // M is 255 for 8 bits, so 0.5 falls on 127.5 and must round up to 128.
    anEight.Quantize ({0.5f, 0.f, 1.f, -1.f, 2.f}, aCodes);
    EXPECT_EQ ((std::vector<uint32_t> {128, 0, 255, 0, 255}), aCodes); // below min gives 0, above max M

    struct Case
    {
        JTCodec_UniformQuantizerData Data;
        uint32_t                     Code;
        float                        Expected;
    } THE_CASES[] = {
        {anEight, 255, 1.f},
        {anEight, 0, 0.f},
        {anEight, 128, static_cast<float> (128.0 / 255.0)},
        {anEight, 1000, 1.f},                     // beyond M: clamped to max
        {Quantizer (2.f, 2.f, 8), 7, 2.f},        // no range: min + c, clamped
        {Quantizer (0.f, 10.f, 0), 12345, 0.f},   // 0 bits: no steps, every code gives min
        {Quantizer (0.f, 1.f, 32), 4294967295u, 1.f},
        {Quantizer (0.f, 1.f, 40), 0u, 0.f},
    };
    // The comparison is exact. 128 / 255 is divided in double and rounded to float once, and
    // Dequantize has to arrive at the same float. Code 7 on the range 2..2 is 2 + 7 = 9, cut to
    // the maximum 2.
    for (const Case& aCase : THE_CASES) {
        std::vector<float> aValues;
        aCase.Data.Dequantize (std::vector<uint32_t> {aCase.Code}, aValues);
        ASSERT_EQ (1u, aValues.size());
        EXPECT_EQ (aCase.Expected, aValues[0]) << aCase.Code << " at " << int (aCase.Data.NumberOfBits) << " bits";
    }
    // a range with an end that is no finite number gives no value, NaN for
    // the mesh conversion to tell, not every code at the other end
    const float aNaN = std::numeric_limits<float>::quiet_NaN(), anInf = std::numeric_limits<float>::infinity();
    // The last range has 0 bits, which with finite ends gives the minimum for any code. NaN is
    // expected here, so the check of the ends has to come before the 0-bit rule.
    for (const JTCodec_UniformQuantizerData& aData :
         {Quantizer (0.f, anInf, 8), Quantizer (0.f, aNaN, 8), Quantizer (-anInf, 1.f, 8), Quantizer (aNaN, 1.f, 8), Quantizer (0.f, anInf, 0)}) {
        std::vector<float> aValues;
        aData.Dequantize (std::vector<uint32_t> {0, 7, 255}, aValues);
        ASSERT_EQ (3u, aValues.size());
        for (const float aValue : aValues) {
            // NaN compares unequal even to itself, so EXPECT_EQ could not be used.
            EXPECT_TRUE (std::isnan (aValue)) << aData.Min << ".." << aData.Max << ": " << aValue;
        }
        EXPECT_TRUE (std::isnan (aData.Dequantize (int32_t (3))));
    }
    // Compared as doubles, since a float would round 4294967295 to 4294967296. Widths above 32
    // keep the 32-bit maximum.
    EXPECT_EQ (4294967295.0, JTCodec_UniformQuantizerData::MaxCode (32));
    EXPECT_EQ (4294967295.0, JTCodec_UniformQuantizerData::MaxCode (33));

    JTCodec_UniformQuantizerData anInit;
    anInit.Init ({2.5f, -1.f, 7.f});
    EXPECT_EQ (Quantizer (-1.f, 7.f, 24), anInit);
    // The same object is filled again, so the range -1..7 and the 24 bits must be reset and not
    // merely left alone when there are no values.
    anInit.Init ({});
    EXPECT_EQ (Quantizer (0.f, 0.f, 0), anInit);
}

TEST (JTCodec_Quantizer, StoredLayouts)
{
    // HSV colour: flag and four bit counts; hue of 4 bits maps 15 to 6
    JTCodec_ColorQuantizerData aColor;
    aColor.HSVFlag    = 1;
    aColor.HSVBits[0] = 4;
    aColor.HSVBits[1] = 8;
    std::vector<float> aValues;
    aColor.Dequantize ({15}, 0, aValues);
    EXPECT_EQ (6.f, aValues[0]);

    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (905));
    std::ostringstream aStream;
    ASSERT_TRUE (aColor.Format (aFormatter, aStream));
    // The HSV form stores no ranges, so it takes five bytes. The last two bit counts were not set
    // above and are written as 0.
    EXPECT_EQ (Bytes().U8 (1).U8 (4).U8 (8).U8 (0).U8 (0).Data(), aStream.str());

    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (905));
    // str() returns a temporary, so the string is kept in a variable for the pointers below to
    // stay valid.
    const std::string          aBytes = aStream.str();
    binary_memory_ibuffer      aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
    JTCodec_ColorQuantizerData aRead;
    aRead.Parse (aBuffer, aParser);
    EXPECT_EQ (0u, aBuffer.Remaining());
    EXPECT_EQ (4, aRead.HSVBits[0]);

    // texture: components of 0 bits are not written
    JTCodec_TextureQuantizerData aTexture;
    aTexture.Components[0] = Quantizer (0.f, 1.f, 12);
    aTexture.Components[1] = Quantizer (-1.f, 1.f, 10);
    std::ostringstream aTextureStream;
    ASSERT_TRUE (aTexture.Format (aFormatter, aTextureStream));
    // A stored quantizer takes 9 bytes, two floats and the bit count, and two components have
    // bits: 2 x 9 = 18.
    EXPECT_EQ (18u, aTextureStream.str().size());

    // a point quantizer cut short raises
    const std::string     aShort = Bytes().U32 (0).U32 (0).U8 (8).U32 (0).Data();
    // The 13 bytes hold one whole quantizer of 9 bytes and the minimum of a second one, so parsing
    // runs out in the middle of it.
    binary_memory_ibuffer aShortBuffer (aShort.data(), aShort.data() + aShort.size());
    JTCodec_PointQuantizerData aPoint;
    EXPECT_THROW (aPoint.Parse (aShortBuffer, aParser), JTBase_DataError);
}

TEST (JTCodec_BitVec, WordsAndBits)
{
    jtspec::BitVec aBits;
    // ReSize (32) leaves room for bit 32 itself, which lies in a second word, while 31 still fits
    // the first. NWords (32) is 1, so it is not the number of words that ReSize makes.
    aBits.ReSize (32);
    EXPECT_EQ (2u, aBits.Words().size());
    EXPECT_EQ (1, jtspec::BitVec::NWords (32));
    aBits.ReSize (31);
    EXPECT_EQ (1u, aBits.Words().size());
    aBits.ReSize (0);
    EXPECT_TRUE (aBits.Words().empty());

    // Setting a bit grows the vector: 100 = 3 x 32 + 4 is bit 4 of word 3, so four words are
    // needed. Testing a bit outside gives false and must not grow it.
    aBits.set (100);
    ASSERT_EQ (4u, aBits.Words().size());
    EXPECT_EQ (1u << 4, aBits.Words()[3]);
    EXPECT_FALSE (aBits.test (1000));
    EXPECT_FALSE (aBits.test (-1));
    EXPECT_EQ (4u, aBits.Words().size());

    jtspec::BitVec aCount;
    EXPECT_FALSE (aCount.has_set_bits());
    aCount.set (0);
    aCount.set (31);
    aCount.set (32);
    // A negative index is ignored, so the count stays at the three bits 0, 31 and 32, which lie on
    // both sides of a word boundary.
    aCount.set (-5);
    EXPECT_EQ (3, aCount.number_of_set());
    EXPECT_TRUE (aCount.test (31));
    EXPECT_TRUE (aCount.has_set_bits());
}
