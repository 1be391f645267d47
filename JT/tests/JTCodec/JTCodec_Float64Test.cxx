// Float64 packets of files before 10.0: tables with doubles, the 9.x
// remapping of the arithmetic codec, codec 0 and codecs with no double form.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_CompressedCurveData.hxx>
#include <JTCodec_Float64CDP.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>

using namespace velto::internal;
using JTCodecTest::Bytes;

namespace {

std::string F64Bytes (double theValue)
{
    std::string aBytes (8, '\0');
    std::memcpy (&aBytes[0], &theValue, 8);
    return aBytes;
}

//! Tables of (symbol, count, value) entries.
std::string F64Tables (const std::vector<std::vector<std::tuple<int, int, double>>>& theTables)
{
    Bytes aBytes;
    aBytes.I32 (static_cast<int32_t> (theTables.size()));
    for (const auto& aTable : theTables) {
        aBytes.U32 (static_cast<uint32_t> (aTable.size()));
        for (const auto& anEntry : aTable) {
            aBytes.I32 (std::get<0> (anEntry)).I32 (std::get<1> (anEntry)).Raw (F64Bytes (std::get<2> (anEntry))).I32 (0);
        }
    }
    return aBytes.Data();
}

std::vector<double> ReadF64 (const std::string& theBytes, int theVersion, size_t* theUsed = nullptr)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer aBuffer (theBytes.data(), theBytes.data() + theBytes.size());
    std::vector<double>   aValues;
    JTCodec_Float64CDP().Parse (aBuffer, aParser, JTCodec_CodecDriver::PredNULL, aValues);
    if (theUsed) {
        *theUsed = aBuffer.Offset();
    }
    return aValues;
}

} // namespace

TEST (JTCodec_Float64CDP, Packets)
{
    // arithmetic, one table: no symbol count; the code text of 5 x7, 7
    const std::string aHead = F64Tables ({{{-1, 7, 5.5}, {-1, 1, 7.25}}}) + F64Bytes (0) + F64Bytes (0) + Bytes().I32 (0).I32 (0).Data();
    for (int aVersion : {801, 905}) {
        const std::string anArith = Bytes().U8 (3).Data() + aHead + Bytes().I32 (32).I32 (8).I32 (1).U32 (0x58000000u).Data();
        size_t            aUsed   = 0;
        EXPECT_EQ ((std::vector<double> {5.5, 5.5, 5.5, 5.5, 5.5, 5.5, 5.5, 7.25}), ReadF64 (anArith, aVersion, &aUsed)) << aVersion;
        EXPECT_EQ (anArith.size(), aUsed);
    }
    // two tables: a symbol count follows the value count
    const std::string aTwo = Bytes().U8 (3).Data() + F64Tables ({{{-1, 7, 5.5}, {-1, 1, 7.25}}, {{-1, 1, 0.0}}}) + F64Bytes (0) + F64Bytes (0)
                           + Bytes().I32 (0).I32 (0).I32 (32).I32 (8).I32 (8).I32 (1).U32 (0x58000000u).Data();
    EXPECT_EQ (8u, ReadF64 (aTwo, 801).size());

    // codec 0 in a 9.x file: only the words, consumed, and no values
    const std::string aNull = Bytes().U8 (0).I32 (2).U32 (1).U32 (2).Data();
    size_t            aUsed = 0;
    EXPECT_TRUE (ReadF64 (aNull, 905, &aUsed).empty());
    EXPECT_EQ (aNull.size(), aUsed);

    // a code text with a codec that has no double form, and a table larger
    // than its bytes
    const std::string aBitLength = Bytes().U8 (1).Data() + aHead + Bytes().I32 (32).I32 (8).I32 (1).U32 (0).Data();
    EXPECT_THROW (ReadF64 (aBitLength, 905), JTBase_DataError);
    EXPECT_THROW (ReadF64 (Bytes().U8 (3).I32 (1).U32 (1000000).Data(), 905), JTBase_DataError);
}

TEST (JTCodec_Float64CDP, DoubleArraysAndCurveData)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (1000));
    // 10.x: the 64-bit packet holds the bit patterns; an empty one leaves
    // the array as it was
    std::vector<int64_t> aPatterns;
    for (double aValue : {1.5, -0.0, 1e300}) {
        int64_t aBits;
        std::memcpy (&aBits, &aValue, 8);
        aPatterns.push_back (aBits);
    }
    JTCodec_CDP2Int64 aPacket;
    const std::string aBytes = JTCodecTest::Write (aPacket, aPatterns, 1000, JTCodec_CodecDriver::PredNULL) + Bytes().I32 (0).Data()
                             + Bytes().I32 (2).Data() + F64Bytes (4.0) + F64Bytes (8.0);
    binary_memory_ibuffer aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
    std::vector<double>   aValues;
    JTCodec_Float64CDP::ParseVecF64 (aBuffer, aParser, JTCodec_CodecDriver::PredNULL, aValues);
    ASSERT_EQ (3u, aValues.size());
    EXPECT_EQ (1e300, aValues[2]);
    EXPECT_TRUE (std::signbit (aValues[1]));
    JTCodec_Float64CDP::ParseVecF64 (aBuffer, aParser, JTCodec_CodecDriver::PredNULL, aValues);
    EXPECT_EQ (3u, aValues.size());
    JTCodec_Float64CDP::ParseUncompressedVecF64 (aBuffer, aParser, aValues);
    EXPECT_EQ ((std::vector<double> {4.0, 8.0}), aValues);
    EXPECT_EQ (0u, aBuffer.Remaining());

    // 9.x curve data: no knot lists, five first-generation packets of one
    // word, no weights, three control points from a one-entry table, no knots
    Bytes aCurve;
    aCurve.I32 (4).I32 (0).I32 (0).I32 (0).I32 (0);
    for (uint32_t aField : {1u, 3u, 4u, 3u, 0u}) {
        aCurve.U8 (0).I32 (1).U32 (aField);
    }
    aCurve.I32 (0).U8 (0).I32 (0).U8 (0).I32 (0);
    const std::string aPoints = Bytes().U8 (3).Data() + F64Tables ({{{-1, 1, 2.5}}}) + F64Bytes (0) + F64Bytes (0)
                              + Bytes().I32 (0).I32 (0).I32 (32).I32 (3).I32 (1).U32 (0).Data();
    const std::string aCurveBytes = aCurve.Data() + aPoints + Bytes().U8 (0).I32 (0).Data();
    JTBase_EntityParser aParser9;
    aParser9.SetFormatData (JTCodecTest::Format (905));
    binary_memory_ibuffer       aCurveBuffer (aCurveBytes.data(), aCurveBytes.data() + aCurveBytes.size());
    JTCodec_CompressedCurveData aData;
    aData.Parse (aCurveBuffer, aParser9, 3);
    EXPECT_EQ (0u, aCurveBuffer.Remaining());
    EXPECT_EQ ((std::vector<int32_t> {3}), aData.Fields[1]);
    EXPECT_EQ ((std::vector<double> {2.5, 2.5, 2.5}), aData.ControlPoints);
    EXPECT_TRUE (aData.Knots.empty());

    // fewer than four knot-list flags
    const std::string     aShort = Bytes().I32 (2).I32 (0).I32 (0).Data();
    binary_memory_ibuffer aShortBuffer (aShort.data(), aShort.data() + aShort.size());
    JTCodec_CompressedEntityListForNonTrivialKnotVector aList;
    EXPECT_THROW (aList.Parse (aShortBuffer, aParser9), JTBase_DataError);
}
