#include <ParaTest.hxx>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>

using namespace velto::internal;

namespace {

template <typename Write>
std::string CodecTest_Bytes (bool theIsText, Write theWrite)
{
    std::unique_ptr<ParaBase::DataFormatter> aFormatter;
    if (theIsText) {
        aFormatter.reset (new ParaBase::TextDataFormatter());
    } else {
        aFormatter.reset (new ParaBase::NeutralBinaryDataFormatter());
    }
    Base_StreamBuffer aBuffer;
    theWrite (*aFormatter, aBuffer);
    return ParaTest::Bytes (aBuffer);
}

std::unique_ptr<ParaBase::DataParser> CodecTest_Parser (bool theIsText, int theSchema = 13006)
{
    std::unique_ptr<ParaBase::DataParser> aParser;
    if (theIsText) {
        aParser.reset (new ParaBase::TextDataParser());
    } else {
        aParser.reset (new ParaBase::BinaryDataParser (true));
    }
    aParser->SetSchemaId (theSchema);
    return aParser;
}

//! Bytes through the text formatter's 80-column output.
std::string CodecTest_Lines (const std::string& theText)
{
    ParaBase::TextDataFormatter aFormatter;
    Base_StreamBuffer           aBuffer;
    aBuffer.Append (theText.data(), theText.size());
    std::ostringstream aStream;
    aFormatter.Format (aStream, aBuffer);
    return aStream.str();
}

} // namespace

// Neutral binary encodings, byte by byte, and back.
TEST (ParaBase_CodecTest, BinaryValues)
{
    struct Case
    {
        int         Value;
        const char* Hex;
    };
    for (const Case& aCase : std::vector<Case> {{0, "0001"}, {32766, "7FFF"}, {32767, "FFFF0001"}, {65534, "FFFF0002"},
                                                 {100000, "F95C0003"}}) {
        const std::string aBytes = CodecTest_Bytes (false, [&] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) {
            f.FormatPositiveInt (aCase.Value, b);
        });
        EXPECT_EQ (aCase.Hex, ParaTest::Hex (aBytes)) << aCase.Value;
        std::istringstream aStream (aBytes);
        int                aRead = -5;
        EXPECT_TRUE (CodecTest_Parser (false)->ParsePositiveInt (aStream, aRead));
        EXPECT_EQ (aCase.Value, aRead);
    }
    const std::string aBytes = CodecTest_Bytes (false, [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) {
        f.FormatReal (1.0, b);
        f.FormatInt16 (-2, b);
        f.FormatInt32 (0x01020304, b);
        f.FormatByte (200, b);
        f.FormatLogical (true, b);
        f.FormatChar ('+', b);
        f.FormatInterval ({0.5, -0.5}, b);
        f.FormatString ("ab\\", 1, 3, b, 13006);
    });
    EXPECT_EQ ("3FF0000000000000" "FFFE" "01020304" "C8" "01" "2B" "3FE0000000000000BFE0000000000000" "03" "61625C",
               ParaTest::Hex (aBytes));
    std::istringstream                          aStream (aBytes);
    const std::unique_ptr<ParaBase::DataParser> aParser = CodecTest_Parser (false);
    double                                      aReal   = 0.;
    short                                       aShort  = 0;
    int                                         anInt   = 0;
    unsigned char                               aByte   = 0;
    bool                                        aFlag   = false;
    char                                        aChar   = 0;
    ParaBase::Interval                          anInterval;
    std::string                                 aText;
    EXPECT_TRUE (aParser->Parse (aStream, aReal) && aParser->Parse (aStream, aShort) && aParser->Parse (aStream, anInt)
                 && aParser->Parse (aStream, aByte) && aParser->Parse (aStream, aFlag) && aParser->Parse (aStream, aChar)
                 && aParser->Parse (aStream, anInterval) && aParser->ParseString (aStream, 1, aText));
    EXPECT_EQ (1.0, aReal);
    EXPECT_EQ (-2, aShort);
    EXPECT_EQ (0x01020304, anInt);
    EXPECT_EQ (200, aByte);
    EXPECT_TRUE (aFlag);
    EXPECT_EQ ('+', aChar);
    EXPECT_EQ (-0.5, anInterval.High);
    EXPECT_EQ ("ab\\", aText);
    // Reading past the end fails and leaves the stream failed.
    EXPECT_FALSE (aParser->Parse (aStream, aChar));
    EXPECT_TRUE (aStream.fail());
    // A little-endian reader takes the bytes the other way round.
    std::istringstream aLittle (std::string ("\x02\x01", 2));
    EXPECT_TRUE (ParaBase::BinaryDataParser (false).Parse (aLittle, aShort));
    EXPECT_EQ (0x0102, aShort);
}

// Text values as written and as read back.
TEST (ParaBase_CodecTest, TextValues)
{
    struct Case
    {
        const char*                                                     Name;
        std::function<void (ParaBase::DataFormatter&, Base_StreamBuffer&)> Write;
        const char*                                                     Text;
    };
    const std::vector<Case> aCases = {
        {"real", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatReal (1.5, b); }, "1.5 "},
        {"third", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatReal (1.0 / 3.0, b); }, "0.3333333333333333 "},
        {"null real", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatReal (ParaBase::THE_NULL_REAL, b); }, "?"},
        {"integers", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatInt32 (-7, b); f.FormatInt16 (40000, b); f.FormatByte (300, b); f.FormatPositiveInt (5, b); }, "-7 40000 300 5 "},
        {"characters", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatChar ('+', b); f.FormatChar ('\t', b); }, "+\t"},
        // The reader would skip these: the text form cannot hold them.
        {"skipped characters", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatChar (' ', b); f.FormatChar ('\n', b); f.FormatChar ('\r', b); }, "???"},
        {"logicals", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatLogical (true, b); f.FormatLogical (false, b); }, "TF"},
        {"null interval", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatInterval ({ParaBase::THE_NULL_REAL, 2.}, b); }, "?"},
        {"interval", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatInterval ({1., 2.}, b); }, "1 2 "},
        {"null vector", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatVector ({ParaBase::THE_NULL_REAL, 1., 2.}, b); }, "?"},
        {"vector", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatVector ({0., -0.25, 1e300}, b); }, "0 -0.25 1e+300 "},
        {"empty reference", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatPointer (ParaBase_EntityRef(), b); }, "0 "},
        {"escaped string", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatString ("a\\b", 4, 3, b, 13006); }, "3 a\\\\b"},
        {"unescaped string", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatString ("a\\b", 4, 3, b, 12006); }, "3 a\\b"},
        {"string escapes", [] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) { f.FormatString (std::string ("\n\r\0x", 4).data(), static_cast<size_t> (4), b, 12100); }, "\\n\\r\\0x"},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.Text, CodecTest_Bytes (true, aCase.Write)) << aCase.Name;
    }

    const std::unique_ptr<ParaBase::DataParser> aParser = CodecTest_Parser (true);
    std::istringstream aStream ("? ?? ? 2.5 \t\n 7 ?t x 3 a\\\\b3 a\\b");
    int                anInt = 0;
    EXPECT_TRUE (aParser->Parse (aStream, anInt));
    EXPECT_EQ (-32764, anInt);
    double aReal = 0.;
    EXPECT_TRUE (aParser->Parse (aStream, aReal));
    EXPECT_EQ (ParaBase::THE_NULL_REAL, aReal);
    ParaBase::Interval anInterval;
    EXPECT_TRUE (aParser->Parse (aStream, anInterval));
    EXPECT_EQ (ParaBase::THE_NULL_REAL, anInterval.High);
    ParaBase::Vector aVector;
    EXPECT_TRUE (aParser->Parse (aStream, aVector));
    EXPECT_EQ (ParaBase::THE_NULL_REAL, aVector.Z);
    EXPECT_TRUE (aParser->Parse (aStream, aReal));
    EXPECT_EQ (2.5, aReal);
    EXPECT_TRUE (aParser->Parse (aStream, anInt));
    EXPECT_EQ (7, anInt);
    EXPECT_TRUE (aParser->Parse (aStream, anInt)); // "?" ends its own token
    bool aFlag = false;
    EXPECT_TRUE (aParser->Parse (aStream, aFlag));
    EXPECT_TRUE (aFlag);
    EXPECT_TRUE (aParser->Parse (aStream, aFlag));
    EXPECT_FALSE (aFlag);
    std::string aText;
    EXPECT_TRUE (aParser->ParseString (aStream, 4, aText));
    EXPECT_EQ ("a\\b", aText);
    const std::unique_ptr<ParaBase::DataParser> anOld = CodecTest_Parser (true, 12006);
    EXPECT_TRUE (anOld->ParseString (aStream, 4, aText));
    EXPECT_EQ ("a\\b", aText);
    // A token the reader cannot convert fails and leaves the stream failed.
    std::istringstream aBad ("abc 1 ");
    EXPECT_FALSE (aParser->Parse (aBad, anInt));
    EXPECT_EQ (-1, anInt);
    EXPECT_FALSE (aParser->Parse (aBad, anInt));
}

// Tokens of 64 characters or more are no values; strings have the length of
// their length kind; a negative length reads nothing.
TEST (ParaBase_CodecTest, TokenAndStringLimits)
{
    const std::unique_ptr<ParaBase::DataParser> aParser = CodecTest_Parser (true);
    int                                         anInt   = 0;
    // The blank that ends a token is one of its characters.
    std::istringstream                          aShort (std::string (62, '1') + " ");
    EXPECT_TRUE (aParser->Parse (aShort, anInt));
    std::istringstream aLong (std::string (63, '1') + " ");
    EXPECT_FALSE (aParser->Parse (aLong, anInt));

    for (const bool isText : {true, false}) {
        const std::string aText (70000, 'q');
        const std::string aBytes = CodecTest_Bytes (isText, [&] (ParaBase::DataFormatter& f, Base_StreamBuffer& b) {
            f.FormatString (aText.data(), 4, aText.size(), b, 13006);
            f.FormatString (aText.data(), 1, 255, b, 13006);
        });
        std::istringstream                          aStream (aBytes);
        const std::unique_ptr<ParaBase::DataParser> aReader = CodecTest_Parser (isText);
        aReader->SetInputEnd (static_cast<long long> (aBytes.size()));
        std::string aRead;
        EXPECT_TRUE (aReader->ParseString (aStream, 4, aRead));
        EXPECT_EQ (aText, aRead);
        EXPECT_TRUE (aReader->ParseString (aStream, 1, aRead));
        EXPECT_EQ (255u, aRead.size());
    }
    std::istringstream aNegative ("-3 abc");
    std::string        aRead = "x";
    EXPECT_FALSE (aParser->ParseString (aNegative, 4, aRead));
    // A length beyond what the input holds fails before reading or allocating.
    std::istringstream aHuge ("2000000000 abc");
    aParser->SetInputEnd (14);
    EXPECT_FALSE (aParser->ParseString (aHuge, 4, aRead));
}

// The 80-column output of the text form.
TEST (ParaBase_CodecTest, TextLines)
{
    std::string aTokens;
    for (int i = 0; i < 300; ++i) {
        aTokens += std::to_string (i * 7919) + " ";
    }
    const std::string aLines = CodecTest_Lines (aTokens);
    std::istringstream aSplit (aLines);
    std::string        aLine;
    while (std::getline (aSplit, aLine)) {
        EXPECT_LE (aLine.size(), 80u);
    }
    // Read back, the tokens are the same: line breaks never split a value.
    std::istringstream                          aStream (aLines);
    const std::unique_ptr<ParaBase::DataParser> aParser = CodecTest_Parser (true);
    for (int i = 0; i < 300; ++i) {
        int aValue = -1;
        ASSERT_TRUE (aParser->Parse (aStream, aValue));
        EXPECT_EQ (i * 7919, aValue);
    }

    // A token that reaches column 80 is broken there and read back whole.
    const std::string aBroken = CodecTest_Lines (std::string (75, 'x') + " 123456789 ");
    EXPECT_EQ (std::string (75, 'x') + " 1234\n56789 ", aBroken);
    std::istringstream aBrokenStream (aBroken.substr (76));
    int                aValue = 0;
    EXPECT_TRUE (aParser->Parse (aBrokenStream, aValue));
    EXPECT_EQ (123456789, aValue);

    // A blank at column 80 starts the next line.
    EXPECT_EQ (std::string (79, 'x') + "\n y", CodecTest_Lines (std::string (79, 'x') + " y"));
    // Two blanks that end a line stay two at the start of the next.
    EXPECT_EQ (std::string (78, 'x') + "\n  y", CodecTest_Lines (std::string (78, 'x') + "  y"));
    // Two line feeds in a row come out as one.
    EXPECT_EQ ("a\nb", CodecTest_Lines ("a\n\nb"));
    // The column carries over from one output to the next.
    ParaBase::TextDataFormatter aFormatter;
    std::ostringstream          anOut;
    for (int i = 0; i < 2; ++i) {
        Base_StreamBuffer aBuffer;
        aBuffer.Append (std::string (50, 'z').data(), 50);
        aFormatter.Format (anOut, aBuffer);
    }
    EXPECT_EQ (std::string (80, 'z') + "\n" + std::string (20, 'z'), anOut.str());
}

// A million doubles (signed zeros, subnormals, huge values among them) are
// written as the shortest text that reads back as the same double (what a
// binary file carries), never longer than the C library's "%.17g", and read
// back bit for bit, also under a user's locale with a decimal comma. Texts
// of older files, the C library's "%.16g", read to its strtod value; where
// strtod goes beyond the largest double (the largest itself, rounded up by
// its 16 digits), the value read is the largest double, never an infinity.
TEST (ParaBase_CodecTest, RealsAsTheCLibraryWritesAndReadsThem)
{
    std::mt19937_64     aRandom (20240611);
    std::vector<double> aValues = {0.0, -0.0, 1e308, -1e308, std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), 0.1, 1.0 / 3.0};
    while (aValues.size() < 1000000) {
        uint64_t aBits = aRandom();
        double   aValue;
        std::memcpy (&aValue, &aBits, sizeof (aValue));
        if (std::isfinite (aValue) && aValue != ParaBase::THE_NULL_REAL) {
            aValues.push_back (aValue);
        }
        // Values of everyday magnitudes too.
        aValues.push_back (std::ldexp (static_cast<double> (aRandom() % 1000000) - 500000.0, static_cast<int> (aRandom() % 40) - 30));
    }
    aValues.resize (1000000);
    std::vector<std::string> aTexts;   // "%.16g ", as older files have them
    std::vector<size_t>      aLongest; // the length of "%.17g "
    std::vector<double>      aParsed;
    aTexts.reserve (aValues.size());
    aLongest.reserve (aValues.size());
    aParsed.reserve (aValues.size());
    const locale_t aC = newlocale (LC_ALL_MASK, "C", static_cast<locale_t> (0));
    const locale_t anOld = uselocale (aC);
    for (const double aValue : aValues) {
        char aText[64];
        aLongest.push_back (static_cast<size_t> (std::snprintf (aText, sizeof (aText), "%.17g ", aValue)));
        std::snprintf (aText, sizeof (aText), "%.16g ", aValue);
        aTexts.emplace_back (aText);
        const double aParsedValue = std::strtod (aText, nullptr);
        aParsed.push_back (std::isinf (aParsedValue) ? std::copysign (std::numeric_limits<double>::max(), aParsedValue) : aParsedValue);
    }
    uselocale (anOld);
    freelocale (aC);

    auto aCheck = [&] (const char* theWhere) {
        ParaBase::TextDataFormatter aFormatter;
        ParaBase::TextDataParser    aParser;
        size_t                      aFaults = 0;
        for (size_t i = 0; i < aValues.size() && aFaults < 10; ++i) {
            Base_StreamBuffer aBuffer;
            aFormatter.FormatReal (aValues[i], aBuffer);
            const std::string aText = ParaTest::Bytes (aBuffer);
            std::istringstream aStream (aText);
            double             aRead = 0.;
            std::istringstream anOldStream (aTexts[i]);
            double             anOldRead = 0.;
            if (aText.size() > aLongest[i] || aText.back() != ' ' || !aParser.Parse (aStream, aRead)
                || std::memcmp (&aRead, &aValues[i], sizeof (aRead)) != 0 || !aParser.Parse (anOldStream, anOldRead)
                || std::memcmp (&anOldRead, &aParsed[i], sizeof (anOldRead)) != 0) {
                ADD_FAILURE() << theWhere << ": " << aValues[i] << " written " << aText << " read " << aRead << "; "
                              << aTexts[i] << " read " << anOldRead;
                ++aFaults;
            }
        }
    };
    aCheck ("C locale");
    VeltoTest::CommaLocale aComma;
    ASSERT_TRUE (aComma.IsActive()) << "no decimal-comma locale installed (scripts/install-deps.sh makes de_DE.UTF-8)";
    const std::string aSaved = std::setlocale (LC_ALL, nullptr);
    std::setlocale (LC_ALL, VeltoTest::CommaLocale::Name());
    aCheck ("decimal-comma locale");
    std::setlocale (LC_ALL, aSaved.c_str());
}

// Integer tokens read as strtol reads them, narrowed to 32 bits: the short
// common forms and the rare ones (a plus sign, saturation). A token with
// anything after its digits is no number.
TEST (ParaBase_CodecTest, IntegersAsStrtolReadsThem)
{
    const char* const aTokens[] = {"0 ", "7 ", "-7 ", "-0 ", "123456789 ", "-123456789 ", "1234567890 ", "-2147483648 ",
                                   "2147483647 ", "2147483648 ", "4294967296 ", "99999999999 ", "-99999999999 ",
                                   "99999999999999999999999 ", "-99999999999999999999999 ", "+5 ", "0012 ",
                                   "-000000000012 ", "\v3 "};
    for (const char* aToken : aTokens) {
        int        aValue = -1;
        const bool isRead = ParaBase::TextDataParser::ConvertInt (aToken, aValue);
        EXPECT_TRUE (isRead) << aToken;
        EXPECT_EQ (static_cast<int> (std::strtol (aToken, nullptr, 10)), aValue) << aToken;
    }
    for (const char* aBad : {"- ", "--1 ", "x1 ", "+ ", "12abc ", "23abc", "1.5 ", "-99999999999x "}) {
        int aValue = -1;
        EXPECT_FALSE (ParaBase::TextDataParser::ConvertInt (aBad, aValue)) << aBad;
    }
    for (const char* aBad : {"1.5abc ", "2e ", "3,5 ", "x "}) {
        double aValue = 0.;
        EXPECT_FALSE (ParaBase::TextDataParser::ConvertReal (aBad, aValue)) << aBad;
    }
}
