// What a drawing's solids and names look like once read, against ezdxf: a
// solid's colour (by index, or its layer's) and its layer, and names in the
// drawing's code page or written as \U+XXXX.
//
// Fixture: sphere.dxf (see DXF_DrawingTest.cxx), a solid of R2018, its
// colour and its layer's colour changed by the test.

#include <DXFTest_Figures.hxx>
#include <DXFTest_Oracle.hxx>
#include <FBXModelTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <DXF_Reader.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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
