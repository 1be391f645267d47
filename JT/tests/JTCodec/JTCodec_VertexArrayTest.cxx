// Coordinate and normal arrays: lossless round trips bit for bit in the
// 9.x and 10.x forms, quantized and Deering-coded arrays read from hand-made
// bytes, and arrays whose streams do not fit together.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_CDP2.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexCoordinateArray.hxx>
#include <JTCodec_CompressedVertexColorArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>
#include <JTCodec_CompressedVertexNormalArray.hxx>
#include <JTCodec_CompressedVertexTextureCoordinateArray.hxx>
#include <JTCodec_DeeringNormalCodec.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace velto::internal;
using JTCodecTest::Bytes;

namespace {

float FromBits (uint32_t theBits)
{
    float aValue;
    std::memcpy (&aValue, &theBits, sizeof (aValue));
    return aValue;
}

uint32_t Bits (float theValue)
{
    uint32_t aBits;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    return aBits;
}

std::vector<uint32_t> Bits (const std::vector<float>& theValues)
{
    std::vector<uint32_t> aBits;
    for (float aValue : theValues) {
        aBits.push_back (Bits (aValue));
    }
    return aBits;
}

//! Values no quantizer keeps: signed zero, NaN payloads, denormals, infinities.
std::vector<float> Awkward (uint32_t theSalt)
{
    // The salt changes just the payload of the first NaN. Components made with different salts
    // thus differ in one element, enough to notice when two of them are swapped.
    return {-0.f, 0.f, FromBits (0x7FC00001u + theSalt), FromBits (0xFFA00000u), FromBits (0x00000001u), FromBits (0x807FFFFFu),
            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1.f / 3.f, -12345.678f};
}

template <typename Array>
std::string Write (Array& theArray, int theVersion)
{
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (theVersion));
    std::ostringstream aStream;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not compile
    // in a function that returns a string.
    EXPECT_TRUE (theArray.Format (aFormatter, aStream));
    return aStream.str();
}

template <typename Array>
void Read (Array& theArray, const std::string& theBytes, int theVersion)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer aBuffer (theBytes.data(), theBytes.data() + theBytes.size());
    theArray.Parse (aBuffer, aParser);
    // Leftover bytes count as a failure, so the byte strings passed in must hold exactly one array
    // and nothing behind it.
    EXPECT_EQ (0u, aBuffer.Remaining());
}

// The version goes into the packet as well, since its layout depends on it: arrays of version 1000
// must be built with packets of version 1000.
std::string Packet (const std::vector<uint32_t>& theValues, int thePredictor, int theVersion = 905)
{
    JTCodec_CDP2Int32 aPacket;
    return JTCodecTest::Write (aPacket, theValues, theVersion, thePredictor);
}

} // namespace

TEST (JTCodec_VertexArrays, LosslessRoundTripsBitForBit)
{
    const std::vector<float> aX = Awkward (0), aY = Awkward (1), aZ = Awkward (2);
    // (filled as, written as): also 9.x values written into a 10.x file
    const std::pair<int, int> THE_CASES[] = {{900, 905}, {1000, 1000}, {900, 1000}, {1000, 905}};
    for (const auto& aCase : THE_CASES) {
        JTCodec_CompressedVertexCoordinateArray aCoordinates;
        // The last argument selects the form in which the values are held, apart from the version
        // written later. When the two differ, Format has to convert, and the bits must survive
        // that too.
        aCoordinates.FromData (aX, aY, aZ, aCase.first);
        const std::string aBytes = Write (aCoordinates, aCase.second);
        JTCodec_CompressedVertexCoordinateArray aRead;
        Read (aRead, aBytes, aCase.second);
        EXPECT_EQ (aX.size(), aRead.Size());
        EXPECT_EQ (Bits (aX), Bits (aRead.ToData (0))) << aCase.first << " -> " << aCase.second;
        EXPECT_EQ (Bits (aY), Bits (aRead.ToData (1)));
        EXPECT_EQ (Bits (aZ), Bits (aRead.ToData (2)));
        // HashValue is what was read from the bytes, Hash () is computed from the values. Their
        // agreement also covers the cases where writing changed the form.
        EXPECT_EQ (aRead.HashValue, aRead.Hash()); // the stored hash is the one the values give
        EXPECT_EQ (aBytes, Write (aRead, aCase.second)); // read then written: the same bytes

        JTCodec_CompressedVertexNormalArray aNormals;
        // The components go in rotated (z, x, y), so a stream that ends up in the wrong place
        // differs from the expected one by its NaN payload.
        aNormals.FromData (aZ, aX, aY, aCase.first);
        const std::string aNormalBytes = Write (aNormals, aCase.second);
        JTCodec_CompressedVertexNormalArray aReadNormals;
        Read (aReadNormals, aNormalBytes, aCase.second);
        EXPECT_EQ (Bits (aZ), Bits (aReadNormals.ToData (0)));
        EXPECT_EQ (Bits (aY), Bits (aReadNormals.ToData (2)));
    }
    // 9.x filling records the range and leaves the bit count 0
    JTCodec_CompressedVertexCoordinateArray aRange;
    // Just x is filled; y and z stay empty. The bit count matters because 0 bits in the x
    // quantizer mark an array as lossless, so the range recorded here must not make it look
    // quantized.
    aRange.FromData ({2.f, -1.f, 7.f}, {}, {}, 900);
    EXPECT_EQ (-1.f, aRange.Quantizer.X.Min);
    EXPECT_EQ (7.f, aRange.Quantizer.X.Max);
    EXPECT_EQ (0, aRange.Quantizer.X.NumberOfBits);
}

TEST (JTCodec_VertexArrays, QuantizedAndEmpty)
{
    // 9.x, x quantized 0..1 at 8 bits: codes 0, 128, 255
    const std::string aQuantizer = Bytes().U32 (Bits (0.f)).U32 (Bits (1.f)).U8 (8).Data();
    // The order is value count, component count, three quantizers, one packet of codes per
    // component and the hash. Packet applies the predictor itself, so the lists here are plain
    // codes.
    const std::string aBytes     = Bytes().I32 (3).U8 (3).Data() + aQuantizer + aQuantizer + aQuantizer
                             + Packet ({0, 128, 255}, JTCodec_CodecDriver::PredLag1) + Packet ({255, 255, 0}, JTCodec_CodecDriver::PredLag1)
                             + Packet ({1, 2, 3}, JTCodec_CodecDriver::PredLag1) + Bytes().U32 (77).Data();
    JTCodec_CompressedVertexCoordinateArray anArray;
    Read (anArray, aBytes, 905);
    ASSERT_TRUE (anArray.IsQuantized());
    EXPECT_EQ (3u, anArray.Size());
    EXPECT_EQ ((std::vector<float> {0.f, static_cast<float> (128.0 / 255.0), 1.f}), anArray.ToData (0));
    // ToData returns a reference to values held by the array. The same address on the second call
    // shows that they were not decoded into new storage.
    const float* aFirst = anArray.ToData (0).data();
    EXPECT_EQ (aFirst, anArray.ToData (0).data()); // decoded once, kept
    EXPECT_EQ (77u, anArray.HashValue);

    // first quantizer 0 bits, the others not: lossless
    const std::string aMixed = Bytes().U32 (0).U32 (0).U8 (0).Data() + aQuantizer + aQuantizer;
    // 2.5f has the bits 0x40200000: the upper 9 bits, sign and exponent, are 128 and the 23
    // mantissa bits are 0x200000. A lossless component is stored as these two packets. The
    // component count is 1, yet all three quantizers are present.
    const std::string aLossless = Bytes().I32 (1).U8 (1).Data() + aMixed + Packet ({Bits (2.5f) >> 23}, JTCodec_CodecDriver::PredLag1)
                                + Packet ({Bits (2.5f) & 0x7FFFFFu}, JTCodec_CodecDriver::PredLag1) + Bytes().U32 (0).Data();
    JTCodec_CompressedVertexCoordinateArray aLosslessArray;
    Read (aLosslessArray, aLossless, 905);
    // The x quantizer alone decides: y and z have 8 bits each, and the array still counts as
    // lossless.
    EXPECT_FALSE (aLosslessArray.IsQuantized());
    EXPECT_EQ ((std::vector<float> {2.5f}), aLosslessArray.ToData (0));

    // nothing at all
    JTCodec_CompressedVertexCoordinateArray anEmpty;
    anEmpty.FromData ({}, {}, {}, 900);
    JTCodec_CompressedVertexCoordinateArray aReadEmpty;
    Read (aReadEmpty, Write (anEmpty, 905), 905);
    EXPECT_EQ (0u, aReadEmpty.Size());
    EXPECT_TRUE (aReadEmpty.ToData (1).empty());

    // 8.x layouts are not written
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (801));
    std::ostringstream aStream;
    // The refusal depends on the version and not on the contents, as the array is empty.
    EXPECT_THROW (anEmpty.Format (aFormatter, aStream), JTBase_WriteError);
}

TEST (JTCodec_VertexArrays, DeeringNormals)
{
    // 9.x: four streams of 6-bit codes
    const std::string aBytes = Bytes().I32 (2).U8 (3).U8 (6).Data() + Packet ({0, 5}, JTCodec_CodecDriver::PredNULL)
                             + Packet ({7, 3}, JTCodec_CodecDriver::PredNULL) + Packet ({0, 20}, JTCodec_CodecDriver::PredNULL)
                             + Packet ({0, 9}, JTCodec_CodecDriver::PredNULL) + Bytes().U32 (5).Data();
    JTCodec_CompressedVertexNormalArray aNormals;
    Read (aNormals, aBytes, 905);
    // The codec must be built with the same 6 bits as the array, or the same codes would stand for
    // another direction. The second normal has the codes 5, 3, 20 and 9, one from each stream in
    // stored order, and is compared exactly.
    const jtspec::DeeringNormalCodec aCodec (6);
    float                            aVec[3];
    ASSERT_TRUE (aCodec.convertCodeToVec (5, 3, 20, 9, aVec));
    ASSERT_EQ (2u, aNormals.ToData (0).size());
    EXPECT_EQ (aVec[0], aNormals.ToData (0)[1]);
    EXPECT_EQ (aVec[1], aNormals.ToData (1)[1]);
    EXPECT_EQ (aVec[2], aNormals.ToData (2)[1]);
    // The codes read are kept and written again as they are, even after ToData has decoded them;
    // encoding the floats anew could give other bytes.
    EXPECT_EQ (aBytes, Write (aNormals, 905));

    // 10.x: one packed stream
    const uint32_t    aPacked = (5u << 15) | (3u << 12) | (20u << 6) | 9u;
    // The two low codes take 6 bits each, the bit count of the array, and the two above them 3
    // each: 5 x 32768 + 3 x 4096 + 20 x 64 + 9 = 177417.
    const std::string aNew    = Bytes().I32 (1).U8 (3).U8 (6).Data() + Packet ({aPacked}, JTCodec_CodecDriver::PredNULL, 1000) + Bytes().U32 (5).Data();
    JTCodec_CompressedVertexNormalArray aNewNormals;
    Read (aNewNormals, aNew, 1000);
    EXPECT_EQ (aVec[2], aNewNormals.ToData (2)[0]);

    // octant codes shorter than the sextants: a warning and no values
    const std::string aShort = Bytes().I32 (2).U8 (3).U8 (6).Data() + Packet ({0, 5}, JTCodec_CodecDriver::PredNULL)
                             + Packet ({7}, JTCodec_CodecDriver::PredNULL) + Packet ({0, 20}, JTCodec_CodecDriver::PredNULL)
                             + Packet ({0, 9}, JTCodec_CodecDriver::PredNULL) + Bytes().U32 (5).Data();
    JTCodec_CompressedVertexNormalArray aDamaged;
    Read (aDamaged, aShort, 905);
    // The capture starts after Read, so the warning it counts comes from decoding. Parsing accepts
    // streams of unequal length, and the mismatch shows when the values are computed.
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (aDamaged.ComputeData());
    EXPECT_TRUE (aDamaged.ToData (0).empty());
    // At least one and not exactly one, because both ComputeData and ToData may report it.
    EXPECT_LE (1u, aLog.Count ("shorter than the sextant codes"));

    // Deering codes are not moved between versions
    JTBase_Formatter aFormatter;
    // aNormals was read as 9.x and is now written as 10.x. Lossless values may change version this
    // way, as the first test shows, but Deering codes must raise.
    aFormatter.SetFormatData (JTCodecTest::Format (1000));
    std::ostringstream aStream;
    EXPECT_THROW (aNormals.Format (aFormatter, aStream), JTBase_WriteError);
}

TEST (JTCodec_VertexArrays, ColoursAndTextureCoordinates)
{
    // lossless colours: 9.x carries a hash after each component, 10.x one
    // after all of them
    const std::vector<std::vector<float>> aValues = {Awkward (3), Awkward (4), Awkward (5)};
    for (int aVersion : {905, 1000}) {
        JTCodec_CompressedVertexColorArray aColors;
        aColors.FromData (aValues, 3, aVersion);
        const std::string aBytes = Write (aColors, aVersion);
        JTCodec_CompressedVertexColorArray aRead;
        Read (aRead, aBytes, aVersion);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ (Bits (aValues[static_cast<size_t> (i)]), Bits (aRead.ToData (i))) << aVersion;
        }
        const std::array<uint32_t, 4> aHashes = aRead.GetHash();
        ASSERT_GT (aBytes.size(), 4u);
        uint32_t aLast;
        // The last four bytes are copied in the byte order of the machine, which matches the
        // file's on a little-endian one.
        std::memcpy (&aLast, aBytes.data() + aBytes.size() - 4, 4);
        // With three components the last hash in a 9.x array is that of component 2, while 10.x
        // puts its single hash at index 0.
        EXPECT_EQ (aVersion < 1000 ? aHashes[2] : aHashes[0], aLast) << aVersion;
        EXPECT_EQ (aBytes, Write (aRead, aVersion));
    }

    // 10.x quantized colours: 8 bits per RGBA channel packed in one code
    const std::string aQuantizer = Bytes().U8 (0).Data() + Bytes().U32 (Bits (0.f)).U32 (Bits (1.f)).U8 (8).Data()
                                 + Bytes().U32 (Bits (0.f)).U32 (Bits (1.f)).U8 (8).Data()
                                 + Bytes().U32 (Bits (0.f)).U32 (Bits (1.f)).U8 (8).Data()
                                 + Bytes().U32 (Bits (0.f)).U32 (Bits (1.f)).U8 (8).Data();
    // The colour quantizer takes 37 bytes here: the flag 0, then four ranges of 9 bytes. The first
    // channel sits in the highest byte of the packed code, so 0x11223344 gives 0x11, 0x22, 0x33,
    // 0x44.
    const std::string aPacked = Bytes().I32 (1).U8 (4).U8 (8).Data() + aQuantizer
                              + Packet ({0x11223344u}, JTCodec_CodecDriver::PredNULL, 1000) + Bytes().U32 (9).Data();
    JTCodec_CompressedVertexColorArray aColors;
    Read (aColors, aPacked, 1000);
    // ComputeData splits the packed code into Codes, so it has to run before the channels are
    // looked at.
    ASSERT_TRUE (aColors.ComputeData());
    EXPECT_EQ ((std::vector<uint32_t> {0x11}), aColors.Codes[0]);
    EXPECT_EQ ((std::vector<uint32_t> {0x22}), aColors.Codes[1]);
    EXPECT_EQ ((std::vector<uint32_t> {0x33}), aColors.Codes[2]);
    EXPECT_EQ ((std::vector<uint32_t> {0x44}), aColors.Codes[3]);
    EXPECT_EQ (static_cast<float> (0x44 / 255.0), aColors.ToData (3)[0]);
    // written again it packs the channels back into one code
    EXPECT_EQ (aPacked, Write (aColors, 1000));

    // 8.x colours with stream flag 0 unpack the same way
    const std::string anOld = aQuantizer + Bytes().U8 (8).U8 (0).U8 (0).U8 (0).I32 (1).U32 (0x11223344u).Data();
    JTCodec_CompressedVertexColorArray anOldColors;
    // Here the quantizers come first and the code is a plain U32 after its count, without a packet
    // around it.
    Read (anOldColors, anOld, 801);
    EXPECT_EQ (static_cast<float> (0x22 / 255.0), anOldColors.ToData (1)[0]);

    // 9.x lossless texture coordinates: 0 in the count field
    JTCodec_CompressedVertexTextureCoordinateArray aTexture;
    aTexture.ComponentCount = 2;
    for (int i = 0; i < 2; ++i) {
        const std::vector<float> aUV = {0.25f, 0.75f};
        // Format writes the streams as they stand, so they are filled by hand: 0.25f gives
        // exponent 125 and mantissa 0, 0.75f gives 126 and 0x400000.
        for (float aValue : aUV) {
            aTexture.Exponents[i].push_back (Bits (aValue) >> 23);
            aTexture.Mantissas[i].push_back (Bits (aValue) & 0x7FFFFFu);
        }
    }
    const std::string aTextureBytes = Write (aTexture, 905);
    EXPECT_EQ (Bytes().I32 (0).U8 (2).U8 (0).Data(), aTextureBytes.substr (0, 6));
    JTCodec_CompressedVertexTextureCoordinateArray aReadTexture;
    Read (aReadTexture, aTextureBytes, 905);
    // Two values come back although the count field held 0, so the number of values has to come
    // from the streams.
    EXPECT_EQ ((std::vector<float> {0.25f, 0.75f}), aReadTexture.ToData (1));

    // flags: count and one packet
    JTCodec_CompressedVertexFlagArray aFlags;
    // Count is a field of its own and is set by hand to match the three flags.
    aFlags.Count = 3;
    aFlags.Flags = {1, 0, 0xFFFFFFFFu};
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (905));
    std::ostringstream aStream;
    ASSERT_TRUE (aFlags.Format (aFormatter, aStream));
    JTCodec_CompressedVertexFlagArray aReadFlags;
    Read (aReadFlags, aStream.str(), 905);
    EXPECT_EQ (aFlags.Flags, aReadFlags.Flags);
}

TEST (JTCodec_VertexArrays, AuxiliaryFields)
{
    typedef JTCodec_CompressedAuxiliaryFieldsArray::CompressedAuxiliaryField Field;
    // code -> (class, components), starting from class 77 and 55 components
    struct Case
    {
        unsigned Code;
        uint32_t Class, Components;
    } THE_CASES[] = {
        {0, 77, 4}, {1, 77, 1}, {2, 0, 2}, {5, 0, 1}, {6, 1, 2}, {33, 7, 1}, {34, 8, 2}, {36, 8, 4}, {37, 8, 4},
        {38, 8, 9}, {39, 8, 16}, {40, 9, 1}, {41, 8, 2}, {42, 9, 3}, {45, 9, 9}, {46, 9, 16}, {47, 9, 55}, {50, 77, 55},
    };
    // 77 and 55 are not results of the table, so they show which outputs a code leaves alone: 0
    // and 1 keep the class, 47 keeps the components, 50 keeps both. The codes follow no even run:
    // 40 and 42 give class 9, but 41 gives class 8.
    for (const Case& aCase : THE_CASES) {
        uint32_t aClass = 77, aComponents = 55;
        Field::GetFieldInfo (static_cast<unsigned char> (aCase.Code), aClass, aComponents);
        EXPECT_EQ (aCase.Class, aClass) << aCase.Code;
        EXPECT_EQ (aCase.Components, aComponents) << aCase.Code;
    }

    // a quantized field of class 9 (two packets per record) and a raw one
    // of class 6 (two packets per component), written and read back
    JTCodec_CompressedAuxiliaryFieldsArray anArray;
    // Both fields are created before references to them are taken, since a later growth of the
    // vector would leave those references dangling.
    anArray.Fields.resize (2);
    Field& aQuantized     = anArray.Fields[0];
    aQuantized.DataType   = 42; // class 9, 3 components
    aQuantized.Quantized  = 1;
    aQuantized.ValueCount = 2;
    // One quantizer for each of the 3 components of type 42.
    aQuantized.Quantizers.assign (3, JTCodec_UniformQuantizerData());
    // A quantized field has one list per record: ValueCount is 2, so two lists, and their lengths
    // may differ from each other and between the first and second codes.
    aQuantized.Codes       = {{1, 2}, {3}};
    aQuantized.SecondCodes = {{4}, {5, 6, 7}};
    aQuantized.Hash        = 11;
    Field& aRaw            = anArray.Fields[1];
    aRaw.DataType          = 26; // class 6, 2 components
    aRaw.ValueCount        = 1;
    // The raw field is laid out the other way round: one list per component, two for type 26, each
    // holding ValueCount entries.
    aRaw.Values            = {{8}, {9}};
    aRaw.SecondValues      = {{10}, {0xFFFFFFFFu}};
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (1000));
    std::ostringstream aStream;
    ASSERT_TRUE (anArray.Format (aFormatter, aStream));
    JTCodec_CompressedAuxiliaryFieldsArray aRead;
    Read (aRead, aStream.str(), 1000);
    ASSERT_EQ (2u, aRead.Fields.size());
    EXPECT_EQ (aQuantized.SecondCodes, aRead.Fields[0].SecondCodes);
    EXPECT_EQ (11u, aRead.Fields[0].Hash);
    EXPECT_EQ (aRaw.SecondValues, aRead.Fields[1].SecondValues);

    // a field count the bytes cannot hold
    JTCodec_CompressedAuxiliaryFieldsArray aHostile;
    const std::string                      aBytes = Bytes().U32 (0x7FFFFFFFu).Data();
    JTBase_EntityParser                    aParser;
    aParser.SetFormatData (JTCodecTest::Format (1000));
    binary_memory_ibuffer aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
    // 2147483647 fields are announced and no byte follows. The error must be the parser's own, so
    // the count has to be checked against the remaining bytes before memory is reserved for it.
    EXPECT_THROW (aHostile.Parse (aBuffer, aParser), JTBase_DataError);
}

TEST (JTCodec_VertexArrays, ArithmeticIntervalTurnedInsideOut)
{
    // a 10.x big-endian normal array whose arithmetic table has a zero
    // count: the coder's interval empties and the packet must fail, not
    // divide by zero
    const std::string THE_BYTES ("\x2e\x00\x06\x00\x03\x00\x00\x00\x08\x00\x03\x00\x00\x00\x01\x18\x00\x01\x01\x00\x03\x5d\x01\x00\x03\x5d\x00\x00\x00\x08\x00\x08\x00\x03\x00\x00\x00\x00\x00\x00\x01\x00\x02\x00\x8b\x00\x98\x98\x98\x00\x00\x00", 52);
    velto::internal::JTBase_EntityParser aParser;
    // The byte order must be given as big-endian, otherwise the fields are read differently and
    // the bytes may fail for another reason. The length 52 passed with the string above is needed
    // as well, since the bytes contain zeros and the string would end at the first.
    aParser.SetFormatData (JTCodecTest::Format (1000, true));
    velto::internal::binary_memory_ibuffer         aBuffer (THE_BYTES.data(), THE_BYTES.data() + THE_BYTES.size());
    velto::internal::JTCodec_CompressedVertexNormalArray anArray;
    // An integer division by zero raises no C++ exception, so this passes only if the empty
    // interval is noticed before the division.
    EXPECT_THROW (anArray.Parse (aBuffer, aParser), velto::internal::JTBase_DataError);
}
