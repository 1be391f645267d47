// The IGES writer's options: defaults from the environment, the trace of
// the options, and the same bytes whatever the threading.

#include <IGESExport.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>

#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <tbb/global_control.h>

#include <fstream>
#include <sstream>

namespace {

namespace vi = velto::internal;

// Options in the form the env command takes. They drop the variables a developer's shell may have
// set, which would otherwise change the defaults that the child processes print.
const char THE_UNSET[] = "-u VELTO_IGES_WRITER_VERSION -u VELTO_IGES_WRITE_PCURVEONELEMENTARY -u VELTO_IGES_WRITE_BREPMODE "
                         "-u VELTO_IGES_WRITE_LAYERSMODE -u VELTO_IGES_WRITE_SHEETMODE";

// The child half of the next test: it prints the options instead of checking them, and the parent
// compares the text.
TEST (IGESExport_ParametersTest, DefaultsChild)
{
    VELTO_CHILD_ONLY();
    const velto::IGES_WriterParameters aParameters;
    const auto& anImpl = static_cast<const vi::IGES_WriterParametersImpl&> (*aParameters.Impl());
    // The order is version, curve mode, solid mode, layers mode, shell mode; the expected strings
    // of the parent list their five numbers in the same order.
    std::printf ("values: %d %d %d %d %d\n", aParameters.Version(), anImpl.myCurveMode, aParameters.WriteMode(), anImpl.myLayersMode,
                 anImpl.myShellMode);
}

TEST (IGESExport_ParametersTest, DefaultsFollowTheEnvironment)
{
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    // Must match the suite and name of the child test above; a rename there has to be repeated
    // here.
    const std::string aTest = "IGESExport_ParametersTest.DefaultsChild";
    const std::string anUnset (THE_UNSET);
    const struct
    {
        const char* Environment;
        // The whole line the child is expected to print, its numbers in the child's order.
        const char* Values;
    } THE_CASES[] = {
        { "", "values: 2 2 1 0 1" },
        { "VELTO_IGES_WRITER_VERSION=1 VELTO_IGES_WRITE_PCURVEONELEMENTARY=0 VELTO_IGES_WRITE_BREPMODE=0 "
          "VELTO_IGES_WRITE_LAYERSMODE=1 VELTO_IGES_WRITE_SHEETMODE=0",
          "values: 1 0 0 1 0" },
        // Values out of their ranges keep the defaults.
        { "VELTO_IGES_WRITER_VERSION=3 VELTO_IGES_WRITE_PCURVEONELEMENTARY=3 VELTO_IGES_WRITE_BREPMODE=2 "
          "VELTO_IGES_WRITE_LAYERSMODE=-1 VELTO_IGES_WRITE_SHEETMODE=9",
          "values: 2 2 1 0 1" },
    };
    for (const auto& aCase : THE_CASES) {
        // The case's own settings come after the unset options, so a variable is first cleared and
        // then given the value under test.
        const std::string anOut = Base_TestChild::Run (aTest, anUnset + " " + aCase.Environment);
        // A search, not a comparison, since the child's output also holds the lines of the test
        // runner.
        EXPECT_NE (anOut.find (aCase.Values), std::string::npos) << aCase.Environment << "\n" << anOut;
    }
}

// The child half of the next test: it captures the log of a transfer and prints the option lines
// for the parent to match.
TEST (IGESExport_ParametersTest, TraceChild)
{
    VELTO_CHILD_ONLY();
    // Set up before the writer, so that whatever the writer logs from its construction on can be
    // captured.
    VeltoTest::LogCapture aCapture (velto::Base_Logger::TRACE);
    velto::IGES_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (IGESExport::SinglePart (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), "box")));
    std::vector<std::string> aDump;
    for (const std::string& aLine : aCapture.Lines()) {
        for (const char* aText : { "PARAMETERS:", "-version: ", "-curve mode: ", "-brep mode: ", "-layers mode: ", "-shell mode: " }) {
            if (aLine.find (aText) != std::string::npos) {
                // Keeps the line from the matched text on, which drops anything the logger puts
                // before it.
                aDump.push_back (aLine.substr (aLine.find (aText)));
            }
        }
    }
    // The prefix sets these lines apart from other output and lets the parent match them as one
    // block.
    for (const std::string& aLine : aDump) {
        std::printf ("dump: %s\n", aLine.c_str());
    }
}

TEST (IGESExport_ParametersTest, TraceDumpsTheOptions)
{
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    // The layers mode is set to 1, which is not its default, so the trace must show the value in
    // force and not a fixed text.
    const std::string anOut =
        Base_TestChild::Run ("IGESExport_ParametersTest.TraceChild", std::string (THE_UNSET) + " VELTO_DEBUG=1 VELTO_IGES_WRITE_LAYERSMODE=1");
    // One string over six lines: the options must follow each other in this order with nothing
    // between them.
    EXPECT_NE (anOut.find ("dump: PARAMETERS:\ndump: -version: 2\ndump: -curve mode: 2\ndump: -brep mode: 1\n"
                           "dump: -layers mode: 1\ndump: -shell mode: 1\n"),
               std::string::npos)
        << anOut;
}

//! A model of theCount parts, each a placed box with a name and colour.
velto::ModelData_Model Parts (int theCount)
{
    velto::ModelData_Model    aModel;
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("parts"));
    // Even indexes give cylinders of radius 1 + i, odd ones boxes 1 + i long, so no two parts have
    // the same shape. Part 3 is a box of 4 x 2 x 3 moved to x = 30.
    for (int i = 0; i < theCount; ++i) {
        velto::ModelData_Part aPart = IGESExport::Part (i % 2 == 0 ? BRepPrimAPI_MakeCylinder (1. + i, 2.).Shape()
                                                                   : BRepPrimAPI_MakeBox (1. + i, 2., 3.).Shape(),
                                                        ("part" + std::to_string (i)).c_str());
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (10. * i, 0., 0.));
        anAssembly.AddInstance (aPart, velto::ModelData_Transformation (aMove));
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

// Reads in binary mode so that line ends are compared as written. A file that cannot be opened
// gives an empty string, not an error.
std::string Bytes (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

TEST (IGESExport_ParametersTest, ConcurrencyGivesTheSameBytes)
{
    const velto::ModelData_Model aModel = Parts (12);
    std::vector<std::string> aFiles;
    // Serial, then parallel on one thread and on eight.
    for (const int aThreads : { 0, 1, 8 }) {
        // The limit holds while this object lives, so it ends with each round. It must be at least
        // 1, hence the maximum for the serial round's 0.
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (std::max (aThreads, 1)));
        for (const int aMode : { 1, 0 }) {
            velto::IGES_Writer aWriter;
            aWriter.Parameters().Impl()->myConcurrency        = aThreads > 0;
            aWriter.Parameters().Impl()->myDeterministicWrite = true;
            aWriter.Parameters().WriteMode()                  = aMode;
            // The name depends on the mode alone: each round writes to the same path, so a file
            // name stored in the file cannot make the bytes differ. The bytes are read before the
            // next round overwrites them.
            const std::string aPath = VeltoTest::TempDir() + "/parts" + std::to_string (aMode) + ".igs";
            ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
            aFiles.push_back (Bytes (aPath));
        }
    }
    // Files 0 and 1 are the serial ones in modes 1 and 0, then come two for one thread and two for
    // eight. The remainder picks the serial file of the same mode: file 5 is compared with file 1.
    for (size_t i = 2; i < aFiles.size(); ++i) {
        // Compared inside EXPECT_TRUE so that a failure prints the index and not two whole files.
        EXPECT_TRUE (aFiles[i] == aFiles[i % 2]) << i;
    }
}

// The thread sanitizer build runs this one to watch the parallel part, body
// and face loops of a large write; elsewhere it checks that the parallel
// result of many parts is the serial one.
TEST (IGESExport_ParametersTest, ThousandPartsWriteAsSerially)
{
    const velto::ModelData_Model aModel = Parts (1000);
    std::string aBytes[2];
    for (const bool isConcurrent : { false, true }) {
        // The serial round is held to one thread as well, so the only parallel work is that of the
        // second round.
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, isConcurrent ? 8 : 1);
        velto::IGES_Writer aWriter;
        aWriter.Parameters().Impl()->myConcurrency        = isConcurrent;
        aWriter.Parameters().Impl()->myDeterministicWrite = true;
        const std::string aPath = VeltoTest::TempDir() + "/many.igs";
        ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
        aBytes[isConcurrent ? 1 : 0] = Bytes (aPath);
    }
    // Two files that could not be read would both be empty and compare equal.
    EXPECT_FALSE (aBytes[0].empty());
    EXPECT_TRUE (aBytes[0] == aBytes[1]);
}

} // namespace
