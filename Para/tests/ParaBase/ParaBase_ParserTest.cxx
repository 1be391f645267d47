/*
 * Tests the parser on small files written out by hand, from the format prefix through the schema
 * key to the records and the end mark. Text values are separated by blanks, but a string is its
 * length, a blank and its characters, so the next value may follow without a gap. The literals are
 * often split at such places to keep them readable. Later tests cover what the log says about
 * refused files, schemas described inside the file, and cancelling. The expected byte positions
 * depend on the exact length of the texts, so changing a literal moves them.
 */
#include <ParaTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaBase_UnrecognizedEntity.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <cstring>

using namespace velto::internal;

namespace {

// Writes the high byte first: 29 becomes 00 1D. The masks keep just 16 bits of the value.
std::string ParserTest_Be16 (int theValue)
{
    return std::string {static_cast<char> ((theValue >> 8) & 0xFF), static_cast<char> (theValue & 0xFF)};
}

// Puts the high half before the low half, so the result is big-endian as well: 0x00010002 gives 00
// 01 00 02.
std::string ParserTest_Be32 (int theValue)
{
    return ParserTest_Be16 ((theValue >> 16) & 0xFFFF) + ParserTest_Be16 (theValue & 0xFFFF);
}

//! A binary file of one POINT (tag 1, pvec 1 2 3) at 13006, the prefix
//! given; multi-byte values in the order the prefix announces.
std::string ParserTest_Binary (const std::string& thePrefix, bool theIsLittle)
{
    auto aWord = [theIsLittle] (int v) {
        std::string s = ParserTest_Be16 (v);
        return theIsLittle ? std::string {s[1], s[0]} : s;
    };
    auto aLong = [theIsLittle] (int v) {
        std::string s = ParserTest_Be32 (v);
        return theIsLittle ? std::string (s.rbegin(), s.rend()) : s;
    };
    // Copies the bytes as the host stores them and reverses them for big-endian output, so it
    // relies on a little-endian host.
    auto aReal = [theIsLittle] (double v) {
        std::string s (8, '\0');
        std::memcpy (&s[0], &v, 8);
        return theIsLittle ? s : std::string (s.rbegin(), s.rend());
    };
    const std::string aVersion = "version 1300000";
    const std::string aKey     = "SCH_1300000_13006";
    std::string       aFile    = thePrefix;
    // After a four-byte prefix that starts with P the length of the version text takes two bytes,
    // after "B" four.
    aFile += (thePrefix.size() == 4 && thePrefix[0] == 'P' ? aWord (static_cast<int> (aVersion.size())) : aLong (static_cast<int> (aVersion.size()))) + aVersion;
    // The key has a four-byte length in both forms, and the four-byte 0 after it is the user field
    // size.
    aFile += aLong (static_cast<int> (aKey.size())) + aKey + aLong (0);
    // Binary tags are stored one higher than in text: the 2 after type 29 is tag 1, and each of
    // the four words of 1 is an empty reference. In text the same record reads 29 1 8 0 0 0 0 1 2
    // 3.
    aFile += aWord (29) + aWord (2) + aLong (8) + aWord (1) + aWord (1) + aWord (1) + aWord (1) + aReal (1.) + aReal (2.) + aReal (3.);
    // The end mark: type 1, then a word of 1, which is the 0 of the text form by the same shift.
    aFile += aWord (1) + aWord (1);
    return aFile;
}

} // namespace

// The file forms: text, binary of either byte order, binary after "PS".
TEST (ParaBase_ParserTest, FormatPrefixes)
{
    struct Case
    {
        const char* Name;
        std::string File;
        bool        IsOk;
        int         Kind;
    };
    // Both "B" files start with the same letter and differ in what follows: the version length 15
    // is 00 00 00 0F in one and 0F 00 00 00 in the other. The "PS" prefix is built with an
    // explicit length, since a plain C string would end at its first zero byte.
    const std::vector<Case> aCases = {
        {"text", ParaTest::TextFile ("SCH_1300000_13006", "29 1 8 0 0 0 0 1 2 3 "), true, 0},
        {"binary, big-endian", ParserTest_Binary ("B", false), true, 1},
        {"binary, little-endian", ParserTest_Binary ("B", true), true, 1},
        {"binary after PS", ParserTest_Binary (std::string ("PS\0\0", 4), false), true, 3},
        {"PS without its zero bytes", ParserTest_Binary ("PSxx", false), false, -1},
        {"anything else", "X1234", false, -1},
        {"empty", "", false, -1},
    };
    for (const Case& aCase : aCases) {
        ParaBase::Parser aParser;
        EXPECT_EQ (aCase.IsOk, ParaTest::Parse (aParser, aCase.File)) << aCase.Name;
        if (aCase.IsOk) {
            EXPECT_EQ (aCase.Kind, aParser.FormatKind()) << aCase.Name;
            const opencascade::handle<POINT> aPoint = opencascade::handle<POINT>::DownCast (aParser.Model()->Find (1));
            // The values below can be read only if the node exists and is a POINT.
            ASSERT_FALSE (aPoint.IsNull()) << aCase.Name;
            EXPECT_EQ (3.0, aPoint->pvec.Z) << aCase.Name;
            EXPECT_EQ (8, aPoint->node_id) << aCase.Name;
        }
    }
}

// The schema keys and version texts.
TEST (ParaBase_ParserTest, KeysAndVersions)
{
    struct Case
    {
        const char* Key;
        int         Schema;
        int         Base;
    };
    // Long keys take the schema from the second number and the base from the third. For short
    // version numbers the id is worked out from the version, partly with the second number: 130
    // gives 1300, 300 with 1022 gives 3022. Repeated underscores count as one, and a fourth number
    // is ignored. Keys with too few or too many parts give -1 for both.
    const std::vector<Case> aCases = {
        {"SCH_1200000_12006", 12006, -1},       {"SCH_2600212_26104_13006", 26104, 13006}, {"SCH_130_1100", 1300, -1},
        {"SCH_210_2000", 2112, -1},             {"SCH_300_1022", 3022, -1},               {"SCH_300_1000", 3300, -1},
        {"SCH_200_1009", 2009, -1},             {"SCH_200_1012", 2012, -1},               {"SCH_200_1013", -1, -1},
        {"SCH_3100123_31001", 31001, -1},       {"SCH_1_2_3_4", 10, 3},                 {"SCH__1200000___12006", 12006, -1},
        {"SCH_1200000", -1, -1},                {"SCH_1_2_3_4_5_6", -1, -1},                {"SCH_2600212_26104_13006_7", 26104, 13006},              {"", -1, -1},
    };
    for (const Case& aCase : aCases) {
        // Both start at 0, so a -1 afterwards was set by the call.
        int aSchema = 0;
        int aBase   = 0;
        ParaBase::Parser::SchemaId (aCase.Key, aSchema, aBase);
        EXPECT_EQ (aCase.Schema, aSchema) << aCase.Key;
        EXPECT_EQ (aCase.Base, aBase) << aCase.Key;
    }
    int aMajor = -1, aMinor = -1, aBuild = 0;
    // The digits split as 28, 01 and 005, the reverse of how the key is put together.
    ParaBase::Parser::ParasolidVersion (": TRANSMIT FILE created by modeller version 2801005", aMajor, aMinor, aBuild);
    EXPECT_EQ (28, aMajor);
    EXPECT_EQ (1, aMinor);
    EXPECT_EQ (5, aBuild);
    aBuild = 0;
    // The major and minor numbers still hold 28 and 1 from the call before, so the zeros below
    // come from this one.
    ParaBase::Parser::ParasolidVersion ("no number here", aMajor, aMinor, aBuild);
    EXPECT_EQ (0, aMajor);
    EXPECT_EQ (0, aMinor);
    EXPECT_EQ (0, aBuild);
}

// Records: type code 0 skipped, a later record under a tag replaces the
// earlier, dangling references read as empty, the terminator's value.
TEST (ParaBase_ParserTest, Records)
{
    ParaBase::Parser aParser;
    // After the type code come the tag, the node id, four references and the coordinates. In the
    // last record the third reference is 1 and the fourth 77, which become next and previous.
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::TextFile ("SCH_1300000_13006",
                                                               "0 29 1 1 0 0 0 0 1 2 3 29 1 2 0 0 0 0 4 5 6 0 29 2 3 0 0 1 77 7 8 9 ")));
    const ParaBase_Model& aModel = *aParser.Model();
    const opencascade::handle<POINT> aFirst = opencascade::handle<POINT>::DownCast (aModel.Find (1));
    ASSERT_FALSE (aFirst.IsNull());
    // Node id 2 belongs to the second record with tag 1, so the later one has won.
    EXPECT_EQ (2, aFirst->node_id);
    int aTag = 0;
    EXPECT_TRUE (aModel.FindNumber (aModel.Find (1), aTag));
    const opencascade::handle<POINT> aSecond = opencascade::handle<POINT>::DownCast (aModel.Find (2));
    // The reference ends at the replacing node, since the table holds only that one for the tag.
    EXPECT_EQ (aFirst, aSecond->next.Entity());
    EXPECT_TRUE (aSecond->previous.IsEmpty()); // tag 77 names no node
    EXPECT_EQ (0, aSecond->previous.KeyValue());

    ParaBase::Parser anUnknown;
    EXPECT_FALSE (ParaTest::Parse (anUnknown, ParaTest::TextFile ("SCH_1300000_13006", "29 1 1 0 0 0 0 1 2 3 4000 2 ")));
    EXPECT_FALSE (anUnknown.Model()->Find (1).IsNull()); // what was read stays
    ParaBase::Parser aBadEnd;
    // The end mark 1 may be followed by 0 or 1 in text, and a final line break is not needed.
    EXPECT_FALSE (ParaTest::Parse (aBadEnd, "T1 x17 SCH_1300000_13006" "0 1 2\n"));
    ParaBase::Parser aTextZero;
    EXPECT_TRUE (ParaTest::Parse (aTextZero, "T1 x17 SCH_1300000_13006" "0 1 1"));
    ParaBase::Parser aNoEnd;
    EXPECT_FALSE (ParaTest::Parse (aNoEnd, "T1 x17 SCH_1300000_13006" "0 29 1 1 0 0 0 0 1 2 3 "));
    // A binary terminator must be 1.
    std::string aBinary = ParserTest_Binary ("B", false);
    // Turns the last word from 00 01 into 00 00.
    aBinary.back()      = 0;
    ParaBase::Parser aBinaryEnd;
    EXPECT_FALSE (ParaTest::Parse (aBinaryEnd, aBinary));
    // A record whose tag is below 1 is no record.
    ParaBase::Parser aZeroTag;
    EXPECT_FALSE (ParaTest::Parse (aZeroTag, ParaTest::TextFile ("SCH_1300000_13006", "29 0 1 0 0 0 0 1 2 3 ")));
    // A schema above the built-in ones without an embedded schema.
    ParaBase::Parser aNewer;
    // Schema 33000 could be read only with a description of its types in the file, and this key
    // names no base schema for one.
    EXPECT_FALSE (ParaTest::Parse (aNewer, ParaTest::TextFile ("SCH_3300000_33000", "")));
    // A failed stream is not read.
    std::istringstream aFailed ("T");
    aFailed.setstate (std::ios::failbit);
    ParaBase::Parser aParserOfFailed;
    EXPECT_FALSE (aParserOfFailed.Parse (aFailed));
}

// A refused file says in the log what was expected and where reading
// stopped; damage the parse survives is a WARNING.
TEST (ParaBase_ParserTest, FailuresSayWhatAndWhere)
{
    const std::string aBanner = "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n";
    // One such record is 21 bytes long: three for "29 " and two for each of the nine values. In a
    // full text file 77 bytes precede the first record, 4 + 51 + 3 + 17 + 2, so a second record
    // starts at byte 98. With the short "T1 x" beginning it is byte 26.
    const std::string aPoint  = "29 1 1 0 0 0 0 1 2 3 ";
    struct Case
    {
        const char* Name;
        std::string File;
        const char* Reason;
    };
    // Each reason is only a part of the message, picked so that it tells this failure from the
    // others.
    const std::vector<Case> aCases = {
        {"another format", "X1234", "neither \"T\" (text), \"B\" (binary) nor \"PS\""},
        {"a header of one banner", aBanner + "xx\n", "second line is not the banner"},
        {"a header without its end", aBanner + aBanner.substr (0, 2) + "PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n", "before its \"**PART1\" section"},
        {"a schema above the built-in ones", ParaTest::TextFile ("SCH_3300000_33000", ""), "names schema 33000, which no built-in schema covers"},
        {"no record", "T1 x17 SCH_1300000_13006" "0 ", "where a record type or the end mark was expected before the first record (0 records read)"},
        {"an unknown record type", ParaTest::TextFile ("SCH_1300000_13006", aPoint + "4000 2 "),
         "record type 4000 from byte 98 is unknown to the schema \"SCH_1300000_13006\" after the record type 29 (POINT) with tag 1 from byte 77"},
        {"a cut record", "T1 x17 SCH_1300000_13006" "0 29 1 1 0 0 0 0 1 2 ", "the record type 29 (POINT) with tag 1 from byte 26 ends early"},
        {"letters after a number", ParaTest::TextFile ("SCH_1300000_13006", "29 1 1 0 0 0 0 1 2 3abc "), "holds a value that cannot be read"},
        {"an integer with letters", ParaTest::TextFile ("SCH_1300000_13006", "29 1 1 23abc 0 0 0 1 2 3 "), "holds a value that cannot be read"},
        {"a record without a tag", ParaTest::TextFile ("SCH_1300000_13006", "29 0 1 0 0 0 0 1 2 3 "), "has no tag of 1 or more"},
        {"a tag beyond the input", ParaTest::TextFile ("SCH_1300000_13006", "29 2000000000 1 0 0 0 0 1 2 3 "), "larger than the input could number"},
        {"a bad end mark", "T1 x17 SCH_1300000_13006" "0 1 2\n", "the end mark 1 is followed by 2 where 0 or 1 was expected"},
        {"an embedded description cut", "T1 x23 SCH_3300000_33000_13006215 0 84 ", "the embedded schema's description of record type 84"},
    };
    for (const Case& aCase : aCases) {
        VeltoTest::LogCapture aLog;
        ParaBase::Parser      aParser;
        EXPECT_FALSE (ParaTest::Parse (aParser, aCase.File)) << aCase.Name;
        // Exactly one message per refused file, holding both the reason and the position; the
        // capture is new for each case, so nothing is counted twice.
        EXPECT_EQ (1u, aLog.Count ("XT data cannot be read: ")) << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (1u, aLog.Count (aCase.Reason)) << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (1u, aLog.Count ("(reading stopped at byte ")) << aCase.Name << "\n" << aLog.All();
    }

    // A tag given twice and a tag no record carries: read, with a WARNING
    // each; a clean file logs nothing.
    VeltoTest::LogCapture aLog;
    ParaBase::Parser      aParser;
    EXPECT_TRUE (ParaTest::Parse (aParser, ParaTest::TextFile ("SCH_1300000_13006", aPoint + "29 1 2 0 0 0 0 4 5 6 29 2 3 0 0 1 77 7 8 9 ")));
    // The first record ends at 77 + 21 = 98, where the repeated tag begins.
    EXPECT_EQ (1u, aLog.Count ("XT data: 1 records repeat the tag of an earlier record (the first: type 29 (POINT) with tag 1 from byte 98)")) << aLog.All();
    EXPECT_EQ (1u, aLog.Count ("XT data: 1 nodes refer to tags that no record carries (the first: tag 2 (POINT))")) << aLog.All();
    // Two damages of different kinds give two lines and nothing else.
    EXPECT_EQ (2u, aLog.Lines().size()) << aLog.All();
    VeltoTest::LogCapture aCleanLog;
    ParaBase::Parser      aClean;
    EXPECT_TRUE (ParaTest::Parse (aClean, ParaTest::TextFile ("SCH_1300000_13006", aPoint)));
    EXPECT_TRUE (aCleanLog.Lines().empty()) << aCleanLog.All();
}

// A tag the input could not have numbered is refused instead of growing the
// node table to it.
TEST (ParaBase_ParserTest, TagsBeyondTheInput)
{
    ParaBase::Parser aParser;
    EXPECT_FALSE (ParaTest::Parse (aParser, ParaTest::TextFile ("SCH_1300000_13006", "29 2000000000 1 0 0 0 0 1 2 3 ")));
    // At most slot 0 may exist: the tag has to be checked before the table grows to it.
    EXPECT_LE (aParser.Model()->Entities().Length(), 1);
    ParaBase::Parser aSmall;
    // Tag 60000 is taken from an input of about a hundred bytes, so the bound leaves room for gaps
    // in the numbering.
    EXPECT_TRUE (ParaTest::Parse (aSmall, ParaTest::TextFile ("SCH_1300000_13006", "29 60000 1 0 0 0 0 1 2 3 ")));
}

// Embedded schemas: edits of base types, types the built-in schema does not
// know, and the drivers such a file makes.
TEST (ParaBase_ParserTest, EmbeddedSchemas)
{
    // Schema 33000 is not built in, and the third number names 13006 as the base that the
    // descriptions in the file edit.
    const std::string aKey = "SCH_3300000_33000_13006";
    // Type code 215 is the largest of the file's schema (read and ignored).
    auto aFile = [&aKey] (const std::string& theRecords) {
        // The length is computed from the key, so the 215 may follow it directly; the 0 behind it
        // is the user field size.
        return "T1 x" + std::to_string (aKey.size()) + " " + aKey + "215 0 " + theRecords + "1 0\n";
    };
    {
        // POINT: keep four fields, drop "previous", add a field the newest
        // schema lacks (read and dropped). VERTEX: a new field inserted.
        // A type of the file's own (code 250): an unrecognized node.
        ParaBase::Parser aParser;
        const std::string aRecords =
            "29 5 CCCCDA15 geometric_owner141 0 Z" "1 11 0 0 2 66 "
            "18 9 CCI5 extra0 0 1 dCCCCCCZ" "2 12 0 0 99 0 0 1 0.5 0 "
            "250 2 4 WIDG4 desc4 size0 0 1 d5 items0 1 1 fT" "2 3 42 1.5 2.5 "
            "250 2 4 42 0.25 0.75 "
            "81 255 0 5 7 0 0 0 0 0 0 ";
        ASSERT_TRUE (ParaTest::Parse (aParser, aFile (aRecords)));
        const ParaBase_Model& aModel = *aParser.Model();
        const opencascade::handle<POINT> aPoint = opencascade::handle<POINT>::DownCast (aModel.Find (1));
        ASSERT_FALSE (aPoint.IsNull());
        EXPECT_EQ (11, aPoint->node_id);
        EXPECT_EQ (aModel.Find (2), aPoint->next.Entity());
        // The file gives 66 for this added field, but the value is read only to keep the position
        // in the record.
        EXPECT_TRUE (aPoint->geometric_owner.IsEmpty());
        const opencascade::handle<VERTEX> aVertex = opencascade::handle<VERTEX>::DownCast (aModel.Find (2));
        ASSERT_FALSE (aVertex.IsNull());
        EXPECT_EQ (12, aVertex->node_id);
        // The inserted field lies before this one, so a wrong count of skipped values would shift
        // the tolerance.
        EXPECT_EQ (0.5, aVertex->tolerance);
        for (const int aTag : {3, 4}) {
            ASSERT_FALSE (aModel.Find (aTag).IsNull());
            EXPECT_EQ (STANDARD_TYPE (ParaBase_UnrecognizedEntity), aModel.Find (aTag)->DynamicType());
            EXPECT_FALSE (aModel.Find (aTag)->ExistsInBaseSchema());
        }
        EXPECT_FALSE (opencascade::handle<ATTRIBUTE>::DownCast (aModel.Find (5)).IsNull());
        // The drivers the file made serve this parse alone.
        boost::intrusive_ptr<ParaBase_RMDriver> aDriver;
        // The parser holds the driver for type 250 itself; the shared table must stay as it was,
        // or a later file could be read with the types of this one.
        EXPECT_TRUE (aParser.FileOwnDrivers().FindDriver (250, aDriver));
        EXPECT_STREQ ("WIDG", aDriver->TypeName());
        EXPECT_TRUE (aDriver->IsVariableLength());
        EXPECT_FALSE (ParaBase_SchemaDriverTable::GlobalInstance().HasDriver (33000));
    }
    struct Case
    {
        const char* Name;
        std::string Records;
        bool        IsOk;
    };
    // Type 84 has a single base field, so a second C or a D after the first C runs past it. The
    // last two rows share one description and differ in the count: 2147483647 is refused before
    // that many values are expected, while 3 reads 7, 8 and 9.
    const std::vector<Case> aCases = {
        {"edits past the base fields", "84 2 CCZ" "1 1 x", false},
        {"a drop past the base fields", "84 0 CDZ" "1 1 x", false},
        {"a type string of two letters", "250 1 1 A1 B1 x0 0 2 dd" "1 1 ", false},
        {"an unknown type without its description", "84 255 1 1 x" "4000 3 ", false},
        {"no description", "84 ", false},
        {"every base field kept, nothing added", "84 1 CZ" "1 1 x", true},
        {"an unknown type without fields has no reader", "250 0 1 A1 B" "1 ", false},
        {"a fixed count the input cannot hold", "250 1 4 WIDG4 desc4 many0 2147483647 1 d" "1 7 8 ", false},
        {"a fixed count the input holds", "250 1 4 WIDG4 desc4 many0 3 1 d" "1 7 8 9 ", true},
    };
    for (const Case& aCase : aCases) {
        ParaBase::Parser aParser;
        EXPECT_EQ (aCase.IsOk, ParaTest::Parse (aParser, aFile (aCase.Records))) << aCase.Name;
    }
    // A known schema with an embedded base reads with its own drivers; the
    // descriptions are read and not used.
    ParaBase::Parser aKnown;
    // The key has 23 characters, and the 215 and 0 after it are read as above.
    EXPECT_TRUE (ParaTest::Parse (aKnown, "T1 x23 SCH_3100000_31001_13006215 0 84 255 1 1 x1 0\n"));
    EXPECT_EQ (31001, aKnown.Model()->Header()->FileSchemaId);
    EXPECT_EQ (13006, aKnown.Model()->Header()->EmbeddedBaseSchemaId);
}

// A cancelled progress status stops the parse.
TEST (ParaBase_ParserTest, Cancelled)
{
    std::string aRecords;
    for (int i = 1; i <= 20001; ++i) {
        // Each record is type 84 with length 1, the tag and one character. A character needs no
        // blank after it, so the next type code follows at once.
        aRecords += "84 1 " + std::to_string (i) + " x";
    }
    velto::Base_ProgressStatus aStatus;
    // Cancelled before the parse begins. With 20001 records, a parser that asks the status only
    // once in some thousand records meets it too.
    aStatus.Cancel();
    ParaBase::Parser   aParser;
    std::istringstream aStream (ParaTest::TextFile ("SCH_1300000_13006", aRecords));
    EXPECT_FALSE (aParser.Parse (aStream, false, aStatus));
    ParaBase::Parser   aGoing;
    std::istringstream aSecond (ParaTest::TextFile ("SCH_1300000_13006", aRecords));
    EXPECT_TRUE (aGoing.Parse (aSecond));
    // The tags 1 to 20001 and slot 0 make 20002. The same records parse to the end here, so the
    // failure above is due to the status alone.
    EXPECT_EQ (20002, aGoing.Model()->Entities().Length());
}
