// The codecs under the packets: predictors, the bit-length, Huffman and
// arithmetic codes, with the worked examples of the format and the damaged
// code texts each must refuse.

#include <JTCodec_Fixture.hxx>

#include <JTCodec_ArithmeticCodec.hxx>
#include <JTCodec_BitlengthCodec.hxx>
#include <JTCodec_BitlengthCodec2.hxx>
#include <JTCodec_CodecDriver.hxx>

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <unordered_map>

using namespace velto::internal;
using JTCodecTest::BitText;
using JTCodecTest::Words;

namespace {

// Checks the integer codecs against bit strings written out by hand, then against their own
// encoders. Words turns a bit string into code-text words and a bit length, Table builds the
// probability tables, and Driver::Decode picks the codec by number. Coded carries an encoder's
// output over to the decoder. Text, length, tables, out-of-band values and counts belong together,
// since a decoder needs them as one set. Damaged input has to come back as false, not as values.
typedef JTCodec_CodecDriver Driver;
typedef std::vector<jtspec::ProbContext2<int32_t>> Tables32;

// Builds a table from (count, value) pairs in the order given, which matters because the codes
// depend on entry positions. The default escape position of -1 matches no index, so such a table
// has no escape. Accumulate must follow the last push_back, since it works on the finished counts.
jtspec::ProbContext2<int32_t> Table (const std::vector<std::pair<int32_t, int32_t>>& theCountsAndValues, int32_t theEscapeAt = -1)
{
    jtspec::ProbContext2<int32_t> aTable;
    for (size_t i = 0; i < theCountsAndValues.size(); ++i) {
        jtspec::CntxEntry2<int32_t> anEntry;
        // Symbol -2 marks the escape entry, and the others carry their index. Table ({{1, 10}, {1,
        // 11}, {1, 0}}, 2) gets the symbols 0, 1 and -2.
        anEntry.Symbol      = static_cast<int32_t> (i) == theEscapeAt ? -2 : static_cast<int32_t> (i);
        anEntry.Count       = theCountsAndValues[i].first;
        anEntry.Value       = theCountsAndValues[i].second;
        // Decoding stays with table 0 unless a test overwrites this field afterwards.
        anEntry.NextContext = 0;
        aTable.Entries.push_back (anEntry);
    }
    aTable.Accumulate();
    return aTable;
}

//! What an encoder gives back, decodable again by any codec of the driver.
struct Coded
{
    // Length counts the bits of Text, while Count is the number of symbols reported by the
    // encoder.
    int32_t               Length = 0;
    int32_t               Count  = 0;
    std::vector<uint32_t> Text;
    Tables32              Tables;
    std::vector<int32_t>  OOB;

    bool Encode (const JTCodec_Codec<int32_t>& theCodec, const std::vector<int32_t>& theValues)
    {
        return theCodec.Encode (theValues, Length, Tables, OOB, Count, Text);
    }

    bool Decode (int theCodec, std::vector<int32_t>& theValues) const
    {
        // Count is passed twice, first as the number of values and then as the number of symbols.
        // The two agree here because each symbol of these single-table texts yields one value;
        // ContextSwitching shows a text where they differ.
        return Driver::Decode<int32_t> (theCodec, Text, Length, Count, Tables, OOB, Count, theValues, 905);
    }
};

} // namespace

TEST (JTCodec_Predictors, WorkedCases)
{
    // (x[i-4], x[i-3], x[i-2], x[i-1]) -> prediction at index 4
    struct Case
    {
        int                  Predictor;
        // The four values that precede the predicted one, oldest first.
        std::vector<int32_t> Values;
        int32_t              Expected;
    } THE_CASES[] = {
        {Driver::PredAverage2, {0, 0, 0, -3}, -1},         // truncates toward zero
        {Driver::PredAverage3, {0, 0, -4, 0}, -1},
        {Driver::PredAverage4, {1, 1, 1, 2}, 1},
        {Driver::PredStripIndex, {3, 0, 10, 0}, 17},       // d = 7: 2 x2 - x4
        {Driver::PredStripIndex, {2, 0, 10, 0}, 12},       // d = 8: x2 + 2
        {Driver::PredStripIndex, {18, 0, 10, 0}, 12},      // d = -8: x2 + 2
        {Driver::PredRamp, {9, 9, 9, 9}, 4},
        {Driver::PredStride1, {0, 0, 3, 5}, 7},
        {Driver::PredStride2, {1, 0, 4, 0}, 7},
        {Driver::PredLag2, {0, 0, 6, 1}, 6},
        {Driver::PredStride1, {0, 0, INT32_MIN, INT32_MAX}, INT32_MAX - 1}, // wraps
        {42, {0, 0, 0, 5}, 5},                             // unknown: lag 1
    };
    for (const Case& aCase : THE_CASES) {
        std::vector<int32_t> aValues = aCase.Values;
        // Gives index 4 a slot in the array, although the prediction must come from the four
        // values before it and the index itself.
        aValues.push_back (0);
        EXPECT_EQ (aCase.Expected, Driver::PredictValue (aValues.data(), 4, aCase.Predictor)) << "predictor " << aCase.Predictor;
    }
}

// PackToResiduals stores value minus prediction and UnpackResiduals adds the prediction back,
// working on the array in place. The first four elements are stored as they are, because a
// prediction looks back up to four places.
TEST (JTCodec_Predictors, ResidualsRoundTripAndShortArrays)
{
    std::vector<int32_t> aRamp;
    for (int i = 0; i < 10; ++i) {
        aRamp.push_back (i);
    }
    std::vector<int32_t> aResiduals;
    Driver::PackToResiduals (aRamp, Driver::PredRamp, aResiduals);
    // The ramp predictor returns the index, and each value here equals its index, so the residuals
    // vanish from index 4 on.
    for (size_t i = 4; i < aResiduals.size(); ++i) {
        EXPECT_EQ (0, aResiduals[i]);
    }
    // with five values only the last is predicted; four are left alone
    std::vector<int32_t> aFive = {10, 1, 1, 1, 5};
    Driver::UnpackResiduals (aFive, Driver::PredLag1);
    EXPECT_EQ ((std::vector<int32_t> {10, 1, 1, 1, 6}), aFive);
    std::vector<int32_t> aFour = {10, 1, 1, 1};
    Driver::UnpackResiduals (aFour, Driver::PredLag1);
    EXPECT_EQ ((std::vector<int32_t> {10, 1, 1, 1}), aFour);

    // The extremes force the subtraction to overflow. With lag 1, INT32_MIN after 7 gives the
    // residual 2147483641, and adding 7 wraps back to INT32_MIN. Both directions must therefore
    // wrap modulo 2^32.
    const std::vector<int32_t> aPatterns = {INT32_MIN, -1, 0, INT32_MAX, 12345, -98765, 7, INT32_MIN, 3, -3, 0x55555555};
    for (int aPredictor = 0; aPredictor <= 11; ++aPredictor) {
        std::vector<int32_t> aPacked;
        Driver::PackToResiduals (aPatterns, aPredictor, aPacked);
        Driver::UnpackResiduals (aPacked, aPredictor);
        EXPECT_EQ (aPatterns, aPacked) << "predictor " << aPredictor;
    }
}

// Mode 0 writes a mode bit, two 6-bit widths, the signed minimum and maximum in those widths, and
// then each value as an unsigned offset from the minimum. For 1, 2, 3 the maximum needs three bits
// because 011 keeps a sign bit, and the offsets 0, 1, 2 take two bits each, which makes 24 bits in
// all.
TEST (JTCodec_BitLength, SecondGenerationEncoding)
{
    struct Case
    {
        std::vector<int32_t> Values;
        std::string          Bits; // the code text up to its length
    } THE_CASES[] = {
        // mode 0, widths 3 and 3, min 3, max 3, no bits per value
        {{3, 3, 3}, "0 000011 000011 011 011"},
        // min -1 and max 1 in 2 bits, offsets in 2 bits
        {{-1, 0, 1}, "0 000010 000010 11 01 00 01 10"},
        {{1, 2, 3}, "0 000010 000011 01 011 00 01 10"},
    };
    const JTCodec_BitlengthCodec2<int32_t> aCodec;
    for (const Case& aCase : THE_CASES) {
        int32_t               aLength = 0, aCount = 0;
        std::vector<uint32_t> aText;
        Tables32              aTables;
        std::vector<int32_t>  anOOB;
        ASSERT_TRUE (aCodec.Encode (aCase.Values, aLength, aTables, anOOB, aCount, aText));
        int32_t               anExpectedLength = 0;
        std::vector<uint32_t> anExpected       = Words (aCase.Bits, anExpectedLength);
        EXPECT_EQ (anExpectedLength, aLength);
        // Whole words are compared, so the unused low bits of the last word have to be zero, as
        // Words leaves them.
        EXPECT_EQ (anExpected, aText);
        std::vector<int32_t> aDecoded;
        ASSERT_TRUE (aCodec.Decode (aText, aLength, static_cast<int32_t> (aCase.Values.size()), aTables, anOOB, 0, aDecoded, 905));
        EXPECT_EQ (aCase.Values, aDecoded);
    }
}

// From INT32_MIN to INT32_MAX the offsets reach 2^32 - 1, which no signed 32-bit difference can
// hold. The range has to be computed unsigned, and the same goes for 64-bit values.
TEST (JTCodec_BitLength, FullRangeInBothLayouts)
{
    const std::vector<int32_t> aValues = {INT32_MIN, INT32_MAX, 0, -1, 1};
    for (int aVersion : {905, 1000}) {
        int32_t               aLength = 0, aCount = 0;
        std::vector<uint32_t> aText;
        Tables32              aTables;
        std::vector<int32_t>  anOOB;
        // The two layouts have separate encoders, whereas Decode chooses between them by the
        // version it is given. Encoder and version have to match here.
        if (aVersion < 1000) {
            ASSERT_TRUE (JTCodec_BitlengthCodec2<int32_t>().Encode (aValues, aLength, aTables, anOOB, aCount, aText));
        } else {
            ASSERT_TRUE (JTCodec_BitlengthCodec2<int32_t>::EncodeV10 (aValues, aLength, aText));
        }
        std::vector<int32_t> aDecoded;
        ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Bitlength2, aText, aLength, 5, aTables, anOOB, 5, aDecoded, aVersion));
        EXPECT_EQ (aValues, aDecoded) << aVersion;
    }
    const std::vector<int64_t> aWide = {INT64_MIN, INT64_MAX, 0, -1, int64_t (1) << 40};
    int32_t                    aLength = 0;
    std::vector<uint32_t>      aText;
    ASSERT_TRUE (JTCodec_BitlengthCodec2<int64_t>::EncodeV10 (aWide, aLength, aText));
    std::vector<int64_t> aDecoded;
    // The text comes from EncodeV10 but is decoded with version 905, so 64-bit values use the
    // version-10 layout even below version 10.
    ASSERT_TRUE (Driver::Decode<int64_t> (Driver::Bitlength2, aText, aLength, 5, {}, {}, 5, aDecoded, 905));
    EXPECT_EQ (aWide, aDecoded);
}

// A nibbler number is a run of 4-bit groups, lowest first, each followed by a bit that says
// whether another group comes. The top bit of the last group is the sign. So 1000 0 is -8, while 8
// needs a second group of zeros to stay positive: 1000 1 0000 0.
TEST (JTCodec_BitLength, NibblerNumbersAndVariableWidths)
{
    // Version-10 mode 0 whose min and max are the same nibbler number, so
    // every value is that number: the groups decide it alone.
    struct Case
    {
        std::string Groups;
        int32_t     Expected;
    } THE_CASES[] = {
        {"0000 0", 0},
        {"1111 0", -1},
        {"0111 0", 7},
        {"1000 1 0000 0", 8},
        {"1000 0", -8},
    };
    for (const Case& aCase : THE_CASES) {
        int32_t                    aLength = 0;
        // The same groups stand for minimum and maximum. Their difference is 0, so the offsets
        // take no bits and two values come out of a text that ends right after the maximum.
        const std::vector<uint32_t> aText  = Words ("0 " + aCase.Groups + " " + aCase.Groups, aLength);
        std::vector<int32_t>       aDecoded;
        ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Bitlength2, aText, aLength, 2, {}, {}, 2, aDecoded, 1000)) << aCase.Groups;
        EXPECT_EQ ((std::vector<int32_t> {aCase.Expected, aCase.Expected}), aDecoded) << aCase.Groups;
    }

    // version-10 mode 1: mean 0; adjustment 7 (escape) then 1: width 8;
    // run of 2 values of 8 bits
    int32_t                     aLength = 0;
    // An adjustment at the limit of its field is added and another one follows, while any other
    // adjustment ends the chain: 0 + 7 + 1 = 8. The values are signed distances from the mean, so
    // 11111111 gives -1.
    const std::vector<uint32_t> aText   = Words ("1 0000 0 0111 0001 0010 00000011 11111111", aLength);
    std::vector<int32_t>        aDecoded;
    ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Bitlength2, aText, aLength, 2, {}, {}, 2, aDecoded, 1000));
    EXPECT_EQ ((std::vector<int32_t> {3, -1}), aDecoded);

    // pre-10 mode 1: mean 100, 2-bit adjustments, 2-bit runs; +1 and +1
    // (both escapes), 0: width 2; run 2: -1 and 1
    const std::vector<uint32_t> aText2 = Words ("1" + BitText (100u) + " 010 010 01 01 00 10 11 01", aLength);
    ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Bitlength2, aText2, aLength, 2, {}, {}, 2, aDecoded, 905));
    EXPECT_EQ ((std::vector<int32_t> {99, 101}), aDecoded);
}

// The width starts at 0 and carries over from value to value. After the leading 1, the next bit
// gives the direction, each repeat of it is one more step of 2, and the opposite bit ends the
// change. The widths here run 4, 4, 2.
TEST (JTCodec_BitLength, FirstGenerationWidthSteps)
{
    // 1, 1, 1, 0: two steps of +2, then a 4-bit value; then 0 keeps the
    // width; then 1, 0, 1: one step of -2 to width 2
    int32_t                     aLength = 0;
    const std::vector<uint32_t> aText   = Words ("1110 0101 0 1000 101 11", aLength);
    std::vector<int32_t>        aDecoded;
    // The count of 10 is more than the 18 bits hold. This decoder ends with the text and still
    // succeeds, returning three values.
    ASSERT_TRUE (JTCodec_BitlengthCodec::DoDecode (aText, aLength, 10, aDecoded));
    EXPECT_EQ ((std::vector<int32_t> {5, -8, -1}), aDecoded);
}

// The decoder rebuilds the tree from the counts alone, so the way ties are broken is part of the
// format. With three equal counts, value 2 gets the code 1, and values 0 and 1 get 01 and 00.
// Another tie order would give a tree of the same shape but decode other values.
TEST (JTCodec_Huffman, CodeTablesDecide)
{
    // every code of each table, concatenated, decodes to the values in the
    // order given
    struct Case
    {
        std::vector<int32_t> Counts; // values are 0, 1, 2, ... (A, B, C, ...)
        std::string          Codes;
        std::vector<int32_t> Expected;
    } THE_CASES[] = {
        {{1, 1, 1}, "1 01 00", {2, 0, 1}},
        {{5, 2, 1, 1}, "0 11 101 100", {0, 1, 2, 3}},
        {{1, 2, 3, 4}, "1 01 001 000", {3, 2, 0, 1}},
        {{2, 2, 2, 2}, "11 10 01 00", {0, 1, 3, 2}},
    };
    for (const Case& aCase : THE_CASES) {
        std::vector<std::pair<int32_t, int32_t>> anEntries;
        for (size_t i = 0; i < aCase.Counts.size(); ++i) {
            anEntries.emplace_back (aCase.Counts[i], static_cast<int32_t> (i));
        }
        int32_t                     aLength = 0;
        const std::vector<uint32_t> aText   = Words (aCase.Codes, aLength);
        std::vector<int32_t>        aDecoded;
        // The symbol count is passed as 0, so the result has to follow from the text length and
        // the value count.
        ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Huffman, aText, aLength, static_cast<int32_t> (aCase.Expected.size()),
                                              Tables32 {Table (anEntries)}, {}, 0, aDecoded, 905))
            << aCase.Codes;
        EXPECT_EQ (aCase.Expected, aDecoded) << aCase.Codes;
    }
    // an escape leaf gives the out-of-band values in order
    int32_t                     aLength = 0;
    const std::vector<uint32_t> aText   = Words ("1 1 01 1", aLength);
    std::vector<int32_t>        aDecoded;
    // The third entry is the escape and has the one-bit code 1. Each time it is met, the next
    // out-of-band value is taken in place of the entry's own 0, so the three escapes use up 70, 80
    // and 90.
    ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Huffman, aText, aLength, 4, Tables32 {Table ({{1, 10}, {1, 11}, {1, 0}}, 2)},
                                          {70, 80, 90}, 0, aDecoded, 905));
    EXPECT_EQ ((std::vector<int32_t> {70, 80, 10, 90}), aDecoded);
}

// Checks the exact bits of the encoder. In the first case value 5 owns the lower 7/8 of the
// interval and 7 the rest. Seven 5s and a 7 narrow it to about 0.3436 up to 0.3927, and binary
// 0.01011, which is 0.34375, falls inside.
TEST (JTCodec_Arithmetic, WorkedCodeTexts)
{
    struct Case
    {
        std::vector<int32_t>                     Values;
        std::vector<std::pair<int32_t, int32_t>> Table; // (count, value)
        std::string                              Bits;
    } THE_CASES[] = {
        {{5, 5, 5, 5, 5, 5, 5, 7}, {{7, 5}, {1, 7}}, "01011"},
        {{1, 2, 3, 1, 2, 3, 1, 2}, {{3, 1}, {3, 2}, {2, 3}}, "0100000101000100"},
    };
    const JTCodec_ArithmeticCodec<2, int32_t> aCodec;
    for (const Case& aCase : THE_CASES) {
        Coded aCoded;
        ASSERT_TRUE (aCoded.Encode (aCodec, aCase.Values));
        // The text is filled with zeros to a whole word, and the length counts the filling too.
        EXPECT_EQ (32, aCoded.Length);
        ASSERT_EQ (1u, aCoded.Text.size());
        EXPECT_EQ (aCase.Bits + std::string (32 - aCase.Bits.size(), '0'), BitText (aCoded.Text[0]));
        ASSERT_EQ (1u, aCoded.Tables.size());
        const jtspec::ProbContext2<int32_t>& aTable = aCoded.Tables[0];
        ASSERT_EQ (aCase.Table.size(), aTable.Entries.size());
        int32_t aCumulative = 0;
        for (size_t i = 0; i < aCase.Table.size(); ++i) {
            EXPECT_EQ (aCase.Table[i].first, aTable.Entries[i].Count);
            EXPECT_EQ (aCase.Table[i].second, aTable.Entries[i].Value);
            // Each entry's Cumulative is the sum of the counts before it, so the counts 3, 3, 2
            // give 0, 3, 6.
            EXPECT_EQ (aCumulative, aTable.Entries[i].Cumulative);
            aCumulative += aCase.Table[i].first;
        }
        EXPECT_EQ (8u, aTable.Total);
        for (int aVariant : {Driver::Arithmetic, Driver::Arithmetic2}) {
            std::vector<int32_t> aDecoded;
            ASSERT_TRUE (aCoded.Decode (aVariant, aDecoded));
            EXPECT_EQ (aCase.Values, aDecoded);
        }
    }
}

// Entries are sorted by value, not by first appearance, and the index maps a value to its entry
// position. The encoder and the expected code texts depend on this order.
TEST (JTCodec_Arithmetic, TableBuilding)
{
    jtspec::ProbContext2<int32_t>     aTable;
    std::unordered_map<int32_t, int64_t> anIndex;
    ASSERT_TRUE ((JTCodec_ArithmeticCodec<2, int32_t>::BuildProbabilityTable ({9, -4, 0, 9}, aTable, anIndex)));
    ASSERT_EQ (3u, aTable.Entries.size());
    EXPECT_EQ (-4, aTable.Entries[0].Value);
    EXPECT_EQ (0, aTable.Entries[1].Value);
    EXPECT_EQ (9, aTable.Entries[2].Value);
    EXPECT_EQ (2, anIndex[9]);

    // 16384 values halve every count of two or more; 16383 keep them
    for (int aCount : {16383, 16384}) {
        std::vector<int32_t> aValues (static_cast<size_t> (aCount - 1), 5);
        aValues.push_back (6);
        // The table and index still hold the previous result. Entry 0 can belong to value 5 only
        // if the build starts afresh, since it was -4 before.
        ASSERT_TRUE ((JTCodec_ArithmeticCodec<2, int32_t>::BuildProbabilityTable (aValues, aTable, anIndex)));
        // With 16384 values, the 16383 fives drop to 8191. The single 6 keeps its count of 1,
        // because halving would make it 0 and leave the value without any share of the interval.
        EXPECT_EQ (aCount == 16384 ? (aCount - 1) / 2 : aCount - 1, aTable.Entries[0].Count) << aCount;
        EXPECT_EQ (1, aTable.Entries[1].Count);
    }
}

TEST (JTCodec_Arithmetic, RareValuesStillFitTheTable)
{
    // 32767 values, 3000 of them seen once: halving leaves 14883 + 3000
    // counts, above the total the coder holds, so a larger divisor is taken
    std::vector<int32_t> aValues (32767 - 3000, 7);
    for (int32_t i = 0; i < 3000; ++i) {
        aValues.push_back (1000 + i);
    }
    jtspec::ProbContext2<int32_t>        aTable;
    std::unordered_map<int32_t, int64_t> anIndex;
    ASSERT_TRUE ((JTCodec_ArithmeticCodec<2, int32_t>::BuildProbabilityTable (aValues, aTable, anIndex)));
    // Halving would give 29767 / 2 + 3000 = 17883. Dividing by 3 would already fit, with 9922 +
    // 3000 = 12922.
    EXPECT_LE (aTable.Total, 16384u);
    // All 3001 distinct values keep an entry, although 3000 of them occur once. The escape comes
    // into play when there are too many distinct values, not merely because some are rare.
    ASSERT_EQ (3001u, aTable.Entries.size());
    EXPECT_GT (aTable.Entries[0].Count, 1);
    EXPECT_EQ (1, aTable.Entries[1].Count);

    const JTCodec_ArithmeticCodec<2, int32_t> aCodec;
    Coded                                     aCoded;
    ASSERT_TRUE (aCoded.Encode (aCodec, aValues));
    std::vector<int32_t> aDecoded;
    ASSERT_TRUE (aCoded.Decode (Driver::Arithmetic2, aDecoded));
    EXPECT_EQ (aValues, aDecoded);

}

TEST (JTCodec_Arithmetic, EscapeCarriesWhatTheTableCannotCount)
{
    // More distinct values than the coder's total can count: values seen at
    // least a = N / 16384 + 1 times keep an entry, the rest go out of band
    // behind one escape entry, in the order they occur.
    std::mt19937 aRandom (11);
    struct Case
    {
        const char*          Name;
        std::vector<int32_t> Values;
        // Expected by hand for each case, so that the threshold is not checked against itself
        // alone.
        size_t               Kept; // entries besides the escape
    };
    std::vector<Case> aCases;
    {
        Case aCase {"16385 distinct", std::vector<int32_t> (16385), 0};
        for (size_t i = 0; i < aCase.Values.size(); ++i) {
            // Runs from -20000 to 29152 without repeats. The threshold is 16385 / 16384 + 1 = 2,
            // so no value keeps an entry. The value -2 occurs as well, at i = 6666, and must not
            // be mistaken for the escape's Symbol.
            aCase.Values[i] = static_cast<int32_t> (i) * 3 - 20000;
        }
        aCases.push_back (aCase);
    }
    {
        // 40000 values: a = 3; 0 and 1 are frequent, 20000 values seen once
        Case aCase {"frequent and rare", {}, 2};
        for (int32_t i = 0; i < 20000; ++i) {
            // Frequent and rare values alternate, so the decoder has to switch between table and
            // out-of-band values all the way through.
            aCase.Values.push_back (static_cast<int32_t> (aRandom() % 2));
            aCase.Values.push_back (100 + i);
        }
        aCases.push_back (aCase);
    }
    {
        Case aCase {"full range", std::vector<int32_t> (100000), 0};
        for (int32_t& aValue : aCase.Values) {
            aValue = static_cast<int32_t> (aRandom());
        }
        // The random values may miss the extremes, so both are put in by hand.
        aCase.Values[5] = INT32_MIN;
        aCase.Values[6] = INT32_MAX;
        aCases.push_back (aCase);
    }
    const JTCodec_ArithmeticCodec<2, int32_t> aCodec;
    for (const Case& aCase : aCases) {
        Coded aCoded;
        ASSERT_TRUE (aCoded.Encode (aCodec, aCase.Values)) << aCase.Name;
        ASSERT_EQ (1u, aCoded.Tables.size());
        const jtspec::ProbContext2<int32_t>& aTable = aCoded.Tables[0];
        EXPECT_TRUE (aTable.HasEscape) << aCase.Name;
        EXPECT_LE (aTable.Total, 16384u) << aCase.Name;
        ASSERT_EQ (aCase.Kept + 1, aTable.Entries.size()) << aCase.Name;
        // The escape entry comes after the kept ones, outside the order by value.
        EXPECT_EQ (-2, aTable.Entries.back().Symbol);
        const int32_t a = static_cast<int32_t> (aCase.Values.size() / 16384) + 1;
        std::unordered_map<int32_t, int32_t> aSeen;
        for (int32_t aValue : aCase.Values) {
            ++aSeen[aValue];
        }
        std::vector<int32_t> anEscaped;
        // A second pass over the original sequence is needed, since the map has no useful order
        // and the decoder takes escaped values in the order they occur.
        for (int32_t aValue : aCase.Values) {
            if (aSeen[aValue] < a) {
                anEscaped.push_back (aValue);
            }
        }
        EXPECT_EQ (anEscaped, aCoded.OOB) << aCase.Name;
        for (int aVariant : {Driver::Arithmetic, Driver::Arithmetic2}) {
            std::vector<int32_t> aDecoded;
            ASSERT_TRUE (aCoded.Decode (aVariant, aDecoded)) << aCase.Name;
            EXPECT_EQ (aCase.Values, aDecoded) << aCase.Name;
        }
    }

    // up to 16384 distinct values the table stays without escape
    std::vector<int32_t> aDistinct (16384);
    for (size_t i = 0; i < aDistinct.size(); ++i) {
        aDistinct[i] = static_cast<int32_t> (i);
    }
    jtspec::ProbContext2<int32_t>        aTable;
    std::unordered_map<int32_t, int64_t> anIndex;
    ASSERT_TRUE ((JTCodec_ArithmeticCodec<2, int32_t>::BuildProbabilityTable (aDistinct, aTable, anIndex)));
    // With 16384 distinct values a count of 1 each just fills the largest total. One more value,
    // as in the first case above, makes the escape necessary.
    EXPECT_FALSE (aTable.HasEscape);
    EXPECT_EQ (16384u, aTable.Entries.size());
}

TEST (JTCodec_Arithmetic, ContextSwitching)
{
    // table 0: value 1 (stays) and an escape that moves to table 1; table 1:
    // an escape back to table 0 that yields nothing, and a value 2
    Tables32 aTables (2);
    aTables[0] = Table ({{1, 1}, {1, 0}}, 1);
    // Table sets each NextContext to 0, so the moves into table 1 have to be set after it returns.
    aTables[0].Entries[1].NextContext = 1;
    aTables[1] = Table ({{1, 0}, {1, 2}}, 0);
    aTables[1].Entries[0].NextContext = 0;
    aTables[1].Entries[1].NextContext = 1;
    // symbols: escape (OOB 50, to table 1), escape of table 1 (no value, to
    // table 0), 1: three symbols, two values. Code: with two equal halves
    // each symbol is one bit.
    int32_t                     aLength = 0;
    const std::vector<uint32_t> aText   = Words ("1 0 0" + std::string (29, '0'), aLength);
    std::vector<int32_t>        aDecoded;
    // Two values but three symbols: the escape of table 1 changes the context without producing
    // anything. Bit 1 selects the upper half of table 0 and yields 50, the first 0 selects the
    // lower half of table 1, and the second 0 gives the value 1.
    ASSERT_TRUE (Driver::Decode<int32_t> (Driver::Arithmetic, aText, aLength, 2, aTables, {50}, 3, aDecoded, 905));
    EXPECT_EQ ((std::vector<int32_t> {50, 1}), aDecoded);
}

TEST (JTCodec_Codecs, DamagedCodeTextsAreRefused)
{
    struct Case
    {
        const char*          What;
        int                  Codec;
        std::string          Bits;
        int32_t              Count;
        Tables32             Tables;
        std::vector<int32_t> OOB;
        int                  Version;
    } THE_CASES[] = {
        {"huffman without entries", Driver::Huffman, "1", 1, {Table ({})}, {}, 905},
        {"huffman of one entry", Driver::Huffman, "1", 1, {Table ({{3, 1}})}, {}, 905},
        {"huffman ends inside a code", Driver::Huffman, "1 0", 2, {Table ({{1, 1}, {1, 2}, {1, 3}})}, {}, 905},
        {"huffman more values than the count", Driver::Huffman, "1 1 1", 2, {Table ({{1, 1}, {1, 2}})}, {}, 905},
        {"huffman escape past the out-of-band values", Driver::Huffman, "1 1", 2, {Table ({{1, 1}, {1, 2}}, 0)}, {7}, 905},
        {"arithmetic total 0", Driver::Arithmetic2, "0", 1, {Table ({{0, 1}})}, {}, 905},
        {"arithmetic total 65536", Driver::Arithmetic2, "0", 1, {Table ({{65536, 1}})}, {}, 905},
        {"arithmetic escape past the out-of-band values", Driver::Arithmetic2, "0", 1, {Table ({{1, 1}}, 0)}, {}, 905},
        {"arithmetic next context past the tables", Driver::Arithmetic, "0", 2, {Table ({{1, 1}})}, {}, 905},
        {"bit length ends early", Driver::Bitlength2, "0 000011 000011 011 111", 3, {}, {}, 905},
        {"bit length width past 32", Driver::Bitlength2, "0 100001 000011", 3, {}, {}, 905},
        {"bit length run past the count", Driver::Bitlength2, "1 0000 0 0001 1111", 2, {}, {}, 1000},
        {"no codec at 4", Driver::Chopper, "0", 1, {}, {}, 905},
        {"no codec at 9", 9, "0", 1, {}, {}, 905},
    };
    // Addresses the next-context case by its position, so a case inserted before it shifts this
    // index. There is one table, which leaves context 3 out of range.
    THE_CASES[8].Tables[0].Entries[0].NextContext = 3;
    for (const Case& aCase : THE_CASES) {
        int32_t                     aLength = 0;
        const std::vector<uint32_t> aText   = Words (aCase.Bits, aLength);
        std::vector<int32_t>        aDecoded;
        // A refusal is a false return, not an exception, and the one count serves for both values
        // and symbols.
        EXPECT_FALSE (Driver::Decode<int32_t> (aCase.Codec, aText, aLength, aCase.Count, aCase.Tables, aCase.OOB, aCase.Count, aDecoded,
                                               aCase.Version))
            << aCase.What;
    }
    // a length beyond the words never reads past them
    std::vector<int32_t> aDecoded;
    EXPECT_FALSE (Driver::Decode<int32_t> (Driver::Bitlength2, {0u}, 64, 3, {}, {}, 3, aDecoded, 905));
    // After the leading 1 each further 1 adds 2 to the width, so the seventeenth step would reach
    // 34.
    EXPECT_FALSE (JTCodec_BitlengthCodec::DoDecode ({0xFFFFFFFFu}, 32, 100, aDecoded)); // widths climb past 32
}

// The reads depend on one another, because each starts where the last one ended. They take 0, 4,
// 32, 4, 24 and 7 bits, which leaves one of the 72.
TEST (JTCodec_Codecs, BitReaderAcrossWordsAndAtTheEnd)
{
    // most significant bit first; values span word boundaries, the last
    // word counts only the bits within the length, and a read past the
    // length fails (every packet codec reads through this)
    const std::vector<uint32_t> aWords = {0x12345678u, 0x9ABCDEF0u, 0xFFFFFFFFu};
    jtspec::BitReader           aReader (aWords, 72);
    uint32_t                    aValue = 0;
    ASSERT_TRUE (aReader.GetUnsigned (aValue, 0));
    EXPECT_EQ (0u, aValue);
    ASSERT_TRUE (aReader.GetUnsigned (aValue, 4));
    EXPECT_EQ (0x1u, aValue);
    ASSERT_TRUE (aReader.GetUnsigned (aValue, 32)); // 28 bits of the first word, 4 of the second
    EXPECT_EQ (0x23456789u, aValue);
    int32_t aSigned = 0;
    // The sign comes from the top bit of the field: 1010 is 10 - 16 = -6.
    ASSERT_TRUE (aReader.GetSigned (aSigned, 4)); // 0xA: -6 in four bits
    EXPECT_EQ (-6, aSigned);
    ASSERT_TRUE (aReader.GetUnsigned (aValue, 24));
    EXPECT_EQ (0xBCDEF0u, aValue);
    EXPECT_EQ (64, aReader.BitsRead());
    ASSERT_TRUE (aReader.GetUnsigned (aValue, 7));
    EXPECT_EQ (0x7Fu, aValue);
    EXPECT_FALSE (aReader.GetUnsigned (aValue, 33));
    EXPECT_FALSE (aReader.GetUnsigned (aValue, 2)) << "one bit is left within the length";
    // a length beyond the words ends with the words
    const std::vector<uint32_t> aOne = {0x80000001u};
    // The length claims 64 bits but one word is there, so reads of 31 and 1 bits use it up and the
    // next must fail.
    jtspec::BitReader           aShort (aOne, 64);
    ASSERT_TRUE (aShort.GetUnsigned (aValue, 31));
    EXPECT_EQ (0x40000000u, aValue);
    ASSERT_TRUE (aShort.GetBit (aValue));
    EXPECT_EQ (1u, aValue);
    EXPECT_FALSE (aShort.GetBit (aValue));
}
