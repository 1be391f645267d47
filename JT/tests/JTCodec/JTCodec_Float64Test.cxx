// Float64 packets of files before 10.0: tables with doubles, the 9.x
// remapping of the arithmetic codec, codec 0 and codecs with no double form.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_Float64CDP.hxx>

#include <gtest/gtest.h>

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
