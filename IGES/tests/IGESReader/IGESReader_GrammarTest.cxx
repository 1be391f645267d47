// The parameter value grammar: reals with E and D exponents, integers,
// counts, Hollerith strings, lists, empty parameters, the bound on counts
// and the translation of declared delimiters.

#include <IGESTest.hxx>

#include <IGESRM_ParserHelper.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

typedef velto::internal::IGESRM_ParserHelper Helper;
typedef Helper::View                         View;
typedef velto::Base_String::StringType       Text;

//! What a real parameter reads to, and where the cursor stands after it.
struct RealCase
{
    const char* Input;
    bool        IsRead;
    double      Value;
    const char* Rest;
};

TEST (IGESReader_GrammarTest, Reals)
{
    const RealCase THE_CASES[] = {
        { "1.5E2,x", true, 150.0, "x" },
        { "1.5e2,x", true, 150.0, "x" },
        { ".15E3,x", true, 150.0, "x" },
        { "5.,x", true, 5.0, "x" },
        { "-2.25;x", true, -2.25, "" },         // ";" exhausts the cursor
        { "+5,x", true, 5.0, "x" },
        { ".,x", false, 0.0, "x" },
        { "1.5E,x", true, 1.5, "x" },           // an E without digits is not the value's
        { "1.5D2,x", true, 1.5 * std::pow (10.0, 2.0), "x" },
        { "1.5D+02,x", true, 1.5 * std::pow (10.0, 2.0), "x" },
        { "1.5D-2,x", true, 1.5 * std::pow (10.0, -2.0), "x" },
        { "1.5d2,x", true, 1.5, "x" },          // lower-case d is no exponent
        { "1D2D3,x", true, 100.0, "x" },        // a second D is not read
        { "2.0D0.5,x", true, 2.0 * std::pow (10.0, 0.5), "x" },
        { "1.5D,x", true, 1.5, "x" },           // D without a value: the value as read
        // No finite number: left unset, as what is no number.
        { "-INF,x", false, 0.0, "x" },
        { "Infinity,x", false, 0.0, "x" },
        { "1E308,x", true, 1e308, "x" },
        { "2E308,x", false, 0.0, "x" },
        { "1.5D400,x", false, 0.0, "x" },
        { "1E309,x", false, 0.0, "x" },
        { "1E-310,x", true, 1e-310, "x" },
        { "1E-700,x", false, 0.0, "x" },
        { "12AB,x", true, 12.0, "x" },          // the rest of the parameter is skipped
        { "1.5 2.5,x", true, 1.5, "x" },
        { " 1.5,x", false, 0.0, "x" },          // no blank before a value
        { ",x", false, 0.0, "x" },
        { "", false, 0.0, "" },
        { "123456789012345678901234567890,x", true, 1.2345678901234568e29, "x" },
        { "0.000000000000000000000000000001234,x", true, 1.234e-30, "x" },
    };
    for (const RealCase& aCase : THE_CASES) {
        View aCursor (aCase.Input);
        double aValue = 7.0;
        Helper::Parse (aCursor, aValue);
        if (aCase.IsRead) {
            EXPECT_DOUBLE_EQ (aValue, aCase.Value) << aCase.Input;
        } else {
            EXPECT_EQ (aValue, 7.0) << aCase.Input;
        }
        EXPECT_EQ (std::string (aCursor.data(), aCursor.size()), aCase.Rest) << aCase.Input;
        // A parameter left out is no damage; one that is not read is counted.
        const bool isEmpty = aCase.Input[0] == ',' || aCase.Input[0] == '\0';
        EXPECT_EQ (Helper::TakeUnreadReals(), aCase.IsRead || isEmpty ? 0u : 1u) << aCase.Input;
    }
}

//! The bits of a real as the reader reads it from theText (a parameter on
//! its own) and as from_chars reads it, a D exponent taken as an E one:
//! the same double, down to the sign of zero.
::testing::AssertionResult ReadsAsFromChars (const std::string& theText)
{
    const std::string aParameter = theText + ",";
    View              aCursor (aParameter.data(), aParameter.size());
    double            aValue = 7.0;
    Helper::Parse (aCursor, aValue);
    std::string aReference = theText;
    std::replace (aReference.begin(), aReference.end(), 'D', 'e');
    const char* aFirst = aReference.c_str() + (aReference[0] == '+' ? 1 : 0);
    double      anExpected = 0.0;
    const std::from_chars_result aRead = std::from_chars (aFirst, aReference.c_str() + aReference.size(), anExpected);
    if (aRead.ec != std::errc() || aRead.ptr != aReference.c_str() + aReference.size()) {
        return ::testing::AssertionFailure() << theText << " is not read by from_chars";
    }
    uint64_t aBits = 0, anExpectedBits = 0;
    std::memcpy (&aBits, &aValue, sizeof (aBits));
    std::memcpy (&anExpectedBits, &anExpected, sizeof (anExpectedBits));
    if (aBits != anExpectedBits) {
        char aText[80];
        std::snprintf (aText, sizeof (aText), "%a against %a", aValue, anExpected);
        return ::testing::AssertionFailure() << theText << " reads as " << aText;
    }
    return ::testing::AssertionSuccess();
}

// Reals read as the nearest double to their text, whether the short
// computation or the full conversion reads them: the texts on either side
// of where one gives way to the other (2^53, 10^22, 19 digits) and those
// that rounding gets wrong most easily.
TEST (IGESReader_GrammarTest, RealsAreTheNearestDouble)
{
    const char* const THE_CASES[] = {
        "0.1", "0.2", "0.3", "0.30000000000000004", "1.0000000000000002", "0.1000000000000000055511151231257827021181583404541015625",
        // 1 + 2^-53, the halfway point to the next double, and either side
        "1.00000000000000011102230246251565404236316680908203125", "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126",
        // 2^53 - 1, 2^53, 2^53 + 1 (halfway: rounds to even), as integers and scaled
        "9007199254740991", "9007199254740992", "9007199254740993", "9007199254740993.0", "900719925474099.3",
        "9007199254740992e22", "9007199254740992e-22", "9007199254740993e-22", "4503599627370496.5", "4503599627370497.5",
        "1e22", "1e23", "1e-22", "1e-23", "8.5e22", "123456789e-22", "123456789e-23", "1.5e+22", "1.5E-22",
        // 17, 18, 19 and 20 digits
        "1.2345678901234567", "0.12345678901234568", "123456789012345678", "1234567890123456789", "12345678901234567890",
        "18446744073709551615", "18446744073709551616", "3.0517578125e-05", "4.35679164e+02",
        // the least normal, denormals, just above the halfway point below
        // the least denormal (from_chars reads no value below it), the largest
        "2.2250738585072014e-308", "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062328e-324",
        "1e-310", "1.7976931348623157e308", "8.988465674311579e307",
        // signs, points and zeros
        "-0.0", "0.0", "-0", "+1.5", "-1.5", ".5", "-.5", "5.", "-5.", "000000000000000000000000000000001.25",
        "0.000000000000000000000000000000000000125", "100000000000000000000000000000", "1.5e-0000000000000000000000002",
        "0.00000000000000000000001", "1000000000000000000000.0",
        // the D exponent
        "1.5D3", "-2.5D-3", "7.D2", ".5D1", "1D22", "1D23", "3D-5",
    };
    for (const char* aCase : THE_CASES) {
        EXPECT_TRUE (ReadsAsFromChars (aCase));
    }
}

// A million printed doubles read back exactly: shortest and 17 digits, of
// any bits and of values with a few decimals as drawings carry them.
TEST (IGESReader_GrammarTest, PrintedDoublesReadBackExactly)
{
    std::mt19937_64 aRandom (20270101);
    int             aFailures = 0;
    char            aText[64];
    for (int i = 0; i < 1000000 && aFailures < 10; ++i) {
        double aValue = 0.0;
        if (i % 2 == 0) {
            const uint64_t aBits = aRandom();
            std::memcpy (&aValue, &aBits, sizeof (aValue));
            if (!std::isfinite (aValue)) {
                continue;
            }
        } else {
            const int aDecimals = static_cast<int> (aRandom() % 12);
            aValue = static_cast<double> (static_cast<int64_t> (aRandom() % 2000000001) - 1000000000) / std::pow (10.0, aDecimals);
        }
        const std::to_chars_result aShortest = std::to_chars (aText, aText + sizeof (aText), aValue);
        const ::testing::AssertionResult aFirst = ReadsAsFromChars (std::string (aText, aShortest.ptr));
        std::snprintf (aText, sizeof (aText), "%.17g", aValue);
        const ::testing::AssertionResult aSecond = ReadsAsFromChars (aText);
        aFailures += aFirst && aSecond ? 0 : 1;
        EXPECT_TRUE (aFirst);
        EXPECT_TRUE (aSecond);
    }
}

TEST (IGESReader_GrammarTest, NotANumber)
{
    // Words that the C++ library reads as numbers are none in a file: the
    // value stays unset, and is counted for its entity to be told.
    const char* const THE_WORDS[] = { "NaN,x", "nan(1),x", "-nan,x", "nan(", "inf,x" };
    for (const char* anInput : THE_WORDS) {
        View aCursor (anInput);
        double aValue = 7.0;
        Helper::Parse (aCursor, aValue);
        EXPECT_EQ (aValue, 7.0) << anInput;
        EXPECT_EQ (Helper::TakeUnreadReals(), 1u) << anInput;
    }
}

TEST (IGESReader_GrammarTest, SequencesOfReals)
{
    {
        View aCursor ("110,1.,2.,3.;");
        uint16_t aType = 0;
        double a = 0.0, b = 0.0, c = 0.0;
        Helper::ParseTypeNumber (aCursor, aType);
        Helper::Parse (aCursor, a);
        Helper::Parse (aCursor, b);
        Helper::Parse (aCursor, c);
        EXPECT_EQ (aType, 110);
        EXPECT_EQ (a, 1.0);
        EXPECT_EQ (b, 2.0);
        EXPECT_EQ (c, 3.0);
        EXPECT_TRUE (aCursor.empty());
    }
    {
        // Blanks after a delimiter go with it, blanks before it with the value.
        View aCursor ("1.0,   2.0   ,3.0");
        double a = 0.0, b = 0.0, c = 0.0;
        Helper::Parse (aCursor, a);
        Helper::Parse (aCursor, b);
        Helper::Parse (aCursor, c);
        EXPECT_EQ (b, 2.0);
        EXPECT_EQ (c, 3.0);
    }
    {
        View aCursor (",,3.0;");
        double a = 7.0, b = 7.0, c = 7.0;
        Helper::Parse (aCursor, a);
        Helper::Parse (aCursor, b);
        Helper::Parse (aCursor, c);
        EXPECT_EQ (a, 7.0);
        EXPECT_EQ (b, 7.0);
        EXPECT_EQ (c, 3.0);
    }
    {
        View aCursor ("1.0;2.0");
        double a = 0.0, b = 7.0;
        Helper::Parse (aCursor, a);
        Helper::Parse (aCursor, b);
        EXPECT_EQ (b, 7.0);
    }
    {
        // An unreadable element repeats the one before; the list gets its
        // full count also after the end of the text.
        View aCursor ("1.,,3.,;");
        velto::internal::IGESSchema_Vector<double> aList;
        Helper::Parse (4, aCursor, aList);
        EXPECT_EQ (aList, (velto::internal::IGESSchema_Vector<double> { 1.0, 1.0, 3.0, 3.0 }));
    }
}

//! An integer or count parameter.
struct IntegerCase
{
    const char* Input;
    bool        IsCount;
    bool        IsRead;
    long long   Value;
};

TEST (IGESReader_GrammarTest, IntegersAndCounts)
{
    const IntegerCase THE_CASES[] = {
        { "12.7,x", false, true, 12 },
        { "1E3,x", false, true, 1 },
        { "-0.5,x", false, true, 0 },
        { "-0,x", false, true, 0 },
        { "0007,x", false, true, 7 },
        { "-2147483648,x", false, true, std::numeric_limits<int32_t>::min() },
        { "2147483647,x", false, true, std::numeric_limits<int32_t>::max() },
        { "2147483648,x", false, false, 0 },   // out of range: unreadable, not 214748364
        { "99999999999,x", false, false, 0 },
        { "-2147483649,x", false, false, 0 },
        { "+5,x", true, false, 0 },            // counts take no sign
        { "-5,x", true, false, 0 },
        { "18446744073709551615,x", true, true, -1 },
        { "18446744073709551616,x", true, false, 0 },
        { " 5,x", true, false, 0 },
    };
    for (const IntegerCase& aCase : THE_CASES) {
        View aCursor (aCase.Input);
        if (aCase.IsCount) {
            uint64_t aValue = 42;
            Helper::Parse (aCursor, aValue);
            EXPECT_EQ (aValue, aCase.IsRead ? static_cast<uint64_t> (aCase.Value) : 42u) << aCase.Input;
        } else {
            int32_t aValue = 42;
            Helper::Parse (aCursor, aValue);
            EXPECT_EQ (aValue, aCase.IsRead ? aCase.Value : 42) << aCase.Input;
        }
        EXPECT_EQ (std::string (aCursor.data(), aCursor.size()), "x") << aCase.Input;
    }
    View aCursor ("65536,70000,65535");
    uint16_t aType = 1;
    Helper::ParseTypeNumber (aCursor, aType);
    EXPECT_EQ (aType, 1);
    Helper::ParseTypeNumber (aCursor, aType);
    Helper::ParseTypeNumber (aCursor, aType);
    EXPECT_EQ (aType, 65535);
}

//! A string parameter followed by an integer.
struct StringCase
{
    const char* Input;
    bool        IsRead;
    const char* Value;
    int32_t     Next;
};

TEST (IGESReader_GrammarTest, HollerithStrings)
{
    const StringCase THE_CASES[] = {
        { "5HA,B;C,7", true, "A,B;C", 7 },     // delimiters are taken by count
        { "3XABC,7", true, "ABC", 7 },         // any character stands for the H
        { "0H,7", true, "", 7 },
        { "0,5,6;", true, "", 6 },             // the "," is stepped over as the H
        { "4HAB;C,7", true, "AB;C", 7 },
        { "2HAB  ,7", true, "AB", 7 },
        { "ABC,7", false, "old", 7 },
        { ",7", false, "old", 7 },
        { "99999999999999999999HA,7", false, "old", 7 },
    };
    for (const StringCase& aCase : THE_CASES) {
        View aCursor (aCase.Input);
        Text aValue ("old");
        int32_t aNext = 0;
        Helper::Parse (aCursor, aValue);
        Helper::Parse (aCursor, aNext);
        EXPECT_EQ (std::string (aValue.data(), aValue.size()), aCase.Value) << aCase.Input;
        EXPECT_EQ (aNext, aCase.Next) << aCase.Input;
    }
    // A count that runs past the text is cut at the text's end.
    View aCursor ("10HABC");
    Text aValue;
    Helper::Parse (aCursor, aValue);
    EXPECT_EQ (std::string (aValue.data(), aValue.size()), "ABC");
    EXPECT_TRUE (aCursor.empty());
}

TEST (IGESReader_GrammarTest, CountsAreBoundedByTheText)
{
    typedef velto::internal::IGESRM_Count Count;
    View aComplete ("1.,2.,3.;");
    EXPECT_EQ (Helper::Cap (Count (3), aComplete, 1).Value(), 3);           // a complete record is kept
    EXPECT_EQ (Helper::Cap (Count (3), View ("1,2,3,4,5,6,7,8,9;"), 3).Value(), 3);
    EXPECT_LE (Helper::Cap (Count (1000000000), aComplete, 1).Value(), 10); // far beyond the text
    EXPECT_EQ (Helper::Cap (Count (-5), aComplete, 1).Value(), 0);
    EXPECT_EQ (Helper::Cap (Count (5), View(), 1).Value(), 0);
    // Sums and products saturate instead of wrapping.
    const Count aHuge (std::numeric_limits<int64_t>::max());
    EXPECT_EQ ((aHuge + Count (5)).Value(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ ((aHuge * aHuge).Value(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ ((Count (-3) * aHuge).Value(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ ((Count (2) + Count (-10)).Size(), 0u);
}

TEST (IGESReader_GrammarTest, EmptyValueAndSkip)
{
    EXPECT_TRUE (Helper::EmptyValue (View()));
    EXPECT_TRUE (Helper::EmptyValue (View (",1")));
    EXPECT_TRUE (Helper::EmptyValue (View (";")));
    EXPECT_FALSE (Helper::EmptyValue (View (" ,1"))); // blanks are not empty, only unreadable
    View aCursor ("abc  ,  def");
    Helper::ConsumeSource (aCursor, aCursor.data(), true);
    EXPECT_EQ (std::string (aCursor.data(), aCursor.size()), "def");
    Helper::ConsumeSource (aCursor, aCursor.data() + 100, true);
    EXPECT_TRUE (aCursor.empty());
}

//! Declared delimiters and the text as read with "," and ";".
struct DelimiterCase
{
    const char* Global;
    bool        IsDeclared;
    char        Parameter;
    char        Record;
};

TEST (IGESReader_GrammarTest, DeclaredDelimiters)
{
    const DelimiterCase THE_CASES[] = {
        { ",,4Htest", false, ',', ';' },
        { "1H,,1H;,4Htest", false, ',', ';' },
        { "1H//1H#/4Htest", true, '/', '#' },
        { "1H///4Htest", true, '/', ';' },
        { ",1H#,4Htest", true, ',', '#' },
        { "1H;;1H,;4Htest", true, ';', ',' },
        { "1HAA1H;A4Htest", false, ',', ';' }, // a letter cannot delimit
        { "1H//1H//", false, ',', ';' },       // nor can one character delimit both
    };
    for (const DelimiterCase& aCase : THE_CASES) {
        char aParameter = 0, aRecord = 0;
        EXPECT_EQ (Helper::ReadDelimiters (View (aCase.Global), aParameter, aRecord), aCase.IsDeclared) << aCase.Global;
        EXPECT_EQ (aParameter, aCase.Parameter) << aCase.Global;
        EXPECT_EQ (aRecord, aCase.Record) << aCase.Global;
    }
    // Strings keep their characters; the old delimiters delimit nothing.
    Text aText ("126/3HA/B/1.5/5H1,2;3#");
    Helper::NormalizeDelimiters (aText, '/', '#');
    EXPECT_EQ (std::string (aText.data(), aText.size()), "126,3HA/B,1.5,5H1,2;3;");
    Text aSwapped ("1;2;3HA;B,");
    Helper::NormalizeDelimiters (aSwapped, ';', ',');
    EXPECT_EQ (std::string (aSwapped.data(), aSwapped.size()), "1,2,3HA;B;");
}

} // namespace
