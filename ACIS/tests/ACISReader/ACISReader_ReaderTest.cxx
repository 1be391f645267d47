// The reader from file, stream and memory into models whose bodies are
// measured: the shared prism.sat against ezdxf's figures, hand-built curved
// bodies against closed forms, and the classification and failure paths.

#include <ACISTestFixtures.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Reader_Private.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Measures
{
    int    Solids = 0, Faces = 0, Edges = 0, Vertices = 0;
    double Volume = 0.0, Area = 0.0;
    bool   IsValid = false;
};

Measures Measure (const TopoDS_Shape& theShape)
{
    Measures aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
    auto aCount = [&theShape] (TopAbs_ShapeEnum theType) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, theType, aMap);
        return aMap.Extent();
    };
    aResult.Solids   = aCount (TopAbs_SOLID);
    aResult.Faces    = aCount (TopAbs_FACE);
    aResult.Edges    = aCount (TopAbs_EDGE);
    aResult.Vertices = aCount (TopAbs_VERTEX);
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aResult.Volume  = aVolume.Mass();
    aResult.Area    = anArea.Mass();
    aResult.IsValid = BRepCheck_Analyzer (theShape).IsValid();
    return aResult;
}

//! The model's geometry, every provider run.
TopoDS_Shape ShapeOf (velto::ModelData_Model& theModel)
{
    return velto::ModelData_ShapeConverter::Convert (theModel);
}

std::string FileText (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! One body of one face on theSurface, without loops.
std::string OneFaceBody (const std::string& theSurface)
{
    return ACISTest::SatText (700, -1,
                              {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                               "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single", theSurface});
}

::testing::AssertionResult Near (double theActual, double theExpected, double theRelative)
{
    if (std::fabs (theActual - theExpected) <= theRelative * std::fabs (theExpected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << theActual << " is not within " << theRelative << " relative of " << theExpected;
}

} // namespace

TEST (ACISReader_Prism, ReadsIntoOneValidSolidWithEzdxfsVolumeAndArea)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    velto::ACIS_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (ACISTest::PrismPath())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const Measures aMeasures = Measure (ShapeOf (aModel));
    EXPECT_EQ (aMeasures.Solids, 1);
    EXPECT_EQ (aMeasures.Faces, 10);
    EXPECT_EQ (aMeasures.Edges, 16);
    EXPECT_EQ (aMeasures.Vertices, 8);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_TRUE (Near (aMeasures.Volume, 20.493389173, 1e-9));
    EXPECT_TRUE (Near (aMeasures.Area, 53.642128676, 1e-9));
}

TEST (ACISReader_Prism, MemoryAndFileAgreeAndTheFileUnitScalesTheBody)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    const std::string aText = FileText (ACISTest::PrismPath());
    velto::ACIS_Reader aReader;
    ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    EXPECT_TRUE (Near (Measure (ShapeOf (aModel)).Volume, 20.493389173, 1e-9));

    // The same file in inches: a unit set by the caller gives way to it.
    std::string anInches = aText;
    const size_t aLine   = anInches.find ("\n1 9.9999999999999995e-007");
    ASSERT_NE (aLine, std::string::npos);
    anInches.replace (aLine + 1, 1, "25.4");
    velto::ACIS_Reader anInchReader;
    anInchReader.Parameters().Impl()->myLengthCoefficient = 10.0;
    ASSERT_TRUE (anInchReader.ReadMemory (anInches.data(), anInches.size()));
    EXPECT_DOUBLE_EQ (anInchReader.Parameters().Impl()->myLengthCoefficient, 25.4);
    velto::ModelData_Model anInchModel;
    ASSERT_TRUE (anInchReader.Transfer (anInchModel));
    EXPECT_TRUE (Near (Measure (ShapeOf (anInchModel)).Volume, 20.493389173 * 25.4 * 25.4 * 25.4, 1e-9));
}

TEST (ACISReader_Curved, AnalyticFacesWithoutLoopsGiveClosedFormSolids)
{
    struct Case
    {
        const char* Name;
        std::string Surface;
        double      Volume;
        double      Area;
    };
    const double aPi = M_PI;
    const std::vector<Case> aCases = {
        {"sphere r 5", "sphere-surface $-1 -1 $-1 0 0 0 5 1 0 0 0 0 1 forward_v I I I I", 500.0 * aPi / 3.0, 100.0 * aPi},
        {"torus 3/1", "torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 1 1 0 0 forward_v I I I I", 6.0 * aPi * aPi, 12.0 * aPi * aPi},
        {"sphere r 5 off centre, axis tilted", "sphere-surface $-1 -1 $-1 1 2 3 5 0 1 0 1 0 0 forward_v I I I I",
         500.0 * aPi / 3.0, 100.0 * aPi},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const std::string  aText = OneFaceBody (aCase.Surface);
        velto::ACIS_Reader aReader;
        ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        const Measures aMeasures = Measure (ShapeOf (aModel));
        EXPECT_EQ (aMeasures.Faces, 1);
        EXPECT_TRUE (aMeasures.IsValid);
        EXPECT_TRUE (Near (aMeasures.Volume, aCase.Volume, 1e-6));
        EXPECT_TRUE (Near (aMeasures.Area, aCase.Area, 1e-6));
    }
}

TEST (ACISReader_Memory, ClassifiesBuffersByTheirFirstCharacters)
{
    const std::string aSphere = OneFaceBody ("sphere-surface $-1 -1 $-1 0 0 0 5 1 0 0 0 0 1 forward_v I I I I");
    struct Case
    {
        const char* Name;
        std::string Buffer;
        bool        IsRead;
    };
    const std::vector<Case> aCases = {
        {"SAT text", aSphere, true},
        {"SAT text after blank lines", "\n\n  \t" + aSphere, true},
        {"63 bytes", aSphere.substr (0, 63), false},
        {"white space only, 64 bytes", std::string (64, ' '), false},
        {"white space only, 4096 bytes", std::string (4096, '\n'), false},
        {"'A' but no binary data", "A" + std::string (80, 'x'), false},
        {"a group code line goes to the decoder", "1\n" + std::string (80, 'x'), false},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        velto::ACIS_Reader aReader;
        EXPECT_EQ (aReader.ReadMemory (aCase.Buffer.data(), aCase.Buffer.size()), aCase.IsRead);
    }
}

TEST (ACISReader_Transfer, WithoutAReadGivesFalseAndLeavesTheModel)
{
    velto::ACIS_Reader     aReader;
    velto::ModelData_Model aModel;
    EXPECT_FALSE (aReader.Transfer (aModel));
    EXPECT_TRUE (ShapeOf (aModel).IsNull());
}

TEST (ACISReader_Transfer, ConcurrencyOnAndOffGiveTheSameBody)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    Measures aMeasures[2];
    for (int i = 0; i < 2; ++i) {
        velto::ACIS_Reader aReader;
        aReader.Parameters().Impl()->myConcurrency = (i == 1);
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (ACISTest::PrismPath())));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        aMeasures[i] = Measure (ShapeOf (aModel));
    }
    EXPECT_EQ (aMeasures[0].Faces, aMeasures[1].Faces);
    EXPECT_EQ (aMeasures[0].Edges, aMeasures[1].Edges);
    EXPECT_DOUBLE_EQ (aMeasures[0].Volume, aMeasures[1].Volume);
}
