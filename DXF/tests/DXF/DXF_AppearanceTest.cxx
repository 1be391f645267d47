// What a drawing's solids and names look like once read, against ezdxf: a
// solid's colour (by index, or its layer's) and its layer, and names in the
// drawing's code page or written as \U+XXXX.
//
// Fixture: sphere.dxf (see DXF_DrawingTest.cxx), a solid of R2018, its
// colour and its layer's colour changed by the test.

#include <DXFTest_Figures.hxx>
#include <DXFTest_Oracle.hxx>
#include <FBXModelTest.hxx>
#include <FBXTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <DXF_Reader.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace DXF_AppearanceTest {

using namespace velto;

std::string Fixture (const std::string& theName)
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    return std::string (aTests && *aTests ? aTests : "DXF/tests") + "/fixtures/" + theName;
}

//! Each solid part the model's roots hold: "solid R G B layer", sorted.
std::vector<std::string> Solids (const ModelData_Model& theModel)
{
    std::vector<std::string> aSolids;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        const ModelData_SceneGraphElement& anElement = anIt.Next();
        if (anElement.TypeId() != ModelData_Part::GetTypeId() || static_cast<const ModelData_Part&> (anElement).BRepRepresentation().IsNull()) {
            continue;
        }
        bool           hasColour = false;
        const uint32_t aColour   = DXFTest::Packed (anElement.Appearance(), hasColour);
        std::string    aLayers;
        for (ModelData_Model::LayerIterator aLayer (theModel); aLayer.HasNext();) {
            const ModelData_Layer& aNext = aLayer.Next();
            if (aNext.Find (anElement)) {
                aLayers += (aLayers.empty() ? "" : ",") + std::string (aNext.Name().ToUTF8().Data());
            }
        }
        std::ostringstream aText;
        if (hasColour) {
            aText << "solid " << ((aColour >> 16) & 255) << " " << ((aColour >> 8) & 255) << " " << (aColour & 255) << " " << aLayers;
        } else {
            aText << "solid without colour " << aLayers;
        }
        aSolids.push_back (aText.str());
    }
    std::sort (aSolids.begin(), aSolids.end());
    return aSolids;
}

//! The lines of theText that start with thePrefix, sorted.
std::vector<std::string> Starting (const std::string& theText, const std::string& thePrefix)
{
    std::vector<std::string> aLines;
    std::istringstream       aStream (theText);
    for (std::string aLine; std::getline (aStream, aLine);) {
        if (aLine.compare (0, thePrefix.size(), thePrefix) == 0) {
            aLines.push_back (aLine);
        }
    }
    std::sort (aLines.begin(), aLines.end());
    return aLines;
}

std::string Replaced (std::string theText, const std::string& theOld, const std::string& theNew)
{
    const size_t aFound = theText.find (theOld);
    EXPECT_NE (aFound, std::string::npos) << theOld;
    return aFound == std::string::npos ? theText : theText.replace (aFound, theOld.size(), theNew);
}

} // namespace DXF_AppearanceTest

// A 3DSOLID keeps its colour: red by its index (1), green by its layer's
// (3) when it is BYLAYER; and it is on its layer, as ezdxf reads it.
TEST (DXF_AppearanceTest, SolidsKeepTheirColourAndLayer)
{
    using namespace DXF_AppearanceTest;
    const std::string aSphere = FBXModelTest::FileBytes (Fixture ("sphere.dxf"));
    const std::string aSolid  = "3DSOLID\n  5\n9C\n330\n1F\n100\nAcDbEntity\n  8\n0\n";
    const std::string aLayer  = "AcDbLayerTableRecord\n  2\n0\n 70\n     0\n 62\n     7\n";
    const struct
    {
        const char* myName;
        std::string myDrawing;
        const char* mySolid;
    } THE_CASES[] = {
        { "red by its index", Replaced (aSphere, aSolid, aSolid + " 62\n1\n"), "solid 255 0 0 0" },
        { "green by its layer", Replaced (aSphere, aLayer, "AcDbLayerTableRecord\n  2\n0\n 70\n     0\n 62\n     3\n"), "solid 0 255 0 0" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/coloured_solid.dxf";
        std::ofstream (aPath, std::ios::binary) << aCase.myDrawing;
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        DXF_Reader            aReader;
        ModelData_Model       aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel)) << aLog.All();
        std::string anOutput;
        ASSERT_TRUE (DXFTest::RunOracle ("solids '" + aPath + "'", anOutput));
        EXPECT_EQ (Starting (anOutput, "solid "), std::vector<std::string> { aCase.mySolid });
        EXPECT_EQ (Solids (aModel), Starting (anOutput, "solid "));
    }
}

namespace DXF_AppearanceTest {

//! A drawing of theVersion whose header names thePage (none when empty),
//! one LINE on each of theNames, each name also in the layer table.
std::string Named (const std::string& theVersion, const std::string& thePage, const std::vector<std::string>& theNames)
{
    std::string aText = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n" + theVersion + "\n";
    if (!thePage.empty()) {
        aText += "  9\n$DWGCODEPAGE\n  3\n" + thePage + "\n";
    }
    aText += "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n" + std::to_string (theNames.size()) + "\n";
    for (const std::string& aName : theNames) {
        aText += "  0\nLAYER\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n" + aName + "\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n";
    }
    aText += "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (size_t i = 0; i < theNames.size(); ++i) {
        const std::string aY = std::to_string (i);
        aText += "  0\nLINE\n100\nAcDbEntity\n  8\n" + theNames[i] + "\n100\nAcDbLine\n 10\n0\n 20\n" + aY + "\n 30\n0\n 11\n1\n 21\n" + aY + "\n 31\n0\n";
    }
    return aText + "  0\nENDSEC\n  0\nEOF\n";
}

} // namespace DXF_AppearanceTest

// Names before R2007 are in the code page of $DWGCODEPAGE (ANSI_1252 when
// the header names none), from R2007 UTF-8; a \U+XXXX escape is its
// character in any version: the model's layers, read through the DXF test
// program, are the names ezdxf's recover mode reads. A page not read is
// told, with the page its names are read in.
TEST (DXF_AppearanceTest, NamesAreReadInTheirCodePage)
{
    using namespace DXF_AppearanceTest;
    const struct
    {
        const char*              myName;
        std::string              myDrawing;
        std::vector<std::string> myLayers; //!< UTF-8, sorted
        const char*              myWarning;
    } THE_CASES[] = {
        { "ANSI_1252 of R2004", Named ("AC1018", "ANSI_1252", { "trac\xE9", "A\\U+00D1B\\U+0436" }), { "A\xC3\x91" "B\xD0\xB6", "trac\xC3\xA9" }, nullptr },
        { "ANSI_1251 of R2000", Named ("AC1015", "ANSI_1251", { "\xCF\xF0\xE8" }), { "\xD0\x9F\xD1\x80\xD0\xB8" }, nullptr },
        { "ANSI_1250 of R12", Named ("AC1009", "ANSI_1250", { "\x8A\xB9" }), { "\xC5\xA0\xC4\x85" }, nullptr },
        { "no page, R2000", Named ("AC1015", "", { "\xE9t\xE9" }), { "\xC3\xA9t\xC3\xA9" }, nullptr },
        { "UTF-8 of R2007", Named ("AC1021", "ANSI_1252", { "trac\xC3\xA9", "\\U+0436" }), { "trac\xC3\xA9", "\xD0\xB6" }, nullptr },
        { "a page not read", Named ("AC1018", "ANSI_932", { "\xE9" }), { "\xC3\xA9" },
          "WARNING - DXF: the drawing's code page ($DWGCODEPAGE) \"ANSI_932\" is not one read; its names are read as ANSI_1252" },
    };
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    const std::string aPath = VeltoTest::TempDir() + "/names.dxf";
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::ofstream (aPath, std::ios::binary) << aCase.myDrawing;
        int               aStatus  = -1;
        const std::string anOutput = FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/tests/DXFTest_Measure") + " " + FBXTest::Quote (aPath)
                                                       + " 2> " + FBXTest::Quote (aPath + ".console"),
                                                   aStatus);
        const std::string aConsole = FBXModelTest::FileBytes (aPath + ".console");
        ASSERT_EQ (aStatus, 0) << aConsole;
        std::vector<std::string> anOurs = Starting (anOutput, "layer ");
        std::vector<std::string> anExpected;
        for (const std::string& aLayer : aCase.myLayers) {
            anExpected.push_back ("layer " + aLayer);
        }
        EXPECT_EQ (anOurs, anExpected) << aConsole;
        if (aCase.myWarning) {
            EXPECT_NE (aConsole.find (aCase.myWarning), std::string::npos) << aConsole;
        } else {
            // ezdxf reads the page it names; not one it does not.
            std::string aTheirs;
            ASSERT_TRUE (DXFTest::RunOracle ("names '" + aPath + "'", aTheirs));
            EXPECT_EQ (anOurs, Starting (aTheirs, "layer "));
            EXPECT_EQ (aConsole.find (" - DXF"), std::string::npos) << aConsole;
        }
    }
}

// Names past ASCII reach the converter's drawing so that ezdxf reads them
// back: OCCT's bug31670_russian.stp (whose part names the STEP reader takes
// as ISO 8859-1: "\xC4\xE5\xF2" and a number) in the page the header names,
// and the Cyrillic and euro of an OBJ object's name as \U+XXXX and
// ANSI_1252; the DXF reader reads the names ezdxf reads.
TEST (DXF_AppearanceTest, WrittenNamesReadBack)
{
    using namespace DXF_AppearanceTest;
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    const std::string anObj = VeltoTest::TempDir() + "/named.obj";
    std::ofstream (anObj, std::ios::binary) << "o \xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C \xE2\x82\xAC" "1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    const struct
    {
        const char*           myName;
        std::string           myInput;
        std::set<std::string> myLayers; //!< without the numbers that tell equal names apart
    } THE_CASES[] = {
        { "ISO 8859-1 names", VeltoTest::CorpusPath ("occt/step/bug31670_russian.stp"),
          { "\xC3\x84\xC3\xA5\xC3\xB2" "1", "\xC3\x84\xC3\xA5\xC3\xB2" "2", "\xC3\x84\xC3\xA5\xC3\xB2" "3", "\xC3\x84\xC3\xA5\xC3\xB2" "4",
            "\xC3\x84\xC3\xA5\xC3\xB2" "5", "\xC3\x84\xC3\xA5\xC3\xB2" "6", "\xC3\x84\xC3\xA5\xC3\xB2" "7", "\xC3\x84\xC3\xA5\xC3\xB2" "8" } },
        { "Cyrillic and a euro", anObj, { "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C_\xE2\x82\xAC" "1" } },
    };
    const std::string aPath = VeltoTest::TempDir() + "/named.dxf";
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::remove (aPath.c_str());
        int               aStatus  = -1;
        const std::string aConsole = FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/bin/tornavellconv") + " -i " + FBXTest::Quote (aCase.myInput)
                                                       + " -e " + FBXTest::Quote (aPath) + " 2>&1",
                                                   aStatus);
        ASSERT_EQ (aStatus, 0) << aConsole;
        std::string aTheirs;
        ASSERT_TRUE (DXFTest::RunOracle ("names '" + aPath + "'", aTheirs));
        std::set<std::string> aNames;
        for (const std::string& aLine : Starting (aTheirs, "layer ")) {
            std::string aName = aLine.substr (6);
            const size_t aSuffix = aName.find_last_of ('_');
            if (aSuffix != std::string::npos && aName.find_first_not_of ("0123456789", aSuffix + 1) == std::string::npos && aCase.myLayers.count (aName) == 0) {
                aName.erase (aSuffix);
            }
            aNames.insert (aName);
        }
        EXPECT_EQ (aNames, aCase.myLayers);
        const std::string anOurs = FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/tests/DXFTest_Measure") + " " + FBXTest::Quote (aPath) + " 2>&1",
                                                 aStatus);
        EXPECT_EQ (Starting (anOurs, "layer "), Starting (aTheirs, "layer "));
    }
}
