// Compressed data packets of both generations: the worked bytes, the codec
// each size selects, round trips over sizes, patterns, predictors and
// versions, and damaged packets failing with an error instead of reading
// outside their bytes.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_CDP2.hxx>
#include <JTCodec_Int32CDP.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace velto::internal;
using JTCodecTest::Bytes;
using JTCodecTest::Read;
using JTCodecTest::Write;

namespace {

typedef JTCodec_CodecDriver Driver;

// The generator is seeded with the count, so a kind and a count give the same values in each run
// and a failing case can be repeated from its message. The output of mt19937 is fixed by the
// standard and does not vary between libraries.
std::vector<int32_t> Pattern (const std::string& theKind, size_t theCount)
{
    std::vector<int32_t> aValues (theCount);
    std::mt19937         aRandom (static_cast<unsigned> (theCount));
    for (size_t i = 0; i < theCount; ++i) {
        if (theKind == "constant") {
            aValues[i] = -17;
        } else if (theKind == "ramp") {
            aValues[i] = static_cast<int32_t> (3 * i) - 5;
        } else if (theKind == "alternating") {
            aValues[i] = i % 2 ? 40000 : -40000;
        } else if (theKind == "random") {
            aValues[i] = static_cast<int32_t> (aRandom());
        } else {
            // Taken for "extremes" and for a kind not named above. INT32_MAX - INT32_MIN is 2^32 -
            // 1, more than an int32_t holds, so a predictor working with differences restores
            // these values only if its arithmetic wraps.
            aValues[i] = i % 3 == 0 ? INT32_MIN : (i % 3 == 1 ? INT32_MAX : 0);
        }
    }
    return aValues;
}

} // namespace

TEST (JTCodec_CDP2, WorkedBytes)
{
    JTCodec_CDP2Int32 aPacket;
    const std::string aBytes = Write (aPacket, std::vector<int32_t> {1, 2, 3}, 905, Driver::PredNULL);
    // The fields are the value count, the codec byte, the code text length in bits and the code
    // text in whole 32-bit words. The 24 bits fill the top of 0x041AC600 and the low 8 bits are
    // padding, which comes first here because the low byte is stored first.
    EXPECT_EQ (Bytes().I32 (3).U8 (1).I32 (24).U8 (0x00).U8 (0xC6).U8 (0x1A).U8 (0x04).Data(), aBytes);
    std::vector<int32_t> aValues;
    Read (aPacket, aBytes, 905, Driver::PredNULL, aValues);
    EXPECT_EQ ((std::vector<int32_t> {1, 2, 3}), aValues);

    // the same word big-endian
    const std::string aBig = Write (aPacket, std::vector<int32_t> {1, 2, 3}, 905, Driver::PredNULL, true);
    // Byte order applies to whole fields. Count, length and word are swapped, while the bits
    // inside the word keep their places, so the same number describes both forms.
    EXPECT_EQ (Bytes (true).I32 (3).U8 (1).I32 (24).U32 (0x041AC600u).Data(), aBig);

    // no values: one I32 0, read back as nothing
    EXPECT_EQ (Bytes().I32 (0).Data(), Write (aPacket, std::vector<int32_t>(), 905, Driver::PredLag1));
    aValues.clear();
    Read (aPacket, Bytes().I32 (0).Data(), 905, Driver::PredLag1, aValues);
    EXPECT_TRUE (aValues.empty());
}

TEST (JTCodec_CDP2, CodecChosenBySize)
{
    // The sizes stand on both sides of each limit: codec 1 up to 7 values, codec 3 from 8 to
    // 16384, codec 1 again above that.
    const std::pair<size_t, int> THE_CASES[] = {{7, 1}, {8, 3}, {16384, 3}, {16385, 1}};
    for (const auto& aCase : THE_CASES) {
        JTCodec_CDP2Int32 aPacket;
        const std::string aBytes = Write (aPacket, Pattern ("random", aCase.first), 905, Driver::PredNULL);
        ASSERT_GT (aBytes.size(), 4u);
        // The codec byte follows the four bytes of the count, hence index 4 and the length check
        // before it.
        EXPECT_EQ (aCase.second, static_cast<unsigned char> (aBytes[4])) << aCase.first << " values";
    }
}

TEST (JTCodec_CDP2, RoundTrips)
{
    // The sizes are none, one and the four at which the codec changes. With 2 versions, 2 byte
    // orders, 5 kinds and 12 predictors they make 1440 round trips.
    const size_t      THE_COUNTS[] = {0, 1, 7, 8, 16384, 16385};
    const char* const THE_KINDS[]  = {"constant", "ramp", "alternating", "random", "extremes"};
    for (int aVersion : {905, 1000}) {
        for (bool isBig : {false, true}) {
            for (size_t aCount : THE_COUNTS) {
                for (const char* aKind : THE_KINDS) {
                    const std::vector<int32_t> aValues = Pattern (aKind, aCount);
                    for (int aPredictor = 0; aPredictor <= 11; ++aPredictor) {
                        JTCodec_CDP2Int32    aPacket;
                        const std::string    aBytes = Write (aPacket, aValues, aVersion, aPredictor, isBig);
                        std::vector<int32_t> aRead;
                        size_t               aUsed = 0;
                        // The four extra bytes let a reader that goes too far do so without an
                        // error; aUsed then gives it away, as it must equal the length of the
                        // packet alone.
                        Read (aPacket, aBytes + "tail", aVersion, aPredictor, aRead, &aUsed, isBig);
                        ASSERT_EQ (aValues, aRead) << aVersion << " " << aCount << " " << aKind << " predictor " << aPredictor;
                        ASSERT_EQ (aBytes.size(), aUsed);
                    }
                }
            }
        }
    }
}

TEST (JTCodec_CDP2, WideValuesRoundTrip)
{
    // INT64_MIN and INT64_MAX side by side differ by 2^64 - 1, so lag 1 needs wrapping 64-bit
    // arithmetic to restore them. The low 32 bits of 1 << 40 are zero, so dropping the upper half
    // would turn it into 0.
    std::vector<int64_t> aValues = {INT64_MIN, INT64_MAX, 0, -1, int64_t (1) << 40, 5, 6, 7, 8, 9};
    for (int aVersion : {905, 1000}) {
        for (int aPredictor : {int (Driver::PredNULL), int (Driver::PredLag1), int (Driver::PredXor1)}) {
            JTCodec_CDP2Int64    aPacket;
            const std::string    aBytes = Write (aPacket, aValues, aVersion, aPredictor);
            std::vector<int64_t> aRead;
            Read (aPacket, aBytes, aVersion, aPredictor, aRead);
            EXPECT_EQ (aValues, aRead) << aVersion << " predictor " << aPredictor;
        }
    }
}

TEST (JTCodec_CDP2, MoveToFrontAndChopper)
{
    // values 10, 20 first used; indices -1, -1, 1, 0
    const std::string aMTF = Bytes()
                               .I32 (4)
                               .U8 (5)
                               .I32 (2).U8 (0).I32 (64).U32 (10).U32 (20)
                               .I32 (4).U8 (0).I32 (128).U32 (0xFFFFFFFFu).U32 (0xFFFFFFFFu).U32 (1).U32 (0)
                               .Data();
    // Index -1 takes the next new value to the front of the list, another index moves the entry it
    // names there. So -1 gives 10, -1 gives 20 (list 20, 10), 1 gives 10 (list 10, 20) and 0 gives
    // 10 again. Both nested packets use codec 0 with 32 bits per value, hence the lengths 64 and
    // 128.
    JTCodec_CDP2Int32    aPacket;
    std::vector<int32_t> aValues;
    Read (aPacket, aMTF, 905, Driver::PredNULL, aValues);
    EXPECT_EQ ((std::vector<int32_t> {10, 20, 10, 10}), aValues);

    // chop 8, span 16, bias 100, high 1, low 2: (1 << 8 | 2) + 100
    const std::string aChop = Bytes()
                                .I32 (1).U8 (4).U8 (8).I32 (100).U8 (16)
                                .I32 (1).U8 (0).I32 (32).U32 (1)
                                .I32 (1).U8 (0).I32 (32).U32 (2)
                                .Data();
    // aValues still holds the four values of the case before and must end with one, so a read
    // replaces the contents. The high part comes before the low one: 256 + 2 = 258, plus 100 is
    // 358.
    Read (aPacket, aChop, 905, Driver::PredNULL, aValues);
    EXPECT_EQ ((std::vector<int32_t> {358}), aValues);

    // chop 0 is exactly the nested packet
    const std::string aNested = Bytes().I32 (3).U8 (1).I32 (24).U32 (0x041AC600u).Data();
    // With chop 0 neither bias nor span is stored: the nested packet starts right after the chop
    // byte and carries its own count of 3.
    Read (aPacket, Bytes().I32 (3).U8 (4).U8 (0).Data() + aNested, 905, Driver::PredNULL, aValues);
    EXPECT_EQ ((std::vector<int32_t> {1, 2, 3}), aValues);
}

TEST (JTCodec_CDP2, OutOfBandFieldByVersion)
{
    // an arithmetic packet of 8 values as written for 9.5 ends with the
    // empty out-of-band packet; a 10.0 one without escape has none
    const std::vector<int32_t> aValues = {5, 5, 5, 5, 5, 5, 5, 7};
    // Eight values are the fewest for which the writer picks the arithmetic codec, the one whose
    // layout differs here.
    JTCodec_CDP2Int32          aPacket;
    const std::string          aOld = Write (aPacket, aValues, 905, Driver::PredNULL);
    const std::string          aNew = Write (aPacket, aValues, 1000, Driver::PredNULL);
    EXPECT_EQ (Bytes().I32 (0).Data(), aOld.substr (aOld.size() - 4));
    for (int aVersion : {905, 1000}) {
        const std::string&   aBytes = aVersion == 905 ? aOld : aNew;
        std::vector<int32_t> aRead;
        size_t               aUsed = 0;
        Read (aPacket, aBytes, aVersion, Driver::PredNULL, aRead, &aUsed);
        EXPECT_EQ (aValues, aRead);
        EXPECT_EQ (aBytes.size(), aUsed);
    }
    // a 10.0 table with an escape entry: raw out-of-band values follow
    // (count 2, values 99 and 98); the zero code text picks the escape twice
    const std::string aRaw = Bytes()
                               .I32 (2).U8 (3).I32 (32).U32 (0x00000000u)
                               // 2 entries, count bits 1, value bits 1, min 7
                               .Bits ("0000000000000010 000001 0000001 " + JTCodecTest::BitText (7u) + " 1 1 0  0 1 1")
                               .I32 (2).I32 (99).I32 (98)
                               .Data();
    // The constructor flag selects the raw form and must agree with the bytes. With one value bit
    // and minimum 7 the table can give 7 or 8, so 99 and 98 can come only from the out-of-band
    // field, in stored order.
    JTCodec_CDP2Int32    aRawPacket (true);
    std::vector<int32_t> aRead;
    size_t               aUsed = 0;
    Read (aRawPacket, aRaw, 1000, Driver::PredNULL, aRead, &aUsed);
    EXPECT_EQ ((std::vector<int32_t> {99, 98}), aRead);
    EXPECT_EQ (aRaw.size(), aUsed);
}

TEST (JTCodec_CDP2, ArithmeticPacketsWithEscape)
{
    // Residual streams with more distinct values than a table can count,
    // written as arithmetic packets: the escaped values travel in the
    // out-of-band field of each layout (nested before 10.0 and in 10.0
    // without raw values, raw I32s with them) and read back exactly.
    // (80000 values, a quarter of them seen once: 20000 distinct)
    std::mt19937         aRandom (5);
    std::vector<int32_t> aValues (80000);
    for (size_t i = 0; i < aValues.size(); ++i) {
        aValues[i] = i % 4 == 0 ? static_cast<int32_t> (aRandom()) : static_cast<int32_t> (aRandom() % 9) - 4;
    }
    aValues[1] = INT32_MIN;
    aValues[2] = INT32_MAX;
    const struct
    {
        int  Version;
        bool RawOOB;
    } THE_LAYOUTS[] = {{905, false}, {1000, false}, {1000, true}};
    for (const auto& aLayout : THE_LAYOUTS) {
        for (bool isBig : {false, true}) {
            JTCodec_CDP2Int32 aPacket (aLayout.RawOOB);
            velto::internal::JTBase_Formatter aFormatter;
            aFormatter.SetFormatData (JTCodecTest::Format (aLayout.Version, isBig));
            std::ostringstream aStream;
            // The codec is named here because by size alone 80000 values would get codec 1 and the
            // escape would not be exercised. Format writes the residuals as given, which is why
            // they are read back with PredNULL.
            ASSERT_TRUE (aPacket.Format (aValues, Driver::Arithmetic, aFormatter, aStream));
            const std::string aBytes = aStream.str();
            ASSERT_GT (aBytes.size(), 4u);
            EXPECT_EQ (3, static_cast<unsigned char> (aBytes[4]));
            // the escaped quarter costs about its 32 bits each, the rest few
            EXPECT_LT (aBytes.size(), aValues.size() * 2);
            std::vector<int32_t> aRead;
            size_t               aUsed = 0;
            Read (aPacket, aBytes + "tail", aLayout.Version, Driver::PredNULL, aRead, &aUsed, isBig);
            EXPECT_EQ (aValues, aRead) << aLayout.Version << (aLayout.RawOOB ? " raw" : "");
            EXPECT_EQ (aBytes.size(), aUsed);
        }
    }
}

TEST (JTCodec_Int32CDP, FirstGeneration)
{
    // null codec: the words are the values
    JTCodec_Int32CDP     aPacket;
    // A first-generation packet starts with its codec byte, without a value count in front. Its
    // null codec gives the length in words, 2 here, where codec 0 of the second generation gives
    // bits, 64 for two values.
    std::vector<int32_t> aValues;
    Read (aPacket, Bytes().U8 (0).I32 (2).U32 (7).U32 (0xFFFFFFFFu).Data(), 905, Driver::PredNULL, aValues);
    EXPECT_EQ ((std::vector<int32_t> {7, -1}), aValues);

    // bit length: flag 1, wider, stop (width 2), value 01; flag 0, value 11
    Read (aPacket, Bytes().U8 (1).I32 (8).I32 (2).I32 (1).U32 (0xCB000000u).Data(), 905, Driver::PredNULL, aValues);
    // 0xCB is 1100 1011, read from the highest bit: 110 sets width 2 and 01 is 1, then 0 keeps the
    // width and 11 is -1 in two's complement. The fields before the word are 8 bits, 2 values, 1
    // word.
    EXPECT_EQ ((std::vector<int32_t> {1, -1}), aValues);

    // arithmetic with one table: no symbol-count field. One table, 2
    // entries; symbol bits 2, count bits 3, value bits 3, context bits 1,
    // min 5; entries (stored symbol 3, count 7, value 5, ctx 0), (stored 2, count 1,
    // value 7, ctx 0) then the code text of 5 x7, 7.
    const std::string aTable = Bytes()
                                 .U8 (1)
                                 .Bits (JTCodecTest::BitText (2u) + " 000010 000011 000011 000001 " + JTCodecTest::BitText (5u)
                                        + " 11 111 000 0  10 001 010 0")
                                 .Data();
    // Entry values are stored as offsets from the minimum: 000 is 5 and 010 is 7, and their counts
    // 7 and 1 add up to the 8 values. After the table and an I32 0 come the fields of the
    // bit-length packet: 32 bits, 8 values, 1 word.
    const std::string anArith = Bytes().U8 (3).Raw (aTable).I32 (0).I32 (32).I32 (8).I32 (1).U32 (0x58000000u).Data();
    size_t            aUsed   = 0;
    Read (aPacket, anArith, 905, Driver::PredNULL, aValues, &aUsed);
    EXPECT_EQ ((std::vector<int32_t> {5, 5, 5, 5, 5, 5, 5, 7}), aValues);
    EXPECT_EQ (anArith.size(), aUsed);

    // first-generation packets are not written
    JTBase_Formatter   aFormatter;
    std::ostringstream aStream;
    EXPECT_THROW (aPacket.Format (aValues, Driver::PredNULL, aFormatter, aStream), JTBase_WriteError);
}

TEST (JTCodec_Packets, LongRunsOfEqualValues)
{
    // up to 2^22 values need no bytes of their own
    std::vector<int32_t> aValues;
    JTCodec_CDP2Int32    aPacket;
    // These 13 bytes give 4194304 values. One more is refused in DamagedPacketsFail, so a change
    // of this limit concerns both tests.
    Read (aPacket, Bytes().I32 (1 << 22).U8 (1).I32 (15).U32 (0x02080000u).Data(), 905, Driver::PredNULL, aValues);
    EXPECT_EQ (size_t (1) << 22, aValues.size());
    EXPECT_EQ (0, aValues.back());
}

TEST (JTCodec_Packets, DamagedPacketsFail)
{
    // a packet that nests itself forever
    std::string aNest;
    // Each round adds 6 bytes, a count, codec 4 and chop 0, which send the reader on to another
    // packet. Nothing stands at the bottom, so no depth yields a value.
    for (int i = 0; i < 40; ++i) {
        aNest += Bytes().I32 (1).U8 (4).U8 (0).Data();
    }
    const std::string aShortWords = Bytes().I32 (3).U8 (1).I32 (96).U32 (0).Data();
    struct Case
    {
        const char* What;
        bool        IsFirst;
        std::string Bytes;
    } THE_CASES[] = {
        {"second generation codec 2", false, Bytes().I32 (1).U8 (2).I32 (32).U32 (0).Data()},
        {"second generation codec 9", false, Bytes().I32 (1).U8 (9).Data()},
        {"first generation codec 4", true, Bytes().U8 (4).Data()},
        {"negative word count", true, Bytes().U8 (1).I32 (32).I32 (1).I32 (-1).Data()},
        {"length beyond the words", true, Bytes().U8 (1).I32 (64).I32 (1).I32 (1).U32 (0).Data()},
        {"words past the bytes", false, aShortWords},
        {"endless nesting", false, aNest},
        {"move-to-front index past the list", false,
         Bytes().I32 (2).U8 (5).I32 (1).U8 (0).I32 (32).U32 (10).I32 (2).U8 (0).I32 (64).U32 (0xFFFFFFFFu).U32 (1).Data()},
        {"move-to-front without new values", false, Bytes().I32 (1).U8 (5).I32 (0).I32 (1).U8 (0).I32 (32).U32 (0xFFFFFFFFu).Data()},
        {"chopped parts short", false,
         Bytes().I32 (2).U8 (4).U8 (8).I32 (0).U8 (16).I32 (1).U8 (0).I32 (32).U32 (1).I32 (1).U8 (0).I32 (32).U32 (2).Data()},
        {"table value bits beyond 32", false,
         Bytes().I32 (1).U8 (3).I32 (32).U32 (0).Bits ("0000000000000001 000010 000001 100001" + std::string (32, '0') + "01 1 0").Data()},
        {"count beyond the limit", false, Bytes().I32 (INT32_MAX).U8 (1).I32 (19).U32 (0x0C360000u).Data()},
        // fixed width 0 (min = max = 0): any count in 15 bits
        {"more equal values than the bytes can hold", false, Bytes().I32 ((1 << 22) + 1).U8 (1).I32 (15).U32 (0x02080000u).Data()},
        {"table larger than its bytes", true,
         Bytes().U8 (3).U8 (1).Bits ("11111111111111111111111111111111 000010 000010 000010 000010" + std::string (32, '0')).Data()},
    };
    // Several inputs are one step past a limit: index 1 in a move-to-front list of one value, 33
    // value bits (100001), (1 << 22) + 1 equal values. The exception type counts too:
    // std::bad_alloc from a huge count would fail the test.
    for (const Case& aCase : THE_CASES) {
        std::vector<int32_t> aValues;
        if (aCase.IsFirst) {
            JTCodec_Int32CDP aPacket;
            EXPECT_THROW (Read (aPacket, aCase.Bytes, 905, Driver::PredNULL, aValues), JTBase_DataError) << aCase.What;
        } else {
            JTCodec_CDP2Int32 aPacket;
            EXPECT_THROW (Read (aPacket, aCase.Bytes, 905, Driver::PredNULL, aValues), JTBase_DataError) << aCase.What;
        }
    }
}
