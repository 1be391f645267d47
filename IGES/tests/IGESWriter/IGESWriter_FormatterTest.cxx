// The formatter's texts: parameter placement at 64 and 72 columns, the
// Hollerith split, reals, dates, units, sequence columns, Directory Entry
// records, the Global, Directory Entry, Parameter Data and Terminate
// sections.

#include <IGESTest.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_TransformationMatrix.hxx>
#include <IGESWM_FormatterContext.hxx>
#include <IGESWM_FormatterHelper.hxx>
#include <IGESWM_FreeFormatter.hxx>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

namespace vi = velto::internal;
typedef vi::IGESWM_FormatterHelper Helper;
typedef velto::Base_String::StringType Text;

// Takes the length from the text itself, and gives a std::string that the test macros can compare
// and print.
std::string Str (const Text& theText)
{
    return std::string (theText.data(), theText.size());
}

//! A formatter whose lines end with "|".
struct Lines
{
    // Must stay declared before Formatter, which is given this text in its constructor; members
    // are built in order of declaration.
    Text                     Result;
    vi::IGESWM_FreeFormatter Formatter;

    // The callback supplies what closes a full line. A bare "|" stands where a file has its
    // sequence columns, so the expected strings show just where a line was broken.
    explicit Lines (unsigned theWidth) : Formatter (theWidth, Result, []() { return Text ("|"); }) {}

    //! Starts at theColumn by a filler parameter.
    void MoveTo (size_t theColumn)
    {
        // The filler is theColumn - 1 letters and its delimiter, so exactly theColumn characters
        // are used: 60 gives 59 letters and a comma, leaving 4 of 64. Zero is left out because
        // theColumn - 1 would wrap round to a huge size.
        if (theColumn > 0) {
            Formatter.Current().assign (theColumn - 1, 'x');
            Formatter.FreeFormat();
        }
    }
};

TEST (IGESWriter_FormatterTest, ParameterPlacement)
{
    {
        // A parameter of 12 characters with its delimiter at column 60 moves.
        Lines aLines (64);
        // The 11 digits and the comma need 12 characters but 4 are left. The line is filled with 4
        // blanks and the parameter goes over whole, since a number may not be split.
        aLines.MoveTo (60);
        aLines.Formatter.Current().assign (11, '1');
        aLines.Formatter.FreeFormat();
        EXPECT_EQ (Str (aLines.Result), std::string (59, 'x') + ",    |" + std::string (11, '1') + ",");
    }
    {
        // A parameter that ends at the last column stays; the next starts a line.
        Lines aLines (64);
        // 56 used + 7 digits + 1 delimiter = 64, an exact fit. The delimiter counts towards the
        // width: one more digit would move the parameter.
        aLines.MoveTo (56);
        aLines.Formatter.Current().assign (7, '2');
        aLines.Formatter.FreeFormat();
        aLines.Formatter.Current().assign ("3");
        aLines.Formatter.FreeFormat();
        EXPECT_EQ (Str (aLines.Result), std::string (55, 'x') + "," + std::string (7, '2') + ",|3,");
    }
    {
        // A string of 20 letters at column 56: the count, the H and 5 letters
        // fill the line; the rest starts the next.
        Lines aLines (64);
        // 56 + 3 for "20H" leaves room for 5 letters, and the other 15 follow on the next line.
        // Unlike a number, a string may be broken between its letters.
        aLines.MoveTo (56);
        Helper::Format (Text (20, 'A'), aLines.Formatter);
        EXPECT_EQ (Str (aLines.Result), std::string (55, 'x') + ",20HAAAAA|" + std::string (15, 'A') + ",");
    }
    {
        // At column 62 a two-digit count and its H would be torn: the string
        // starts the next line and fills whole lines.
        Lines aLines (64);
        // "150H" needs 4 characters and 2 are left, so two blanks close the line. The next line
        // takes the 4 and 60 letters, the one after it 64, and the last the remaining 150 - 60 -
        // 64 = 26.
        aLines.MoveTo (62);
        Helper::Format (Text (150, 'B'), aLines.Formatter);
        EXPECT_EQ (Str (aLines.Result), std::string (61, 'x') + ",  |150H" + std::string (60, 'B') + "|"
                                          + std::string (64, 'B') + "|" + std::string (26, 'B') + ",");
    }
    {
        // One parameter, the type number.
        Lines aLines (64);
        // Finalizing puts the record delimiter where the parameter delimiter would be and fills
        // the line: 4 characters + 60 blanks = 64.
        Helper::FormatUnsigned (116, aLines.Formatter);
        aLines.Formatter.FinalizeRecord();
        EXPECT_EQ (Str (aLines.Result), "116;" + std::string (60, ' ') + "|");
    }
    {
        // An empty string is a bare delimiter; at 72 columns the same rules.
        Lines aStrings (72);
        // No "0H" is written for an empty text; the bare delimiter marks a parameter left at its
        // default.
        Helper::Format (Text(), aStrings.Formatter);
        Helper::Format (Text ("CUSTOM"), aStrings.Formatter);
        EXPECT_EQ (Str (aStrings.Result), ",6HCUSTOM,");
        Lines aLines (72);
        // 70 of 72 used leaves 2, too few for "123,", so 2 blanks come before the break. The
        // Global section uses this width, Parameter Data uses 64.
        aLines.MoveTo (70);
        Helper::FormatUnsigned (123, aLines.Formatter);
        EXPECT_EQ (Str (aLines.Result).substr (70), "  |123,");
    }
}

TEST (IGESWriter_FormatterTest, Reals)
{
    struct Case { double Value; const char* Text; };
    // The digits are the fewest that give the same double back. The cases pin the change of
    // notation: 0.001 and 99999.9999999999 are plain decimals, while 0.0005 and 100000 take a D
    // exponent with one digit before the point. A point is present even in whole numbers, which
    // keeps a real distinct from an integer, and negative zero loses its sign.
    const Case THE_CASES[] = {
        { 0.0, "0.0" }, { 1.0, "1.0" }, { -2.25, "-2.25" }, { 1.0 / 3.0, "0.3333333333333333" }, { 0.001, "0.001" },
        { 0.0005, "5.0D-4" }, { 1e-07, "1.0D-7" }, { 100000.0, "1.0D5" }, { 123456.789, "1.23456789D5" },
        { 1609000.0, "1.609D6" }, { 99999.9999999999, "99999.9999999999" }, { -0.0, "0.0" }, { -1.5e-12, "-1.5D-12" },
        { 1e-310, "1.0D-310" }, { 1e308, "1.0D308" },
    };
    for (const Case& aCase : THE_CASES) {
        Lines aLines (64);
        Helper::Format (aCase.Value, aLines.Formatter);
        EXPECT_EQ (Str (aLines.Result), std::string (aCase.Text) + ",") << aCase.Value;
    }
    struct FloatCase { float Value; const char* Text; };
    // Floats take the exponent letter E and their own shortest digits. Widened to double first,
    // 1/3 would come out as 0.3333333432674408 instead of 0.33333334.
    const FloatCase THE_FLOATS[] = { { 100000.0f, "1.0E5" }, { 123456.789f, "1.2345679E5" }, { 1.0f / 3.0f, "0.33333334" } };
    for (const FloatCase& aCase : THE_FLOATS) {
        Lines aLines (64);
        Helper::Format (aCase.Value, aLines.Formatter);
        EXPECT_EQ (Str (aLines.Result), std::string (aCase.Text) + ",") << aCase.Value;
    }
}

// Reals are written so that they read back as the same doubles: a
// direction cut to nine decimals turned the planes of a wall far from the
// origin off the edges lying on them, and OCCT read edges off their faces.
TEST (IGESWriter_FormatterTest, RealsReadBackExactly)
{
    // Besides ordinary values, the list holds the ends of the range: the largest double, the
    // smallest subnormal and the smallest normal one with a minus sign.
    const double THE_VALUES[] = {
        -0.84916760233042, 0.52812345446156, -0.25991214838404975, 2840.6056877450005, 0.1,
        1.2345678901234568e-05, 99999.99999999999, 123456.78901234567, 1.7976931348623157e308,
        4.9406564584124654e-324, -2.2250738585072014e-308,
    };
    for (const double aValue : THE_VALUES) {
        Lines aLines (64);
        Helper::Format (aValue, aLines.Formatter);
        std::string aText = Str (aLines.Result);
        ASSERT_EQ (aText.back(), ',') << aText;
        // Drops the parameter delimiter, leaving the bare number for the C library.
        aText.pop_back();
        // The C library reads the E exponent only.
        const size_t anExponent = aText.find ('D');
        // Values in plain decimal notation have no exponent letter and go through as they are.
        if (anExponent != std::string::npos) {
            aText[anExponent] = 'E';
        }
        // Compared for equality with no tolerance: a difference in the last bit is a failure.
        EXPECT_EQ (std::strtod (aText.c_str(), nullptr), aValue) << Str (aLines.Result);
    }
    // 16777215 is 2^24 - 1, which needs all 24 bits of a float's mantissa; the last two are the
    // smallest normal and the largest float.
    const float THE_FLOATS[] = { 0.1f, 1.0f / 3.0f, 16777215.0f, 1.17549435e-38f, 3.40282347e38f };
    for (const float aValue : THE_FLOATS) {
        Lines aLines (64);
        Helper::Format (aValue, aLines.Formatter);
        const std::string aText = Str (aLines.Result);
        // Floats already carry an E exponent, so nothing is replaced, and strtof stops at the
        // trailing comma by itself. Reading straight to float avoids rounding twice.
        EXPECT_EQ (std::strtof (aText.c_str(), nullptr), aValue) << aText;
    }
}

TEST (IGESWriter_FormatterTest, DatesUnitsAndSequences)
{
    // std::tm counts years from 1900 and months from 0, so 119 and 6 mean July 2019. The one-digit
    // month and second are filled with zeros, giving 8 + 1 + 6 = 15 characters, the count before
    // the H.
    std::tm aTime {};
    aTime.tm_year = 119;
    aTime.tm_mon = 6;
    aTime.tm_mday = 15;
    aTime.tm_hour = 13;
    aTime.tm_min = 45;
    aTime.tm_sec = 1;
    Lines aLines (64);
    Helper::Format (aTime, aLines.Formatter);
    EXPECT_EQ (Str (aLines.Result), "15H20190715.134501,");

    struct Unit { double Coefficient; int Flag; const char* Name; };
    // Coefficients are millimetres per unit, matched with a relative tolerance: 25.4 off by 5e-8
    // is still inches, off by 5e-7 it is not. What matches no known unit gets flag 3, which says
    // that the unit is given by its name, here CUSTOM.
    const Unit THE_UNITS[] = {
        { 1.0, 2, "MM" }, { 25.4, 1, "IN" }, { 25.4 * (1 + 5e-8), 1, "IN" }, { 2.0, 3, "CUSTOM" },
        { 1609344.0, 3, "CUSTOM" }, { 1609000.0, 5, "MI" }, { 304.8, 4, "FT" }, { 1000.0, 6, "M" },
        { 0.001, 9, "UM" }, { 2.54e-05, 11, "UIN" }, { 25.4 * (1 + 5e-7), 3, "CUSTOM" },
    };
    for (const Unit& aUnit : THE_UNITS) {
        const std::pair<int, Text> aResult = Helper::UnitFromUnitCoeff (aUnit.Coefficient);
        EXPECT_EQ (aResult.first, aUnit.Flag) << aUnit.Coefficient;
        EXPECT_EQ (Str (aResult.second), aUnit.Name) << aUnit.Coefficient;
    }

    // The number is set to the right in 7 columns after the section letter. The last argument is
    // the count of blanks put in front, so 72 gives a whole blank line of 80 columns. A number of
    // 8 digits is written in full, not cut.
    EXPECT_EQ (Str (Helper::FormatSequenceSection ('D', 12, 0)), "D     12\n");
    EXPECT_EQ (Str (Helper::FormatSequenceSection ('S', 1, 72)), std::string (72, ' ') + "S      1\n");
    EXPECT_EQ (Str (Helper::FormatSequenceSection ('P', 10000000, 0)), "P10000000\n");
}

//! The Directory Entry text of theEntity written as entity #theNumber of
//! theModel.
std::string DirectoryText (const IGESTest::ModelPtr& theModel, const IGESTest::EntityPtr& theEntity, unsigned long theNumber,
                           bool* theFailed = nullptr)
{
    // Calls the entity's driver directly, without formatting the model, and keeps just the
    // Directory Entry part of the result. theNumber is the sequence number of the first record;
    // the second gets the next one.
    const velto::IGES_WriterParameters aParameters = IGESTest::WriterParameters (false);
    vi::IGESWM_Formatter aFormatter (theModel, aParameters);
    vi::IGESWM_FormatterContext aContext (aFormatter);
    vi::EntityFormatResult aResult;
    // Drivers are keyed by 100 * type + form: a line (type 110) of form 1 has key 11001. The
    // lookup with at() throws for a key without a driver, so call this only for entities that can
    // be written.
    const uint64_t aKey = 100 * static_cast<uint64_t> (theEntity->EntityTypeNumber()) + static_cast<uint64_t> (theEntity->formNumber);
    vi::IGESWM_Formatter::Drivers().at (aKey)->Paste (theEntity, aResult, theNumber, aContext);
    if (theFailed) {
        *theFailed = aResult.isFailed;
    }
    return Str (aResult.directoryEntry);
}

TEST (IGESWriter_FormatterTest, DirectoryEntryRecords)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    boost::intrusive_ptr<vi::IGESSchema_ColorDefinition> aColor (new vi::IGESSchema_ColorDefinition());
    boost::intrusive_ptr<vi::IGESSchema_TransformationMatrix> aMatrix (new vi::IGESSchema_TransformationMatrix());
    // The numbers 27 and 29 leave a gap that a written file could not have. It does no harm here,
    // as no file is made, and the distinct numbers show which reference went into which field.
    aModel->Insert (1, aLine);
    aModel->Insert (27, aColor);
    aModel->Insert (29, aMatrix);

    const std::string aZero = "       0";
    // Fields are 8 columns wide. The first record lacks its second field, the pointer to the
    // Parameter Data, which depends on the line counts of the entities before it and is filled in
    // when the file is put together. So this record has 73 characters with its line end, and the
    // second has 81.
    EXPECT_EQ (DirectoryText (aModel, aLine, 1),
               "     110" + aZero + aZero + aZero + aZero + aZero + aZero + "00000000D      1\n"
               "     110" + aZero + aZero + "       1" + aZero + std::string (16, ' ') + std::string (8, ' ') + aZero + "D      2\n");

    aLine->level = -3;
    // The status is a number of eight decimal digits, so 10001 is written with leading zeros as
    // 00010001.
    aLine->status.FromUInt (10001);
    aLine->color = aColor;
    aLine->transformation = aMatrix;
    aLine->label = "ABC";
    aLine->formNumber = 1;
    const std::string aText = DirectoryText (aModel, aLine, 5);
    // The offsets below rest on this size, 73 + 81. In the first record they are 8 less than in a
    // finished file because of the absent pointer; in the second, counted from 73, they are the
    // true columns.
    ASSERT_EQ (aText.size(), 154u);
    EXPECT_EQ (aText.substr (24, 8), "      -3");
    EXPECT_EQ (aText.substr (40, 8), "      29");
    EXPECT_EQ (aText.substr (56, 8), "00010001");
    EXPECT_EQ (aText.substr (64, 9), "D      5\n");
    // A colour given by an entity is written as its negated number, which tells it from a plain
    // colour number; the transformation above is written as a positive pointer.
    EXPECT_EQ (aText.substr (73 + 16, 8), "     -27");
    EXPECT_EQ (aText.substr (73 + 32, 8), "       1");
    EXPECT_EQ (aText.substr (73 + 56, 8), "     ABC");
    EXPECT_EQ (aText.substr (73 + 72), "D      6\n");

    // Labels: cut to 8, unless trailing digits can go to the subscript.
    struct Case { const char* Label; const char* Field; const char* Subscript; };
    // The label field holds 8 characters. Of "PART123456789" the first 8 stay and "56789" goes to
    // the subscript, which is a number. "0123" would read back as 123 and "EL TEXT" is no number,
    // so those tails are dropped and the subscript is 0.
    const Case THE_LABELS[] = {
        { "FAC4181681", "FAC41816", "      81" },     // reads back as FAC4181681
        { "PART123456789", "PART1234", "   56789" },
        { "ABCDEFGH0123", "ABCDEFGH", "       0" },   // a leading zero cannot be a subscript
        { "LONG LABEL TEXT", "LONG LAB", "       0" },
        { "ABCDEFGH", "ABCDEFGH", "       0" },
    };
    for (const Case& aCase : THE_LABELS) {
        // The same entity is labelled anew for each case; its other fields keep the values set
        // above.
        aLine->label = aCase.Label;
        const std::string aRecords = DirectoryText (aModel, aLine, 5);
        EXPECT_EQ (aRecords.substr (73 + 56, 8), aCase.Field) << aCase.Label;
        EXPECT_EQ (aRecords.substr (73 + 64, 8), aCase.Subscript) << aCase.Label;
    }
}

TEST (IGESWriter_FormatterTest, ValuesTooWideForTheirColumns)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aModel->Insert (1, aLine);
    // "-2147483648" has 11 characters and 123456789 has 9, both more than the 8 columns of a
    // field. A wider field would shift all that follow it, so the driver must report a failure and
    // keep the record's length.
    aLine->level = std::numeric_limits<int32_t>::min();
    aLine->color = 123456789ul;
    IGESTest::LogCapture aLog (velto::Base_Logger::ERROR);
    bool isFailed = false;
    const std::string aText = DirectoryText (aModel, aLine, 1, &isFailed);
    EXPECT_TRUE (isFailed);
    EXPECT_EQ (aText.size(), 154u);   // never widened
    // Both bad values are reported in one message for the entity. The count is taken before the
    // whole model is formatted below, since that may log the entity again.
    EXPECT_EQ (aLog.Count ("Entity #1 (type 110)"), 1u) << aLog.Text();
    EXPECT_NE (aLog.Text().find ("level -2147483648"), std::string::npos) << aLog.Text();
    EXPECT_NE (aLog.Text().find ("colour 123456789"), std::string::npos) << aLog.Text();
    // Starts as true so that the false checked afterwards can only come from FormatText, which
    // must pass on the failure of a single entity.
    bool isOk = true;
    IGESTest::FormatText (aModel, false, &isOk);
    EXPECT_FALSE (isOk);
}

TEST (IGESWriter_FormatterTest, Sections)
{
    // An empty model: Start, Global, Terminate.
    IGESTest::ModelPtr anEmpty = std::make_shared<IGESTest::Model>();
    anEmpty->unitFactor = 1.0;
    bool isOk = false;
    const std::string aText = IGESTest::FormatText (anEmpty, false, &isOk);
    EXPECT_TRUE (isOk);
    const std::vector<std::string> aLines = IGESTest::Lines (aText);
    // Guards the accesses below: a Start line, at least one Global line and the Terminate line.
    ASSERT_GE (aLines.size(), 3u);
    EXPECT_EQ (aLines.front(), std::string (72, ' ') + "S      1");
    // The two leading commas are the delimiter parameters left at their defaults, comma and
    // semicolon. The product name follows, then the file name.
    EXPECT_EQ (aLines[1].substr (0, 16), ",,4Hpart,8Hpart.");
    // The Terminate line gives the line count of each section. All lines but the first and the
    // last are Global, hence size - 2, and an empty model has no D or P lines. The expected text
    // holds while that count has one digit.
    EXPECT_EQ (aLines.back(), "S      1G      " + std::to_string (aLines.size() - 2) + "D      0P      0" + std::string (40, ' ')
                              + "T      1");
    // Parameters run on from line to line, so the first 72 columns of the G lines are joined
    // before searching. Index 72 is the section letter.
    std::string aGlobal;
    for (const std::string& aLine : aLines) {
        if (aLine[72] == 'G') {
            aGlobal += aLine.substr (0, 72);
        }
    }
    EXPECT_NE (aGlobal.find ("0.0,,,,11,,15H20000101.000000,;"), std::string::npos) << aGlobal;
    EXPECT_NE (aGlobal.find ("13HCAD Tornavell,39HCAD Tornavell 3.7.0 (tornavell.example),32,38,9,308,17,,,2,2HMM,,1.0,"),
               std::string::npos) << aGlobal;
    for (const std::string& aLine : aLines) {
        EXPECT_EQ (aLine.size(), 80u);
    }

    // File names in the Global section.
    struct Name { const char* File; const char* Start; };
    // The folder is dropped from both names, and the product name also loses the last extension:
    // "a.b.igs" gives "a.b". For ".igs" nothing is left, so the product name becomes a bare
    // delimiter.
    const Name THE_NAMES[] = { { "part.igs", ",,4Hpart,8Hpart.igs," }, { "part", ",,4Hpart,4Hpart," }, { ".igs", ",,,4H.igs," },
                               { "/some/folder/a.b.igs", ",,3Ha.b,7Ha.b.igs," } };
    for (const Name& aName : THE_NAMES) {
        const std::string aFile = IGESTest::FormatText (anEmpty, false, nullptr, aName.File);
        // The Start section is one line of 80 columns and a line end, so the Global section begins
        // at offset 81.
        EXPECT_EQ (aFile.compare (81, std::strlen (aName.Start), aName.Start), 0) << aName.File << "\n" << aFile;
    }

    // Two entities with 3 and 1 lines: pointers 1 and 4.
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    aModel->unitFactor = 25.4;
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aData (new vi::IGESSchema_GenericData());
    // 130 letters are more than the 128 that two lines of 64 columns hold, so this entity needs a
    // third line. That makes the next pointer differ from a simple count of entities.
    aData->name = Text (130, 'N');
    boost::intrusive_ptr<vi::IGESSchema_Point> aPoint (new vi::IGESSchema_Point());
    aModel->Insert (1, aData);
    aModel->Insert (3, aPoint);
    const std::string aFile = IGESTest::FormatText (aModel, false, &isOk);
    EXPECT_TRUE (isOk);
    const std::vector<std::string> aRecords = IGESTest::Lines (aFile);
    std::vector<std::string> aDirectory, aData2;
    for (const std::string& aLine : aRecords) {
        ASSERT_EQ (aLine.size(), 80u) << aLine;
        if (aLine[72] == 'D') {
            aDirectory.push_back (aLine);
        } else if (aLine[72] == 'P') {
            aData2.push_back (aLine);
        }
    }
    // Two records for each of the two entities; the Parameter Data has 3 + 1 lines.
    ASSERT_EQ (aDirectory.size(), 4u);
    ASSERT_EQ (aData2.size(), 4u);
    // Records 0 and 2 are the first ones of their pairs. Their second field, absent from the
    // driver's text, is now filled with the sequence number of the entity's first Parameter Data
    // line.
    EXPECT_EQ (aDirectory[0].substr (8, 8), "       1");
    EXPECT_EQ (aDirectory[2].substr (8, 8), "       4");
    EXPECT_EQ (aDirectory[0].substr (72), "D      1");
    // Columns 65 to 72 of a Parameter Data line point back to the entity's Directory Entry. The
    // point is entity 3, so its line ends with 3 ahead of P and its own sequence number 4.
    EXPECT_EQ (aData2[0].substr (64), "       1P      1");
    EXPECT_EQ (aData2[3].substr (64), "       3P      4");
    EXPECT_EQ (aData2[3].substr (0, 24), "116,0.0,0.0,0.0,0;      ");
    EXPECT_EQ (aRecords.back().substr (16, 16), "D      4P      4");
    // A factor of 25.4 gives unit flag 1 and the name IN in the Global section.
    EXPECT_NE (aFile.find (",1,2HIN,"), std::string::npos);

    // Serial and parallel give the same bytes.
    EXPECT_EQ (IGESTest::FormatText (aModel, true), aFile);
}

TEST (IGESWriter_FormatterTest, NotFiniteRealsAndLineEnds)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Point> aPoint (new vi::IGESSchema_Point());
    // Not a number becomes 0.0 and the infinities become 1.0D308 with their sign, as the format
    // has no text for them. The write still succeeds, with one message for all three coordinates.
    aPoint->point = { { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity() } };
    aPoint->label = "A\nB";
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aName (new vi::IGESSchema_GenericData());
    aName->formNumber = 15;
    // Both characters of the line end turn into a blank, so the length stays 10 and agrees with
    // the count in "10H". A raw line end would break the fixed 80-column lines.
    aName->name = "two\r\nlines";
    aPoint->nameProperty = aName;
    aModel->Insert (1, aPoint);
    aModel->Insert (3, aName);
    IGESTest::LogCapture aLog;
    bool isOk = false;
    const std::string aText = IGESTest::FormatText (aModel, false, &isOk);
    EXPECT_TRUE (isOk);
    // After the coordinates come 0 for no display symbol, 0 associativities, 1 property and the
    // pointer 3 to the name entity.
    EXPECT_NE (aText.find ("116,0.0,1.0D308,-1.0D308,0,0,1,3;"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("10Htwo  lines;"), std::string::npos) << aText;
    // The cleaned label is set to the right in its 8 columns, followed by subscript 0 and the
    // sequence number of the entity's second record.
    EXPECT_NE (aText.find ("     A B       0D      2"), std::string::npos) << aText;
    EXPECT_EQ (aLog.Count ("not finite"), 1u) << aLog.Text();
    EXPECT_EQ (aLog.Count ("line ends"), 1u) << aLog.Text();
    for (const std::string& aLine : IGESTest::Lines (aText)) {
        EXPECT_EQ (aLine.size(), 80u);
    }
}

TEST (IGESWriter_FormatterTest, LargeFileIsWrittenAsTheText)
{
    // A file holds its text a window of entities at a time, filling in its
    // Directory Entry section behind; it must give the bytes of the text
    // formatted whole, serially and in parallel.
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    aModel->unitFactor = 1.0;
    // Entities are numbered 2 * i + 1, as each takes two Directory Entry records; the last is
    // 40001.
    const size_t aCount = 20001;
    for (size_t i = 0; i < aCount; ++i) {
        if (i % 3 == 0) {
            boost::intrusive_ptr<vi::IGESSchema_GenericData> aData (new vi::IGESSchema_GenericData());
            // Lengths run from 1 to 200 in a scattered order: i = 3 gives 1 + 111 = 112 letters D.
            // The line counts therefore vary, and a pointer filled in from the wrong entity would
            // show.
            aData->name = Text (1 + (i * 37) % 200, static_cast<char> ('A' + i % 26));
            aModel->Insert (2 * i + 1, aData);
        } else {
            boost::intrusive_ptr<vi::IGESSchema_Point> aPoint (new vi::IGESSchema_Point());
            aPoint->point = { static_cast<double> (i), -0.5 * static_cast<double> (i), 1e-3 * static_cast<double> (i) };
            aModel->Insert (2 * i + 1, aPoint);
        }
    }
    bool isOk = false;
    // The file name must be that of the path below, because the Global section contains it and the
    // bytes are compared.
    const std::string aText = IGESTest::FormatText (aModel, false, &isOk, "big.igs");
    ASSERT_TRUE (isOk);
    const std::string aPath = VeltoTest::TempDir() + "/big.igs";
    // The second round writes over the file of the first, so it also covers replacing an existing
    // target.
    for (const bool isConcurrent : { false, true }) {
        const velto::IGES_WriterParameters aParameters = IGESTest::WriterParameters (isConcurrent);
        vi::IGESWM_Formatter               aFormatter (aModel, aParameters);
        velto::Base_ProgressStatus         aStatus;
        velto::Base_ProgressScope          aScope (aStatus);
        ASSERT_TRUE (aFormatter.Format (velto::Base_UTF16String (aPath.c_str()), aScope)) << isConcurrent;
        // Binary mode keeps the bytes as they are on disk, without changing line ends.
        std::ifstream      aFile (aPath, std::ios::binary);
        std::ostringstream aRead;
        aRead << aFile.rdbuf();
        // A plain truth check, so that a mismatch prints the two sizes and not both texts in full.
        EXPECT_TRUE (aRead.str() == aText) << isConcurrent << ": " << aRead.str().size() << " bytes against " << aText.size();
    }
}

TEST (IGESWriter_FormatterTest, EntitiesWithoutWriterAndMisnumberedModels)
{
    IGESTest::ModelPtr aModel = std::make_shared<IGESTest::Model>();
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    boost::intrusive_ptr<vi::IGESSchema_Line> anOdd (new vi::IGESSchema_Line());
    anOdd->formNumber = 7; // no writer for 11007
    // Key 14400 is the trimmed surface's, not this bounded surface's.
    boost::intrusive_ptr<vi::IGESSchema_BoundedSurface> aBounded (new vi::IGESSchema_BoundedSurface());
    // 100 * 143 + 100 = 14400, the same key as type 144 with form 0. A lookup by key alone would
    // find a driver made for another class, so the entity's type has to count as well.
    aBounded->formNumber = 100;
    aModel->Insert (1, anOdd);
    aModel->Insert (3, aLine);
    aModel->Insert (5, aBounded);
    IGESTest::LogCapture aLog;
    bool isOk = true;
    const std::string aText = IGESTest::FormatText (aModel, false, &isOk);
    // The text is still completed, but the result must be false, since two of the three entities
    // are not fully written.
    EXPECT_FALSE (isOk);
    EXPECT_NE (aLog.Text().find ("key 11007"), std::string::npos) << aLog.Text();
    EXPECT_NE (aLog.Text().find ("key 14400"), std::string::npos) << aLog.Text();
    // An entity without a writer leaves a record of just its type number, so its Directory Entry
    // pair still has Parameter Data to point to.
    EXPECT_NE (aText.find ("143;"), std::string::npos);
    // The pair is there and the next entity's pointer is right.
    bool isRead = false;
    // Reading the text back proves the numbering: entity 1 has form 7 and entity 3 has form 0, so
    // a shift by one pair would show in the form found below.
    IGESTest::ModelPtr aBack = IGESTest::ParseText (aText, false, &isRead);
    EXPECT_TRUE (isRead);
    EXPECT_NE (aText.find ("110;"), std::string::npos);
    ASSERT_TRUE (aBack->Find (3));
    EXPECT_EQ (aBack->Find (3)->formNumber, 0);

    IGESTest::ModelPtr aGap = std::make_shared<IGESTest::Model>();
    aGap->Insert (1, aLine);
    // Number 3 is left out. Pointers are made from entity numbers, which equal the Directory Entry
    // sequence numbers only if they run 1, 3, 5 without a gap; so the model is refused.
    aGap->Insert (5, anOdd);
    const std::string aFolder = VeltoTest::TempDir();
    const std::string aPath = aFolder + "/gap.igs";
    // Takes away a file of an earlier run; otherwise the check that no file exists would test that
    // one.
    std::remove (aPath.c_str());
    const velto::IGES_WriterParameters aParameters = IGESTest::WriterParameters (false);
    vi::IGESWM_Formatter aFormatter (aGap, aParameters);
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    EXPECT_FALSE (aFormatter.Format (velto::Base_UTF16String (aPath.c_str()), aScope));
    EXPECT_FALSE (std::ifstream (aPath).good());
    EXPECT_NE (aLog.Text().find ("numbered 1, 3, 5"), std::string::npos) << aLog.Text();
}

} // namespace
