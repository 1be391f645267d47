/*
 * Checks the default settings table, the parsing of environment variables, the storing of values
 * at run time and the comparison of build environments. The table tests work across two processes:
 * ReadChild clears every listed variable, adds the ones under test and runs DumpChild in a child,
 * which prints each setting as a line that the parent parses into a map. That way the values do
 * not depend on the caller's environment or on settings already loaded. The remaining tests run in
 * the current process, and what they store in the default settings object stays there.
 */
#include <Base_Environment.hxx>
#include <Base_EnvironmentChecker.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>

#include <Base_TestChild.hxx>
#include <VeltoTest.hxx>

#include <cstdlib>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

namespace Base_SettingsTestTools {

// Selects the accessor DumpChild calls for a row: B uses BoolValue, I IntValue, D DoubleValue and
// T StringValue.
enum Kind { B, I, D, T };

struct Row
{
    int         myId;
    // Null for a setting with no variable behind it; ReadChild then has nothing to unset.
    const char* myVariable;
    Kind        myKind;
    // Read for B rows only. Rows of the other kinds are expected to be absent by default, so their
    // false carries no meaning.
    bool        myDefault;
};

//! The table as the kit documents it.
const Row THE_ROWS[] = {
    { 0, "VELTO_CONCURRENCY", B, true },
    { 1, "VELTO_USE_EXCEPTIONS", B, false },
    { 5051, nullptr, B, false },
    { 5087, nullptr, B, true },
    { 5101, "VELTO_JT_WRITE_GENERATOR_NAME", B, true },
    { 5015, "VELTO_APPLY_SHAPE_HEALING", B, true },
    { 110, "VELTO_DELAYED_CONVERSION", B, false },
    { 200, "VELTO_DELAYED_EXTERNAL_FILE_PARSING", B, false },
    { 5025, "VELTO_TEXT_BREP_FORMAT", B, false },
    { 5026, "VELTO_TEXT_POLY_FORMAT", B, false },
    { 5030, "VELTO_WRITE_PMI", B, false },
    { 5035, "VELTO_WRITE_TEXTURES", B, false },
    { 5060, "VELTO_DETERMINISTIC_WRITE", B, false },
    { 5061, "VELTO_PROCEDURAL_GEOMETRY", B, true },
    { 5070, "VELTO_ASSERT_ON_GENERATOR_FAIL", B, false },
    { 5077, "VELTO_GUI_DELAYED_DISPLAY", B, false },
    { 5078, "VELTO_GUI_DELAYED_CONVERSION", B, true },
    { 5050, "VELTO_OCC_UNIT_COEF", D, false },
    { 5201, "VELTO_PARASOLID_WRITE_EDGE_MODE", I, false },
    { 5210, "VELTO_PARASOLID_WRITE_TOLERANCE_PROVIDER", I, false },
    { 5215, "VELTO_PARASOLID_WRITE_EDGE_NUM_SAMPLE_POINTS", I, false },
    { 5220, "VELTO_PARASOLID_WRITE_CURVE_G1_ANGULAR_TOLERANCE", D, false },
    { 5221, "VELTO_PARASOLID_WRITE_SURFACE_G1_ANGULAR_TOLERANCE", D, false },
    { 5222, "VELTO_PARASOLID_WRITE_PCURVE_G1_ANGULAR_TOLERANCE", D, false },
    { 5230, "VELTO_PARASOLID_WRITE_G1_KNOT_DELTA", D, false },
    { 6010, "VELTO_JT_READ_COMPUTE_BOUNDING_BOX", B, false },
    { 6015, "VELTO_JT_READ_DELAYED_PARSING", B, true },
    { 6020, "VELTO_JT_READ_DISCARD_DATA_SEGMENTS", B, true },
    { 6050, "VELTO_JT_TOKEN_FACTOR", I, false },
    { 7010, "VELTO_MESH_USE_NATIVE_NETGEN", B, false },
    { 7500, "VELTO_SAVE_VIEWPOINT", B, false },
    { 5081, "VELTO_IGES_READER_VERSION", I, false },
    { 7005, "VELTO_MESHER_VERSION", I, false },
    { 5079, "VELTO_IGES_FIX_EDGES", B, false },
    { 5080, "VELTO_IGES_READER_GROUP_MODE", I, false },
    { 5082, "VELTO_IGES_WRITER_VERSION", I, false },
    { 5085, "VELTO_IGES_WRITE_LAYERSMODE", I, false },
    { 5084, "VELTO_IGES_WRITE_BREPMODE", I, false },
    { 5086, "VELTO_IGES_WRITE_SHEETMODE", I, false },
    { 5083, "VELTO_IGES_WRITE_PCURVEONELEMENTARY", I, false },
    { 9010, "VELTO_STEP_READER_VERSION", I, false },
    { 9020, "VELTO_STEP_WRITER_VERSION", I, false },
    { 9025, "VELTO_STEP_WRITE_REC_PRACS", B, true },
    { 9030, "VELTO_STEP_WRITE_PCURVES", B, false },
    { 8000, "VELTO_SHAPEHEALING_EDGECONCURRENCY", B, true },
    { 8005, "VELTO_SHAPEHEALING_FACECONCURRENCY", B, true },
    { 8010, "VELTO_EXTALGO", I, false },
    { 8015, "VELTO_SHAPEHEALING_PREPROCESS", B, true },
    { 8020, "VELTO_SHAPEHEALING_FACEBUDGET", D, false },
    { 8025, "VELTO_SHAPEHEALING_BODYBUDGET", D, false },
    { 9500, "VELTO_RHINO_DUMP_MODE", I, false },
    { 5075, "VELTO_FAULTY_SHAPE_SAVER_DIR", T, false },
    { 5076, "VELTO_PART_SAVER_DIR", T, false },
};

//! Every setting of the default table as "id=value" ("-" when absent), run
//! in a child whose environment the parent chose.
inline std::map<int, std::string> ReadChild (const std::string& theEnv)
{
    // Builds options in the style of the env utility: "-u NAME" for each known variable, followed
    // by the NAME=value pairs of theEnv. The removals come first so that they cannot cancel a
    // value under test.
    std::string anEnv;
    for (const Row& aRow : THE_ROWS) {
        if (aRow.myVariable) {
            anEnv += std::string (" -u ") + aRow.myVariable;
        }
    }
    const std::string anOut = Base_TestChild::Run ("Base_SettingsTest.DumpChild", anEnv + " " + theEnv);
    std::map<int, std::string> aValues;
    std::istringstream         aLines (anOut);
    std::string                aLine;
    while (std::getline (aLines, aLine)) {
        // rfind with position 0 is a prefix test; it skips whatever else the child prints, such as
        // the test runner's own lines.
        if (aLine.rfind ("SET ", 0) == 0) {
            const size_t anEq = aLine.find ('=');
            // For "SET 5081=3", atoi starts after the four characters of the prefix and stops at
            // '=', giving 5081, and the rest of the line, "3", is the value. Cutting at the first
            // '=' keeps any later one in the value.
            aValues[std::atoi (aLine.c_str() + 4)] = aLine.substr (anEq + 1);
        }
    }
    return aValues;
}

} // namespace Base_SettingsTestTools

// The child's half of ReadChild. It checks nothing itself; the "SET id=value" format has to stay
// in step with the parser there.
TEST (Base_SettingsTest, DumpChild)
{
    VELTO_CHILD_ONLY();
    const velto::Base_Settings& aSettings = *velto::Base_Settings::Default();
    for (const Base_SettingsTestTools::Row& aRow : Base_SettingsTestTools::THE_ROWS) {
        const velto::Base_Settings::Id anId = static_cast<velto::Base_Settings::Id> (aRow.myId);
        std::ostringstream             aText;
        switch (aRow.myKind) {
            case Base_SettingsTestTools::B:
                // For id 0, documented as true, the call passes false: "true" is printed only if
                // the table really holds the value.
                aText << (aSettings.BoolValue (anId, !aRow.myDefault) ? "true" : "false");
                // a Boolean row is always stored: the opposite default must not show
                break;
            case Base_SettingsTestTools::I: {
                // -123456 stands for "absent". A setting that truly held this number would be
                // printed as "-" too.
                const int aVal = aSettings.IntValue (anId, -123456);
                aText << (aVal == -123456 ? std::string ("-") : std::to_string (aVal));
                break;
            }
            case Base_SettingsTestTools::D: {
                const double aVal = aSettings.DoubleValue (anId, -123456.0);
                // Exact comparison works because an absent setting hands back the very default
                // that was passed in.
                if (aVal == -123456.0) {
                    aText << "-";
                } else {
                    // Stream formatting applies with its six significant digits, so 1e-6 appears
                    // as "1e-06", the text EnvironmentValues expects.
                    aText << aVal;
                }
                break;
            }
            case Base_SettingsTestTools::T: {
                const unsigned short* aVal = aSettings.StringValue (anId, nullptr);
                // The temporary string lives until the end of the full statement, so the pointer
                // from Data() is still valid while it is streamed.
                aText << (aVal ? velto::Base_UTF16String (aVal).ToUTF8().Data() : "-");
                break;
            }
        }
        std::printf ("SET %d=%s\n", aRow.myId, aText.str().c_str());
    }
}

TEST (Base_SettingsTest, DefaultsOfTheTable)
{
    const std::map<int, std::string> aValues = Base_SettingsTestTools::ReadChild ("");
    // Stops here if the child printed too little; otherwise at() below would throw for a missing
    // id.
    ASSERT_EQ (aValues.size(), 53u); // 51 variables and the two fixed flags
    for (const Base_SettingsTestTools::Row& aRow : Base_SettingsTestTools::THE_ROWS) {
        const std::string anExpected = aRow.myKind == Base_SettingsTestTools::B ? (aRow.myDefault ? "true" : "false") : "-";
        EXPECT_EQ (aValues.at (aRow.myId), anExpected) << aRow.myId;
    }
}

TEST (Base_SettingsTest, EnvironmentValues)
{
    const std::map<int, std::string> aValues = Base_SettingsTestTools::ReadChild (
        "VELTO_USE_EXCEPTIONS=on VELTO_CONCURRENCY=no VELTO_IGES_READER_VERSION=4 VELTO_JT_TOKEN_FACTOR=4096 "
        "VELTO_OCC_UNIT_COEF=-25.4 VELTO_PARASOLID_WRITE_EDGE_MODE=7 VELTO_STEP_READER_VERSION=2x "
        "VELTO_MESHER_VERSION=0 VELTO_PART_SAVER_DIR=/tmp/parts VELTO_PARASOLID_WRITE_G1_KNOT_DELTA=abc "
        "VELTO_PARASOLID_WRITE_CURVE_G1_ANGULAR_TOLERANCE=1e-6 VELTO_RHINO_DUMP_MODE=5 VELTO_WRITE_PMI=TRUE");
    struct Case { int myId; const char* myValue; };
    // The less obvious results: reader version 4 and mesher version 0 are rejected and count as
    // absent, "2x" is read up to its digits as 2, "abc" is no number, and -25.4 loses its sign.
    // Upper-case "TRUE" is not recognised, so id 5030 stays false.
    const Case THE_CASES[] = {
        { 1, "true" }, { 0, "false" }, { 5081, "-" }, { 6050, "4096" }, { 5050, "25.4" }, { 5201, "7" },
        { 9010, "2" }, { 7005, "-" }, { 5076, "/tmp/parts" }, { 5230, "-" }, { 5220, "1e-06" }, { 9500, "5" },
        { 5030, "false" },
    };
    for (const Case& c : THE_CASES) {
        EXPECT_EQ (aValues.at (c.myId), c.myValue) << c.myId;
    }
    // The counterpart run: version 3 is accepted where 4 was not, and a token factor of 1 is
    // dropped. "ON" turns id 5015 to false although its default is true, so unrecognised text
    // means false, not the default.
    const std::map<int, std::string> aMore = Base_SettingsTestTools::ReadChild (
        "VELTO_USE_EXCEPTIONS=1 VELTO_IGES_READER_VERSION=3 VELTO_JT_TOKEN_FACTOR=1 VELTO_APPLY_SHAPE_HEALING=ON");
    EXPECT_EQ (aMore.at (1), "true");
    EXPECT_EQ (aMore.at (5081), "3");
    EXPECT_EQ (aMore.at (6050), "-");
    EXPECT_EQ (aMore.at (5015), "false");
}

TEST (Base_SettingsTest, BoolEnvVar)
{
    struct Case { const char* myText; bool myDefault; bool myValue; };
    // The default matters only when the variable is unset. Once set, even to an empty string, the
    // text decides: "ON" and "" give false against a default of true, "-3" counts as true, and
    // "yes " fails because of its trailing space.
    const Case THE_CASES[] = {
        { nullptr, true, true }, { nullptr, false, false }, { "on", false, true }, { "1", false, true },
        { "-3", false, true }, { "ON", true, false }, { "no", true, false }, { "0", true, false },
        { "", true, false }, { "enable", false, true }, { "yes ", false, false }, { "true", false, true },
    };
    for (const Case& c : THE_CASES) {
        if (c.myText) {
            // The last argument 1 overwrites the value left by the previous row.
            setenv ("VELTO_TEST_BOOL", c.myText, 1);
        } else {
            unsetenv ("VELTO_TEST_BOOL");
        }
        EXPECT_EQ (velto::internal::Base_Environment::BoolEnvVar ("VELTO_TEST_BOOL", c.myDefault), c.myValue)
            << (c.myText ? c.myText : "unset");
    }
    unsetenv ("VELTO_TEST_BOOL");
}

TEST (Base_SettingsTest, SetValue)
{
    velto::Base_Settings& aSettings = *velto::Base_Settings::Default();
    // An id above UserDefined keeps this test away from the documented settings, since the object
    // is shared by the whole process.
    const velto::Base_Settings::Id anId = static_cast<velto::Base_Settings::Id> (velto::Base_Settings::UserDefined + 1);
    EXPECT_EQ (aSettings.IntValue (anId, 9), 9);
    // The integer and the real number are kept side by side under one id; the second call does not
    // replace the first, as the next reads show.
    aSettings.SetValue (anId, 3);
    aSettings.SetValue (anId, 2.5);
    EXPECT_EQ (aSettings.IntValue (anId, 9), 3);
    EXPECT_EQ (aSettings.DoubleValue (anId, 0.0), 2.5);
    EXPECT_TRUE (aSettings.BoolValue (anId, true)); // never stored as a Boolean
    const unsigned short aDefault[] = { 'd', 0 };
    // This compares pointers: with no text stored, the caller's own default comes back, not a
    // copy.
    EXPECT_EQ (aSettings.StringValue (anId, aDefault), aDefault);
    // The cast selects the text overload. A null text is stored as an empty string, so the entry
    // now exists and the default is no longer returned.
    aSettings.SetValue (anId, static_cast<const unsigned short*> (nullptr));
    const unsigned short* aText = aSettings.StringValue (anId, aDefault);
    ASSERT_NE (aText, aDefault);
    EXPECT_EQ (aText[0], 0);
    EXPECT_EQ (velto::Base_Settings::Default().get(), &aSettings);
}

TEST (Base_SettingsTest, CheckEnvironment)
{
    const std::string aPath = VeltoTest::TempDir() + "/check-env.txt";
    // "w+" allows the same handle to write the report and read it back.
    FILE*             aFile = std::fopen (aPath.c_str(), "w+");
    ASSERT_NE (aFile, nullptr);
    EXPECT_TRUE (velto::Base_EnvironmentChecker::CheckEnvironment (aFile, "GNU C++ compiler", 50400, "Release"));
    // A matching environment writes nothing, so the file position is still 0.
    EXPECT_EQ (std::ftell (aFile), 0);
    EXPECT_FALSE (velto::Base_EnvironmentChecker::CheckEnvironment (aFile, "GNU C++ compiler", 50300, "Release"));
    // C requires a repositioning call between writing and reading on one stream; it also returns
    // to the start of the report.
    std::rewind (aFile);
    char aBuf[1024] = { 0 };
    const size_t n = std::fread (aBuf, 1, sizeof (aBuf) - 1, aFile);
    std::fclose (aFile);
    const std::string aText (aBuf, n);
    EXPECT_EQ (aText.rfind ("Mismatched environments detected:\n", 0), 0u);
    // The report names both sides: the version passed in and the 50400 that the first call
    // accepted.
    EXPECT_NE (aText.find ("- compiler version: 50300\n"), std::string::npos);
    EXPECT_NE (aText.find ("- compiler version: 50400\n"), std::string::npos);
}
