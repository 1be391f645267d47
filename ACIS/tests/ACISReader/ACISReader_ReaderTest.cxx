// The reader from file, stream and memory into models whose bodies are
// measured: the shared prism.sat against ezdxf's figures, hand-built curved
// bodies against closed forms, and the classification and failure paths.

#include <ACISTestFixtures.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Reader_Private.hxx>
#include <Velto/tests/common/VeltoModelBodies.hxx>

#include <ACISBase_Model.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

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
        // The circle about (3, 0, 0) in the xz plane revolved about z, with
        // no stored approximation: the revolution is built from its profile.
        {"torus 3/1 as a revolution", "spline-surface $-1 -1 $-1 forward { rot_spl_sur ellipse 3 0 0 0 1 0 1 0 0 1 I I 0 0 0 0 0 1 "
                                      "none F 0 F 1 F 2 F 3 periodic open low unknown 0 0 0 0 0 0 } I I I I",
         6.0 * aPi * aPi, 12.0 * aPi * aPi},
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

    // The process-wide setting switches the parallel healing as well: every
    // body the same, tolerances included.
    EXPECT_EQ (VeltoTest::ConcurrencyDifferences<velto::ACIS_Reader> (ACISTest::PrismPath()), "");
}

namespace {

//! A cylinder of radius 5 and height 10 on the z axis: a cone surface of
//! sine 0 between two planes, each circle one closed edge with one vertex,
//! no seam. Records:
//!  0 body, 1 lump, 2 shell; 3 side, 4 bottom, 5 top face; 6, 12 the side's
//!  loops, 7 bottom loop, 8 top loop; 9 cone (base circle r 5, u scale 5),
//!  10 bottom plane (normal -z), 11 top plane (normal +z); 13/14 the coedges
//!  of the bottom circle (side forward, bottom reversed: the bottom face
//!  looks down), 15/16 of the top circle; 17, 18 the circle edges over
//!  [0, 2pi]; 19, 20 their vertices at (5, 0, 0) and (5, 0, 10); 21, 22 the
//!  circles; 23, 24 the points.
std::string CylinderText()
{
    return ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $1 $-1 $-1",
         "lump $-1 -1 $-1 $-1 $2 $0",
         "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
         "face $-1 -1 $-1 $4 $6 $2 $-1 $9 forward single",
         "face $-1 -1 $-1 $5 $7 $2 $-1 $10 forward single",
         "face $-1 -1 $-1 $-1 $8 $2 $-1 $11 forward single",
         "loop $-1 -1 $-1 $12 $13 $3",
         "loop $-1 -1 $-1 $-1 $14 $4",
         "loop $-1 -1 $-1 $-1 $15 $5",
         "cone-surface $-1 -1 $-1 0 0 0 0 0 1 5 0 0 1 I I 0 1 5 forward I I I I",
         "plane-surface $-1 -1 $-1 0 0 0 0 0 -1 1 0 0 forward_v I I I I",
         "plane-surface $-1 -1 $-1 0 0 10 0 0 1 1 0 0 forward_v I I I I",
         "loop $-1 -1 $-1 $-1 $16 $3",
         "coedge $-1 -1 $-1 $13 $13 $14 $17 forward $6 $-1",
         "coedge $-1 -1 $-1 $14 $14 $13 $17 reversed $7 $-1",
         "coedge $-1 -1 $-1 $15 $15 $16 $18 forward $8 $-1",
         "coedge $-1 -1 $-1 $16 $16 $15 $18 reversed $12 $-1",
         "edge $-1 -1 $-1 $19 0 $19 6.2831853071795862 $13 $21 forward @7 unknown",
         "edge $-1 -1 $-1 $20 0 $20 6.2831853071795862 $15 $22 forward @7 unknown",
         "vertex $-1 -1 $-1 $17 $23",
         "vertex $-1 -1 $-1 $18 $24",
         "ellipse-curve $-1 -1 $-1 0 0 0 0 0 1 5 0 0 1 I I",
         "ellipse-curve $-1 -1 $-1 0 0 10 0 0 1 5 0 0 1 I I",
         "point $-1 -1 $-1 5 0 0",
         "point $-1 -1 $-1 5 0 10"});
}

//! A sphere of radius 5 centred at (0, 0, 3) under a transform record.
std::string PlacedSphereText (const std::string& theTransform)
{
    return ACISTest::SatText (700, -1,
                              {"body $-1 -1 $-1 $1 $-1 $5", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                               "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
                               "sphere-surface $-1 -1 $-1 0 0 3 5 1 0 0 0 0 1 forward_v I I I I", "transform $-1 -1 " + theTransform});
}

Measures ReadText (const std::string& theText, gp_Pnt* theCentre = nullptr)
{
    velto::ACIS_Reader aReader;
    if (!aReader.ReadMemory (theText.data(), theText.size())) {
        return Measures();
    }
    velto::ModelData_Model aModel;
    if (!aReader.Transfer (aModel)) {
        return Measures();
    }
    const TopoDS_Shape aShape = ShapeOf (aModel);
    if (theCentre) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aShape, aProps);
        *theCentre = aProps.CentreOfMass();
    }
    return Measure (aShape);
}

} // namespace

TEST (ACISReader_Curved, CylinderOfConeAndPlanesWithoutSeamIsTheKernelsCylinder)
{
    const Measures aMeasures = ReadText (CylinderText());
    EXPECT_EQ (aMeasures.Solids, 1);
    EXPECT_EQ (aMeasures.Faces, 3);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_TRUE (Near (aMeasures.Volume, 250.0 * M_PI, 1e-7));
    EXPECT_TRUE (Near (aMeasures.Area, 150.0 * M_PI, 1e-7));
}

TEST (ACISReader_Placement, BodyTransformsSplitIntoPlacementScaleAndMirror)
{
    struct Case
    {
        const char* Name;
        std::string Transform;
        double      VolumeFactor;
        gp_Pnt      Centre;
    };
    const std::vector<Case> aCases = {
        {"translation", "1 0 0 0 1 0 0 0 1 10 0 0 1 no_rotate no_reflect no_shear", 1.0, gp_Pnt (10, 0, 3)},
        {"scale 2 and translation", "1 0 0 0 1 0 0 0 1 10 0 0 2 no_rotate no_reflect no_shear", 8.0, gp_Pnt (10, 0, 6)},
        {"quarter turn about x", "1 0 0 0 0 1 0 -1 0 0 0 0 1 rotate no_reflect no_shear", 1.0, gp_Pnt (0, -3, 0)},
        {"mirror in z", "1 0 0 0 1 0 0 0 -1 0 0 0 1 no_rotate reflect no_shear", 1.0, gp_Pnt (0, 0, -3)},
        {"scale 1 + 5e-8 stays 1", "1 0 0 0 1 0 0 0 1 0 0 0 1.00000005 no_rotate no_reflect no_shear", 1.0, gp_Pnt (0, 0, 3)},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        gp_Pnt         aCentre;
        const Measures aMeasures = ReadText (PlacedSphereText (aCase.Transform), &aCentre);
        EXPECT_TRUE (aMeasures.IsValid);
        EXPECT_TRUE (Near (aMeasures.Volume, aCase.VolumeFactor * 500.0 * M_PI / 3.0, 1e-6));
        EXPECT_LT (aCentre.Distance (aCase.Centre), 1e-6) << aCentre.X() << " " << aCentre.Y() << " " << aCentre.Z();
    }
}

// A transform a placement cannot hold (a shear) or that makes none (a
// singular matrix, a zero scale) is told, naming the transform record.
TEST (ACISReader_Placement, TransformsThatArePlacementsNotAreTold)
{
    struct Case
    {
        const char* Name;
        std::string Transform;
        const char* Warning;
    };
    const std::vector<Case> aCases = {
        {"a shear", "1 0 0 1 1 0 0 0 1 0 0 0 1 rotate no_reflect shear", "The ACIS transform 5 of a body shears or stretches it"},
        {"a stretch", "2 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect shear", "The ACIS transform 5 of a body shears or stretches it"},
        {"singular", "0 0 0 0 0 0 0 0 0 0 0 0 1 no_rotate no_reflect no_shear", "The ACIS transform 5 of a body makes no placement"},
        {"zero scale", "1 0 0 0 1 0 0 0 1 0 0 0 0 no_rotate no_reflect no_shear", "The ACIS transform 5 of a body makes no placement"},
        {"a turn and a scale", "0 1 0 -1 0 0 0 0 1 0 0 0 3 rotate no_reflect no_shear", nullptr},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        VeltoTest::LogCapture aLog;
        const Measures        aMeasures = ReadText (PlacedSphereText (aCase.Transform));
        EXPECT_TRUE (aMeasures.IsValid);
        if (aCase.Warning) {
            EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Count ("The ACIS transform"), 0u) << aLog.All();
        }
    }
}

// One number changed in a stored spline (a pole at 1e10, a knot at 1e10)
// far beyond what the file's vertices span is refused with a WARNING, so
// that shape healing is not set to work on it; the same spline within reach
// is read, and so is one whose knots lie far beyond the vertices but where
// parameters can (a knot is no position: OCCT's cone of bug32767 has a seam
// 19 mm long at parameters -62,134 to -43,120). A pole beyond the vertices'
// reach is kept on a surface whose poles within it span a box that reaches
// as far (a small face cut from a large surface, as OCCT's BUC60861_gap1
// has two), and refused when it lies far off even that.
TEST (ACISReader_Spline, PolesAndKnotsFarBeyondTheVerticesAreRefused)
{
    struct Case
    {
        const char* Name;
        std::string Block;
        const char* Warning;
    };
    const std::string aPoles = " 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 ";
    // A surface whose poles, beyond the vertices' reach in its last row,
    // span 3000 mm about them: the vertices a small face of it would have.
    const std::string aLarge = " -3000 -3000 0 3000 -3000 0 -3000 3000 0 3000 3000 0 -3000 9000 0 ";
    const std::vector<Case> aCases = {
        {"within reach", "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1" + aPoles + "2 3 0", nullptr},
        {"a pole at 1e10", "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1" + aPoles + "2 3 1e10",
         "The ACIS exactsur has its control point (2, 3) at (2, 3, 1e+10), beyond 3608.55 where the file's vertices would let it lie"},
        {"knots far beyond the vertices", "nubs 1 1 open open none none 2 3 -62134 1 -43120 1 2 1 3 1 5 1" + aPoles + "2 3 0", nullptr},
        {"a knot at 1e10", "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 1e10 1" + aPoles + "2 3 0",
         "The ACIS exactsur has a knot at 1e+10, beyond 4.5036e+06 where a parameter of the file could lie"},
        {"a large surface about the vertices", "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1" + aLarge + "3000 9000 0", nullptr},
        {"a pole at 1e10 on a large surface", "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1" + aLarge + "3000 9000 1e10",
         "The ACIS exactsur has its control point (2, 3) at (3000, 9000, 1e+10), beyond 8.48828e+06 where the file's vertices would let it lie"},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        // Two vertices of no edge span the file: (0, 0, 0) to (2, 3, 0).
        const std::string aText = ACISTest::SatText (
            700, -1,
            {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
             "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
             ACISTest::SplineRecord (700, "exactsur", "full " + aCase.Block + " 0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5"),
             "vertex $-1 -1 $-1 $-1 $7", "vertex $-1 -1 $-1 $-1 $8", "point $-1 -1 $-1 0 0 0", "point $-1 -1 $-1 2 3 0"});
        VeltoTest::LogCapture aLog;
        velto::ACIS_Reader    aReader;
        ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
        velto::ModelData_Model aModel;
        aReader.Transfer (aModel);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (ShapeOf (aModel), TopAbs_FACE, aFaces);
        EXPECT_EQ (aFaces.Extent(), aCase.Warning ? 0 : 1);
        if (aCase.Warning) {
            EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Count ("The ACIS exactsur has"), 0u) << aLog.All();
        }
    }
}

TEST (ACISReader_Spline, ExactSurfaceIsItsStoredBlockWithClampedEnds)
{
    // Degree 1 x 1, u knots 0 1, v knots 2 3 5 (each end multiplicity 1 as
    // ACIS stores it); the poles span x in [1, 2] and y in [1, 3].
    const std::string aBlock = "nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 0";
    const std::string aText =
        OneFaceBody (ACISTest::SplineRecord (700, "exactsur", "full " + aBlock + " 0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5"));
    velto::ACIS_Reader aReader;
    ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const TopoDS_Shape aShape = ShapeOf (aModel);
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    ASSERT_EQ (aFaces.Extent(), 1);
    const opencascade::handle<Geom_Surface> aRead = BRep_Tool::Surface (TopoDS::Face (aFaces (1)));
    ASSERT_FALSE (aRead.IsNull());

    TColgp_Array2OfPnt aPoles (1, 2, 1, 3);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            aPoles (i, j) = gp_Pnt (i, j, 0);
        }
    }
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 3);
    TColStd_Array1OfInteger aUMults (1, 2), aVMults (1, 3);
    aUKnots (1) = 0, aUKnots (2) = 1, aUMults (1) = 2, aUMults (2) = 2;
    aVKnots (1) = 2, aVKnots (2) = 3, aVKnots (3) = 5, aVMults (1) = 2, aVMults (2) = 1, aVMults (3) = 2;
    const opencascade::handle<Geom_BSplineSurface> aDirect = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 1);
    for (double u = 0.0; u <= 1.0; u += 0.125) {
        for (double v = 2.0; v <= 5.0; v += 0.375) {
            EXPECT_LT (aRead->Value (u, v).Distance (aDirect->Value (u, v)), 1e-12) << u << " " << v;
        }
    }
    // The natural bounds are the block's whole domain.
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (aShape, anArea, 1e-10);
    EXPECT_TRUE (Near (anArea.Mass(), 2.0, 1e-8));
}

TEST (ACISReader_Transfer, AModelWhoseReadingWasCancelledIsNotTransferred)
{
    const std::string                                 aText = OneFaceBody ("sphere-surface $-1 -1 $-1 0 0 0 5 1 0 0 0 0 1 forward_v I I I I");
    std::istringstream                                aStream (aText);
    std::shared_ptr<velto::internal::ACISBase_Model> anAcis;
    ASSERT_TRUE (velto::internal::ACIS_Reader_Private::ReadFile (aStream, anAcis));
    velto::ACIS_ReaderParameters aParameters;
    {
        velto::ModelData_Model aModel;
        EXPECT_TRUE (velto::internal::ACIS_Reader_Private::Transfer (anAcis, aModel, velto::Base_ProgressStatus(), aParameters, nullptr));
        EXPECT_FALSE (ShapeOf (aModel).IsNull());
    }
    // What a cancelled parse leaves: links unresolved.
    anAcis->SetResolved (false);
    velto::ModelData_Model aModel;
    EXPECT_FALSE (velto::internal::ACIS_Reader_Private::Transfer (anAcis, aModel, velto::Base_ProgressStatus(), aParameters, nullptr));
    EXPECT_TRUE (ShapeOf (aModel).IsNull());
}

TEST (ACISReader_Transfer, DelayedConversionConvertsOnFirstAccess)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    velto::ACIS_Reader aReader;
    aReader.Parameters().DelayedConversion() = true;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (ACISTest::PrismPath())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    velto::ModelData_Model::ElementIterator anIt (aModel);
    ASSERT_TRUE (anIt.HasNext());
    const velto::ModelData_SceneGraphElement& aRoot = anIt.Next();
    ASSERT_EQ (aRoot.TypeId(), velto::ModelData_Part::GetTypeId());
    const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (aRoot).BRepRepresentation();
    ASSERT_FALSE (aRep.IsNull());
    EXPECT_TRUE (Near (Measure (aRep.Get().ToOCC()).Volume, 20.493389173, 1e-9));
}

TEST (ACISReader_Parameters, CopiesShareAndTryCreateSolidsDecidesTheLump)
{
    velto::ACIS_ReaderParameters aParameters;
    EXPECT_TRUE (aParameters.TryCreateSolids());
    EXPECT_TRUE (aParameters.Impl()->myConcurrency);
    EXPECT_DOUBLE_EQ (aParameters.Impl()->myLengthCoefficient, 1.0);
    velto::ACIS_ReaderParameters aCopy = aParameters;
    aCopy.SetTryCreateSolids (false);
    EXPECT_FALSE (aParameters.TryCreateSolids());

    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    for (const bool toMakeSolids : {true, false}) {
        SCOPED_TRACE (toMakeSolids);
        velto::ACIS_Reader aReader;
        aReader.Parameters().TryCreateSolids() = toMakeSolids;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (ACISTest::PrismPath())));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        const Measures aMeasures = Measure (ShapeOf (aModel));
        EXPECT_EQ (aMeasures.Solids, toMakeSolids ? 1 : 0);
        EXPECT_EQ (aMeasures.Faces, 10);
    }
}

TEST (ACISReader_Threads, TwentyParallelReadsAgree)
{
    const std::vector<std::string> aTexts = {CylinderText(), OneFaceBody ("torus-surface $-1 -1 $-1 0 0 0 0 0 1 3 1 1 0 0 forward_v I I I I"),
                                             PlacedSphereText ("1 0 0 0 1 0 0 0 -1 0 0 0 1 no_rotate reflect no_shear")};
    std::vector<double> aSerial;
    for (const std::string& aText : aTexts) {
        aSerial.push_back (ReadText (aText).Volume);
    }
    std::vector<std::vector<double>> aParallel (20);
    std::vector<std::thread>         aThreads;
    for (size_t i = 0; i < aParallel.size(); ++i) {
        aThreads.emplace_back ([&aTexts, &aParallel, i]() {
            for (const std::string& aText : aTexts) {
                aParallel[i].push_back (ReadText (aText).Volume);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const std::vector<double>& aVolumes : aParallel) {
        EXPECT_EQ (aVolumes, aSerial);
    }
}

TEST (ACISReader_Spline, StoredPcurvesBoundAFace)
{
    // A unit square on the exact surface P(u, v) = (u, v, 0), bounded by four
    // straight edges whose coedges carry explicit pcurves. Records: 0 body,
    // 1 lump, 2 shell, 3 face, 4 loop, 5 surface; 6-9 coedges, 10-13 edges,
    // 14-17 pcurves, 18-21 vertices, 22-25 points, 26-29 lines.
    auto aPCurve = [] (const char* theUV) {
        return std::string ("pcurve $-1 -1 $-1 0 forward { exppc nubs 1 open 2 0 1 1 1 ") + theUV
             + " 1e-06 plane 0 0 0 0 0 1 1 0 0 forward_v I I I I } 0 0";
    };
    const std::string aBlock = "nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 0 0 0 1 0 0 0 1 0 1 1 0";
    const std::string aText  = ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
         "face $-1 -1 $-1 $-1 $4 $2 $-1 $5 forward single", "loop $-1 -1 $-1 $-1 $6 $3",
         ACISTest::SplineRecord (700, "exactsur", "full " + aBlock + " 0.001 0 0 0 0 0 0 F 0 F 1 F 0 F 1"),
         "coedge $-1 -1 $-1 $7 $9 $-1 $10 forward $4 $14", "coedge $-1 -1 $-1 $8 $6 $-1 $11 forward $4 $15",
         "coedge $-1 -1 $-1 $9 $7 $-1 $12 forward $4 $16", "coedge $-1 -1 $-1 $6 $8 $-1 $13 forward $4 $17",
         "edge $-1 -1 $-1 $18 0 $19 1 $6 $26 forward @7 unknown", "edge $-1 -1 $-1 $19 0 $20 1 $7 $27 forward @7 unknown",
         "edge $-1 -1 $-1 $20 0 $21 1 $8 $28 forward @7 unknown", "edge $-1 -1 $-1 $21 0 $18 1 $9 $29 forward @7 unknown",
         aPCurve ("0 0 1 0"), aPCurve ("1 0 1 1"), aPCurve ("1 1 0 1"), aPCurve ("0 1 0 0"),
         "vertex $-1 -1 $-1 $10 $22", "vertex $-1 -1 $-1 $11 $23", "vertex $-1 -1 $-1 $12 $24", "vertex $-1 -1 $-1 $13 $25",
         "point $-1 -1 $-1 0 0 0", "point $-1 -1 $-1 1 0 0", "point $-1 -1 $-1 1 1 0", "point $-1 -1 $-1 0 1 0",
         "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I", "straight-curve $-1 -1 $-1 1 0 0 0 1 0 I I",
         "straight-curve $-1 -1 $-1 1 1 0 -1 0 0 I I", "straight-curve $-1 -1 $-1 0 1 0 0 -1 0 I I"});
    velto::ACIS_Reader aReader;
    ASSERT_TRUE (aReader.ReadMemory (aText.data(), aText.size()));
    aReader.Parameters().Impl()->myApplyShapeHealing = false;
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const TopoDS_Shape aShape = ShapeOf (aModel);
    TopTools_IndexedMapOfShape aFaces, anEdges;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    ASSERT_EQ (aFaces.Extent(), 1);
    ASSERT_EQ (anEdges.Extent(), 4);
    const TopoDS_Face& aFace = TopoDS::Face (aFaces (1));
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double aFirst = 0.0, aLast = 0.0;
        EXPECT_FALSE (BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdges (i)), aFace, aFirst, aLast).IsNull()) << i;
    }
    // Healing (on by default) settles the edges' same-parameter flags.
    velto::ACIS_Reader aHealing;
    ASSERT_TRUE (aHealing.ReadMemory (aText.data(), aText.size()));
    velto::ModelData_Model aHealed;
    ASSERT_TRUE (aHealing.Transfer (aHealed));
    const TopoDS_Shape aHealedShape = ShapeOf (aHealed);
    EXPECT_TRUE (BRepCheck_Analyzer (aHealedShape).IsValid());
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (aHealedShape, anArea, 1e-10);
    EXPECT_TRUE (Near (anArea.Mass(), 1.0, 1e-8));
}

// A link of a shell's, face's, loop's or coedge's chain that names a record
// of another type, or none, drops part of the body: each is one warning
// naming the record and what went with it, never a silent loss; faces the
// shell's chain no longer reaches are one error more, naming the shell.
TEST (ACISReader_Prism, BrokenChainLinksAreWarnedWithWhatTheyDrop)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    const std::string aText = FileText (ACISTest::PrismPath());
    struct Case
    {
        int         myRecord; //!< whose line is changed
        const char* myOld;
        const char* myNew;
        const char* myWarning;
        bool        myDropsFaces = true; //!< else the face stays, its boundary open
        const char* myLost = nullptr;    //!< the shell's error: faces its chain leaves
    } const aCases[] = {
        { 3, "$4 $5", "$5 $5",
          "ACIS record 3 (face): its next face link names record 5 (loop), not a face; dropped: the faces after it in its shell", true,
          "ACIS record 2 (shell): 9 of its 10 faces are not reached along its chain of faces, which ends at record 3 (face); they are lost" },
        { 3, "$4 $5", "$400 $5",
          "ACIS record 3 (face): its next face link names record 400, which the file does not hold; dropped: the faces after it "
          "in its shell", true,
          "ACIS record 2 (shell): 9 of its 10 faces are not reached along its chain of faces, which ends at record 3 (face); they are lost" },
        { 5, "$-1 $10", "$-1 $9",
          "ACIS record 5 (loop): its first coedge link names record 9 (plane), not a coedge; dropped: the loop's coedges, and "
          "with them its face" },
        { 10, "$15 $16", "$18 $16",
          "ACIS record 10 (coedge): its next coedge link names record 18 (edge), not a coedge; dropped: the coedges after it in "
          "its loop, which stays open", false },
        { 2, "$-1 $3 $-1", "$-1 $1 $-1",
          "ACIS record 2 (shell): its first face link names record 1 (lump), not a face; dropped: every face of the shell", true,
          "ACIS record 2 (shell): 10 of its 10 faces are not reached along its chain of faces, which holds none; they are lost" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myWarning);
        // Records start on the fourth line, one a line.
        std::vector<std::string> aLines;
        std::istringstream       aStream (aText);
        for (std::string aLine; std::getline (aStream, aLine);) {
            aLines.push_back (aLine);
        }
        std::string& aLine = aLines.at (3 + aCase.myRecord);
        ASSERT_NE (aLine.find (aCase.myOld), std::string::npos) << aLine;
        aLine.replace (aLine.find (aCase.myOld), std::strlen (aCase.myOld), aCase.myNew);
        const std::string aPath = VeltoTest::TempDir() + "/prism_link_" + std::to_string (&aCase - aCases) + ".sat";
        {
            std::ofstream aFile (aPath, std::ios::binary);
            for (const std::string& aChanged : aLines) {
                aFile << aChanged << "\n";
            }
        }
        VeltoTest::LogCapture aLog;
        velto::ACIS_Reader    aReader;
        velto::ModelData_Model aModel;
        if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel)) {
            const int aFaces = Measure (ShapeOf (aModel)).Faces;
            EXPECT_TRUE (aCase.myDropsFaces ? aFaces < 10 : aFaces == 10) << aFaces;
        }
        EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aLog.All();
        if (aCase.myLost) {
            EXPECT_EQ (aLog.Count (aCase.myLost), 1u) << aLog.All();
        }
        // Told once; a face the drop leaves empty is named by its record
        // in the kernel's own message.
        EXPECT_EQ (aLog.Count ("WARNING - ACIS record "), 1u) << aLog.All();
    }
}

// Data cut short leaves its last records linking to those cut off: the
// cut is the error, and those links are one summary line, not a warning
// each; a link that names a missing record inside the data still warns.
TEST (ACISReader_Prism, LinksPastACutAreOneLine)
{
    VELTO_REQUIRE_DATA (ACISTest::PrismPath());
    const std::string aText = FileText (ACISTest::PrismPath());
    const std::string aPath = VeltoTest::TempDir() + "/prism_half.sat";
    {
        std::ofstream aFile (aPath, std::ios::binary);
        aFile << aText.substr (0, aText.size() / 2);
    }
    VeltoTest::LogCapture  aLog;
    velto::ACIS_Reader     aReader;
    velto::ModelData_Model aModel;
    if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) {
        aReader.Transfer (aModel);
    }
    EXPECT_EQ (aLog.Count ("The ACIS data ends without its end marker"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("which the file does not hold"), 0u) << aLog.All();
    EXPECT_EQ (aLog.Count ("link(s) of the B-rep name records past the end of the data that was read (the first: record "), 1u)
        << aLog.All();
}

// A number that is no finite number ("nan", "inf", beyond a double) in a
// position, a direction, a radius, a transform or a spline's knots and
// poles: the record is skipped with one WARNING naming it and its field, as
// a record that cannot be read, and nothing of it reaches the shape. Read
// as they stood, such numbers went into the model unseen: a sphere of no
// size, a body placed nowhere, a spline that no kernel evaluates.
TEST (ACISReader_NonFinite, RecordWithANumberThatIsNotFiniteIsSkippedAndTold)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        const char* Warning;
        int         Faces; //!< left in the shape
    };
    const std::string aPoles = " 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 ";
    // A surface whose poles, beyond the vertices' reach in its last row,
    // span 3000 mm about them: the vertices a small face of it would have.
    const std::string aLarge = " -3000 -3000 0 3000 -3000 0 -3000 3000 0 3000 3000 0 -3000 9000 0 ";
    const auto        aSpline = [&aPoles] (const std::string& theKnot, const std::string& thePole) {
        return ACISTest::SatText (700, -1,
                                  {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                                   "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
                                   ACISTest::SplineRecord (700, "exactsur", "full nubs 1 1 open open none none 2 3 0 1 1 1 2 1 "
                                                                                + theKnot + " 1 5 1" + aPoles + "2 3 " + thePole
                                                                                + " 0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5")});
    };
    const auto aSphere = [] (const std::string& theCentreAndRadius) {
        return ACISTest::SatText (700, -1,
                                  {"body $-1 -1 $-1 $1 $-1 $-1", "lump $-1 -1 $-1 $-1 $2 $0", "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1",
                                   "face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single",
                                   "sphere-surface $-1 -1 $-1 " + theCentreAndRadius + " 1 0 0 0 0 1 forward_v I I I I"});
    };
    const std::vector<Case> aCases = {
        {"a sphere's centre", aSphere ("0 nan 3 5"),
         "ACIS record 4 (sphere-surface): its field centre holds no finite number (\"nan\"); the record is skipped", 0},
        {"a sphere's radius", aSphere ("0 0 3 inf"),
         "ACIS record 4 (sphere-surface): its field radius holds no finite number (\"inf\"); the record is skipped", 0},
        {"a transform's matrix", PlacedSphereText ("1 0 0 0 NaN 0 0 0 1 10 0 0 1 no_rotate no_reflect no_shear"),
         "ACIS record 5 (transform): its field matrix holds no finite number (\"NaN\"); the record is skipped", 1},
        {"a transform's translation", PlacedSphereText ("1 0 0 0 1 0 0 0 1 10 -inf 0 1 no_rotate no_reflect no_shear"),
         "ACIS record 5 (transform): its field translation holds no finite number (\"-inf\"); the record is skipped", 1},
        {"a transform's scale", PlacedSphereText ("1 0 0 0 1 0 0 0 1 10 0 0 1e999 no_rotate no_reflect no_shear"),
         "ACIS record 5 (transform): its field scale holds no finite number (\"1e999\"); the record is skipped", 1},
        {"a spline's knot", aSpline ("1e999", "0"),
         "ACIS record 4 (spline-surface): its field SplSurApprox holds no finite number (\"1e999\"); the record is skipped", 0},
        {"a spline's pole", aSpline ("3", "-Infinity"),
         "ACIS record 4 (spline-surface): its field SplSurApprox holds no finite number (\"-Infinity\"); the record is skipped", 0},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        VeltoTest::LogCapture aLog;
        velto::ACIS_Reader    aReader;
        ASSERT_TRUE (aReader.ReadMemory (aCase.Text.data(), aCase.Text.size()));
        velto::ModelData_Model aModel;
        aReader.Transfer (aModel);
        const TopoDS_Shape aShape = ShapeOf (aModel);
        EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("no finite number"), 1u) << aLog.All();
        const Measures aMeasures = Measure (aShape);
        EXPECT_EQ (aMeasures.Faces, aCase.Faces);
        if (aCase.Faces > 0) {
            // The sphere as if it had no transform: centred where it is written.
            gp_Pnt aCentre;
            ReadText (aCase.Text, &aCentre);
            EXPECT_TRUE (aMeasures.IsValid);
            EXPECT_TRUE (Near (aMeasures.Volume, 500.0 * M_PI / 3.0, 1e-6));
            EXPECT_LT (aCentre.Distance (gp_Pnt (0, 0, 3)), 1e-6);
        }
        for (TopExp_Explorer anIt (aShape, TopAbs_VERTEX); anIt.More(); anIt.Next()) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z()));
        }
    }
}
