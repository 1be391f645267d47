// Values below the segment level: identifiers, the scalar, string and
// vector encodings in both byte orders, the bit streams, the hashes, units
// and the small helpers.

#include <JTTest.hxx>

#include <JTBase_BitFormatter.hxx>
#include <JTBase_BitParser.hxx>
#include <JTBase_DataFormatter.hxx>
#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Hash.hxx>
#include <JTBase_PropertyHelper.hxx>
#include <JTBase_StreamConsumer.hxx>
#include <JTBase_StreamFeeder.hxx>
#include <JTBase_Tools.hxx>
#include <JTBase_VecI32Feeder.hxx>
#include <JTBase_VecU32Consumer.hxx>

#include <Base_Helper.hxx>

#include <cfloat>
#include <cstring>
#include <random>

using namespace velto::internal;

namespace {

// Gives two lower-case digits per byte with one blank between bytes, so "\xbf\xff" becomes "bf ff"
// and an empty string stays empty. The expected texts in the tests below depend on exactly this
// form.
std::string Hex (const std::string& theBytes)
{
    static const char THE_DIGITS[] = "0123456789abcdef";
    std::string       aText;
    // The bytes are taken as unsigned because a plain char may be signed: 0xbf would then be
    // negative, and the shift below would give a negative index into the digits.
    for (unsigned char aByte : theBytes) {
        if (!aText.empty()) {
            aText += ' ';
        }
        aText += THE_DIGITS[aByte >> 4];
        aText += THE_DIGITS[aByte & 15];
    }
    return aText;
}

// Builds a parser as if a file header with this version and byte order had been read. ByteOrder 1
// stands for big-endian and 0 for little-endian; the remaining format fields keep their defaults.
JTBase_EntityParser Parser (int theVersion, bool theIsBig)
{
    JTBase_EntityParser               aParser;
    JTBase_FileHeader::FormatDataType aFormat;
    aFormat.Version   = theVersion;
    aFormat.ByteOrder = theIsBig ? 1 : 0;
    aParser.SetFormatData (aFormat);
    return aParser;
}

} // namespace

// In memory an identifier keeps its bytes in the order of its text. In a file the first three
// groups (4, 2 and 2 bytes) follow the byte order of the file, while the last eight bytes stay as
// they are: 10dd1035 is written little-endian as 35 10 dd 10, but 9b6b stays 9b 6b.
TEST (JTBase_Primitives, GuidTextAndFileOrder)
{
    const JTBase_GUID aGuid ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997");
    EXPECT_EQ ("10 dd 10 35 2a c8 11 d1 9b 6b 00 80 c7 bb 59 97", Hex (std::string (reinterpret_cast<const char*> (aGuid.Bytes()), 16)));
    EXPECT_EQ ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997", aGuid.ToString());
    // Upper-case digits give the same identifier, while ToString answers in lower case.
    EXPECT_EQ (aGuid, JTBase_GUID ("10DD1035-2AC8-11D1-9B6B-0080C7BB5997"));
    EXPECT_TRUE (JTBase_GUID().IsNull());

    struct Case
    {
        bool        IsBig;
        const char* Bytes;
    } aCases[] = {{false, "35 10 dd 10 c8 2a d1 11 9b 6b 00 80 c7 bb 59 97"},
                  {true, "10 dd 10 35 2a c8 11 d1 9b 6b 00 80 c7 bb 59 97"}};
    for (const Case& aCase : aCases) {
        JTBase_DataFormatter aFormatter;
        aFormatter.SetEndianness (aCase.IsBig);
        std::ostringstream aStream;
        aFormatter.Format (aGuid, aStream);
        EXPECT_EQ (aCase.Bytes, Hex (aStream.str())) << aCase.IsBig;
        const std::string     aBytes = aStream.str();
        binary_memory_ibuffer aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTBase_GUID           aRead;
        // The reader must be told the byte order the writer used, because the 16 bytes themselves
        // carry no sign of it.
        Parser (905, aCase.IsBig).DataParser().Parse (aBuffer, aRead);
        EXPECT_EQ (aGuid, aRead) << aCase.IsBig;
    }
    // the end marker reads the same either way; neighbours in the last group differ
    const JTBase_GUID anEnd ("ffffffff-ffff-ffff-ffff-ffffffffffff");
    EXPECT_EQ (std::string (16, '\xff'), std::string (reinterpret_cast<const char*> (anEnd.Bytes()), 16));
    // These two differ in one bit of the second group, 0010 against 0011. Both the comparison and
    // the hash have to take that group in to tell them apart.
    EXPECT_NE (JTBase_GUID ("98134716-0010-0818-1998-080009835d5a"), JTBase_GUID ("98134716-0011-0818-1998-080009835d5a"));
    EXPECT_NE (JTBase_GUID ("98134716-0010-0818-1998-080009835d5a").Hash(), JTBase_GUID ("98134716-0011-0818-1998-080009835d5a").Hash());
}

// A wide string is written as a 32-bit count of characters and then two bytes for each, with count
// and characters both in the byte order of the file. "abc" therefore takes 4 + 6 = 10 bytes. The
// double 1.5 is 0x3ff8000000000000, which shows the swap over all eight bytes.
TEST (JTBase_Primitives, ScalarsStringsAndVectors)
{
    struct Case
    {
        bool        IsBig;
        const char* Text;
        const char* Short;
        const char* Double;
    } aCases[] = {{false, "03 00 00 00 61 00 62 00 63 00", "34 12", "00 00 00 00 00 00 f8 3f"},
                  {true, "00 00 00 03 00 61 00 62 00 63", "12 34", "3f f8 00 00 00 00 00 00"}};
    for (const Case& aCase : aCases) {
        JTBase_DataFormatter aFormatter;
        aFormatter.SetEndianness (aCase.IsBig);
        std::ostringstream aText, aShort, aDouble, anEmpty;
        aFormatter.Format (TCollection_ExtendedString ("abc"), aText);
        aFormatter.Format (static_cast<short> (0x1234), aShort);
        aFormatter.Format (1.5, aDouble);
        // An empty vector still writes its count. Four zero bytes look the same in both byte
        // orders, so one expected text serves both cases.
        aFormatter.FormatPODVector (std::vector<int>(), anEmpty);
        EXPECT_EQ (aCase.Text, Hex (aText.str()));
        EXPECT_EQ (aCase.Short, Hex (aShort.str()));
        EXPECT_EQ (aCase.Double, Hex (aDouble.str()));
        EXPECT_EQ ("00 00 00 00", Hex (anEmpty.str()));

        const JTBase_EntityParser aParser = Parser (905, aCase.IsBig);
        const std::string         aBytes  = aText.str();
        binary_memory_ibuffer     aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        TCollection_ExtendedString aRead;
        aParser.DataParser().DoParseString (aBuffer, aRead);
        EXPECT_TRUE (aRead.IsEqual ("abc"));
        // Nothing may be left over: a string that read its value correctly but stopped short would
        // put whatever follows it in a file out of step.
        EXPECT_EQ (0u, aBuffer.Remaining());

        // a vector and its round trip; count 0 leaves what the vector held
        std::ostringstream aVectorStream;
        // Both vectors go into one stream, 4 + 12 bytes and then 4 bytes, so the second read also
        // proves that the first one stopped at the right place.
        aFormatter.FormatPODVector (std::vector<float> {1.f, -2.5f, 3.f}, aVectorStream);
        aFormatter.FormatPODVector (std::vector<float>(), aVectorStream);
        const std::string  aVectorBytes = aVectorStream.str();
        binary_memory_ibuffer aVectorBuffer (aVectorBytes.data(), aVectorBytes.data() + aVectorBytes.size());
        std::vector<float> aFloats;
        EXPECT_TRUE (aParser.DataParser().ParsePODVector (aVectorBuffer, aFloats));
        EXPECT_EQ ((std::vector<float> {1.f, -2.5f, 3.f}), aFloats);
        // This read meets the count 0 and succeeds, yet aFloats keeps its three values. A caller
        // that reuses a vector cannot take its size after the call as the count that was in the
        // file.
        EXPECT_TRUE (aParser.DataParser().ParsePODVector (aVectorBuffer, aFloats));
        EXPECT_EQ (3u, aFloats.size());
    }
}

// Malformed input ends in one of two ways. A count or value that needs more bytes than the buffer
// has, or a string count of -2, throws JTBase_DataError; a negative vector count makes
// ParsePODVector return false without throwing.
TEST (JTBase_Primitives, ReadsStayInsideTheirBytes)
{
    const JTBase_EntityParser aParser = Parser (905, false);
    struct Case
    {
        const char* Name;
        // The lengths are passed explicitly because the data contains zero bytes, at which a
        // string built from a plain literal would end. The first case announces 0x7fffffff
        // integers but has 8 bytes for them, so the count has to be checked against what remains
        // before it is believed.
        std::string Bytes;
        int         Kind; // 0 int vector, 1 wide string, 2 int past the end, 3 string vector
        bool        IsNegative;
    } aCases[] = {
        {"count larger than the bytes", std::string ("\xff\xff\xff\x7f", 4) + std::string (8, '\0'), 0, false},
        {"string longer than the bytes", std::string ("\x10\x00\x00\x00\x61\x00", 6), 1, false},
        {"string count below -1", std::string ("\xfe\xff\xff\xff", 4), 1, false},
        {"three bytes for an I32", std::string ("\x01\x02\x03", 3), 2, false},
        {"8-bit string count larger than the bytes", std::string ("\x01\x00\x00\x00\xff\x00\x00\x00", 8), 3, false},
        {"negative vector count", std::string ("\xff\xff\xff\xff", 4), 0, true},
    };
    for (const Case& aCase : aCases) {
        binary_memory_ibuffer aBuffer (aCase.Bytes.data(), aCase.Bytes.data() + aCase.Bytes.size());
        // The vector starts with a value in it, so that the refused read can be seen to leave its
        // target alone.
        std::vector<int>      aValues {7};
        if (aCase.IsNegative) {
            EXPECT_FALSE (aParser.DataParser().ParsePODVector (aBuffer, aValues)) << aCase.Name;
            EXPECT_EQ (std::vector<int> {7}, aValues) << aCase.Name;
            continue;
        }
        // The counts are read little-endian. The string case announces 16 characters, or 32 bytes,
        // with 2 bytes present; the string vector announces one string of 255 characters and ends
        // right there.
        EXPECT_THROW (
            {
                if (aCase.Kind == 0) {
                    aParser.DataParser().ParsePODVector (aBuffer, aValues);
                } else if (aCase.Kind == 1) {
                    TCollection_ExtendedString aText;
                    aParser.DataParser().DoParseString (aBuffer, aText);
                } else if (aCase.Kind == 2) {
                    int aValue = 0;
                    aParser.DataParser().Parse (aBuffer, aValue);
                } else {
                    std::vector<TCollection_ExtendedString> aTexts;
                    aParser.DataParser().ParseAsTypedVec (aBuffer, aTexts);
                }
            },
            JTBase_DataError)
            << aCase.Name;
    }
}

// Bits are packed from the highest bit downwards. Putting 5 in 3 bits and 0x1fff in 13 bits gives
// 101 followed by thirteen ones, which is bf ff. A stream receives just the bytes that were begun,
// while a vector receives whole 32-bit words, here 0xbfff0000.
TEST (JTBase_Primitives, BitStreams)
{
    struct Case
    {
        // The last case fills the first word exactly with 2 + 30 bits, so the next bit has to open
        // a second word. The case of 32 bits checks a put of a full word at once.
        std::vector<std::pair<int, int>> Puts; // value, bits
        const char*                      StreamBytes;
        std::vector<unsigned int>        Words;
    } aCases[] = {
        {{{5, 3}, {0x1fff, 13}}, "bf ff", {0xbfff0000u}},
        {{{1, 1}}, "80", {0x80000000u}},
        {{{0x1ff, 9}}, "ff 80", {0xff800000u}},
        {{{0x12345678, 32}}, "12 34 56 78", {0x12345678u}},
        {{{3, 2}, {0x3fffffff, 30}, {1, 1}}, "ff ff ff ff 80", {0xffffffffu, 0x80000000u}},
    };
    for (const Case& aCase : aCases) {
        std::ostringstream        aStream;
        std::vector<unsigned int> aWords;
        JTBase_Formatter          aFileFormatter;
        JTBase_StreamConsumer     aStreamConsumer (aFileFormatter, aStream);
        JTBase_VecU32Consumer     aVectorConsumer (aWords);
        // Two formatters get the same puts and differ in their consumer alone, so a difference
        // between the results comes from how the consumer takes the bits.
        JTBase_BitFormatter       aToStream (aStreamConsumer), aToVector (aVectorConsumer);
        for (const std::pair<int, int>& aPut : aCase.Puts) {
            aToStream.Put (aPut.first, aPut.second);
            aToVector.Put (aPut.first, aPut.second);
        }
        // The bits still held must be pushed out before the results are compared. They are filled
        // up with zeros on the right: a single bit 1 ends as the byte 80 in the stream and as
        // 0x80000000 in the vector.
        aToStream.Flush();
        aToVector.Flush();
        EXPECT_EQ (aCase.StreamBytes, Hex (aStream.str()));
        EXPECT_EQ (aCase.Words, aWords);
    }

    // taking bits back, from a stream of either byte order and from words
    const std::string aBytes ("\xbf\xff\x12\x34\x56", 5);
    // The byte order of the parser must not affect the bits, so both runs expect the same values.
    // The five bytes hold 40 bits, taken as 3 + 13 + 24, and the next request finds none left and
    // throws.
    for (bool isBig : {false, true}) {
        const JTBase_EntityParser        aParser = Parser (905, isBig);
        binary_memory_ibuffer            aBuffer (aBytes.data(), aBytes.data() + aBytes.size());
        JTBase_StreamFeeder              aFeeder (aBuffer, aParser);
        JTBase_BitParser<int>            aBits (aFeeder);
        EXPECT_EQ (5, aBits.Get (3));
        EXPECT_EQ (8191, aBits.Get (13));
        EXPECT_EQ (0x123456, aBits.Get (24)) << isBig;
        EXPECT_EQ (40u, aBits.TotalNumberOfParsed());
        EXPECT_THROW (aBits.Get (8), JTBase_DataError);
    }
    const std::string     aLong ("\x00\x00\x00\x01\xff", 5);
    const JTBase_EntityParser aParser = Parser (905, false);
    binary_memory_ibuffer aBuffer (aLong.data(), aLong.data() + aLong.size());
    JTBase_StreamFeeder   aFeeder (aBuffer, aParser);
    JTBase_BitParser<long> aLongBits (aFeeder);
    // A value wider than 32 bits is stored with its low word first. The first 32 bits, 00 00 00
    // 01, become the low part and the remaining 8 bits, ff, the high part, giving 0xff00000001.
    // Reading the 40 bits straight through would give 0x1ff instead.
    EXPECT_EQ ((255L << 32) | 1L, aLongBits.Get (40));

    const std::vector<int> aWords {static_cast<int> (0xbfff1234u)};
    JTBase_VecI32Feeder    aWordFeeder (aWords);
    JTBase_BitParser<int>  aWordBits (aWordFeeder);
    // The word is negative as an int, but the bits taken from it are not sign-extended: the upper
    // half 0xbfff comes out as 49151.
    EXPECT_EQ (49151, aWordBits.Get (16));
    EXPECT_EQ (0x12, aWordBits.Get (8));
    EXPECT_EQ (0x34, aWordBits.Get (8));
    EXPECT_THROW (aWordBits.Get (1), JTBase_DataError);
}

// Checks the three hashes against a script run as a separate program, with the same bytes and the
// same initial value. The length counts units, not bytes: hash takes bytes, hash2 32-bit words and
// hash3 16-bit values.
TEST (JTBase_Primitives, HashesAgreeWithLookup2)
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 aRandom (83);
    // Lookup2 mixes 12 bytes at a time, so for the byte hash 11, 12 and 13 lie just below, on and
    // just above one block, and 24 is two full blocks. Length 0 leaves the initial value and the
    // final mixing alone.
    for (size_t aLength : {size_t (0), size_t (1), size_t (5), size_t (11), size_t (12), size_t (13), size_t (24), size_t (37)}) {
        // Four bytes per unit are enough for the widest view. The byte hash uses the first quarter
        // of them, the 16-bit hash the first half and the word hash all.
        std::vector<unsigned char> aData (aLength * 4);
        for (unsigned char& aByte : aData) {
            aByte = static_cast<unsigned char> (aRandom());
        }
        std::string aHex;
        for (unsigned char aByte : aData) {
            char aText[3];
            std::snprintf (aText, sizeof (aText), "%02x", aByte);
            aHex += aText;
        }
        const unsigned int anInit = static_cast<unsigned int> (aLength * 7919);
        std::string        anOutput;
        // Two hex digits make a byte, hence aLength * 2 characters here, aLength * 4 for hash3 and
        // the whole text for hash2. The quotes keep the argument present when the text is empty.
        ASSERT_EQ (0, JTTest::RunTool ("lookup2.py", "hash " + std::to_string (anInit) + " '" + aHex.substr (0, aLength * 2) + "'", anOutput));
        EXPECT_EQ (std::stoul (anOutput), hash (aData.data(), aLength, anInit)) << aLength;
        std::vector<unsigned int> aWords (aLength);
        std::memcpy (aWords.data(), aData.data(), aLength * 4);
        ASSERT_EQ (0, JTTest::RunTool ("lookup2.py", "hash2 " + std::to_string (anInit) + " '" + aHex + "'", anOutput));
        EXPECT_EQ (std::stoul (anOutput), hash2 (aWords.data(), aLength, anInit)) << aLength;
        std::vector<unsigned short> aShorts (aLength);
        std::memcpy (aShorts.data(), aData.data(), aLength * 2);
        ASSERT_EQ (0, JTTest::RunTool ("lookup2.py", "hash3 " + std::to_string (anInit) + " '" + aHex.substr (0, aLength * 4) + "'", anOutput));
        EXPECT_EQ (std::stoul (anOutput), hash3 (aShorts.data(), aLength, anInit)) << aLength;
        // The chained form hashes one word at a time and hands each result on as the initial value
        // of the next. With no words the result is the initial value itself.
        unsigned int aChained = anInit;
        for (unsigned int aWord : aWords) {
            aChained = hash2 (&aWord, 1, aChained);
        }
        EXPECT_EQ (aChained, hash2Chain (aWords.data(), aLength, anInit)) << aLength;
    }
}

TEST (JTBase_Primitives, UnitsAndFloatSplits)
{
    // Unit names are matched without regard to case but must otherwise be exact: "METERS" is
    // known, the spelling "Metres" is not and gives the unknown unit.
    struct Case
    {
        const char*  Name;
        JTBase_Units Units;
    } aCases[] = {{"meters", JTBase_Units_Meters}, {"METERS", JTBase_Units_Meters}, {"Meters", JTBase_Units_Meters},
                  {"Metres", JTBase_Units_Unknown}, {"Unknown", JTBase_Units_Unknown}, {"inches", JTBase_Units_Inches}};
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.Units, JTBase_Tools::Units (TCollection_ExtendedString (aCase.Name))) << aCase.Name;
    }
    // The coefficients lead to millimetres, so an inch is 25.4. An unknown unit counts as 1, which
    // leaves lengths as they are.
    EXPECT_DOUBLE_EQ (25.4, JTBase_Tools::UnitCoef (JTBase_Units_Inches));
    EXPECT_DOUBLE_EQ (1.0, JTBase_Tools::UnitCoef (JTBase_Units_Unknown));
    EXPECT_TRUE (JTBase_Tools::SmallCaseUnits (JTBase_Units_Miles).IsEqual ("miles"));

    std::vector<unsigned int> aMantissas, anExponents;
    float                     aMin = 0.f, aMax = 0.f;
    const std::vector<float>  aFloats {1.f, -2.5f};
    // Splits the bits of each float into the low 23 bits and the upper 9, so the exponent part
    // includes the sign. 1.0 is 0x3f800000, giving 127 and 0; -2.5 is 0xc0200000, giving 256 + 128
    // = 384 and 0x200000 = 2097152.
    JTBase_Tools::Uncombine (aFloats, aMantissas, anExponents, aMin, aMax);
    EXPECT_EQ ((std::vector<unsigned int> {127u, 384u}), anExponents);
    EXPECT_EQ ((std::vector<unsigned int> {0u, 2097152u}), aMantissas);
    EXPECT_EQ (-2.5f, aMin);
    EXPECT_EQ (1.f, aMax);
    std::vector<float> aBack;
    // Combine takes the exponents first, whereas Uncombine hands out the mantissas first. Both
    // vectors have the same type, so swapping them would compile and give wrong floats.
    JTBase_Tools::Combine (anExponents, aMantissas, aBack);
    EXPECT_EQ (0, std::memcmp (aFloats.data(), aBack.data(), sizeof (float) * 2));

    BBoxF32 aBox;
    aBox.Max.x = aBox.Max.y = aBox.Max.z = 1.f;
    const BBoxF32 aBefore = aBox;
    // Merging in an empty box must change nothing. The comparison is done on the raw bytes, so a
    // shift in either corner would show.
    aBox.Add (BBoxF32::Empty());
    EXPECT_EQ (0, std::memcmp (&aBefore, &aBox, sizeof (aBox)));
}

TEST (JTBase_Primitives, ReservedPropertyKeys)
{
    struct Case
    {
        const char* Key;
        // A key counts as reserved unless it ends in two colons. One colon is not enough, so
        // "a:b:" and ":" are reserved, and so is the empty key.
        bool        IsReserved;
        const char* WithoutSuffix;
        // This test is case-sensitive and also finds SUBNODE inside a longer key: "xSUBNODEy"
        // passes and "subnode" does not. Being reserved does not imply being supported, as LAYER
        // shows.
        bool        IsSupported;
    } aCases[] = {
        {"Weight::", false, "Weight", false},     {"JT_PROP_NAME", true, "JT_PROP_NAME", false},
        {"::", false, "", false},                 {":", true, ":", false},
        {"", true, "", false},                    {"a:b:", true, "a:b:", false},
        {"UNNAMEDREFSET", true, "UNNAMEDREFSET", true}, {"xSUBNODEy", true, "xSUBNODEy", true},
        {"subnode", true, "subnode", false},      {"LAYER", true, "LAYER", false},
    };
    for (const Case& aCase : aCases) {
        const TCollection_ExtendedString aKey (aCase.Key);
        EXPECT_EQ (aCase.IsReserved, JTBase_PropertyHelper::IsReserved (aKey)) << aCase.Key;
        EXPECT_TRUE (JTBase_PropertyHelper::RemoveSuffix (aKey).IsEqual (aCase.WithoutSuffix)) << aCase.Key;
        EXPECT_EQ (aCase.IsSupported, JTBase_PropertyHelper::IsSupportedReservedProperty (aKey)) << aCase.Key;
    }
}

TEST (JTBase_Primitives, PathsAndNameSuffixes)
{
    TCollection_ExtendedString aResult ("untouched");
    JTBase_Parser::DirName ("dir/sub/file.jt", aResult);
    EXPECT_TRUE (aResult.IsEqual ("dir/sub/"));
    // The text is set again so that the next call can be seen to leave it alone: a path without a
    // separator has no directory part, and DirName then does not write its result.
    aResult = "untouched";
    JTBase_Parser::DirName ("file.jt", aResult);
    EXPECT_TRUE (aResult.IsEqual ("untouched"));
    // A backslash separates as well as a slash. A path that ends in a separator does overwrite the
    // result, with an empty name.
    JTBase_Parser::FileName ("dir\\file.jt", aResult);
    EXPECT_TRUE (aResult.IsEqual ("file.jt"));
    JTBase_Parser::FileName ("dir/", aResult);
    EXPECT_TRUE (aResult.IsEmpty());
    // The base name ends at the first dot of the file name, not the last, so "file.old.jt" gives
    // "file".
    JTBase_Parser::BaseName ("dir/file.old.jt", aResult);
    EXPECT_TRUE (aResult.IsEqual ("file"));

    // The suffix is cut away when it has the whole form of a dot, two semicolons and a closing
    // colon. "a;0;0:" has no dot and stays complete. The name is changed in place.
    struct Case
    {
        const char* Name;
        const char* Stripped;
    } aCases[] = {{"Part1.part;0;0:", "Part1"}, {"a.b;c;d:", "a"}, {"a;0;0:", "a;0;0:"}, {"Part1", "Part1"}, {"", ""}};
    for (const Case& aCase : aCases) {
        TCollection_ExtendedString aName (aCase.Name);
        JTDS_LSG::RemoveSuffixFromName (aName);
        EXPECT_TRUE (aName.IsEqual (aCase.Stripped)) << aCase.Name;
    }
}

// The version text fills 80 characters: 75 for the text, padded with blanks, then the five
// characters " \n\r\n ", with a terminating zero at index 80. The generator name stands alone when
// no application is set and in brackets after the application otherwise.
TEST (JTBase_Primitives, VersionTexts)
{
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    const std::string                            aProduct  = std::string ("CAD Tornavell 3.7.0 (") + velto::internal::Base_Helper::ProductDomain() + ")";
    struct Case
    {
        const char* Application;
        bool        WithName;
        std::string Text; // before the blanks and the suffix
    } aCases[] = {
        {"", true, "Version 9.5 JT  " + aProduct},
        {"", false, "Version 9.5 JT  "},
        {"Writer 2", true, "Version 9.5 JT  Writer 2 (" + aProduct + ")"},
        {"Writer 2", false, "Version 9.5 JT  Writer 2"},
        {"A name far too long to fit into the eighty characters of the version text of a JT file", false,
         "Version 9.5 JT  A name far too long to fit into the eighty characters of the v"},
    };
    for (const Case& aCase : aCases) {
        const velto::Base_UTF16String anApplication (aCase.Application);
        aSettings->SetValue (velto::Base_Settings::JT_WriterApplicationName, anApplication.Data());
        JTTest::BoolSetting aWithName (velto::Base_Settings::JT_WriteGeneratorName, aCase.WithName);
        JTBase_FileHeader   aHeader;
        aHeader.LSGSegmentId = JTBase_GUID ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997");
        aHeader.SetDefaults (905);
        // Cutting and padding come before the suffix, because replace needs a string of at least
        // 75 characters. The long name gives 78 characters here, of which the suffix overwrites
        // the last three.
        std::string anExpected = aCase.Text.substr (0, 80);
        anExpected.resize (80, ' ');
        anExpected.replace (75, 5, " \n\r\n ");
        EXPECT_EQ (anExpected, std::string (aHeader.VersionText, 80)) << aCase.Application;
        EXPECT_EQ ('\0', aHeader.VersionText[80]);
        EXPECT_EQ (905, aHeader.Version());
        EXPECT_EQ (JTBase_GUID ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997"), aHeader.LSGSegmentId) << "kept";
    }
    // The name was set in the default settings object, which outlives this test, so the last one
    // is not left there for tests that run later.
    aSettings->SetValue (velto::Base_Settings::JT_WriterApplicationName, static_cast<const unsigned short*> (nullptr));
    // A version number is the major version times 100 plus the minor one: 1004 is 10 and 4,
    // written "10.4" and not "10.04".
    EXPECT_EQ ("10.4", std::string (FormatFileVersion (1004).ToUTF8().Data()));
    EXPECT_EQ ("8.0", std::string (FormatFileVersion (800).ToUTF8().Data()));
    EXPECT_EQ ("9.5", std::string (FormatFileVersion (905).ToUTF8().Data()));
}
