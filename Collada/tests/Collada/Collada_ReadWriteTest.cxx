// Collada files read and written through the FBX scene, measured against
// assimp's own reading of the same files.

#include <FBXAssimp.hxx>
#include <FBXModelTest.hxx>

#include <Base_IFStream.hxx>
#include <Collada_Reader.hxx>
#include <Collada_Writer.hxx>
#include <FBXRM_AssimpIOSystem.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXRM_AssimpReader.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <assimp/IOStream.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace Collada_ReadWriteTest {

using namespace FBXModelTest;

// theIsRead receives the outcome of the read. Tests that leave it null notice a failed read
// through their later checks of the model.
ModelData_Model Read (const std::string& thePath, bool* theIsRead = nullptr)
{
    return ReadModel<Collada_Reader> (thePath, theIsRead);
}


//! A box of a Y-up reader (assimp, three.js: each turns the file's up axis
//! to Y) in the model's Z up: their (x, y, z) is the model's (x, -z, y).
void ToZUp (const double theMin[3], const double theMax[3], double theZUpMin[3], double theZUpMax[3])
{
    // Negating z swaps the ends of its range, so the smallest model y comes from the largest z. A
    // Y-up box from (0, 0, -1) to (2, 3, 4) becomes (0, -4, 0) to (2, 1, 3); taking theMin[2] here
    // would give a box turned inside out.
    const double aMin[3] = { theMin[0], -theMax[2], theMin[1] };
    const double aMax[3] = { theMax[0], -theMin[2], theMax[1] };
    // Both corners are complete before either output is written, so an output may be the same
    // array as an input.
    std::copy (aMin, aMin + 3, theZUpMin);
    std::copy (aMax, aMax + 3, theZUpMax);
}

//! Expects our box in millimetres to be assimp's Y-up box in the model's
//! Z up, times theScale.
void ExpectBox (const Extent& theOurs, const FBXAssimp::Scene& theTheirs, double theScale, double theTolerance)
{
    double aMin[3], aMax[3];
    ToZUp (theTheirs.myMin, theTheirs.myMax, aMin, aMax);
    for (int k = 0; k < 3; ++k) {
        // The tolerance is relative to the box's size along the axis, with a floor of 1 mm. A flat
        // axis has size 0 and would otherwise demand exact equality of rounded numbers; with the
        // floor and a tolerance of 1e-6 it may differ by 1e-6 mm.
        const double aSize = std::max (1.0, theScale * (aMax[k] - aMin[k]));
        EXPECT_NEAR (theOurs.Min (k), theScale * aMin[k], theTolerance * aSize) << "axis " << k;
        EXPECT_NEAR (theOurs.Max (k), theScale * aMax[k], theTolerance * aSize) << "axis " << k;
    }
}

// Being a set, the result drops repeats: a part placed many times, or several parts of one name,
// count once. Comparing two results therefore tells whether the names agree, not how many parts
// carry them.
std::set<std::string> PartNames (const ModelData_Model& theModel)
{
    std::set<std::string> aNames;
    for (const Occurrence& anOccurrence : Occurrences (theModel)) {
        aNames.insert (UTF8 (anOccurrence.myPart.Name()));
    }
    return aNames;
}

TEST (Collada_ReadWriteTest, TestFilesGiveAssimpsTrianglesAndBoxInMillimetres)
{
    // assimp gives metres: the file's unit (centimetres, inches, ...) is in
    // its root transform, and Y up, turned from the file's up axis there.
    // The model is Z up: a Z_UP file (the teapot) keeps its height in z, a
    // Y_UP one (the duck) stands its y along z.
    for (const char* aName : { "dae/duck.dae", "dae/COLLADA.dae", "dae/teapot_instancenodes.DAE", "dae/cameras.dae", "dae/lights.dae" }) {
        SCOPED_TRACE (aName);
        const std::string       aPath   = VeltoTest::DataPath (aName);
        const FBXAssimp::Scene  aTheirs = FBXAssimp::Read (aPath, false);
        // Stops this test when assimp cannot read the file, since each expectation below is taken
        // from its reading.
        ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead);
        const Extent anExtent = Measure (aModel);
        EXPECT_EQ (anExtent.myTriangles, aTheirs.myTriangles);
        // Compared besides the triangles, because a mesh split or merged on the way would leave
        // the triangle total unchanged.
        EXPECT_EQ (anExtent.myParts, aTheirs.myMeshes);
        // A file without triangles has no geometry to span a box, so its check ends with the
        // counts.
        if (aTheirs.myTriangles > 0) {
            // The factor takes assimp's metres to the model's millimetres: an edge of 1.5 m has to
            // come out as 1500 mm, give or take 1e-6 * 1500 = 0.0015 mm.
            ExpectBox (anExtent, aTheirs, 1000.0, 1e-6);
        }
    }
}

// The expected colour is assimp's diffuse colour of the same file, not a constant, so the test
// follows the file if it is replaced; the part's name is a literal and would have to be updated by
// hand.
TEST (Collada_ReadWriteTest, DuckKeepsItsNameAndColour)
{
    const ModelData_Model         aModel  = Read (VeltoTest::DataPath ("dae/duck.dae"));
    const std::vector<Occurrence> anItems = Occurrences (aModel);
    // An ASSERT, because the lines below index the first occurrence and must not run on an empty
    // list.
    ASSERT_EQ (anItems.size(), 1u);
    // The node holding the geometry is the part: the file's node name.
    EXPECT_EQ (UTF8 (anItems[0].myPart.Name()), "LOD3sp");
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (VeltoTest::DataPath ("dae/duck.dae"), false);
    // Exactly one diffuse colour makes the pairing with the single part unambiguous, and keeps the
    // indexing of myDiffuse within range.
    ASSERT_EQ (aTheirs.myDiffuse.size(), 1u);
    const ModelData_Material aMaterial = MaterialOf (anItems[0].myPart);
    EXPECT_NEAR (aMaterial.DiffuseColor().R(), aTheirs.myDiffuse[0][0], 1e-6);
    EXPECT_NEAR (aMaterial.DiffuseColor().G(), aTheirs.myDiffuse[0][1], 1e-6);
    EXPECT_NEAR (aMaterial.DiffuseColor().B(), aTheirs.myDiffuse[0][2], 1e-6);
}

TEST (Collada_ReadWriteTest, InstancedTeapotIsPlacedSeveralTimes)
{
    const ModelData_Model         aModel  = Read (VeltoTest::DataPath ("dae/teapot_instancenodes.DAE"));
    const std::vector<Occurrence> anItems = Occurrences (aModel);
    // With a single occurrence the comparison at the end would hold trivially, so at least two are
    // required first.
    ASSERT_GT (anItems.size(), 1u);
    std::set<std::vector<double> > aPlaces;
    for (const Occurrence& anItem : anItems) {
        const gp_XYZ aMove = anItem.myPlacement.TranslationPart();
        // Rounding to whole millimetres keeps the noise of multiplied transformations from making
        // one place look like two. A coordinate rounded to -0 is no trouble: it compares equal to
        // 0 in the set. Two instances less than a millimetre apart could fall together, which the
        // files used here must avoid.
        aPlaces.insert ({ std::round (aMove.X()), std::round (aMove.Y()), std::round (aMove.Z()) });
    }
    EXPECT_EQ (aPlaces.size(), anItems.size()) << "every instance has its own place";
}

//! A unit cube "cube" (12 triangles) in a library node, placed by
//! theScene's nodes (and by theLibrary's) through <instance_node>.
std::string CubeDocument (const std::string& theLibrary, const std::string& theScene)
{
    // The text has no <asset>, so the format's defaults hold: one unit is a metre and Y is up. The
    // places expected of the grid rest on both. The 24 numbers of the array are 8 corners of 3
    // coordinates, and the 36 indices in <p> are 12 triangles of 3; the count attributes have to
    // follow any change to them. The cube's node stands in <library_nodes>, so it reaches the
    // scene through an <instance_node> with the url "#cube".
    return "<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\"><library_geometries><geometry id=\"g\" name=\"box\"><mesh><source id=\"s\">"
           "<float_array id=\"pos\" count=\"24\">0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1</float_array><technique_common>"
           "<accessor source=\"#pos\" count=\"8\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
           "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source><vertices id=\"v\"><input semantic=\"POSITION\" source=\"#s\"/>"
           "</vertices><triangles count=\"12\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
           "<p>0 2 1 0 3 2 4 5 6 4 6 7 0 1 5 0 5 4 1 2 6 1 6 5 2 3 7 2 7 6 3 0 4 3 4 7</p></triangles></mesh></geometry>"
           "</library_geometries><library_nodes><node id=\"cube\" name=\"cube\"><instance_geometry url=\"#g\"/></node>"
         + theLibrary + "</library_nodes><library_visual_scenes><visual_scene id=\"vs\">" + theScene
         + "</visual_scene></library_visual_scenes><scene><instance_visual_scene url=\"#vs\"/></scene></COLLADA>";
}

//! theCount nodes, each moved theStep further along theAxis ("x 0 0"
//! pattern: the "%" is the offset), each placing theTarget.
std::string PlacingNodes (int theCount, const std::string& theAxis, int theStep, const std::string& theTarget)
{
    // Three nodes along "0 % 0" with step 3 are moved by "0 0 0", "0 3 0" and "0 6 0". The nodes
    // get no id, so a caller that wants to place the whole group wraps it in a node of its own, as
    // the grid does with "row". A count of 0 gives an empty string.
    std::string aNodes;
    for (int i = 0; i < theCount; ++i) {
        std::string aMove = theAxis;
        // The pattern must contain a "%": without one, find gives npos and replace throws
        // std::out_of_range. The first "%" is the one replaced, in a copy, so the next pass starts
        // from the untouched pattern.
        aMove.replace (aMove.find ('%'), 1, std::to_string (theStep * i));
        aNodes += "<node><translate>" + aMove + "</translate><instance_node url=\"#" + theTarget + "\"/></node>";
    }
    return aNodes;
}

// An <instance_node> places the one part built for its node: a file placing
// a cube 8,100 times through rows of 90 holds one part with one mesh, placed
// 8,100 times where the rows and columns say; the teapot placed twice is
// one part as well. A target the file lacks is left out, saying so.
TEST (Collada_ReadWriteTest, InstanceNodesShareOnePart)
{
    // The row holds 90 cubes 2 m apart along x, and the scene places that row 90 times, 3 m apart
    // along y. So 90 + 90 = 180 <instance_node> elements stand for 90 * 90 = 8,100 cubes.
    const std::string aGrid = CubeDocument ("<node id=\"row\">" + PlacingNodes (90, "% 0 0", 2, "cube") + "</node>",
                                            PlacingNodes (90, "0 % 0", 3, "row"));
    // Guards the test's own premise: 16,384 bytes are about two for each of the 8,100 placements,
    // so the text cannot be spelling them out one by one.
    ASSERT_LT (aGrid.size(), 16384u);
    const struct
    {
        const char* myWhat;
        // A name within the temporary directory when myText is given; a complete path to an
        // existing file when myText is empty.
        std::string myPath;
        std::string myText;
        size_t      myPlaces;
        size_t      myTriangles;
        const char* myError; //!< said once, or null: nothing said
    } THE_CASES[] = {
        { "8,100 cubes in 90 rows", "grid.dae", aGrid, 8100, 8100 * 12, nullptr },
        { "a cube placed directly and through a node the file lacks", "gone.dae",
          CubeDocument (std::string(), "<node><instance_node url=\"#cube\"/></node><node name=\"lost\"><instance_node url=\"#gone\"/></node>"), 1, 12,
          "Collada: 1 <instance_node> element(s) name a node the file does not have (\"gone\"); they are left out" },
        { "the teapot placed again by another node", VeltoTest::DataPath ("dae/teapot_instancenodes.DAE"), std::string(), 2,
          FBXAssimp::Read (VeltoTest::DataPath ("dae/teapot_instancenodes.DAE"), false, true).myTriangles, nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        std::string aPath = aCase.myPath;
        if (!aCase.myText.empty()) {
            aPath = ::testing::TempDir() + aCase.myPath;
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before the reader opens it.
            std::ofstream (aPath, std::ios::binary) << aCase.myText;
        }
        // Set up before the read and anew for each case, so the lines counted below belong to this
        // read.
        VeltoTest::LogCapture aLog (Base_Logger::WARNING);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        // The total is checked as well as the expected message, so an additional warning fails the
        // case even when the right one is there.
        EXPECT_EQ (aLog.Lines().size(), aCase.myError ? 1u : 0u) << aLog.All();
        if (aCase.myError) {
            EXPECT_EQ (aLog.Count (aCase.myError), 1u) << aLog.All();
        }
        const std::vector<Occurrence> anItems = Occurrences (aModel);
        EXPECT_EQ (anItems.size(), aCase.myPlaces);
        std::set<const void*>           aParts;
        std::set<std::vector<double> >  aPlaces;
        for (const Occurrence& anItem : anItems) {
            // The address of the implementation stands for the part's identity. Two parts with
            // equal content but separate implementations would count as two, which is what the
            // check for a single part has to detect.
            aParts.insert (anItem.myPart.Impl());
            const gp_XYZ aMove = anItem.myPlacement.TranslationPart();
            aPlaces.insert ({ std::round (aMove.X()), std::round (aMove.Y()), std::round (aMove.Z()) });
        }
        EXPECT_EQ (aParts.size(), 1u) << "one part, converted once";
        EXPECT_EQ (aPlaces.size(), anItems.size()) << "every instance has its own place";
        // Triangles are counted per placement, not per part: the grid's one part of 12 triangles
        // has to measure 8,100 * 12 = 97,200.
        EXPECT_EQ (Measure (aModel).myTriangles, aCase.myTriangles);
        if (aCase.myPlaces == 8100) {
            // Metres in the file, millimetres in the model; the file names
            // no up axis, so it is Y up: its rows along y stand along z.
            for (const std::vector<double>& aPlace : { std::vector<double> { 0, 0, 0 }, { 2000, 0, 0 }, { 0, 0, 3000 }, { 178000, 0, 267000 } }) {
                // Four places pin down the grid: its origin, the second cube of a row, the second
                // row, and the far corner. The last is 89 steps of 2 m and 89 of 3 m, that is 178
                // m and 267 m, or 178000 and 267000 in millimetres. The middle coordinate is a
                // negated zero at most, which the set finds as 0.
                EXPECT_EQ (aPlaces.count (aPlace), 1u) << aPlace[0] << " " << aPlace[1] << " " << aPlace[2];
            }
        }
    }
}

// One written file is judged by three independent readers, assimp, xmllint and three.js, before
// our own reader takes it back. A mistake that our writer and reader share would cancel out in a
// round trip alone.
TEST (Collada_ReadWriteTest, WrittenFileReadsBackEverywhere)
{
    const ModelData_Model aModel    = Read (VeltoTest::DataPath ("dae/duck.dae"));
    const Extent          anOrigin  = Measure (aModel);
    const std::string     aPath     = VeltoTest::TempDir() + "/duck.dae";
    Collada_Writer        aWriter;
    // Transfer has to come first: it builds the scene that WriteFile then writes, and WriteFile
    // returns false without one.
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));

    // assimp: the same triangles, the box in metres; the file is Z_UP, as
    // the model is, which assimp turns to Y up.
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aPath, false);
    ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
    EXPECT_EQ (aTheirs.myTriangles, anOrigin.myTriangles);
    double aMin[3], aMax[3];
    ToZUp (aTheirs.myMin, aTheirs.myMax, aMin, aMax);
    for (int k = 0; k < 3; ++k) {
        // The tolerance is a share of the model's size along the axis, here without the floor that
        // ExpectBox has. It therefore needs a model with some depth along all three axes, which
        // the duck has; a flat one would get a tolerance of 0.
        EXPECT_NEAR (1000.0 * aMin[k], anOrigin.Min (k), 1e-5 * (anOrigin.Max (k) - anOrigin.Min (k)));
        EXPECT_NEAR (1000.0 * aMax[k], anOrigin.Max (k), 1e-5 * (anOrigin.Max (k) - anOrigin.Min (k)));
    }
    // xmllint: well-formed XML.
    const std::string aLint = "xmllint --noout '" + aPath + "' > /dev/null 2>&1";
    // Looks for the tool first, so that a missing xmllint fails with its own message instead of
    // passing for malformed XML.
    ASSERT_EQ (std::system ("command -v xmllint > /dev/null"), 0) << "xmllint is missing: run scripts/install-deps.sh";
    // The exit status is the whole verdict, as the command line discards what xmllint prints.
    EXPECT_EQ (std::system (aLint.c_str()), 0);

    // three.js's ColladaLoader: the same triangles, the box in metres, Y up.
    std::string aThree;
    ASSERT_TRUE (FBXTest::RunNodeOracle ("Collada", FBXTest::TestsDir() + "/oracle/collada_oracle.mjs", aPath, aThree));
    std::istringstream aLines (aThree);
    std::string        aKey;
    // Starts at -1, which no triangle count can equal, so a value left unset could not pass for a
    // result.
    double             aTriangles = -1.0;
    double             aBox[6]    = { 0, 0, 0, 0, 0, 0 };
    // The oracle answers with "triangles" and a number, then "box" and six numbers. Each value is
    // read together with its key, and a missing number, a wrong key or the reverse order fails
    // here with the whole answer shown.
    ASSERT_TRUE (aLines >> aKey >> aTriangles && aKey == "triangles") << aThree;
    ASSERT_TRUE (aLines >> aKey >> aBox[0] >> aBox[1] >> aBox[2] >> aBox[3] >> aBox[4] >> aBox[5] && aKey == "box") << aThree;
    EXPECT_EQ (aTriangles, double (anOrigin.myTriangles));
    // The six numbers are the lowest corner followed by the highest, so aBox + 3 points at the
    // maximum.
    ToZUp (aBox, aBox + 3, aMin, aMax);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (1000.0 * aMin[k], anOrigin.Min (k), 1e-5 * (anOrigin.Max (k) - anOrigin.Min (k)));
        EXPECT_NEAR (1000.0 * aMax[k], anOrigin.Max (k), 1e-5 * (anOrigin.Max (k) - anOrigin.Min (k)));
    }

    // Our reader: counts, box, names and colours.
    const ModelData_Model aBack     = Read (aPath);
    const Extent          aBackSize = Measure (aBack);
    EXPECT_EQ (aBackSize.myTriangles, anOrigin.myTriangles);
    for (int k = 0; k < 3; ++k) {
        const double aSize = anOrigin.Max (k) - anOrigin.Min (k);
        EXPECT_NEAR (aBackSize.Min (k), anOrigin.Min (k), 1e-6 * aSize);
        EXPECT_NEAR (aBackSize.Max (k), anOrigin.Max (k), 1e-6 * aSize);
    }
    // Compares the sets of names, so the order in which the parts come back does not matter.
    EXPECT_EQ (PartNames (aBack), PartNames (aModel));
    // Looking at the first occurrence is enough for this file, as DuckKeepsItsNameAndColour
    // requires it to have exactly one.
    const ModelData_Color aBefore = MaterialOf (Occurrences (aModel)[0].myPart).DiffuseColor();
    const ModelData_Color anAfter = MaterialOf (Occurrences (aBack)[0].myPart).DiffuseColor();
    EXPECT_NEAR (anAfter.R(), aBefore.R(), 1e-6);
    EXPECT_NEAR (anAfter.G(), aBefore.G(), 1e-6);
    EXPECT_NEAR (anAfter.B(), aBefore.B(), 1e-6);
}

// Writes the same model once per unit and checks two things that must move in opposite ways: the
// meter attribute follows the writer's parameter, while the size read back stays what it was.
TEST (Collada_ReadWriteTest, UnitOfTheWriterIsTheDocumentsUnit)
{
    ModelData_Model aModel = Read (VeltoTest::DataPath ("dae/duck.dae"));
    const Extent    anOrigin = Measure (aModel);
    struct Case
    {
        Base_LengthUnit myUnit;
        // Metres in one unit, as text. It also goes into the trace and the file's name, so the
        // cases write "unit1.dae" and "unit0.001.dae" and do not overwrite each other.
        const char*     myMeter;
    } THE_CASES[] = { { Base_LU_Meter, "1" }, { Base_LU_Millimeter, "0.001" } };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myMeter);
        Collada_Writer aWriter;
        // Set before Transfer, which already hands the parameters to the building of the scene; a
        // unit changed between Transfer and WriteFile would reach the writing step alone.
        aWriter.Parameters().LengthUnit() = aCase.myUnit;
        const std::string aPath = VeltoTest::TempDir() + "/unit" + aCase.myMeter + ".dae";
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        // Kept in a named string because the match refers into it: aMatch would dangle if the text
        // were gone before the number is taken out.
        const std::string aText = FileBytes (aPath);
        std::smatch       aMatch;
        // The part [^>]* lets other attributes stand before meter but cannot run past the end of
        // the <unit> tag, so a meter attribute of some later element is not picked up.
        ASSERT_TRUE (std::regex_search (aText, aMatch, std::regex ("<unit[^>]*meter=\"([^\"]*)\"")));
        // Compared as numbers, so the spelling is free: "0.001" and "1e-3" are the same unit.
        EXPECT_NEAR (std::stod (aMatch[1].str()), std::stod (aCase.myMeter), 1e-7);
        // Lengths reach the model at their size whatever the unit.
        const Extent aBack = Measure (Read (aPath));
        // The width along x stands for the size. Mistaking millimetres for metres would change it
        // by a factor of 1000, far beyond the tolerance of 1e-5.
        EXPECT_NEAR (aBack.Max (0) - aBack.Min (0), anOrigin.Max (0) - anOrigin.Min (0), 1e-5 * (anOrigin.Max (0) - anOrigin.Min (0)));
    }
}

TEST (Collada_ReadWriteTest, RefusedCalls)
{
    // No stream reading, no writing before a transfer, no file that is not Collada.
    Collada_Reader     aReader;
    // The stream carries a complete, readable document, so the refusal below comes from the stream
    // form and not from the content.
    std::istringstream aStream (FileBytes (VeltoTest::DataPath ("dae/duck.dae")));
    EXPECT_FALSE (aReader.ReadFile (aStream));
    Collada_Writer    aWriter;
    const std::string aPath = VeltoTest::TempDir() + "/none.dae";
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    // WriteFile tests for a scene before it calls the code that writes, so a refused call must not
    // leave even an empty file behind.
    EXPECT_FALSE (std::filesystem::exists (aPath));
    EXPECT_FALSE (aWriter.Transfer (ModelData_Model()));

    const std::string aBad = VeltoTest::TempDir() + "/bad.dae";
    // Cut off within a start tag, so it is not well-formed XML.
    std::ofstream (aBad) << "<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\"><library_geometries><geometry";
    // A word among a primitive's indices: the importer would spend
    // gigabytes on it, so the file is refused before it gets there.
    std::string       aDuck    = FileBytes (VeltoTest::DataPath ("dae/duck.dae"));
    const size_t      anIndices = aDuck.find ("<p>");
    // Without this check a missing "<p>" would go unnoticed: npos + 7 wraps around to 6, and the
    // word would land in the XML declaration, where the file is refused for another reason.
    ASSERT_NE (anIndices, std::string::npos);
    // The tag takes 3 of the 7 characters, so the word goes in after the first four characters of
    // the index list.
    aDuck.insert (anIndices + 7, "/zoneinfo/");
    const std::string aWord = VeltoTest::TempDir() + "/word.dae";
    std::ofstream (aWord, std::ios::binary) << aDuck;
    // The last of the three is not written by this test, so it covers a path with no file behind
    // it.
    for (const std::string& aFile : { aBad, aWord, VeltoTest::TempDir() + "/missing.dae" }) {
        // Starts as true, so the check holds only if the read itself reports the failure.
        bool isRead = true;
        Read (aFile, &isRead);
        EXPECT_FALSE (isRead) << aFile;
    }
}

TEST (Collada_ReadWriteTest, ImporterSeesOnlyTheFileRead)
{
    const char            aData[] = "data";
    // The length is 4 although the array has 5 bytes: the terminating zero is not part of the
    // file, and the FileSize check below would show it.
    FBXRM_AssimpIOSystem  aSystem ("$in.dae", aData, 4);
    EXPECT_TRUE (aSystem.Exists ("$in.dae"));
    // The names cover an absolute path, a neighbouring file, the right name behind a directory
    // step, and no name. The third shows that the whole name has to match, not just its last
    // component.
    for (const char* anOther : { "/etc/passwd", "texture.png", "../$in.dae", "" }) {
        SCOPED_TRACE (anOther);
        EXPECT_FALSE (aSystem.Exists (anOther));
        EXPECT_EQ (aSystem.Open (anOther), nullptr);
    }
    // The right name in write mode: the data given to the system can be read but not replaced.
    EXPECT_EQ (aSystem.Open ("$in.dae", "wb"), nullptr);
    Assimp::IOStream* aStream = aSystem.Open ("$in.dae");
    ASSERT_NE (aStream, nullptr);
    EXPECT_EQ (aStream->FileSize(), 4u);
    // A stream from Open goes back through Close of the same system, as assimp's interface asks,
    // instead of being deleted here.
    aSystem.Close (aStream);
}

TEST (Collada_ReadWriteTest, NumberListsHoldOnlyNumbers)
{
    // What reaches the importer: the element refused first, or none.
    const struct
    {
        // The fragment that the loop wraps in a <COLLADA> element. The first case shows that the
        // names of list elements are matched whole and by case: param, pz and P may hold words
        // although p may not.
        const char* myText;
        // In nested cases this is the element whose own content is at fault: vcount, not the
        // polylist around it, and the outer p, not the v inside it that holds a plain number.
        const char* myRefused;
    } THE_CASES[] = {
        { "<param name=\"x\">word</param><pz>word</pz><P>word</P>", nullptr }, // other elements
        { "<p/><p count=\"1\"/><v></v>", nullptr },                              // empty lists
        { "<float_array id=\"a\" count=\"4\">1.5e-3 NaN -INF +2</float_array>", nullptr },
        { "<vcount>3\t3\r\n</vcount><p>0 1 2 2 1 0</p>", nullptr },
        { "<int_array count=\"1\">1.5</int_array>", "int_array" },              // reals in an integer list
        { "<polylist><vcount>3 x</vcount></polylist>", "vcount" },
        { "<p>0 1 2</p><h>1;2</h>", "h" },
        { "<v>0</v><p>0 1 2", "p" },                                                 // never closed
        { "<p>0 1 <v>2</v></p>", "p" },                                              // an element inside
        { "<p>0 1\f2</p>", "p" },                                                    // blanks XML does not have
        { "<float_array count=\"2\">1\v2</float_array>", "float_array" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText);
        const std::string aText = std::string ("<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\">") + aCase.myText + "</COLLADA>";
        VeltoTest::LogCapture aLog (Base_Logger::ERROR);
        // The result is ignored on purpose of the check: the fragments have no scene, so what
        // counts is whether the number check speaks up in the log, not whether a model comes out.
        FBXRM_AssimpReader::Read (aText.data(), aText.size(), FBXRM_AssimpReader::Collada, nullptr);
        EXPECT_EQ (aLog.Count ("element holds something other than numbers"), aCase.myRefused ? 1u : 0u);
        if (aCase.myRefused) {
            // The brackets are part of the text searched for, so "a <p> element" is not satisfied
            // by a message about a <polylist> or a <param>.
            EXPECT_EQ (aLog.Count (std::string ("a <") + aCase.myRefused + "> element"), 1u);
        }
    }
}

TEST (Collada_ReadWriteTest, WhatTheImporterIsGivenAndWhatIsSaid)
{
    // One triangle; its positions, its index list and the unit's meter as given.
    const auto aDocument = [] (const std::string& thePositions, const std::string& theIndices, const std::string& theMeter,
                               const std::string& thePlacement = std::string(), const std::string& theNormals = std::string(),
                               const std::string& theTexCoords = std::string()) {
        // An empty argument leaves out the source here and the matching <input> further down;
        // dropping one without the other would leave a dangling reference. The count of 6 is fixed
        // for 3 vertices with 2 coordinates, so the text passed in must hold six values.
        const std::string aTexCoords = theTexCoords.empty() ? std::string()
                                                            : "<source id=\"t\"><float_array id=\"ta\" count=\"6\">" + theTexCoords
                                                                  + "</float_array><technique_common><accessor source=\"#ta\" count=\"3\" stride=\"2\">"
                                                                    "<param name=\"S\" type=\"float\"/><param name=\"T\" type=\"float\"/>"
                                                                    "</accessor></technique_common></source>";
        // Normals are joined to the positions under <vertices>, so the one index list serves both;
        // their 9 values are 3 for each vertex.
        const std::string aNormals = theNormals.empty() ? std::string()
                                                        : "<source id=\"n\"><float_array id=\"na\" count=\"9\">" + theNormals
                                                              + "</float_array><technique_common><accessor source=\"#na\" count=\"3\" stride=\"3\">"
                                                                "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
                                                                "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>";
        return "<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\"><asset><unit meter=\"" + theMeter
             + "\"/></asset><library_geometries><geometry id=\"g\" name=\"tri\"><mesh><source id=\"s\">"
               "<float_array id=\"pos\" count=\"9\">"
             + thePositions
             + "</float_array><technique_common><accessor source=\"#pos\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/>"
               "<param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common></source>"
             + aNormals + aTexCoords + "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#s\"/>"
             + (theNormals.empty() ? "" : "<input semantic=\"NORMAL\" source=\"#n\"/>") + "</vertices><triangles count=\"1\">"
               "<input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
             + (theTexCoords.empty() ? "" : "<input semantic=\"TEXCOORD\" source=\"#t\" offset=\"0\" set=\"0\"/>") + "<p>"
             + theIndices
             + "</p></triangles></mesh></geometry></library_geometries><library_visual_scenes><visual_scene id=\"vs\">"
               "<node name=\"placed\">"
             + thePlacement + "<instance_geometry url=\"#g\"/></node></visual_scene></library_visual_scenes>"
               "<scene><instance_visual_scene url=\"#vs\"/></scene></COLLADA>";
    };
    const struct
    {
        const char* myWhat;
        std::string myText;
        const char* myWarning; //!< said once, or null: nothing said
        // For the usual triangle, 1.5 in the file times 100 gives 150. The decimal comma case
        // expects 150 as well although its unit is 0.01, because the unit is held by the root's
        // scaling and not by the points.
        double      myMaxX;    //!< in scene units (centimetres); 0: no mesh
        double      myMeter;   //!< the root's scaling
    } THE_CASES[] = {
        { "plain", aDocument ("0 0 0 1.5 0 0 0 2 0", "0 1 2", "1"), nullptr, 150.0, 1.0 },
        { "decimal commas", aDocument ("0,0 0,0 0,0 1,5 0,0 0,0 0,0 2,0 0,0", "0 1 2", "0,01"), "decimal commas, which are read as decimal points", 150.0, 0.01 },
        { "references, CDATA and a comment in lists", aDocument ("0 0 0 1.5&#32;0 0 0 2 0", "0 <!-- 7 -->1<![CDATA[ 2]]>", "1"), nullptr, 150.0, 1.0 },
        { "a placement that is not a number", aDocument ("0 0 0 1.5 0 0 0 2 0", "0 1 2", "1", "<matrix>1 0 0 NaN 0 1 0 0 0 0 1 0 0 0 0 1</matrix>"),
          "node \"placed\" has a degenerate or non-finite transformation, which is ignored", 150.0, 1.0 },
        { "a normal that is not a number", aDocument ("0 0 0 1.5 0 0 0 2 0", "0 1 2", "1", std::string(), "0 0 1 0 NaN 1 0 0 1"),
          "mesh \"tri\" has normals that are not finite numbers; they are dropped", 150.0, 1.0 },
        { "a texture coordinate that is not a number", aDocument ("0 0 0 1.5 0 0 0 2 0", "0 1 2", "1", std::string(), std::string(), "0 0 1 nan 0 1"),
          "mesh \"tri\" has texture coordinates that are not finite numbers; they are dropped", 150.0, 1.0 },
        { "texture coordinates", aDocument ("0 0 0 1.5 0 0 0 2 0", "0 1 2", "1", std::string(), std::string(), "0 0 1 0 0 1"), nullptr, 150.0, 1.0 },
        { "a vertex at infinity", aDocument ("0 0 0 INF 0 0 0 2 0", "0 1 2", "1"), "mesh \"tri\" has 1 vertices whose coordinates are not finite numbers", 0.0, 1.0 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        VeltoTest::LogCapture                aLog (Base_Logger::WARNING);
        const std::shared_ptr<FBXBase_Model> aScene = FBXRM_AssimpReader::Read (aCase.myText.data(), aCase.myText.size(), FBXRM_AssimpReader::Collada, nullptr);
        // Each case has to yield a scene: bad numbers cost the placement, the normals, the texture
        // coordinates or the mesh they belong to, but not the whole file.
        ASSERT_TRUE (aScene) << aLog.All();
        EXPECT_EQ (aLog.Lines().size(), aCase.myWarning ? 1u : 0u) << aLog.All();
        if (aCase.myWarning) {
            EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aLog.All();
        }
        // Stays 0 when the scene has no mesh, which is what the case with the vertex at infinity
        // expects; had that vertex been kept, the maximum would be infinite.
        double aMaxX = 0.0;
        for (size_t i = 0; i < aScene->ObjectCount(); ++i) {
            if (aScene->Object (i)->GetKind() == FBXBase_Object::MeshKind) {
                // The kind tested just above is what makes this unchecked cast valid.
                const auto&                aMesh   = static_cast<const FBXBase_Mesh&> (*aScene->Object (i));
                const std::vector<double>& aPoints = aMesh.ControlPointCoordinates();
                EXPECT_EQ (aMesh.GetPolygonCount(), 1);
                // Texture coordinates are kept when all are numbers, or else none.
                EXPECT_EQ (aMesh.GetElementUV() != nullptr, std::string (aCase.myWhat) == "texture coordinates");
                // The coordinates lie in one flat array as x, y, z, so steps of 3 visit the x of
                // each point: entries 0, 3 and 6 for the triangle.
                for (size_t k = 0; k < aPoints.size(); k += 3) {
                    // The scale factor is the number of centimetres in one unit of the scene, so
                    // the product is in centimetres whatever unit the points are stored in.
                    aMaxX = std::max (aMaxX, aPoints[k] * aScene->GlobalSettings().UnitScaleFactor());
                }
            }
        }
        EXPECT_NEAR (aMaxX, aCase.myMaxX, 1e-9);
        // The scene's root takes the place of the importer's (the file's
        // scene), its unit too.
        EXPECT_NEAR (aScene->RootNode()->LclScaling()[0], aCase.myMeter, 1e-7);
    }
}

// The model holds no lights nor cameras: a scene's are told once per kind,
// with their number and the first one's name, and its geometry is still read.
TEST (Collada_ReadWriteTest, LightsAndCamerasAreToldAsNotRead)
{
    const std::string aGeometry =
        "<library_geometries><geometry id=\"g\"><mesh><source id=\"s\"><float_array id=\"pos\" count=\"9\">0 0 0 1 0 0 0 1 0"
        "</float_array><technique_common><accessor source=\"#pos\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/>"
        "<param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common></source>"
        "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#s\"/></vertices><triangles count=\"1\">"
        "<input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles></mesh></geometry></library_geometries>";
    // Defined once but placed by two nodes in the second case, whose warning says 2: the number
    // counts the placed lights, not the definitions. The name given is that of the node, "lamp",
    // and not the light's id.
    const std::string aLight  = "<library_lights><light id=\"l\"><technique_common><point><color>1 1 1</color></point></technique_common>"
                                "</light></library_lights>";
    const std::string aCamera = "<library_cameras><camera id=\"c\"><optics><technique_common><perspective><yfov>45</yfov>"
                                "<znear>0.1</znear><zfar>100</zfar></perspective></technique_common></optics></camera></library_cameras>";
    const struct
    {
        const char* myWhat;
        std::string myLibraries;
        std::string myNodes;
        const char* myLights;  //!< the warning, or null: no word of lights
        const char* myCameras; //!< the same of cameras
    } THE_CASES[] = {
        { "geometry alone", "", "", nullptr, nullptr },
        { "two lights", aLight,
          "<node name=\"lamp\"><instance_light url=\"#l\"/></node><node name=\"sun\"><instance_light url=\"#l\"/></node>",
          "Collada: 2 light(s) of the scene are not read, the first \"lamp\"", nullptr },
        { "a camera", aCamera, "<node name=\"eye\"><instance_camera url=\"#c\"/></node>", nullptr,
          "Collada: 1 camera(s) of the scene are not read, the first \"eye\"" },
        { "a light and a camera in one node", aLight + aCamera, "<node name=\"rig\"><instance_light url=\"#l\"/><instance_camera url=\"#c\"/></node>",
          "Collada: 1 light(s) of the scene are not read, the first \"rig\"", "Collada: 1 camera(s) of the scene are not read, the first \"rig\"" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        // The node "placed" is in the document of each case, so the one mesh expected at the end
        // does not depend on the lights and cameras around it.
        const std::string aText = "<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\">" + aCase.myLibraries + aGeometry
                                + "<library_visual_scenes><visual_scene id=\"vs\"><node name=\"placed\"><instance_geometry url=\"#g\"/></node>"
                                + aCase.myNodes + "</visual_scene></library_visual_scenes><scene><instance_visual_scene url=\"#vs\"/></scene></COLLADA>";
        VeltoTest::LogCapture                aLog (Base_Logger::WARNING);
        const std::shared_ptr<FBXBase_Model> aScene = FBXRM_AssimpReader::Read (aText.data(), aText.size(), FBXRM_AssimpReader::Collada, nullptr);
        ASSERT_TRUE (aScene) << aLog.All();
        // One line for each kind present, so between none and two: the case with both in one node
        // must give two separate warnings.
        EXPECT_EQ (aLog.Lines().size(), (aCase.myLights ? 1u : 0u) + (aCase.myCameras ? 1u : 0u)) << aLog.All();
        for (const char* aWarning : { aCase.myLights, aCase.myCameras }) {
            if (aWarning) {
                EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
            }
        }
        size_t aMeshNb = 0;
        for (size_t i = 0; i < aScene->ObjectCount(); ++i) {
            aMeshNb += aScene->Object (i)->GetKind() == FBXBase_Object::MeshKind ? 1 : 0;
        }
        EXPECT_EQ (aMeshNb, 1u);
    }
}

TEST (Collada_ReadWriteTest, MappedFileReadsWholeAfterItsPagesAreLetGo)
{
    // Larger than a piece of the stream (1 MB), of an odd size.
    const std::string   aPath = VeltoTest::DataPath ("dxf/3_us_main.dxf");
    // An ordinary read of the same file, taken as the reference for what comes through the
    // mapping. The bytes alone matter here; nothing parses them as a drawing.
    const std::string   aBytes = FileBytes (aPath);
    // Declared before aSystem, which is given the mapping as a pointer and a length, so it is
    // destroyed after it and the memory stays mapped as long as the system may use it.
    const Base_IFStream aFile (Base_UTF16String (aPath.c_str()), true);
    ASSERT_TRUE (aFile.IsOpen() && aFile.MMapData());
    ASSERT_EQ (aFile.MMapSize(), aBytes.size());
    // The size has to exceed 1 << 20 = 1,048,576 bytes, or the read would fit in one piece and the
    // step from one piece to the next would go untested.
    ASSERT_GT (aBytes.size(), size_t (1) << 20);
    // Lets the pages go before the first pass too, so both passes have to get the content back
    // from the file.
    FBXRM_AssimpIOSystem::Release (aFile.MMapData(), aFile.MMapSize());
    FBXRM_AssimpIOSystem aSystem ("$in.dxf", aFile.MMapData(), aFile.MMapSize(), true);
    for (int aPass = 0; aPass < 2; ++aPass) { // the second reads pages let go by the first
        SCOPED_TRACE (aPass);
        Assimp::IOStream* aStream = aSystem.Open ("$in.dxf");
        ASSERT_NE (aStream, nullptr);
        EXPECT_EQ (aStream->FileSize(), aBytes.size());
        std::string aRead (aBytes.size(), '\0');
        // Read returns the number of whole items, not of bytes: one item as large as the file
        // gives 1.
        EXPECT_EQ (aStream->Read (&aRead[0], aBytes.size(), 1), 1u);
        // EXPECT_TRUE on the comparison keeps a failure from printing both strings, each over a
        // megabyte long.
        EXPECT_TRUE (aRead == aBytes);
        EXPECT_EQ (aStream->Tell(), aBytes.size());
        EXPECT_EQ (aStream->Read (&aRead[0], 1, 1), 0u);
        // Seeking as assimp's memory stream does; whole items only.
        EXPECT_EQ (aStream->Seek (aBytes.size() + 1, aiOrigin_SET), aiReturn_FAILURE);
        // From the end the offset counts backwards: 7 puts the position at size - 7.
        EXPECT_EQ (aStream->Seek (7, aiOrigin_END), aiReturn_SUCCESS);
        EXPECT_EQ (aStream->Tell(), aBytes.size() - 7);
        // Five items of 3 bytes are asked for where 7 bytes remain. Two whole items fit, so 6
        // bytes are read and the last one is left.
        EXPECT_EQ (aStream->Read (&aRead[0], 3, 5), 2u);
        EXPECT_EQ (aRead.compare (0, 6, aBytes, aBytes.size() - 7, 6), 0);
        // The position is now size - 1, so 2 further would be size + 1, past the end, and the move
        // is refused.
        EXPECT_EQ (aStream->Seek (2, aiOrigin_CUR), aiReturn_FAILURE);
        EXPECT_EQ (aStream->Seek (10, aiOrigin_SET), aiReturn_SUCCESS);
        // Relative to the position just set: 10 + 5 = 15, the offset from which the comparison
        // below takes its four bytes.
        EXPECT_EQ (aStream->Seek (5, aiOrigin_CUR), aiReturn_SUCCESS);
        EXPECT_EQ (aStream->Read (&aRead[0], 1, 4), 4u);
        EXPECT_EQ (aRead.compare (0, 4, aBytes, 15, 4), 0);
        // Closed within the pass, so the second one opens a new stream that starts again at the
        // beginning.
        aSystem.Close (aStream);
    }
}

} // namespace Collada_ReadWriteTest
