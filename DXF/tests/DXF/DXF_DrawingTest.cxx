// Drawings read as ezdxf reads them: what each kind of entity draws
// (polylines, polyface and polygon meshes, MESH, curves, solids of every
// version), where (object coordinate systems, the model space alone) and in
// which colours, text and binary drawings alike; values no drawing holds
// are refused in bounded memory; and what the STEP writer makes of the
// lines read.
//
// Fixtures (fixtures/): the crafted drawings of the shared cases, made
// with ezdxf, and four files of github:mozman/ezdxf (MIT licence, commit
// 5ffc690746f1): integration_tests/data/POLI-ALL210_12.DXF (polylines of
// every kind, R12), integration_tests/data/bin_dxf_r12.dxf (a binary
// drawing), examples/xref/sphere.dxf (a solid of R2018, its ACIS data in
// the ACDSDATA section) and examples_dxf/VP4.dxf (viewports of a paper
// space beside a model space).

#include <DXFTest_Figures.hxx>
#include <DXFTest_Oracle.hxx>
#include <FBXModelTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <DXF_Reader.hxx>
#include <ModelData_Model.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DXF_DrawingTest {

using namespace velto;

std::string Fixture (const std::string& theName)
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    return std::string (aTests && *aTests ? aTests : "DXF/tests") + "/fixtures/" + theName;
}

//! The figures of what the reader reads of thePath (false when it refuses it).
bool Ours (const std::string& thePath, DXFTest::Figures& theFigures)
{
    DXF_Reader      aReader;
    ModelData_Model aModel;
    if (!aReader.ReadFile (Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return false;
    }
    theFigures = DXFTest::Measure (aModel);
    return true;
}

//! Ours against ezdxf's "measure" of thePath: the triangles and their area,
//! the length of the lines and curves (chords run within 0.1 % of an
//! arc's radius), the box of both, the colours and the solids.
void ExpectAsEzdxf (const std::string& thePath, const DXFTest::Figures& theOurs)
{
    std::string anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("measure '" + thePath + "'", anOutput));
    std::map<std::string, std::vector<double> > aTheirs = DXFTest::Lines (anOutput);
    ASSERT_EQ (aTheirs["read"], std::vector<double> { 1.0 }) << anOutput;
    const double aMillimetres = aTheirs["millimetres"].at (0);
    EXPECT_EQ (double (theOurs.myTriangles), aTheirs["triangles"].at (0));
    EXPECT_NEAR (theOurs.myArea, aMillimetres * aMillimetres * aTheirs["area"].at (0), 1e-6 * std::max (1.0, theOurs.myArea));
    EXPECT_NEAR (theOurs.myLength, aMillimetres * aTheirs["length"].at (0), 1e-3 * std::max (1.0, theOurs.myLength));
    EXPECT_EQ (double (theOurs.myColours.size()), aTheirs["colours"].at (0));
    EXPECT_EQ (double (theOurs.mySolids), aTheirs["solids"].at (0));
    const std::vector<double>& aBox = aTheirs["box"];
    ASSERT_EQ (theOurs.HasBox(), !aBox.empty());
    if (!aBox.empty()) {
        double aSize = 0.0;
        for (int k = 0; k < 3; ++k) {
            aSize = std::max (aSize, aMillimetres * (aBox[k + 3] - aBox[k]));
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (theOurs.myMin[k], aMillimetres * aBox[k], 2e-3 * aSize) << "axis " << k;
            EXPECT_NEAR (theOurs.myMax[k], aMillimetres * aBox[k + 3], 2e-3 * aSize) << "axis " << k;
        }
    }
}

} // namespace DXF_DrawingTest

// Each kind of entity draws what ezdxf draws of it, with no ERROR:
// - every segment of a POLYLINE, closed ones back to their start (2D and
//   3D, curve- and spline-fit, in R12);
// - polyface faces whose edges are hidden (negative indices), polygon
//   meshes of M by N vertices and MESH entities as triangles, a drawing of
//   MESH alone too;
// - 2D polylines in their own plane: an extrusion direction (0, 0, -1)
//   and an elevation; their bulges as arcs, which a WARNING tells;
// - the model space alone, not the entities of the paper space beside it;
// - colours by layer, by index and true colours;
// - blocks of R2013 and a solid of R2018, its ACIS data in the ACDSDATA
//   section;
// - a binary drawing of R12.
TEST (DXF_DrawingTest, EntitiesDrawWhatEzdxfDraws)
{
    using namespace DXF_DrawingTest;
    static const char THE_ARCS[] = "WARNING - DXF: curves are read as polylines: ";
    const struct
    {
        const char*              myName;
        std::vector<const char*> myWarnings; //!< the start of each WARNING the read gives
    } THE_CASES[] = {
        { "pl3d_alone.dxf", {} },
        { "pl_alone.dxf", {} },
        { "POLI-ALL210_12.dxf", { THE_ARCS } },
        { "polyface_invisible_edge_R12.dxf", {} },
        { "polymesh_R2000.dxf", {} },
        { "meshes_R2018.dxf", {} },
        { "mesh_cube_R2018.dxf", {} },
        { "pl_both.dxf", {} },
        { "polyline2d_ocs_R12.dxf", {} },
        { "polyline2d_bulge_R12.dxf", { "WARNING - DXF: curves are read as polylines: 1 polyline arc (chords within 0.1 % of an arc's radius" } },
        { "paperspace_R2018.dxf", {} },
        { "VP4.dxf", { "WARNING - DXF: entities of kinds not read are left out: 4 TEXT", THE_ARCS } },
        { "colours_layers_R2018.dxf", {} },
        { "version_R2013.dxf", {} },
        { "sphere.dxf", {} },
        { "bin_dxf_r12.dxf", {} },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string     aPath = Fixture (aCase.myName);
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        DXFTest::Figures      aFigures;
        if (!Ours (aPath, aFigures)) {
            ADD_FAILURE() << "refused: " << aLog.All();
            continue;
        }
        ExpectAsEzdxf (aPath, aFigures);
        EXPECT_EQ (aLog.Count ("ERROR"), 0u) << aLog.All();
        EXPECT_EQ (aLog.Count ("WARNING"), aCase.myWarnings.size()) << aLog.All();
        for (const char* aWarning : aCase.myWarnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
    }
}

// The colours of the crafted drawing are the five ezdxf finds: two layers'
// (red, green), an index (blue, magenta) and a true colour; the drawing's
// layers are the model's.
TEST (DXF_DrawingTest, ColoursAndLayersAreKept)
{
    using namespace DXF_DrawingTest;
    const std::string aPath = Fixture ("colours_layers_R2018.dxf");
    DXFTest::Figures  aFigures;
    ASSERT_TRUE (Ours (aPath, aFigures));
    std::string anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("measure '" + aPath + "'", anOutput));
    std::vector<double>        aTheirs = DXFTest::Lines (anOutput)["colour"];
    std::vector<double>        anOurs;
    for (const uint32_t aColour : aFigures.myColours) {
        anOurs.insert (anOurs.end(), { double ((aColour >> 16) & 255), double ((aColour >> 8) & 255), double (aColour & 255) });
    }
    EXPECT_EQ (anOurs, aTheirs);
    EXPECT_EQ (aFigures.myLayers, (std::set<std::string> { "GREEN", "RED" }));
}

// Curves are read as polylines along them: arcs, circles (one on the
// extrusion direction (0, 0, -1)), ellipses, splines (rational too), the
// bulges of a light-weight polyline and the curves of a block inserted
// twice, once scaled unequally. A drawing of curves alone is a drawing;
// one WARNING names what is approximated and how closely.
TEST (DXF_DrawingTest, CurvesAreReadAsPolylines)
{
    using namespace DXF_DrawingTest;
    const std::string aFolder = VeltoTest::TempDir() + "/curves";
    std::string       anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("curves '" + aFolder + "'", anOutput));
    const std::string     aPath = aFolder + "/curves.dxf";
    VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
    DXFTest::Figures      aFigures;
    ASSERT_TRUE (Ours (aPath, aFigures)) << aLog.All();
    ExpectAsEzdxf (aPath, aFigures);
    EXPECT_EQ (aLog.Count ("WARNING - DXF: curves are read as polylines: 3 ARC, 3 CIRCLE, 3 SPLINE, 2 ELLIPSE, 2 polyline arc (chords within 0.1 % "
                           "of an arc's radius, splines 4 points a degree of each span)"),
               1u)
        << aLog.All();
    EXPECT_EQ (aLog.Count ("WARNING"), 1u) << aLog.All();
}

// A drawing whose lines end in a carriage return alone reads as ezdxf reads
// it, and one in UTF-16 (little-endian after a byte order mark, big-endian
// without one, a layer name past ASCII among its names) as ezdxf reads the
// drawing of bytes it stands for; none of them with a word.
TEST (DXF_DrawingTest, CarriageReturnAndUTF16DrawingsAreRead)
{
    using namespace DXF_DrawingTest;
    std::string aText = FBXModelTest::FileBytes (Fixture ("colours_layers_R2018.dxf"));
    for (size_t aFound = aText.find ("\r\n"); aFound != std::string::npos; aFound = aText.find ("\r\n", aFound)) {
        aText.erase (aFound, 1);
    }
    // The layer "RED" as "R\xC9D" (E acute) of ANSI_1252, which the drawing's header names.
    const size_t aRed = aText.find ("\nRED\n");
    ASSERT_NE (aRed, std::string::npos);
    std::string aLatin = aText;
    for (size_t aFound = aLatin.find ("\nRED\n"); aFound != std::string::npos; aFound = aLatin.find ("\nRED\n", aFound)) {
        aLatin.replace (aFound, 5, "\nR\xC9" "D\n");
    }
    const auto aWide = [] (const std::string& theText, bool theIsLittle, bool theHasMark) {
        std::string aWide = theHasMark ? (theIsLittle ? "\xFF\xFE" : "\xFE\xFF") : "";
        for (const char c : theText) {
            const char aHigh = 0, aLow = c;
            aWide += theIsLittle ? std::string { aLow, aHigh } : std::string { aHigh, aLow };
        }
        return aWide;
    };
    std::string aCarriage = aText;
    std::replace (aCarriage.begin(), aCarriage.end(), '\n', '\r');
    const std::string anOriginal = VeltoTest::TempDir() + "/latin.dxf";
    std::ofstream (anOriginal, std::ios::binary) << aLatin;
    const struct
    {
        const char* myName;
        std::string myBytes;
        std::string myJudged; //!< the drawing ezdxf reads for it
    } THE_CASES[] = {
        { "carriage returns", aCarriage, "" },
        { "UTF-16 LE, a byte order mark", aWide (aLatin, true, true), anOriginal },
        { "UTF-16 BE, no byte order mark", aWide (aLatin, false, false), anOriginal },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/encoded.dxf";
        std::ofstream (aPath, std::ios::binary) << aCase.myBytes;
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        DXFTest::Figures      aFigures;
        ASSERT_TRUE (Ours (aPath, aFigures)) << aLog.All();
        ExpectAsEzdxf (aCase.myJudged.empty() ? aPath : aCase.myJudged, aFigures);
        EXPECT_EQ (aLog.Count ("WARNING"), 0u) << aLog.All();
        EXPECT_EQ (aLog.Count ("ERROR"), 0u) << aLog.All();
        if (!aCase.myJudged.empty()) {
            EXPECT_EQ (aFigures.myLayers, (std::set<std::string> { "GREEN", "R\xC3\x89" "D" }));
        }
    }
}

// A SPLINE of fit points alone is the cubic spline through them (in the
// directions of its tangents when it gives them), as ezdxf draws it, not the
// straight lines between them (3.9 % short for three points); the WARNING
// of curves read as polylines counts it.
TEST (DXF_DrawingTest, SplinesOfFitPointsRunThroughThem)
{
    using namespace DXF_DrawingTest;
    const std::string aFolder = VeltoTest::TempDir() + "/fit_splines";
    std::string       anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("fitsplines '" + aFolder + "'", anOutput));
    for (const char* aName : { "plane", "space", "three" }) {
        SCOPED_TRACE (aName);
        const std::string     aPath = aFolder + "/" + aName + ".dxf";
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        DXFTest::Figures      aFigures;
        ASSERT_TRUE (Ours (aPath, aFigures)) << aLog.All();
        ExpectAsEzdxf (aPath, aFigures);
        EXPECT_EQ (aLog.Count ("WARNING - DXF: curves are read as polylines: 1 SPLINE (chords within 0.1 % of an arc's radius, splines 4 points a "
                               "degree of each span)"),
                   1u)
            << aLog.All();
        EXPECT_EQ (aLog.Count ("WARNING"), 1u) << aLog.All();
    }
}

// A drawing that is binary but cut short reads what comes before the cut,
// and says where it breaks off.
TEST (DXF_DrawingTest, BinaryDrawingCutShortIsTold)
{
    using namespace DXF_DrawingTest;
    const std::string aWhole = FBXModelTest::FileBytes (Fixture ("bin_dxf_r12.dxf"));
    const std::string aPath  = VeltoTest::TempDir() + "/cut_binary.dxf";
    std::ofstream (aPath, std::ios::binary) << aWhole.substr (0, aWhole.size() - 200);
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    DXFTest::Figures      aFigures;
    Ours (aPath, aFigures);
    EXPECT_EQ (aLog.Count ("ERROR - DXF: the binary drawing ends without EOF at byte "), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("FBX"), 0u) << aLog.All();
}

namespace DXF_DrawingTest {

//! Runs theProgram on theArguments and waits for it: its exit status, and
//! the most memory it held (bytes).
int RunMeasured (const std::string& theProgram, const std::vector<std::string>& theArguments, long long& theMaxBytes)
{
    const pid_t aChild = fork();
    if (aChild == 0) {
        std::vector<char*> anArguments { const_cast<char*> (theProgram.c_str()) };
        for (const std::string& anArgument : theArguments) {
            anArguments.push_back (const_cast<char*> (anArgument.c_str()));
        }
        anArguments.push_back (nullptr);
        const std::string aLog = VeltoTest::TempDir() + "/measured.log";
        if (!std::freopen (aLog.c_str(), "w", stderr)) {
            _exit (126);
        }
        execv (theProgram.c_str(), anArguments.data());
        _exit (127);
    }
    int           aStatus = 0;
    struct rusage aUsage {};
    wait4 (aChild, &aStatus, 0, &aUsage);
    theMaxBytes = static_cast<long long> (aUsage.ru_maxrss) * 1024;
    return WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : 128 + WTERMSIG (aStatus);
}

} // namespace DXF_DrawingTest

// A coordinate value of 64 MB is no number: the line that holds it loses
// its entity with an ERROR naming it, the other line stays, and the reader
// holds little more than the file while it reads it (through the DXF test
// program, which writes the drawing as native XML).
TEST (DXF_DrawingTest, AValueLongerThanAnyNumberIsRefusedInBoundedMemory)
{
    using namespace DXF_DrawingTest;
    const std::string aPath  = VeltoTest::TempDir() + "/long_value.dxf";
    const size_t      aValue = size_t (64) << 20;
    {
        std::ofstream aFile (aPath, std::ios::binary);
        aFile << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nLINE\n  5\n2A\n  8\n0\n 10\n";
        const std::string aDigits (1 << 20, '1');
        for (size_t i = 0; i < aValue; i += aDigits.size()) {
            aFile << aDigits;
        }
        aFile << "\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    }
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    long long aMaxBytes = 0;
    const int aStatus   = RunMeasured (std::string (aBuild) + "/tests/DXFTest_Convert",
                                       { aPath, VeltoTest::TempDir() + "/long_value.xml" }, aMaxBytes);
    const std::string aConsole = FBXModelTest::FileBytes (VeltoTest::TempDir() + "/measured.log");
    EXPECT_EQ (aStatus, 0) << aConsole.substr (0, 2000);
    EXPECT_NE (aConsole.find ("ERROR - DXF: 1 entities with a coordinate that is not a finite number or too large to hold were left out; the first "
                              "is the LINE of handle 2A on line 21 (group code 10: a value of " + std::to_string (aValue)
                              + " characters is longer than any number)"),
               std::string::npos)
        << aConsole.substr (0, 2000);
    // The mapping of the file, the program and its libraries.
    EXPECT_LT (aMaxBytes, 2 * static_cast<long long> (aValue) + (160LL << 20));
    std::remove (aPath.c_str());
}

// A layer name of 64 MB is longer than any name: its LINE is left out with
// an ERROR naming it, the other LINE stays, and the reader holds little
// more than the file (it held 12 times a name's size, 3.7 GB for 300 MB).
TEST (DXF_DrawingTest, ANameLongerThanAnyIsRefusedInBoundedMemory)
{
    using namespace DXF_DrawingTest;
    const std::string aPath = VeltoTest::TempDir() + "/long_name.dxf";
    const size_t      aName = size_t (64) << 20;
    {
        std::ofstream aFile (aPath, std::ios::binary);
        aFile << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nLINE\n  5\n2A\n  8\n";
        const std::string aLetters (1 << 20, 'L');
        for (size_t i = 0; i < aName; i += aLetters.size()) {
            aFile << aLetters;
        }
        aFile << "\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    }
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    long long aMaxBytes = 0;
    const int aStatus   = RunMeasured (std::string (aBuild) + "/tests/DXFTest_Convert", { aPath, VeltoTest::TempDir() + "/long_name.xml" }, aMaxBytes);
    const std::string aConsole = FBXModelTest::FileBytes (VeltoTest::TempDir() + "/measured.log");
    EXPECT_EQ (aStatus, 0) << aConsole.substr (0, 2000);
    EXPECT_NE (aConsole.find ("ERROR - DXF: 1 damaged entities were left out; the first is the LINE of handle 2A on line 21 (group code 8: a name of "
                              + std::to_string (aName) + " bytes is longer than any name)"),
               std::string::npos)
        << aConsole.substr (0, 2000);
    EXPECT_LT (aMaxBytes, 2 * static_cast<long long> (aName) + (160LL << 20));
    std::remove (aPath.c_str());
}

// The lines a drawing holds reach a STEP file as a set of polylines, which
// the kernel reads back as edges of the same length: the native XML of the
// DXF test program converted by the converter, as a user would.
TEST (DXF_DrawingTest, LinesReachTheSTEPWriter)
{
    using namespace DXF_DrawingTest;
    const std::string aFolder = VeltoTest::TempDir() + "/curves";
    std::string       anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("curves '" + aFolder + "'", anOutput));
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    const std::string aXml  = aFolder + "/curves.xml";
    const std::string aStep = aFolder + "/curves.step";
    int               aStatus = -1;
    FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/tests/DXFTest_Convert") + " " + FBXTest::Quote (aFolder + "/curves.dxf") + " "
                      + FBXTest::Quote (aXml) + " 2>&1",
                  aStatus);
    ASSERT_EQ (aStatus, 0);
    std::remove (aStep.c_str());
    const std::string aConsole = FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/bin/tornavellconv") + " -i " + FBXTest::Quote (aXml) + " -e "
                                                   + FBXTest::Quote (aStep) + " 2>&1",
                                               aStatus);
    ASSERT_EQ (aStatus, 0) << aConsole;
    DXFTest::Figures aFigures;
    ASSERT_TRUE (Ours (aFolder + "/curves.dxf", aFigures));
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aStep.c_str()), IFSelect_RetDone) << aConsole;
    aReader.TransferRoots();
    double anEdges = 0.0;
    size_t aCount  = 0;
    for (TopExp_Explorer anIt (aReader.OneShape(), TopAbs_EDGE); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::LinearProperties (anIt.Current(), aProps);
        anEdges += aProps.Mass();
        ++aCount;
    }
    // One edge a polyline.
    EXPECT_EQ (aCount, aFigures.myPolylines);
    EXPECT_NEAR (anEdges, aFigures.myLength, 1e-6 * aFigures.myLength);
}
