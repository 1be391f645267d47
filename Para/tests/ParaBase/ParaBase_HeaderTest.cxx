/*
 * Checks the text header block of a transmit file from both sides: how the version fills the
 * schema id and key, how the block is written, and how it is parsed back. The written side goes
 * through a model whose header fields are set by hand and compares the whole output. The read side
 * builds blocks from the two banner lines and a body, appends a minimal file with no records and
 * looks at the header of the parser's model. The banners are exact strings, since a block is
 * refused when its first line differs by a single blank.
 */
#include <ParaTest.hxx>

using namespace velto::internal;

namespace {

// Walks the string from 1, as its index is 1-based, and narrows each 16-bit character to one byte.
// It is therefore exact for ASCII texts such as the ones compared here.
std::string HeaderTest_Text (const TCollection_ExtendedString& theText)
{
    std::string aText;
    for (int i = 1; i <= theText.Length(); ++i) {
        aText.push_back (static_cast<char> (theText.Value (i)));
    }
    return aText;
}

// Each banner has 54 characters of text and 26 asterisks, 80 in all.
const char* const HeaderTest_Banner1 = "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************";
const char* const HeaderTest_Banner2 = "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************";

//! A header block with the given lines between "**PART1;" and "**PART3;".
std::string HeaderTest_Block (const std::string& theBody, const std::string& theFirstLine = HeaderTest_Banner1)
{
    // The end line is padded to the same 80 columns: "**END_OF_HEADER" has 15 characters, and 65
    // asterisks follow.
    return theFirstLine + "\n" + HeaderTest_Banner2 + "\n**PART1;\n" + theBody + "\n**PART3;\n**END_OF_HEADER"
         + std::string (65, '*') + "\n";
}

} // namespace

// The schema of every Parasolid major version, and the key made of it.
TEST (ParaBase_HeaderTest, VersionTable)
{
    // A version without a schema of its own takes that of the nearest lower one listed: 22 and 24
    // give 20000, 32 and 40 give 31001. Versions below 13, zero and negative ones included, end at
    // 12006.
    const std::vector<std::pair<int, int> > aRows = {
        {13, 13006}, {14, 14000}, {15, 15102}, {16, 16100}, {17, 17106}, {18, 18106}, {19, 19008}, {20, 20000},
        {22, 20000}, {24, 20000}, {25, 25001}, {26, 26104}, {27, 26105}, {28, 28101}, {29, 28101}, {30, 30100},
        {31, 31001}, {32, 31001}, {40, 31001}, {12, 12006}, {9, 12006}, {0, 12006}, {-4, 12006}};
    for (const std::pair<int, int>& aRow : aRows) {
        ParaBase::FileHeader aHeader;
        aHeader.SetParasolidVersion (aRow.first, 0, 0);
        EXPECT_EQ (aRow.second, aHeader.FileSchemaId) << aRow.first;
        EXPECT_EQ (-1, aHeader.EmbeddedBaseSchemaId);
    }
    ParaBase::FileHeader aHeader;
    aHeader.SetParasolidVersion (28, 1, 5);
    // The first number packs the version as major * 100000 + minor * 1000 + build: 2800000 + 1000
    // + 5 = 2801005.
    EXPECT_EQ ("SCH_2801005_28101", HeaderTest_Text (aHeader.SchemaKey));
    EXPECT_EQ (1, aHeader.MinorVersion);
    EXPECT_EQ (5, aHeader.BuildNumber);
    EXPECT_EQ (31, ParaBase_Formatter::MaxSupportedKernelVersion());
    // This limit is above 31001, the id that version 31 gets in the table, so the two numbers are
    // not interchangeable.
    EXPECT_EQ (31100, ParaBase_Formatter::MaxSupportedSchemaId());
}

// A new header is empty; the defaults are the writer's.
TEST (ParaBase_HeaderTest, Defaults)
{
    ParaBase::FileHeader aHeader;
    EXPECT_EQ (0, aHeader.Machine.Length());
    // -1 marks an id that is not set; 0 would not do as the mark of a new header.
    EXPECT_EQ (-1, aHeader.FileSchemaId);
    EXPECT_EQ (-1, aHeader.EmbeddedBaseSchemaId);
    aHeader.SetDefaults();
    EXPECT_EQ ("unknown", HeaderTest_Text (aHeader.Machine));
    EXPECT_EQ ("text", HeaderTest_Text (aHeader.Format));
    EXPECT_EQ ("transmit", HeaderTest_Text (aHeader.Guise));
    // A find result of 0 means that the text starts with this prefix; what follows the parenthesis
    // is left open.
    EXPECT_EQ (0u, HeaderTest_Text (aHeader.FRU).find ("CAD Tornavell 3.7.0 ("));
    // The defaults stand for version 12.0.0, hence 1200000 and 12006. A model made for another
    // version has its own header, as the one for 31 below shows.
    EXPECT_EQ ("SCH_1200000_12006", HeaderTest_Text (aHeader.SchemaKey));
    EXPECT_EQ (12006, aHeader.FileSchemaId);
    const std::string aDate = HeaderTest_Text (aHeader.Date);
    EXPECT_FALSE (aDate.empty());
    // Date texts of the C library's ctime end in a line break, which would split the DATE line
    // before its semicolon.
    EXPECT_EQ (std::string::npos, aDate.find ('\n'));
    ParaBase_Model aWriterModel (31);
    EXPECT_EQ (31001, aWriterModel.Header()->FileSchemaId);
    EXPECT_EQ ("SCH_3100000_31001", HeaderTest_Text (aWriterModel.Header()->SchemaKey));
}

// The header block as the formatter writes it, byte for byte.
TEST (ParaBase_HeaderTest, BlockAsWritten)
{
    std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (13);
    ParaBase::FileHeader&           aHeader = *aModel->Header();
    // Date and FRU get fixed values, because the comparison below is exact.
    aHeader.Date                            = "Mon Jan  1 00:00:00 2024";
    aHeader.FRU                             = "fru";
    aHeader.UserFieldSize                   = 3;
    const std::string aFile                 = ParaTest::Write (aModel, ParaBase_Formatter::FileFormat_Text);
    const std::string anExpected            = std::string (HeaderTest_Banner1) + "\n" + HeaderTest_Banner2
                                 + "\n**PART1;\nMC=unknown;\nMC_MODEL=unknown;\nMC_ID=unknown;\nOS=unknown;\n"
                                   "OS_RELEASE=unknown;\nFRU=fru;\nAPPL=unknown;\nSITE=unknown;\nUSER=unknown;\n"
                                   "FORMAT=text;\nGUISE=transmit;\nKEY=unknown;\nFILE=unknown;\nDATE=Mon Jan  1 00:00:00 2024;\n"
                                   "**PART2;\nSCH=SCH_1300000_13006;\nUSFLD_SIZE=3;\n**PART3;\n**END_OF_HEADER"
                                 + std::string (65, '*') + "\n";
    EXPECT_EQ (anExpected, aFile.substr (0, anExpected.size()));
    // The file data is wrapped at this width too: the prefix "T51 " (4), the version text (51),
    // "17 " (3), the key (17), "3 " (2), "1 " (2) and "0" (1) add up to 80, so the line breaks
    // right after the 0.
    EXPECT_EQ (80u, std::string (HeaderTest_Banner2).size());
    // The file data follows: text prefix, modeller version, key without a
    // base part, user field size; an empty model has only the terminator
    // (the 80th column falls inside it).
    EXPECT_EQ ("T51 : TRANSMIT FILE created by modeller version 1300000" "17 SCH_1300000_13006" "3 1 0\n \n",
               aFile.substr (anExpected.size()));
    // Read back, the block gives the header.
    ParaBase::Parser aParser;
    // The parse must succeed before the checks that follow may use the model's header.
    ASSERT_TRUE (ParaTest::Parse (aParser, aFile));
    EXPECT_EQ ("fru", HeaderTest_Text (aParser.Model()->Header()->FRU));
    EXPECT_EQ ("Mon Jan  1 00:00:00 2024", HeaderTest_Text (aParser.Model()->Header()->Date));
    EXPECT_EQ (3, aParser.Model()->Header()->UserFieldSize);
}

// Reading header blocks: keys in any case, values over several lines, and
// blocks that are not headers.
TEST (ParaBase_HeaderTest, BlocksAsRead)
{
    struct Case
    {
        const char* Name;
        std::string Block;
        bool        IsOk;
        const char* Machine;
        int         UserFieldSize;
    };
    // The smallest readable file: version text "x" of length 1, a key of length 17, user field
    // size 5, then the end mark 1 0. The 5 can follow the key directly because the length says
    // where the key ends.
    const std::string aData = "T1 x17 SCH_1300000_13006" "5 1 0\n";
    // Line breaks inside a value are dropped, with or without a carriage return, while blanks
    // count: "MC " is another key than "MC", and a blank after the equals sign belongs to the
    // value.
    const std::vector<Case> aCases = {
        {"small letters", HeaderTest_Block ("mc=box;\nUSFLD_SIZE=12;"), true, "box", 5},
        {"value over lines", HeaderTest_Block ("MC=ab\r\ncd\nef;"), true, "abcdef", 5},
        {"blank before =", HeaderTest_Block ("MC =box;"), true, "", 5},
        {"blank after =", HeaderTest_Block ("MC= box;"), true, " box", 5},
        {"key without value", HeaderTest_Block ("MC=;"), true, "", 5},
        {"blank after the banner", HeaderTest_Block ("MC=box;", std::string (HeaderTest_Banner1) + " "), false, "", 0},
        {"other first line", HeaderTest_Block ("MC=box;", "**ABC"), false, "", 0},
        {"no PART3", std::string (HeaderTest_Banner1) + "\n" + HeaderTest_Banner2 + "\n**PART1;\nMC=box;\n", false, "", 0},
        {"no END_OF_HEADER", std::string (HeaderTest_Banner1) + "\n" + HeaderTest_Banner2 + "\n**PART1;\n**PART3;\n", false, "", 0},
        {"no PART1", std::string (HeaderTest_Banner1) + "\n" + HeaderTest_Banner2 + "\nMC=box", false, "", 0},
    };
    for (const Case& aCase : aCases) {
        ParaBase::Parser aParser;
        // Rows that are expected to fail get no file data, and their last two columns are not
        // compared.
        const bool       isOk = ParaTest::Parse (aParser, aCase.Block + (aCase.IsOk ? aData : ""));
        EXPECT_EQ (aCase.IsOk, isOk) << aCase.Name;
        if (aCase.IsOk) {
            EXPECT_EQ (aCase.Machine, HeaderTest_Text (aParser.Model()->Header()->Machine)) << aCase.Name;
            // The file data's user field size wins over the block's.
            EXPECT_EQ (aCase.UserFieldSize, aParser.Model()->Header()->UserFieldSize) << aCase.Name;
        }
    }
    // USFLD_SIZE without digits is 0.
    ParaBase::Parser aParser;
    // Only the block is parsed here, so no file data can replace its user field size.
    std::istringstream aStream (HeaderTest_Block ("USFLD_SIZE=abc;"));
    EXPECT_TRUE (aParser.ParseHeader (aStream));
    EXPECT_EQ (0, aParser.Model()->Header()->UserFieldSize);
    // With the header block present, skipping it fails at the format prefix.
    ParaBase::Parser aSkip;
    EXPECT_FALSE (ParaTest::Parse (aSkip, HeaderTest_Block ("MC=box;") + aData, true));
}
