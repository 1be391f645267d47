// Directory Entry fields and the Global section: levels, matrices, colours,
// status numbers, labels with subscripts, form numbers with their sign,
// unit flags, the sending-system flag, the resolution, and files that
// declare other delimiters than "," and ";".

#include <IGESTest.hxx>

#include <Velto/tests/common/Base_TestChild.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

namespace {

//! A field text and what the entity keeps of it.
struct LevelCase
{
    const char* Text;
    int32_t     Level;
};

// Each text goes into the level field of a lone line entity and is read back. Reading takes the
// leading integer and stops at the first other character: "7AB" gives 7, and "ABC", with no digit
// to start on, gives 0.
TEST (IGESReader_DirectoryTest, Levels)
{
    // The last two texts fill the eight columns of a directory field, the minus sign included, so
    // they are the extreme levels a field can hold.
    const LevelCase THE_CASES[] = {
        { "", 0 }, { "-3", -3 }, { "7", 7 }, { "0007", 7 }, { "7AB", 7 }, { "ABC", 0 },
        { "99999999", 99999999 }, { "-9999999", -9999999 },
    };
    for (const LevelCase& aCase : THE_CASES) {
        // A new builder for each case keeps the entity at number 1, which Find (1) below relies
        // on.
        IGESTest::FileBuilder aBuilder;
        IGESTest::DirectoryFields aFields;
        aFields.Level = aCase.Text;
        aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;", aFields);
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
        // This has to be an ASSERT: Find gives a null pointer for a number without an entity, and
        // the next line dereferences it.
        ASSERT_EQ (aModel->Size(), 1u);
        EXPECT_EQ (aModel->Find (1)->level, aCase.Level) << aCase.Text;
    }
}

// Pointers in directory fields are entity numbers. An entity takes two directory records, so the
// entities here are 1, 3, 5 and 7. The first three are pointer targets of right and wrong class,
// and the fourth carries the fields under test.
TEST (IGESReader_DirectoryTest, MatricesAndColours)
{
    IGESTest::FileBuilder aBuilder;
    IGESTest::DirectoryFields aFields;
    const int aColor = aBuilder.Add (314, 0, "314,100.,50.,0.;");                      // 1
    const int aMatrix = aBuilder.Add (124, 0, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,5.;"); // 3
    const int aLine = aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");                 // 5
    // Matrix and Color are field texts. A positive colour is a plain colour number; a negative one
    // points to a colour definition, so "-1" gives ColorNumber 0 and ColorEntity 1. A ColorEntity
    // of 0 means that no definition is expected.
    struct Case { std::string Matrix; std::string Color; bool HasMatrix; long ColorNumber; int ColorEntity; };
    const Case THE_CASES[] = {
        { std::to_string (aMatrix), "4", true, 4, 0 },
        { "-" + std::to_string (aMatrix), "", false, 0, 0 },               // a negative matrix pointer names nothing
        { std::to_string (aLine), std::to_string (-aColor), false, 0, aColor },
        { "", std::to_string (-aLine), false, 0, 0 },                      // not a colour definition: empty
        { "99", "-99", false, 0, 0 },                                      // past the end
        { "4", "-4", false, 0, 0 },                                        // even numbers name nothing
    };
    for (const Case& aCase : THE_CASES) {
        aFields.Matrix = aCase.Matrix;
        aFields.Color = aCase.Color;
        // The copy starts from the three targets again, so the line added next gets number 7 in
        // each round. Adding to aBuilder itself would move it on to 9, 11 and so on.
        IGESTest::FileBuilder aFile = aBuilder;
        aFile.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;", aFields); // 7
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aFile.Text());
        ASSERT_EQ (aModel->Size(), 4u);
        IGESTest::EntityPtr anEntity = aModel->Find (7);
        EXPECT_EQ (anEntity->transformation.get() != nullptr, aCase.HasMatrix) << aCase.Matrix;
        if (aCase.HasMatrix) {
            // The addresses are compared: the line must share the matrix object the model holds,
            // and an equal copy would not do.
            EXPECT_EQ (anEntity->transformation.get(), aModel->Find (aMatrix).get());
        }
        EXPECT_EQ (anEntity->ColorNumber(), static_cast<unsigned long> (aCase.ColorNumber)) << aCase.Color;
        // FindNumber has to give 0 where the colour field names no definition, which is what the
        // cases with ColorEntity 0 check.
        EXPECT_EQ (aModel->FindNumber (anEntity->ColorDefinition()), static_cast<uint64_t> (aCase.ColorEntity)) << aCase.Color;
    }
}

// The eight digits are four pairs: blank status, subordinate switch, entity use, hierarchy.
// "01020302" is therefore 1, 2, 3, 2. Letters in place of digits give 0 for the four parts. The
// end of the test checks the same packing on a plain number, without a file.
TEST (IGESReader_DirectoryTest, StatusNumbers)
{
    struct Case { const char* Text; int Blank; int Subordinate; int Use; int Hierarchy; };
    const Case THE_CASES[] = {
        { "00010001", 0, 1, 0, 1 },
        { "01020302", 1, 2, 3, 2 },
        { "", 0, 0, 0, 0 },   // blank replaces the class defaults
        { "ABCDEFGH", 0, 0, 0, 0 },
    };
    for (const Case& aCase : THE_CASES) {
        IGESTest::FileBuilder aBuilder;
        IGESTest::DirectoryFields aFields;
        aFields.Status = aCase.Text;
        aBuilder.Add (508, 1, "508,0;", aFields);
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
        ASSERT_EQ (aModel->Size(), 1u);
        const velto::internal::IGESBase_StatusNumber& aStatus = aModel->Find (1)->status;
        EXPECT_EQ (aStatus.BlankStatus(), aCase.Blank) << aCase.Text;
        EXPECT_EQ (aStatus.SubordinateSwitch(), aCase.Subordinate) << aCase.Text;
        EXPECT_EQ (aStatus.EntityUse(), aCase.Use) << aCase.Text;
        EXPECT_EQ (aStatus.Hierarchy(), aCase.Hierarchy) << aCase.Text;
    }
    velto::internal::IGESBase_StatusNumber aNumber;
    // 10001 is "00010001" without its leading zeros: subordinate switch 1 and hierarchy 1.
    aNumber.FromUInt (10001);
    EXPECT_EQ (aNumber.ToUInt(), 10001u);
    aNumber.SetEntityUse (velto::internal::IGESBase_EntityUse_Definition);
    // Entity use is the third pair and so counts in hundreds. Definition is 2, and 10001 + 2 * 100
    // = 10201; the other pairs keep their digits.
    EXPECT_EQ (aNumber.ToUInt(), 10201u);
}

// The stored label is the label field without its blanks, followed by the subscript when that is a
// positive number. "  BOLT 1" with "2" loses the leading blanks and the inner one and becomes
// "BOLT12"; a subscript of 0 adds nothing.
TEST (IGESReader_DirectoryTest, LabelsAndSubscripts)
{
    struct Case { const char* Label; const char* Subscript; const char* Expected; };
    const Case THE_CASES[] = {
        { "  BOLT 1", "2", "BOLT12" },
        { "", "5", "" },
        { "FAC418", "1681", "FAC4181681" },
        { "CURVE", "12", "CURVE12" },
        { "CURVE", "0", "CURVE" },
        { "CURVE", "-3", "CURVE" },   // a signed subscript is unreadable
        { "ABCDEFGH", "", "ABCDEFGH" },
    };
    for (const Case& aCase : THE_CASES) {
        IGESTest::FileBuilder aBuilder;
        IGESTest::DirectoryFields aFields;
        aFields.Label = aCase.Label;
        aFields.Subscript = aCase.Subscript;
        aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;", aFields);
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
        ASSERT_EQ (aModel->Size(), 1u);
        const velto::Base_String::StringType& aLabel = aModel->Find (1)->label;
        EXPECT_EQ (std::string (aLabel.data(), aLabel.size()), aCase.Expected) << aCase.Label;
    }
}

// A reader is chosen by the key type * 100 + form, and the form is added with its sign: 108 with
// form -1 is 10799. Type 123 with form 100 gives 12400, the key of type 124 form 0, so a matrix is
// made that keeps 100 as its form number.
TEST (IGESReader_DirectoryTest, FormNumbersAndKeys)
{
    // Class and FormNumber are compared only when IsRead is true; the 0s in the other rows are
    // fillers. The form number is a 16-bit integer, which is why 40000, above 32767, cannot be
    // held.
    struct Case { int Type; const char* Form; bool IsRead; int Class; int16_t FormNumber; };
    const Case THE_CASES[] = {
        { 108, "-1", true, 108, -1 },    // read with its sign: key 10799
        { 108, "1", true, 108, 1 },
        { 110, "", true, 110, 0 },       // a blank form is form 0
        { 123, "100", true, 124, 100 },  // the key is not range-checked: 12400
        { 126, "6", false, 0, 0 },
        { 128, "10", false, 0, 0 },
        { 104, "0", false, 0, 0 },
        { 110, "40000", true, 110, 0 },  // out of range: unreadable, form 0
        { 404, "0", false, 0, 0 },
    };
    for (const Case& aCase : THE_CASES) {
        IGESTest::FileBuilder aBuilder;
        IGESTest::DirectoryFields aFields;
        aFields.Form = aCase.Form;
        // The form under test comes from aFields.Form, not from the 0 passed as second argument.
        // The parameters are the bare type number, since just the directory entry matters here.
        aBuilder.Add (aCase.Type, 0, std::to_string (aCase.Type) + ";", aFields);
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
        ASSERT_EQ (aModel->Size(), aCase.IsRead ? 1u : 0u) << aCase.Type << " " << aCase.Form;
        if (aCase.IsRead) {
            // EntityTypeNumber belongs to the class that was made, not to the number in the file:
            // it is 124 for the row of type 123.
            EXPECT_EQ (aModel->Find (1)->EntityTypeNumber(), aCase.Class);
            EXPECT_EQ (aModel->Find (1)->formNumber, aCase.FormNumber);
        }
    }
    // The type field may be blank-filled or zero-filled.
    for (const char* aType : { "     126", "00000126" }) {
        std::string aText = IGESTest::FileBuilder().Text();
        IGESTest::FileBuilder aBuilder;
        aBuilder.Add (126, 0, "126;");
        aText = aBuilder.Text();
        const size_t aFirst = aText.find ("     126");
        // Both replacements are eight characters long, the width of the type field, so the columns
        // behind it stay in place.
        aText.replace (aFirst, 8, aType);
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aText);
        EXPECT_EQ (aModel->Size(), 1u) << aType;
    }
}

// The line is entity 1, the 404 that no reader takes is 3, and the composite curve is 5 with the
// members 1 and 3. Both the child test and its parent parse this text, so the log and the model
// they check belong to the same input.
std::string SkippedPairFile()
{
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");
    aBuilder.Add (404, 0, "404,0;");
    aBuilder.Add (102, 0, "102,2,1,3;");
    return aBuilder.Text();
}

// The DEBUG level needs VELTO_DEBUG from the start of the process.
TEST (IGESReader_DirectoryTest, SkippedPairIsLoggedChild)
{
    VELTO_CHILD_ONLY();
    IGESTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    IGESTest::ParseText (SkippedPairFile());
    // The parent test searches this output. Passing the log as an argument keeps a percent sign in
    // it from being taken as a format.
    std::printf ("%s", aLog.Text().c_str());
}

// The log is checked through a child process started with VELTO_DEBUG=1, the model by parsing the
// same text again in this process.
TEST (IGESReader_DirectoryTest, SkippedPairsKeepTheNumbering)
{
    const std::string aChild = Base_TestChild::Run ("IGESReader_DirectoryTest.SkippedPairIsLoggedChild", "VELTO_DEBUG=1");
    // 40400 is the reader key of type 404 form 0.
    EXPECT_NE (aChild.find ("Driver not found: 40400"), std::string::npos) << aChild;
    IGESTest::ModelPtr aModel = IGESTest::ParseText (SkippedPairFile());
    ASSERT_EQ (aModel->Size(), 2u);
    EXPECT_TRUE (aModel->Find (1));
    // The skipped entity still uses up its number. Closing the gap would move the composite curve
    // from 5 to 3, and the pointers in the file would name the wrong entities.
    EXPECT_FALSE (aModel->Find (3));
    ASSERT_TRUE (aModel->Find (5));
    IGESTest::Tokens aDump = IGESTest::DumpEntity (*aModel, *aModel->Find (5));
    // curves: size 2, the line and none for the skipped pair
    EXPECT_EQ (aDump[aDump.size() - 3].IntValue, 2);
    // The tokens are taken from the end of the dump, where the member list stands. The skipped
    // member keeps its slot as 0. A field dumped after the members would shift these three
    // indices.
    EXPECT_EQ (aDump[aDump.size() - 2].IntValue, 1);
    EXPECT_EQ (aDump[aDump.size() - 1].IntValue, 0);
}

//! A Global section and the values the model takes from it.
struct GlobalCase
{
    std::string Text;
    // Millimetres per file unit: 25.4 for the inch, 1000 for the metre.
    double      UnitFactor;
    double      Resolution;
    bool        IsWorkNc;
};

// The arguments are pasted in as they are, so a system name must bring its own Hollerith count.
// The unit name is fixed to MM: unit flag 1 must still give 25.4, which shows that the flag goes
// before the name, while flag 3 leaves the choice to the name and gives 1.0.
std::string Global (const std::string& theSystem, const std::string& theUnit, const std::string& theResolution)
{
    return "1H,,1H;,4Htest,8Htest.igs," + theSystem + ",3H1.0,32,38,6,308,15,4Htest,1.0," + theUnit
         + ",2HMM,1,0.02,15H20200101.000000," + theResolution + ",100.0,,,11,0,15H20200101.000000;";
}

TEST (IGESReader_DirectoryTest, GlobalSection)
{
    // The sending system is found by a case-sensitive search within the name: a prefix "X " or a
    // suffix " V2" does no harm, but lower case or a shorter name does not count. "1.0D-6" has a
    // Fortran exponent and means 1e-6. A section that ends before the resolution leaves it at 0.
    const GlobalCase THE_CASES[] = {
        { Global ("16HWORKNC-CAD-SOLID", "1", "0.001"), 25.4, 0.001, true },
        { Global ("19HWORKNC-CAD-SOLID V2", "2", "1.0D-6"), 1.0, 1e-6, true },
        { Global ("18HX WORKNC-CAD-SOLID", "3", "0.01"), 1.0, 0.01, true },
        { Global ("16Hworknc-cad-solid", "5", "0.01"), 1609000.0, 0.01, false },
        { Global ("10HWORKNC-CAD", "11", "0.01"), 0.0000254, 0.01, false },
        { Global ("4Htest", "4", "0.01"), 304.8, 0.01, false },
        { Global ("4Htest", "6", ""), 1000.0, 0.0, false },
        { Global ("4Htest", "7", "0.01"), 1000000.0, 0.01, false },
        { Global ("4Htest", "8", "0.01"), 0.0254, 0.01, false },
        { Global ("4Htest", "9", "0.01"), 0.001, 0.01, false },
        { Global ("4Htest", "10", "0.01"), 10.0, 0.01, false },
        { Global ("4Htest", "0", "0.01"), 1.0, 0.01, false },
        { Global ("4Htest", "12", "0.01"), 1.0, 0.01, false }, // by its name, MM
        { Global ("4Htest", "-1", "0.01"), 1.0, 0.01, false },
        { Global ("4Htest", "", "0.01"), 1.0, 0.01, false },
        // Both delimiters defaulted.
        { ",,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,1,2HIN,1,0.02,15H20200101.000000,0.5;",
          25.4, 0.5, false },
        // Cut after the unit flag.
        { "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,6;", 1000.0, 0.0, false },
        // Flag 3 reads the unit name; no flag and no name is the inch.
        { "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,3,4Hinch;", 25.4, 0.0, false },
        { "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,,;", 25.4, 0.0, false },
        // A flag IGES does not define: the name says the unit.
        { "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,77,2HIN;", 25.4, 0.0, false },
        { "1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,12,;", 25.4, 0.0, false },
        // A string whose count runs past its delimiter, or stops short of
        // it: read up to the delimiter, the parameters after it in place.
        { "1H,,1H;,4Htest,14Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,1,2HIN,1,0.02,15H20200101.000000,0.5;", 25.4, 0.5, false },
        { "1H,,1H;,4Htest,6Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,6,1HM,1,0.02,15H20200101.000000,0.5;", 1000.0, 0.5, false },
        // A name with a comma, across two records.
        { "1H,,1H;,4Htest,70H" + std::string (69, 'A') + ",,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,10,2HCM,1,0.02,"
          "15H20200101.000000,0.25;", 10.0, 0.25, false },
    };
    for (const GlobalCase& aCase : THE_CASES) {
        IGESTest::FileBuilder aBuilder;
        aBuilder.Global (aCase.Text);
        aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");
        bool isOk = false;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text(), false, &isOk);
        ASSERT_TRUE (isOk) << aCase.Text;
        EXPECT_DOUBLE_EQ (aModel->unitFactor, aCase.UnitFactor) << aCase.Text;
        EXPECT_DOUBLE_EQ (aModel->minimumResolution, aCase.Resolution) << aCase.Text;
        EXPECT_EQ (aModel->isWorkNcCadSolid, aCase.IsWorkNc) << aCase.Text;
    }
}

//! Replaces "," and ";" outside Hollerith strings by theParameter and
//! theRecord in theText, a stream of parameters.
void RewriteDelimiters (std::string& theText, char theParameter, char theRecord)
{
    size_t aLeft = 0; // characters left of the current string
    // True while nothing but blanks or count digits has been seen in the current parameter. Digits
    // followed by H open a string only there.
    bool isStart = true;
    std::string aCount;
    for (char& c : theText) {
        // Characters of a string pass unchanged, delimiters too: in "3HA,B," the first comma
        // belongs to the string and just the second is replaced.
        if (aLeft > 0) {
            --aLeft;
            continue;
        }
        if (isStart && c >= '0' && c <= '9') {
            aCount.push_back (c);
            continue;
        }
        if (isStart && !aCount.empty() && c == 'H') {
            aLeft = std::stoul (aCount);
            aCount.clear();
            isStart = false;
            continue;
        }
        // The digits were an ordinary number, or the start of one. In "1.5" the point clears the
        // count and ends the start of the parameter, so the 5 is not gathered as a count.
        aCount.clear();
        if (c == ',' || c == ';') {
            // One character replaces one character. Redelimit needs the length unchanged to cut
            // the parameters back into records.
            c = c == ',' ? theParameter : theRecord;
            // Blanks do not end this state, so the padding between a record delimiter and the next
            // entity is passed over.
            isStart = true;
        } else if (c != ' ') {
            isStart = false;
        }
    }
}

//! theText written with the delimiters theParameter and theRecord, which its
//! Global section declares; empty when its Global section does not start
//! with the two delimiter parameters in a form this helper knows.
std::string Redelimit (const std::string& theText, char theParameter, char theRecord)
{
    std::vector<std::string> aStart, aDirectory, aData, aTerminate;
    std::string aGlobal;
    for (const std::string& aLine : IGESTest::Lines (theText)) {
        // Column 73 holds the section letter. Lines too short to have one are kept with the Start
        // section.
        const char aSection = aLine.size() > 72 ? aLine[72] : ' ';
        if (aSection == 'G') {
            // Global parameters may run across records, so the 72 data columns are joined before
            // they are scanned.
            aGlobal += aLine.substr (0, 72);
        } else if (aSection == 'D') {
            aDirectory.push_back (aLine);
        } else if (aSection == 'P') {
            aData.push_back (aLine);
        } else if (aSection == 'T') {
            aTerminate.push_back (aLine);
        } else {
            aStart.push_back (aLine);
        }
    }
    std::string aRest;
    if (aGlobal.compare (0, 8, "1H,,1H;,") == 0) {
        aRest = aGlobal.substr (8);
    } else if (aGlobal.compare (0, 2, ",,") == 0) {
        aRest = aGlobal.substr (2);
    } else {
        return std::string();
    }
    RewriteDelimiters (aRest, theParameter, theRecord);
    // With '/' and '#' the section now starts "1H//1H#/": each delimiter as a string of one
    // character, and the new parameter delimiter after each of them.
    aGlobal = std::string ("1H") + theParameter + theParameter + "1H" + theRecord + theParameter + aRest;

    std::string aParameters;
    for (const std::string& aLine : aData) {
        // Only columns 1 to 64 hold parameters. The directory pointer, section letter and sequence
        // number behind them must stay untouched.
        aParameters += aLine.substr (0, 64);
    }
    RewriteDelimiters (aParameters, theParameter, theRecord);
    for (size_t i = 0; i < aData.size(); ++i) {
        // Record i gets back characters 64 * i to 64 * i + 63, the same columns it gave.
        aData[i].replace (0, 64, aParameters.substr (64 * i, 64));
    }

    std::string aResult;
    for (const std::string& aLine : aStart) {
        aResult += aLine + "\n";
    }
    int aNumber = 0;
    // The Global records are cut and numbered anew, because a section that began with ",," has
    // grown by six characters and may need one record more.
    for (size_t i = 0; i < aGlobal.size(); i += 72) {
        aResult += IGESTest::FileBuilder::Record (aGlobal.substr (i, 72), 'G', ++aNumber) + "\n";
    }
    for (const std::vector<std::string>* aSection : { &aDirectory, &aData, &aTerminate }) {
        for (const std::string& aLine : *aSection) {
            aResult += aLine + "\n";
        }
    }
    return aResult;
}

// The delimiters are changed in real files and the resulting models must match exactly, with a
// tolerance of 0. Neither '/' nor '#' can be part of a number, and inside strings they are covered
// by the count.
TEST (IGESReader_DirectoryTest, DeclaredDelimitersAreUsed)
{
    for (const IGESTest::DataFile& aFile : IGESTest::DataFiles()) {
        const std::string aPath = IGESTest::DataPath (aFile.Name);
        VELTO_REQUIRE_DATA (aPath);
        const std::string anOriginal = IGESTest::ReadBytes (aPath);
        const std::string aRewritten = Redelimit (anOriginal, '/', '#');
        // Redelimit returns an empty text when it does not know the start of the Global section;
        // the comparison below would then say nothing about delimiters.
        ASSERT_FALSE (aRewritten.empty()) << aFile.Name;
        IGESTest::ModelPtr anExpected = IGESTest::ParseText (anOriginal);
        bool isOk = false;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aRewritten, false, &isOk);
        ASSERT_TRUE (isOk);
        std::string aWhy;
        EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aModel), IGESTest::DumpModel (*anExpected), 0.0, &aWhy))
            << aFile.Name << ": " << aWhy;
    }
}

} // namespace

// Entities no reader takes (an undefined form of a line, unknown types) are
// left out with one warning per type and form, with their count; null
// entities (type 0) go quietly.
TEST (IGESReader_DirectoryTest, UnreadEntitiesAreCounted)
{
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,0.,0.;");
    for (int i = 0; i < 3; ++i) {
        aBuilder.Add (110, 7, "110,0.,0.,0.,1.,1.,0.;");
    }
    aBuilder.Add (999, 0, "999,1.;");
    aBuilder.Add (999, 0, "999,2.;");
    aBuilder.Add (0, 0, "0;");
    // The capture has to exist before the parse, since the warnings are written during it.
    IGESTest::LogCapture aLog (velto::Base_Logger::WARNING);
    IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
    EXPECT_EQ (aModel->Size(), 1u);
    const std::string aText = aLog.Text();
    EXPECT_NE (aText.find ("IGES entities of type 110 form 7 are not read: 3 left out"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("IGES entities of type 999 form 0 are not read: 2 left out"), std::string::npos) << aText;
    // The search text begins with "type", so the "form 0 " in the warning about type 999 does not
    // match.
    EXPECT_EQ (aText.find ("type 0 "), std::string::npos) << aText;
}
