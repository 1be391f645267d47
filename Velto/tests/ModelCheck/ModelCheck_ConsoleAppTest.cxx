// The console checker: switches and their messages, progress lines, and
// the report files it writes (and refuses to write).

#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelCheck_Helper_ConsoleApp.hxx>
#include <ModelCheck_TestShapes.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Solid.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using ConsoleApp = velto::internal::ModelCheck_Helper::ConsoleApp;

namespace {

// symlink_status looks at the entry itself and does not follow it, so a symbolic link gives false
// even when its target is a regular file. A missing path gives false too.
bool ModelCheck_ConsoleAppTest_IsFile (const std::string& thePath)
{
    return boost::filesystem::is_regular_file (boost::filesystem::symlink_status (thePath));
}

} // namespace

TEST (ModelCheck_ConsoleAppTest, Switches)
{
    const std::string aDir = VeltoTest::TempDir() + "/switches";
    // A folder left by an earlier run would let the is_directory check at the end pass without
    // this run having created anything.
    boost::filesystem::remove_all (aDir);
    boost::filesystem::create_directories (aDir);
    const std::string anIni = aDir + "/topology.ini";
    // The temporary stream closes at the end of the statement, so the settings are on disk before
    // ParseArgs reads them.
    std::ofstream (anIni) << "[VeltoBRepChecker]\nTools=Topology\n";
    // A regular file: no directory can be created below it, which is what the last row relies on.
    std::ofstream (aDir + "/plain") << "x";
    // Each row gives the arguments, the result of ParseArgs, the exact text printed and the state
    // left behind. Row two shows that words that are no known switch, here part.step and -x, are
    // passed over without a message and without failing.
    const struct
    {
        std::vector<std::string> myArgs;
        bool                     myResult;
        std::string              myText;
        // Switches take effect in order and stay set when a later one fails: -b followed by a bare
        // -s returns false, yet IsBRepCheck is true.
        bool                     myModel, myBRep;
        // 63 is the untouched default mask. The settings file with Tools=Topology narrows it to
        // 32, while a missing settings file leaves it at 63.
        int                      myTools;
        // An accepted directory is stored with a slash added at its end. After a refusal it stays
        // empty.
        std::string              myDirectory;
    } aCases[] = {
        { {}, true, "", false, false, 63, "" },
        { { "-m", "--brep", "part.step", "-x" }, true, "", true, true, 63, "" },
        { { "--model" }, true, "", true, false, 63, "" },
        { { "-b", "-s" }, false, "Please provide a valid settings file\n", false, true, 63, "" },
        { { "-o" }, false, "Please provide a valid directory\n", false, false, 63, "" },
        { { "-s", aDir + "/missing.ini" }, false, "Applying settings file " + aDir + "/missing.ini...Fail\n", false, false, 63, "" },
        { { "-s", anIni }, true, "Applying settings file " + anIni + "...Done\n", false, false, 32, "" },
        { { "-o", aDir + "/out/deeper" }, true, "Reports directory is set to " + aDir + "/out/deeper/\n", false, false, 63,
          aDir + "/out/deeper/" },
        { { "-o", aDir + "/plain/below" }, false, "Please provide a valid directory\n", false, false, 63, "" },
    };
    for (const auto& aCase : aCases) {
        std::ostringstream aSink;
        // A new application for each row, so no switch or message carries over from the row
        // before.
        ConsoleApp         anApp (aSink);
        EXPECT_EQ (anApp.ParseArgs (aCase.myArgs), aCase.myResult) << aCase.myText;
        EXPECT_EQ (aSink.str(), aCase.myText);
        EXPECT_EQ (anApp.IsModelCheck(), aCase.myModel) << aCase.myText;
        EXPECT_EQ (anApp.IsBRepCheck(), aCase.myBRep) << aCase.myText;
        EXPECT_EQ (anApp.CheckerOptions().Tools(), aCase.myTools) << aCase.myText;
        EXPECT_EQ (anApp.ReportsDirectory(), aCase.myDirectory);
    }
    EXPECT_TRUE (boost::filesystem::is_directory (aDir + "/out/deeper"));
}

TEST (ModelCheck_ConsoleAppTest, ShapesAndReports)
{
    const std::string aDir = VeltoTest::TempDir() + "/shapes";
    // The folder is removed and not made again: the -o switch has to create it, and no older
    // report can satisfy the file checks below.
    boost::filesystem::remove_all (aDir);
    std::ostringstream aSink;
    ConsoleApp         anApp (aSink);
    ASSERT_TRUE (anApp.ParseArgs ({ "-o", aDir }));
    // Drops the message about the reports directory, so the comparison below sees only the output
    // of the shape checks.
    aSink.str ("");

    // The result is true although the shape has problems: it tells that the check ran and its
    // report was saved, not that the shape is valid.
    EXPECT_TRUE (anApp (ModelCheckTest::OpenSolid(), "bracket"));
    // A shape without problems gets no report, so its progress text has no saving line.
    EXPECT_TRUE (anApp (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "box"));
    // The name was used before, so the report goes to bracket_1.xml and the first one is not
    // overwritten.
    EXPECT_TRUE (anApp (ModelCheckTest::OpenSolid(), "bracket"));
    EXPECT_EQ (aSink.str(), "Checking shape bracket...Has Problems\nSaving report to " + aDir + "/bracket.xml...Done\n"
                            "Checking shape box...No Problems\n"
                            "Checking shape bracket_1...Has Problems\nSaving report to " + aDir + "/bracket_1.xml...Done\n");
    EXPECT_TRUE (ModelCheck_ConsoleAppTest_IsFile (aDir + "/bracket.xml"));
    EXPECT_TRUE (ModelCheck_ConsoleAppTest_IsFile (aDir + "/bracket_1.xml"));

    // A link or a folder in the report's place is refused; the link's
    // target stays as it was.
    const std::string aTarget = aDir + "/target.txt";
    std::ofstream (aTarget) << "keep";
    // Without the link the loop below would test an ordinary save, so a failure here ends the
    // test.
    ASSERT_EQ (::symlink (aTarget.c_str(), (aDir + "/linked.xml").c_str()), 0);
    boost::filesystem::create_directories (aDir + "/folder.xml");
    // An entry already on disk does not lead to another file name: the path stays linked.xml or
    // folder.xml and the save fails, which turns the result to false.
    for (const char* aName : { "linked", "folder" }) {
        aSink.str ("");
        EXPECT_FALSE (anApp (ModelCheckTest::OpenSolid(), aName)) << aName;
        EXPECT_EQ (aSink.str(), std::string ("Checking shape ") + aName + "...Has Problems\nSaving report to " + aDir + "/" + aName
                                    + ".xml...Fail\n");
    }
    std::string aKept;
    // Had the report been written through the link, the first line of the target would no longer
    // be "keep".
    std::getline (std::ifstream (aTarget), aKept);
    EXPECT_EQ (aKept, "keep");
}

TEST (ModelCheck_ConsoleAppTest, Models)
{
    const std::string aDir = VeltoTest::TempDir() + "/models";
    boost::filesystem::remove_all (aDir);
    std::ostringstream aSink;
    ConsoleApp         anApp (aSink);
    ASSERT_TRUE (anApp.ParseArgs ({ "-m", "-b", "-o", aDir }));
    aSink.str ("");

    // Each call builds a separate part, so two calls with the same name give two different parts.
    const auto aPart = [] (const char* theName) {
        return velto::ModelData_Part (velto::ModelData_BRepRepresentation (ModelCheckTest::OpenSolid()),
                                      velto::Base_UTF16String (theName));
    };
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("top"));
    // One part placed three times below. It is checked and reported once, as the single "bracket"
    // line shows.
    const velto::ModelData_Part aShared = aPart ("bracket");
    // In order: two empty names become unnamed_part_1 and unnamed_part_2, the shared part keeps
    // bracket, and the other part of that name becomes bracket_1. In "../x\x01" the slash and the
    // control character turn into underscores, giving .._x_, so the report cannot leave the
    // folder. The name ".." is not used at all and becomes unnamed_part_3.
    for (const velto::ModelData_Part& aChild : { aPart (""), aPart (""), aShared, aShared, aShared, aPart ("bracket"), aPart ("../x\x01"),
                                                 aPart ("..") }) {
        anAssembly.AddInstance (aChild, velto::Base_UTF16String ("i"));
    }
    // A part without a representation has no shape to check, so the expected text holds no line
    // for it.
    anAssembly.AddInstance (velto::ModelData_Part (velto::Base_UTF16String ("nothing")), velto::Base_UTF16String ("i"));
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);

    EXPECT_TRUE (anApp (aModel));
    const std::string aText = "Checking model unnamed_model...Has Problems\nSaving report to " + aDir + "/unnamed_model.xml...Done\n";
    std::string       anExpected = aText;
    for (const char* aName : { "unnamed_part_1", "unnamed_part_2", "bracket", "bracket_1", ".._x_", "unnamed_part_3" }) {
        anExpected += std::string ("Checking part ") + aName + "...Has Problems\nSaving report to " + aDir + "/" + aName + ".xml...Done\n";
    }
    // Comparing the whole text also fixes the order: the model first, then the parts in the order
    // they were added.
    EXPECT_EQ (aSink.str(), anExpected);
    for (const char* aName : { "unnamed_model", "unnamed_part_1", "unnamed_part_2", "bracket", "bracket_1", ".._x_", "unnamed_part_3" }) {
        EXPECT_TRUE (ModelCheck_ConsoleAppTest_IsFile (aDir + "/" + aName + ".xml")) << aName;
    }
}
