// DXF drawings read through assimp's importer and the ACIS reader, and
// models written as DXF, checked against assimp and ezdxf.

#include <DXFTest_Oracle.hxx>
#include <FBXAssimp.hxx>
#include <FBXModelTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <DXF_Reader.hxx>
#include <DXF_ReaderImpl.hxx>
#include <DXF_Writer.hxx>
#include <DXFRM_ACISExtractor.hxx>
#include <FBXWM_DXFWriter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace DXF_ReadWriteTest {

using namespace FBXModelTest;


ModelData_Model Read (const std::string& thePath, bool* theIsRead = nullptr)
{
    return ReadModel<DXF_Reader> (thePath, theIsRead);
}

using DXFTest::Lines;
using DXFTest::RunOracle;

//! The model's box against the drawing's box of theBox (min x y z, max
//! x y z), drawing units times theMillimetres.
void ExpectBox (const Extent& theExtent, const std::vector<double>& theBox, double theMillimetres)
{
    ASSERT_EQ (theBox.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        const double aSize = std::max (1.0, theMillimetres * (theBox[k + 3] - theBox[k]));
        EXPECT_NEAR (theExtent.Min (k), theMillimetres * theBox[k], 1e-6 * aSize) << "axis " << k;
        EXPECT_NEAR (theExtent.Max (k), theMillimetres * theBox[k + 3], 1e-6 * aSize) << "axis " << k;
    }
}

//! The box of the B-rep parts' occurrences where they are placed.
Extent SolidsExtent (const ModelData_Model& theModel)
{
    Extent anExtent;
    for (const Occurrence& anOccurrence : Occurrences (theModel)) {
        const ModelData_BRepRepresentation aRep = anOccurrence.myPart.BRepRepresentation();
        if (!aRep.IsNull()) {
            // The corners of polyhedra, placed (a shape cannot be moved by
            // a scaling or mirroring location).
            ++anExtent.myParts;
            for (TopExp_Explorer anIt (aRep.Get().ToOCC(), TopAbs_VERTEX); anIt.More(); anIt.Next()) {
                anExtent.myBox.Add (BRep_Tool::Pnt (TopoDS::Vertex (anIt.Current())).Transformed (anOccurrence.myPlacement));
            }
        }
    }
    return anExtent;
}

//! Runs the DXF test program on theInput as a user would; its console text.
std::string RunConvert (const std::string& theInput, const std::string& theStl, int& theStatus)
{
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    EXPECT_TRUE (aBuild && *aBuild);
    std::remove (theStl.c_str());
    return FBXTest::Run (FBXTest::Quote (std::string (aBuild ? aBuild : ".") + "/tests/DXFTest_Convert") + " " + FBXTest::Quote (theInput) + " "
                             + FBXTest::Quote (theStl + ".xml") + " " + FBXTest::Quote (theStl) + " 2>&1",
                         theStatus);
}

//! Volumes of the solids of the B-rep parts, occurrence by occurrence, as placed.
std::vector<double> Volumes (const ModelData_Model& theModel)
{
    std::vector<double> aVolumes;
    for (const Occurrence& anOccurrence : Occurrences (theModel)) {
        const ModelData_BRepRepresentation aRep = anOccurrence.myPart.BRepRepresentation();
        if (!aRep.IsNull()) {
            aVolumes.push_back (VeltoTest::Measure (aRep.Get().ToOCC()).Volume * std::pow (std::abs (anOccurrence.myPlacement.ScaleFactor()), 3));
        }
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

TEST (DXF_ReadWriteTest, ExtractorCutsEachACISObject)
{
    const char* const THE_HEAD = "  0\n3DSOLID\n100\nAcDbModelerGeometry\n 70\n1\n";
    struct Case
    {
        const char*              myName;
        std::string              myText;
        std::vector<std::string> myObjects;
    } THE_CASES[] = {
        { "right-aligned codes keep their blanks", std::string (THE_HEAD) + "  1\nabc\n  3\ndef\n100\nAcDb3dSolid\n", { "  1\nabc\n  3\ndef\n" } },
        { "carriage returns are dropped", "  0\r\n3DSOLID\r\n100\r\nAcDbModelerGeometry\r\n 70\r\n1\r\n  1\r\nabc\r\n  0\r\nEOF\r\n", { "  1\nabc\n" } },
        { "a code 3 takes one value line", std::string (THE_HEAD) + "  3\nxyz\n100\nAcDb3dSolid\n  1\nnot this\n", { "  3\nxyz\n" } },
        { "every object in turn", std::string (THE_HEAD) + "  1\nfirst\n  0\n3DSOLID\n100\nAcDbModelerGeometry\n 70\n1\n  1\nsecond\n", { "  1\nfirst\n", "  1\nsecond\n" } },
        { "the marker's case counts", "100\nacdbmodelergeometry\n 70\n1\n  1\nabc\n", {} },
        { "no marker", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n", {} },
        { "cut after the marker", "100\nAcDbModelerGeometry\n 70\n", {} },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::istringstream        aStream (aCase.myText);
        std::vector<std::string>  anObjects;
        const DXFRM_ACISExtractor anExtractor;
        for (std::string aText = anExtractor.Extract (aStream); !aText.empty(); aText = anExtractor.Extract (aStream)) {
            anObjects.push_back (aText);
        }
        EXPECT_EQ (anObjects, aCase.myObjects);
    }
    // Text under 64 bytes is no ACIS data: the stream read fails.
    DXF_Reader         aReader;
    std::istringstream aShort (std::string (THE_HEAD) + "  1\nabc\n");
    EXPECT_FALSE (aReader.ReadFile (aShort));
}

//! Straight segments of the polyline sets of all occurrences.
size_t Segments (const ModelData_Model& theModel)
{
    size_t aSegments = 0;
    for (const Occurrence& anOccurrence : Occurrences (theModel)) {
        for (const ModelData_PolyVertexSet& aSet : Sets (anOccurrence.myPart)) {
            if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                const auto& aLines = static_cast<const ModelData_PolyLineSet&> (aSet);
                for (int i = 0; i < aLines.NumberOfPolyLines(); ++i) {
                    aSegments += static_cast<size_t> (std::max (0, aLines.NumberOfVertices (i) - 1));
                }
            }
        }
    }
    return aSegments;
}

TEST (DXF_ReadWriteTest, TestFilesGiveAssimpsTrianglesAndBoxes)
{
    for (const char* aName : { "dxf/3dface.dxf", "dxf/PinkEggFromLW.dxf", "dxf/3_us_main.dxf", "dxf/text.dxf" }) {
        SCOPED_TRACE (aName);
        const std::string      aPath   = VeltoTest::DataPath (aName);
        const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aPath, false);
        ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead);
        const Extent anExtent = Measure (aModel);
        // The importer's zero-area triangles (a corner repeating another but
        // the third) are left out.
        EXPECT_LE (anExtent.myTriangles, aTheirs.myTriangles);
        // ezdxf, reading the drawing on its own: the 3DFACEs' triangles (a
        // repeated corner makes a triangle), the LINEs and the LWPOLYLINEs'
        // segments are all there.
        std::string anOutput;
        ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
        std::map<std::string, std::vector<double> > aCounts = Lines (anOutput);
        EXPECT_EQ (aCounts["errors"], std::vector<double> { 0.0 });
        EXPECT_EQ (double (anExtent.myTriangles), aCounts["3DFACE-triangles"].at (0));
        EXPECT_EQ (std::vector<double> { double (Segments (aModel)) }, aCounts["segments"]);
        // The faces lie where they are drawn: z stays up.
        if (aTheirs.myTriangles > 0) {
            ExpectBox (anExtent, aCounts["3DFACE-box"], 1.0);
        }
    }
}

// Light-weight polylines are lines where ezdxf puts them in the world:
// their own plane (an extrusion direction, an elevation) applied.
TEST (DXF_ReadWriteTest, PolylinesAreLinesInTheWorld)
{
    const std::string aPath = VeltoTest::TempDir() + "/polylines.dxf";
    std::ofstream (aPath, std::ios::binary)
        << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
        << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n"
        << "  0\nLWPOLYLINE\n100\nAcDbEntity\n  8\nP\n100\nAcDbPolyline\n 90\n3\n 70\n1\n 38\n2\n 10\n1\n 20\n2\n 10\n3\n 20\n4\n 10\n5\n 20\n1\n210\n0\n220\n0\n230\n-1\n"
        << "  0\nLWPOLYLINE\n100\nAcDbEntity\n  8\nP\n100\nAcDbPolyline\n 90\n2\n 10\n7\n 20\n8\n 10\n9\n 20\n10\n210\n0.6\n220\n0\n230\n0.8\n"
        << "  0\nENDSEC\n  0\nEOF\n";
    std::string anOutput;
    ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
    std::map<std::string, std::vector<double> > aDrawn = Lines (anOutput);
    bool                  isRead = false;
    const ModelData_Model aModel = Read (aPath, &isRead);
    ASSERT_TRUE (isRead);
    EXPECT_EQ (std::vector<double> { double (Segments (aModel)) }, aDrawn["segments"]);
    Bnd_Box aBox;
    for (const Occurrence& anOccurrence : Occurrences (aModel)) {
        for (const ModelData_PolyVertexSet& aSet : Sets (anOccurrence.myPart)) {
            if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId() && aSet.NumberOfVertices() > 0) {
                const auto& aLines = static_cast<const ModelData_PolyLineSet&> (aSet);
                for (int i = 0; i < aLines.NumberOfPolyLines(); ++i) {
                    for (int j = 0; j < aLines.NumberOfVertices (i); ++j) {
                        const ModelData_Point& aPoint = aLines.Coordinate (i, j);
                        if (anOccurrence.myPath.back() == "P") {
                            aBox.Add (gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (anOccurrence.myPlacement));
                        }
                    }
                }
            }
        }
    }
    Extent anExtent;
    anExtent.myBox = aBox;
    ExpectBox (anExtent, aDrawn["LWPOLYLINE-box"], 1.0);
}

// A corner that is no number (NaN, an infinity, a value past a double) or
// one beyond any model's size costs its face or line only, with one ERROR
// naming the first; the layer's other faces stay, and every number of the
// model is finite. Finite values within it are kept as they are, in double
// precision.
TEST (DXF_ReadWriteTest, CornersThatAreNoNumbersCostTheirEntityOnly)
{
    const auto aFace = [] (const std::string& theHandle, const std::string& theX, const std::string& theY) {
        return "  0\n3DFACE\n  5\n" + theHandle + "\n  8\nL\n 10\n" + theX + "\n 20\n0\n 30\n0\n 11\n" + theX
             + ".5\n 21\n0\n 31\n0\n 12\n" + theX + ".5\n 22\n" + theY + "\n 32\n0\n 13\n" + theX + "\n 23\n1\n 33\n0\n";
    };
    const auto aLine = [] (const std::string& theHandle, const std::string& theY) {
        return "  0\nLINE\n  5\n" + theHandle + "\n  8\nL\n 10\n0\n 20\n0\n 30\n5\n 11\n1\n 21\n" + theY + "\n 31\n5\n";
    };
    const struct
    {
        const char* myValue;
        bool        myIsKept;
        const char* myWhy;
    } THE_CASES[] = {
        { "nan", false, "is not a finite number" },       { "NaN", false, "is not a finite number" },
        { "inf", false, "is not a finite number" },       { "-inf", false, "is not a finite number" },
        { "1e308", false, "is beyond any model's size" },
        { "1e39", false, "is beyond any model's size" },
        { "1e400", false, "is too large to hold" },
        // Beyond any model's size (1e13 m) in the drawing's millimetres,
        // and within it.
        { "3e38", false, "is beyond any model's size" },  { "-1e30", false, "is beyond any model's size" },
        { "9e15", true, nullptr },                         { "-9e15", true, nullptr },
        { "2", true, nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myValue);
        const std::string aPath = VeltoTest::TempDir() + "/corners.dxf";
        std::ofstream (aPath, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n" << aFace ("1A", "0", "1") << aFace ("1B", "2", aCase.myValue)
                                                << aLine ("2A", "1") << aLine ("2B", aCase.myValue) << "  0\nENDSEC\n  0\nEOF\n";
        // What is left out is a loss, told at error level.
        VeltoTest::LogCapture aLog (aCase.myIsKept ? velto::Base_Logger::WARNING : velto::Base_Logger::ERROR);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        const Extent anExtent = Measure (aModel);
        EXPECT_EQ (anExtent.myTriangles, aCase.myIsKept ? 4u : 2u) << aLog.All();
        EXPECT_EQ (Segments (aModel), aCase.myIsKept ? 2u : 1u) << aLog.All();
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE (std::isfinite (anExtent.Min (k)) && std::isfinite (anExtent.Max (k))) << "axis " << k;
        }
        if (aCase.myIsKept) {
            // The drawing's y, as written.
            const double aY     = std::atof (aCase.myValue);
            const double aFound = aY > 0 ? anExtent.Max (1) : anExtent.Min (1);
            EXPECT_NEAR (aFound, aY, 1e-6 * std::abs (aY));
            EXPECT_EQ (aLog.Count ("left out"), 0u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Count ("DXF: 2 entities with a coordinate that is not a finite number or too large to hold were left "
                                   "out; the first is the 3DFACE of handle 1B on line 35 (group code 22: \""
                                   + std::string (aCase.myValue) + "\" " + aCase.myWhy + ")"),
                      1u)
                << aLog.All();
            EXPECT_EQ (aLog.Count ("left out"), 1u) << aLog.All();
        }
    }
}

// A vertex that cannot be held costs the whole polyline: 1e308 and 1e17 mm
// are beyond any model's size; 2^53 mm is within it. Every segment of the
// others stays: a 3D polyline of 4 vertices is 3 segments.
TEST (DXF_ReadWriteTest, PolylineCornersThatAreNoNumbers)
{
    const auto aPolyline = [] (const std::string& theHandle, const std::string& theY) {
        std::string aText = "  0\nPOLYLINE\n  5\n" + theHandle + "\n  8\nP\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n 70\n8\n";
        for (const char* aY : { "0", theY.c_str(), "0", "1" }) {
            aText += std::string ("  0\nVERTEX\n  8\nP\n 10\n1\n 20\n") + aY + "\n 30\n0\n 70\n32\n";
        }
        return aText + "  0\nSEQEND\n  8\nP\n";
    };
    const auto aLight = [] (const std::string& theHandle, const std::string& theY) {
        return "  0\nLWPOLYLINE\n  5\n" + theHandle + "\n100\nAcDbEntity\n  8\nW\n100\nAcDbPolyline\n 90\n3\n 70\n0\n 10\n0\n 20\n0\n 10\n1\n 20\n"
             + theY + "\n 10\n2\n 20\n0\n";
    };
    const struct
    {
        const char* myValue;
        size_t      mySegments; //!< of the polyline and the light one with the value
        const char* myLog;
        double      myLargest; //!< the largest |y| read
    } THE_CASES[] = {
        { "3", 3 + 2, nullptr, 3.0 },
        { "nan", 0, "DXF: 2 entities with a coordinate that is not a finite number or too large to hold were left out; the first is the POLYLINE of handle 3B on line 73 (group code 20: \"nan\" is not a finite number)", 2.0 },
        { "1e308", 0, "DXF: 2 entities with a coordinate that is not a finite number or too large to hold were left out; the first is the POLYLINE of handle 3B on line 73 (group code 20: \"1e308\" is beyond any model's size)", 2.0 },
        { "1e17", 0, "DXF: 2 entities with a coordinate that is not a finite number or too large to hold were left out; the first is the POLYLINE of handle 3B on line 73 (group code 20: \"1e17\" is beyond any model's size)", 2.0 },
        { "9007199254740992", 3 + 2, nullptr, 9007199254740992.0 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myValue);
        const std::string aPath = VeltoTest::TempDir() + "/polylines.dxf";
        std::ofstream (aPath, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n" << aPolyline ("3A", "2") << aPolyline ("3B", aCase.myValue)
                                                << aLight ("4A", "2") << aLight ("4B", aCase.myValue) << "  0\nENDSEC\n  0\nEOF\n";
        // What is left out is a loss, told at error level.
        VeltoTest::LogCapture aLog (aCase.myLog ? velto::Base_Logger::ERROR : velto::Base_Logger::WARNING);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        EXPECT_EQ (Segments (aModel), 3 + 2 + aCase.mySegments) << aLog.All();
        double aLargest = 0.0;
        for (const Occurrence& anOccurrence : Occurrences (aModel)) {
            for (const ModelData_PolyVertexSet& aSet : Sets (anOccurrence.myPart)) {
                if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                    const auto& aLines = static_cast<const ModelData_PolyLineSet&> (aSet);
                    for (int i = 0; i < aLines.NumberOfPolyLines(); ++i) {
                        for (int j = 0; j < aLines.NumberOfVertices (i); ++j) {
                            const ModelData_Point& aPoint = aLines.Coordinate (i, j);
                            EXPECT_TRUE (std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y()) && std::isfinite (aPoint.Z()));
                            aLargest = std::max (aLargest, std::abs (aPoint.Y()));
                        }
                    }
                }
            }
        }
        EXPECT_EQ (aLargest, aCase.myLargest);
        EXPECT_EQ (aLog.Count ("left out"), aCase.myLog ? 1u : 0u) << aLog.All();
        if (aCase.myLog) {
            EXPECT_EQ (aLog.Count (aCase.myLog), 1u) << aLog.All();
        }
    }
}

// A byte too many or too few puts the pairs out of step, and a file cut
// short just stops: what comes before the fault is read, as ezdxf reads the
// same lines closed where they break off, and one ERROR tells the line and
// what is lost. Drawings whose pairs are whole read with no ERROR.
TEST (DXF_ReadWriteTest, BrokenPairsAndCutFilesAreTold)
{
    const std::string aWhole = FileBytes (VeltoTest::DataPath ("dxf/3dface.dxf"));
    // The start of the first line theText at or after theFrom, and a line's number.
    const auto aLineOf = [&aWhole] (size_t theFrom, const std::string& theText) {
        const size_t aFound = aWhole.find ("\n" + theText + "\n", theFrom);
        EXPECT_NE (aFound, std::string::npos) << theText;
        return aFound + 1;
    };
    const auto aLineNumber = [&aWhole] (size_t theOffset) {
        return size_t (std::count (aWhole.begin(), aWhole.begin() + std::ptrdiff_t (theOffset), '\n')) + 1;
    };
    // A face half way through the faces, and lines of it. Every fault is in
    // that face: the faces before it are read; it and the rest are not.
    const size_t aFirst = aLineOf (aWhole.find ("\nENTITIES\n"), "  0\n3DFACE");
    const size_t aFace  = aLineOf (aFirst + (aWhole.rfind ("\n3DFACE\n") - aFirst) / 2, "  0\n3DFACE");
    const size_t aValue = aLineOf (aFace, "AcDbFace");
    const size_t aCode  = aLineOf (aFace, " 22");
    const std::string aBad = aWhole.substr (aCode + 4, aWhole.find ('\n', aCode + 4) - aCode - 4);
    const std::string THE_TAIL = ": the rest of the drawing is left out";
    struct Case
    {
        const char* myName;
        std::string myText;
        std::string myError; //!< the one ERROR; empty for none
    } THE_CASES[] = {
        { "whole", aWhole, "" },
        { "a line feed too many", aWhole.substr (0, aValue) + "\n" + aWhole.substr (aValue),
          "DXF: line " + std::to_string (aLineNumber (aValue) + 1) + " holds no group code (\"AcDbFace\")" + THE_TAIL },
        { "a line feed too few", aWhole.substr (0, aCode - 1) + aWhole.substr (aCode),
          "DXF: line " + std::to_string (aLineNumber (aCode)) + " holds no group code (\"" + aBad + "\")" + THE_TAIL },
        { "cut in a value", aWhole.substr (0, aCode + 6),
          "DXF: the drawing ends without EOF after line " + std::to_string (aLineNumber (aCode) + 1) + ": the file is cut short" },
        { "cut after a group code", aWhole.substr (0, aCode + 4),
          "DXF: the drawing ends without EOF after line " + std::to_string (aLineNumber (aCode)) + ": the file is cut short" },
        { "no ENDSEC and no EOF", aWhole.substr (0, aLineOf (aCode, "  0")),
          "DXF: the drawing ends without EOF after line " + std::to_string (aLineNumber (aLineOf (aCode, "  0")) - 1)
            + ": the file is cut short" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/broken.dxf";
        std::ofstream (aPath, std::ios::binary) << aCase.myText;
        // ezdxf's triangles of the faces before the fault, closed as a
        // drawing: a face is known whole only when the next entity starts.
        const std::string aKept = VeltoTest::TempDir() + "/kept.dxf";
        std::ofstream (aKept, std::ios::binary)
            << (aCase.myError.empty() ? aWhole : aCase.myText.substr (0, aFace) + "  0\nENDSEC\n  0\nEOF\n");
        std::string anOutput;
        ASSERT_TRUE (RunOracle ("check '" + aKept + "'", anOutput));
        const std::vector<double> aDrawn = Lines (anOutput)["3DFACE-triangles"];
        ASSERT_EQ (aDrawn.size(), 1u) << anOutput;

        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        EXPECT_EQ (double (Measure (aModel).myTriangles), aDrawn[0]) << aLog.All();
        EXPECT_EQ (aLog.Count ("ERROR"), aCase.myError.empty() ? 0u : 1u) << aLog.All();
        if (!aCase.myError.empty()) {
            EXPECT_EQ (aLog.Count ("ERROR - " + aCase.myError), 1u) << aLog.All();
        }
    }
}

// The same through the DXF test program (the converter reads no DXF): a
// drawing cut short is written as far as its whole faces go, as assimp
// reads the STL, and the console tells what was lost.
TEST (DXF_ReadWriteTest, CutDrawingIsToldOnTheConsole)
{
    const std::string aWhole = FileBytes (VeltoTest::DataPath ("dxf/3dface.dxf"));
    const size_t      aLast  = aWhole.rfind ("\n  0\n3DFACE\n");
    ASSERT_NE (aLast, std::string::npos);
    const std::string aPath = VeltoTest::TempDir() + "/cut.dxf";
    const std::string aCut  = aWhole.substr (0, aLast + 20);
    std::ofstream (aPath, std::ios::binary) << aCut;
    const std::string aLines = std::to_string (std::count (aCut.begin(), aCut.end(), '\n') + (aCut.back() == '\n' ? 0 : 1));
    const char*       aBuild = std::getenv ("VELTO_BUILD_DIR");
    ASSERT_TRUE (aBuild && *aBuild);
    const std::string aStl = VeltoTest::TempDir() + "/cut.stl";
    std::remove (aStl.c_str());
    int               aStatus  = -1;
    const std::string aConsole = FBXTest::Run (FBXTest::Quote (std::string (aBuild) + "/tests/DXFTest_Convert") + " " + FBXTest::Quote (aPath) + " "
                                                   + FBXTest::Quote (VeltoTest::TempDir() + "/cut.xml") + " " + FBXTest::Quote (aStl) + " 2>&1",
                                               aStatus);
    EXPECT_EQ (aStatus, 0) << aConsole;
    EXPECT_NE (aConsole.find ("ERROR - DXF: the drawing ends without EOF after line " + aLines + ": the file is cut short"), std::string::npos)
        << aConsole;
    // Every face but the cut one, as assimp reads the file whole.
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (VeltoTest::DataPath ("dxf/3dface.dxf"), false);
    const FBXAssimp::Scene aWritten = FBXAssimp::Read (aStl, false);
    ASSERT_TRUE (aWritten.myIsRead) << aWritten.myError;
    EXPECT_GT (aWritten.myTriangles, 0u);
    EXPECT_LT (aWritten.myTriangles, aTheirs.myTriangles);
}

TEST (DXF_ReadWriteTest, EverySolidReachesTheModel)
{
    const std::string aFolder = VeltoTest::TempDir() + "/fixtures";
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("fixtures '" + aFolder + "'", anOutput));
    const std::map<std::string, std::vector<double> > aVolumes = Lines (anOutput);
    // The solids are drawn in the drawing's unit: millimetres per unit by
    // the $INSUNITS code.
    const std::map<double, double> THE_MILLIMETRES = { { 1.0, 25.4 }, { 6.0, 1000.0 } };
    for (const char* aName : { "cube.dxf", "two.dxf", "mixed.dxf", "inches.dxf" }) {
        SCOPED_TRACE (aName);
        ASSERT_TRUE (aVolumes.count (aName));
        const std::vector<double>& aUnit = aVolumes.at (std::string (aName) + "-$INSUNITS");
        ASSERT_EQ (aUnit.size(), 1u);
        ASSERT_TRUE (THE_MILLIMETRES.count (aUnit[0])) << aUnit[0];
        const double        aScale     = std::pow (THE_MILLIMETRES.at (aUnit[0]), 3);
        std::vector<double> anExpected = aVolumes.at (aName);
        for (double& aVolume : anExpected) {
            aVolume *= aScale;
        }
        std::sort (anExpected.begin(), anExpected.end());
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aFolder + "/" + aName, &isRead);
        ASSERT_TRUE (isRead);
        const std::vector<double> aFound = Volumes (aModel);
        ASSERT_EQ (aFound.size(), anExpected.size());
        for (size_t i = 0; i < aFound.size(); ++i) {
            EXPECT_NEAR (aFound[i], anExpected[i], 1e-6 * anExpected[i]);
        }
        // The faces beside the solid stay too: a quad and a triangle.
        EXPECT_EQ (Measure (aModel).myTriangles, std::string (aName) == "mixed.dxf" ? 3u : 0u);
    }
    // A stream gives the solids alone.
    DXF_Reader    aReader;
    std::ifstream aStream (aFolder + "/two.dxf", std::ios::binary);
    ASSERT_TRUE (aReader.ReadFile (aStream));
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    EXPECT_EQ (Volumes (aModel).size(), 2u);

    // Embedded data the ACIS reader refuses as an unsupported version costs
    // that solid alone, with a WARNING: the drawing's other solids stay.
    static const char THE_REFUSED[] =
      "100\nAcDbModelerGeometry\n 70\n1\n"
      "  1\023\000\000\000\000\000\000\000\015\001\000\000\000\000\000\000\000\000\000\000\015\001\000\000\000\000"
      "\000\000 \000\001\000\000\000\000kE44^\015\012 \013\013\013ode\000\000\000\000\000\013\013\177\013\013\013DeR\000"
      "\000\377\000\000\000\000k\013\013\013\013\013\013\013\013\013DeR\000\000\000\000\000\000\000kE44^\015\256\256";
    std::ifstream      aTwo (aFolder + "/two.dxf", std::ios::binary);
    std::ostringstream aText;
    aText << std::string (THE_REFUSED, sizeof (THE_REFUSED) - 1) << "\n" << aTwo.rdbuf();
    std::istringstream aRefused (aText.str());
    DXF_Reader         aRefusingReader;
    ASSERT_TRUE (aRefusingReader.ReadFile (aRefused));
    ModelData_Model aRest;
    ASSERT_TRUE (aRefusingReader.Transfer (aRest));
    EXPECT_EQ (Volumes (aRest).size(), 2u);
}

// A drawing whose model space draws nothing the reader reads is refused
// with one ERROR that names the format once and says why: its entities are
// of kinds not read, or in the paper space, or there are none. One whose
// only 3D data is embedded solids is read without it.
TEST (DXF_ReadWriteTest, NoThreeDDataIsToldOnlyWithoutSolids)
{
    const std::string aFolder = VeltoTest::TempDir() + "/fixtures";
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("fixtures '" + aFolder + "'", anOutput));
    const auto aDrawing = [] (const char* theName, const std::string& theEntities) {
        const std::string aPath = VeltoTest::TempDir() + "/" + theName;
        std::ofstream (aPath, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n" << theEntities << "  0\nENDSEC\n  0\nEOF\n";
        return aPath;
    };
    const std::string aText = "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nabc\n";
    const std::string aLine = "  0\nLINE\n  8\n0\n 67\n1\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n";
    const struct
    {
        std::string myPath;
        bool        myIsRead;
        const char* myWhy; //!< what the ERROR says after "no 3d data"
    } THE_CASES[] = {
        { aDrawing ("text.dxf", aText + aText), false, " (its entities are of kinds not read: 2 TEXT)" },
        { aDrawing ("paper.dxf", aText + aLine), false,
          " (its entities are of kinds not read: 1 TEXT; 1 of its entities are in the paper space, which is not read)" },
        { aDrawing ("none.dxf", ""), false, " (its model space draws nothing)" },
        { aFolder + "/cube.dxf", true, nullptr },
        { aFolder + "/two.dxf", true, nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myPath);
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool                  isRead = !aCase.myIsRead;
        const ModelData_Model aModel = Read (aCase.myPath, &isRead);
        EXPECT_EQ (isRead, aCase.myIsRead);
        EXPECT_EQ (aLog.Count ("no 3d data"), aCase.myWhy ? 1u : 0u) << aLog.All();
        if (aCase.myWhy) {
            EXPECT_EQ (aLog.Count ("ERROR - DXF: this file contains no 3d data" + std::string (aCase.myWhy)), 1u) << aLog.All();
        }
        EXPECT_EQ (aLog.Count ("DXF: DXF:"), 0u) << aLog.All();
    }
}

TEST (DXF_ReadWriteTest, WrittenDrawingReadsBackEverywhere)
{
    const ModelData_Model aModel   = Read (VeltoTest::DataPath ("dxf/3dface.dxf"));
    const Extent          anOrigin = Measure (aModel);
    ASSERT_GT (anOrigin.myTriangles, 0u);
    const std::string aPath = VeltoTest::TempDir() + "/out.dxf";
    DXF_Writer        aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));

    std::string anOutput;
    ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
    const std::map<std::string, std::vector<double> > aCounts = Lines (anOutput);
    EXPECT_EQ (aCounts.at ("errors"), std::vector<double> { 0.0 });
    ASSERT_TRUE (aCounts.count ("3DFACE"));
    EXPECT_EQ (aCounts.at ("3DFACE"), std::vector<double> { double (anOrigin.myTriangles) });
    // dxf-parser finds the same faces.
    std::string aParsed;
    ASSERT_TRUE (FBXTest::RunNodeOracle ("DXF", FBXTest::TestsDir() + "/oracle/dxf_parser_oracle.mjs", aPath, aParsed));
    EXPECT_EQ (Lines (aParsed)["3DFACE"], std::vector<double> { double (anOrigin.myTriangles) }) << aParsed;

    // Millimetres by default, declared so (R12 has no unit variable: a
    // reader of R12 takes the numbers as they stand), and the faces where
    // the model has them: ezdxf finds the box of the model's millimetres
    // as written, z up.
    EXPECT_EQ (aCounts.at ("$INSUNITS"), std::vector<double> { 4.0 });
    EXPECT_EQ (aCounts.at ("$MEASUREMENT"), std::vector<double> { 1.0 });
    ExpectBox (anOrigin, aCounts.at ("3DFACE-box"), 1.0);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aPath, false);
    ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
    EXPECT_EQ (aTheirs.myTriangles, anOrigin.myTriangles);
    // The same model writes the same bytes.
    const std::string anAgain = VeltoTest::TempDir() + "/again.dxf";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anAgain.c_str())));
    EXPECT_EQ (FileBytes (anAgain), FileBytes (aPath));
}

// The drawing's unit ($INSUNITS) scales what is read; without one (or
// unitless) the drawing counts in millimetres. Each drawing written again
// in millimetres keeps its size, in the numbers as written.
TEST (DXF_ReadWriteTest, DrawingUnitIsReadAndWritten)
{
    struct Case
    {
        const char* myName;
        const char* myHeader;
        double      myMillimetres;
    } THE_CASES[] = {
        { "metres", "  9\n$INSUNITS\n 70\n6\n", 1000.0 },
        { "inches", "  9\n$MEASUREMENT\n 70\n0\n  9\n$INSUNITS\n 70\n1\n", 25.4 },
        { "centimetres", "  9\n$INSUNITS\n 70\n     5\n", 10.0 },
        { "unitless", "  9\n$INSUNITS\n 70\n0\n", 1.0 },
        { "none", "  9\n$ACADVER\n  1\nAC1015\n", 1.0 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/unit.dxf";
        std::ofstream (aPath, std::ios::binary)
            << "  0\nSECTION\n  2\nHEADER\n" << aCase.myHeader << "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
            << "  0\n3DFACE\n  8\n0\n 10\n1\n 20\n2\n 30\n3\n 11\n5\n 21\n2\n 31\n3\n 12\n5\n 22\n6\n 32\n4\n 13\n5\n 23\n6\n 33\n4\n"
            << "  0\nENDSEC\n  0\nEOF\n";
        std::string anOutput;
        ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
        const std::vector<double> aDrawn = Lines (anOutput)["3DFACE-box"];
        bool                      isRead = false;
        const ModelData_Model     aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead);
        ExpectBox (Measure (aModel), aDrawn, aCase.myMillimetres);

        const std::string anOut = VeltoTest::TempDir() + "/unit-out.dxf";
        DXF_Writer        aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (anOut.c_str())));
        ASSERT_TRUE (RunOracle ("check '" + anOut + "'", anOutput));
        std::map<std::string, std::vector<double> > aWritten = Lines (anOutput);
        EXPECT_EQ (aWritten["$INSUNITS"], std::vector<double> { 4.0 });
        ASSERT_EQ (aWritten["3DFACE-box"].size(), aDrawn.size());
        for (size_t k = 0; k < aDrawn.size(); ++k) {
            EXPECT_NEAR (aWritten["3DFACE-box"][k], aCase.myMillimetres * aDrawn[k], 1e-6 * aCase.myMillimetres * 10.0);
        }
    }
}

// A client's mesh with a corner that is no number: the faces at that
// corner are left out, the others written; ezdxf reads the drawing
// without an error and its box holds only numbers.
TEST (DXF_ReadWriteTest, CornersThatAreNoNumbersAreNotWritten)
{
    const double          aNaN       = std::numeric_limits<double>::quiet_NaN();
    const ModelData_Point aPoints[5] = { ModelData_Point (0, 0, 0), ModelData_Point (10, 0, 0), ModelData_Point (0, 10, 0),
                                         ModelData_Point (aNaN, 5, 5), ModelData_Point (10, 10, 3) };
    const int             anIndices[9] = { 0, 1, 2, 1, 3, 2, 1, 4, 2 };
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (aPoints, 5, anIndices, 9);
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("mesh")));
    const std::string aPath = VeltoTest::TempDir() + "/nan.dxf";
    DXF_Writer        aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_EQ (FileBytes (aPath).find ("nan"), std::string::npos);
    std::string anOutput;
    ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
    const std::map<std::string, std::vector<double> > aCounts = Lines (anOutput);
    EXPECT_EQ (aCounts.at ("errors"), std::vector<double> { 0.0 });
    EXPECT_EQ (aCounts.at ("3DFACE"), std::vector<double> { 2.0 });
    // Millimetres: the two faces' box as the model has it.
    const std::vector<double> aBox { 0.0, 0.0, 0.0, 10.0, 10.0, 3.0 };
    ASSERT_EQ (aCounts.at ("3DFACE-box").size(), aBox.size());
    for (size_t k = 0; k < aBox.size(); ++k) {
        EXPECT_NEAR (aCounts.at ("3DFACE-box")[k], aBox[k], 1e-9) << k;
    }
}

TEST (DXF_ReadWriteTest, WriterRefusesWithoutAScene)
{
    DXF_Writer        aWriter;
    const std::string aPath = VeltoTest::TempDir() + "/none.dxf";
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (aWriter.Transfer (ModelData_Model()));
    EXPECT_FALSE (std::filesystem::exists (aPath));
    std::ostringstream aStream;
    EXPECT_FALSE (aWriter.WriteFile (aStream));
}

TEST (DXF_ReadWriteTest, ColoursAndLayerNames)
{
    struct ColorCase
    {
        double myR, myG, myB;
        int    myIndex;
    } THE_COLORS[] = { { 1, 0, 0, 1 }, { 1, 1, 0, 2 }, { 0, 1, 0, 3 }, { 0, 0, 1, 5 }, { 1, 1, 1, 7 }, { 0.5, 0.5, 0.5, 8 } };
    for (const ColorCase& aCase : THE_COLORS) {
        EXPECT_EQ (FBXWM_DXFWriter::NearestIndex (aCase.myR, aCase.myG, aCase.myB), aCase.myIndex);
    }
    // Every index's own colour is nearest to itself or an equal colour.
    for (int i = 1; i <= 255; ++i) {
        const std::array<int, 3> aColor = FBXWM_DXFWriter::IndexedColor (i);
        const int                aFound = FBXWM_DXFWriter::NearestIndex (aColor[0] / 255.0, aColor[1] / 255.0, aColor[2] / 255.0);
        EXPECT_EQ (FBXWM_DXFWriter::IndexedColor (aFound), aColor) << i;
    }
    const std::pair<const char*, const char*> THE_NAMES[] = {
        { "Part 1", "PART_1" }, { "", "LAYER" }, { "a<b>|c", "A_B__C" }, { "$x-y_z", "$X-Y_Z" },
        { "0123456789012345678901234567890123456789", "0123456789012345678901234567890" }, { "\xC3\xA9t\xC3\xA9", "\xE9T\xE9" },
        { "\xE2\x82\xAC \xD0\xB6\xF0\x9F\x98\x80\xFF", "\x80_\\U+0436__" } };
    for (const auto& aName : THE_NAMES) {
        EXPECT_EQ (FBXWM_DXFWriter::LayerName (aName.first), aName.second);
    }
}

// A layer per placed mesh, named after its part (the mesh itself has no
// name), or after the instance placing an unnamed part: ezdxf reads the
// layers and what is on them. The model's own layer has no place in the
// drawing, and the writer says so; a model without layers gets no word.
TEST (DXF_ReadWriteTest, LayersAreNamedAfterThePartsAndModelLayersAreTold)
{
    const ModelData_Point aPoints[3]  = { ModelData_Point (0, 0, 0), ModelData_Point (10, 0, 0), ModelData_Point (0, 10, 0) };
    const int             anIndices[] = { 0, 1, 2 };
    const auto            aMesh       = [&] (const char* theName) {
        ModelData_IndexedTriangleSet aSet;
        aSet.AddCoordinates (aPoints, 3, anIndices, 3);
        return ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String (theName));
    };
    const ModelData_Part aNut = aMesh ("nut"), aBolt = aMesh ("bolt"), aSpacer = aMesh ("");
    for (const bool hasLayer : { true, false }) {
        SCOPED_TRACE (hasLayer);
        ModelData_Assembly aRoot (Base_UTF16String ("pair"));
        aRoot.AddInstance (aNut);
        aRoot.AddInstance (aNut);
        aRoot.AddInstance (aBolt);
        aRoot.AddInstance (aSpacer, ModelData_Transformation(), Base_UTF16String ("spacer 1"));
        ModelData_Model aModel;
        aModel.AddRoot (aRoot);
        if (hasLayer) {
            ModelData_Layer aLayer (Base_UTF16String ("256"));
            aLayer.Add (aNut);
            aModel.AddLayer (aLayer);
        }
        const std::string     aPath = VeltoTest::TempDir() + "/layers.dxf";
        VeltoTest::LogCapture aLog;
        DXF_Writer            aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (aLog.Count ("WARNING - DXF writer: the model's layer \"256\" is not kept; the file's layers are named after its parts"),
                   hasLayer ? 1u : 0u)
            << aLog.All();
        EXPECT_EQ (aLog.Count ("WARNING"), hasLayer ? 1u : 0u) << aLog.All();
        std::string anOutput;
        ASSERT_TRUE (RunOracle ("layers '" + aPath + "'", anOutput));
        EXPECT_EQ (anOutput, "layer 0 0\nlayer NUT 1\nlayer NUT_2 1\nlayer BOLT 1\nlayer SPACER_1 1\n");
    }
}

} // namespace DXF_ReadWriteTest

// A drawing of many embedded solids: each reaches the model, and the
// import's last step runs once over the model, not once per solid (300
// solids here; 2,000 took 18 s with a pass per solid, 3.2 s with one).
TEST (DXF_ReadWriteTest, ManySolidsAreFinishedOnce)
{
    using namespace DXF_ReadWriteTest;
    const std::string aFolder = VeltoTest::TempDir() + "/fixtures";
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("fixtures '" + aFolder + "'", anOutput));
    const std::string aText  = FileBytes (aFolder + "/cube.dxf");
    const size_t      aSolid = aText.find ("\n3DSOLID\n");
    ASSERT_NE (aSolid, std::string::npos);
    const size_t aBegin = aText.rfind ('\n', aSolid - 1) + 1;
    const size_t anEnd  = aText.find ("\n  0\n", aSolid + 1) + 1;
    std::string  aMany  = aText.substr (0, aBegin);
    for (int k = 0; k < 300; ++k) {
        aMany += aText.substr (aBegin, anEnd - aBegin);
    }
    aMany += aText.substr (anEnd);
    std::istringstream aStream (aMany);
    DXF_Reader         aReader;
    ASSERT_TRUE (aReader.ReadFile (aStream));
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const std::vector<double> aVolumes = Volumes (aModel);
    ASSERT_EQ (aVolumes.size(), 300u);
    EXPECT_NEAR (aVolumes.front(), aVolumes.back(), 1e-9 * aVolumes.back());
}

namespace DXF_ReadWriteTest {

//! A drawing of one block of theFaces quads and theInserts inserts of it,
//! each insert an array of theColumns by theRows; with theSelf the block
//! also inserts itself.
std::string InsertDrawing (int theFaces, int theInserts, int theColumns, int theRows, bool theSelf = false)
{
    std::string aText = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  8\n0\n  2\nQuads\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n  3\nQuads\n";
    for (int i = 0; i < theFaces; ++i) {
        const std::string aX = std::to_string (i);
        aText += "  0\n3DFACE\n  8\n0\n 10\n" + aX + "\n 20\n0\n 30\n0\n 11\n" + aX + ".5\n 21\n0\n 31\n0\n 12\n" + aX
               + ".5\n 22\n1\n 32\n0\n 13\n" + aX + "\n 23\n1\n 33\n0\n";
    }
    if (theSelf) {
        aText += "  0\nINSERT\n  8\n0\n  2\nquads\n 10\n0\n 20\n0\n 30\n0\n";
    }
    aText += "  0\nENDBLK\n  8\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < theInserts; ++i) {
        aText += "  0\nINSERT\n  8\n0\n  2\nQuads\n 10\n0\n 20\n" + std::to_string (2 * i) + "\n 30\n0\n 70\n"
               + std::to_string (theColumns) + "\n 71\n" + std::to_string (theRows) + "\n 44\n1000\n 45\n1000\n";
    }
    return aText + "  0\nENDSEC\n  0\nEOF\n";
}

} // namespace DXF_ReadWriteTest

// Inserts are counted before the importer expands them: a drawing whose
// inserts come to more than a million entities is refused with a message
// (many inserts, a block that inserts itself); a small one is read with
// every copy, and so is a drawing of more than a million faces of its own.
TEST (DXF_ReadWriteTest, InsertExpansionIsBounded)
{
    using namespace DXF_ReadWriteTest;
    // Triangles of as few bytes as the importer takes a face in: the first
    // and the last corner at the origin, the others on the axes.
    std::string aPlain = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 1000001; ++i) {
        aPlain += "0\n3DFACE\n10\n0\n11\n1\n22\n1\n13\n0\n";
    }
    aPlain += "  0\nENDSEC\n  0\nEOF\n";
    struct Case
    {
        const char* myName;
        std::string myText;
        bool        myIsRead;
        size_t      myTriangles;
    } THE_CASES[] = {
        { "a block of 1,100 faces inserted 1,000 times", InsertDrawing (1100, 1000, 1, 1), false, 0 },
        { "a block of 1,000 faces inserted 1,000 times, each as an array", InsertDrawing (1000, 1001, 1000, 1000), false, 0 },
        { "a block that inserts itself", InsertDrawing (10, 1, 1, 1, true), false, 0 },
        { "one face as an array of 32767 by 32767", InsertDrawing (1, 1, 32767, 32767), false, 0 },
        { "100 faces as an array of 100 by 101", InsertDrawing (100, 1, 100, 101), false, 0 },
        { "999 faces inserted 1,000 times", InsertDrawing (999, 1000, 1, 1), true, 999 * 1000 * 2 },
        // Every copy of an array insert is drawn, up to the bound itself.
        { "10 faces inserted 10 times, 2 by 3", InsertDrawing (10, 10, 2, 3), true, 10 * 10 * 6 * 2 },
        { "100 faces as an array of 100 by 100", InsertDrawing (100, 1, 100, 100), true, 100 * 100 * 100 * 2 },
        { "1,000,001 faces and no insert", aPlain, true, 1000001 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/inserts.dxf";
        std::ofstream (aPath, std::ios::binary) << aCase.myText;
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        EXPECT_EQ (isRead, aCase.myIsRead) << aLog.All();
        if (aCase.myIsRead) {
            EXPECT_EQ (Measure (aModel).myTriangles, aCase.myTriangles);
        } else if (aCase.myText.find ("\nquads\n") != std::string::npos) {
            EXPECT_EQ (aLog.Count ("ERROR - DXF: block \"Quads\" inserts itself, directly or through other blocks; the drawing is not read"), 1u)
                << aLog.All();
        } else {
            EXPECT_EQ (aLog.Count ("DXF: the block inserts of the drawing expand to more than 1000000 entities; the drawing is not read"), 1u)
                << aLog.All();
        }
    }
}

// A block is placed where each of its inserts puts it, its solids and its
// faces alike, at every level of nesting; a block that nothing inserts
// adds nothing. ezdxf places the same blocks: its virtual entities of the
// inserts for the faces, its matrices of the inserts for the solids.
TEST (DXF_ReadWriteTest, BlocksArePlacedByTheirInserts)
{
    using namespace DXF_ReadWriteTest;
    const std::string aFolder = VeltoTest::TempDir() + "/blocks";
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("blocks '" + aFolder + "'", anOutput));
    std::map<std::string, std::vector<double> > aPlaced = Lines (anOutput);
    const struct
    {
        const char* myName;
        size_t      mySolids; //!< as counted by hand
    } THE_CASES[] = {
        { "unused.dxf", 4 },   // four in the model space, one in a block no insert places
        { "once.dxf", 1 },     // moved, the base point taken off
        { "thrice.dxf", 3 },   // as drawn, turned a quarter, scaled twice
        { "extruded.dxf", 2 }, // on two other extrusion directions, one mirrored
        { "nested.dxf", 4 },   // three levels, two inserts at the two upper ones
        { "stretched.dxf", 2 }, // scaled unequally, directly and over a turned insert within
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aKey = aCase.myName;
        ASSERT_EQ (aPlaced[aKey + "-solids"], std::vector<double> { double (aCase.mySolids) }) << anOutput;
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aFolder + "/" + aCase.myName, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        EXPECT_EQ (aLog.All(), "");
        std::vector<double> anExpected = aPlaced[aKey + "-volumes"];
        std::sort (anExpected.begin(), anExpected.end());
        const std::vector<double> aVolumes = Volumes (aModel);
        EXPECT_EQ (aVolumes.size(), aCase.mySolids);
        for (size_t i = 0; i < aVolumes.size() && aVolumes.size() == anExpected.size(); ++i) {
            EXPECT_NEAR (aVolumes[i], anExpected[i], 1e-6 * anExpected[i]);
        }
        const Extent aSolids = SolidsExtent (aModel);
        EXPECT_EQ (aSolids.myParts, aCase.mySolids);
        ExpectBox (aSolids, aPlaced[aKey + "-solid-box"], 1.0);
        const Extent aFaces = Measure (aModel);
        EXPECT_EQ (double (aFaces.myTriangles), aPlaced[aKey + "-3DFACE-triangles"].at (0));
        if (aFaces.myTriangles > 0) {
            ExpectBox (aFaces, aPlaced[aKey + "-3DFACE-box"], 1.0);
        }
    }
}

// Blocks that insert each other are refused with an ERROR naming the block
// met again, through the DXF test program as through the reader; nested
// blocks reach the written STL, which assimp finds where ezdxf places them.
TEST (DXF_ReadWriteTest, NestedBlocksThroughTheTestProgram)
{
    using namespace DXF_ReadWriteTest;
    const std::string aFolder = VeltoTest::TempDir() + "/blocks";
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("blocks '" + aFolder + "'", anOutput));
    std::map<std::string, std::vector<double> > aPlaced = Lines (anOutput);

    const std::string aStl     = VeltoTest::TempDir() + "/nested.stl";
    int               aStatus  = -1;
    std::string       aConsole = RunConvert (aFolder + "/nested.dxf", aStl, aStatus);
    EXPECT_EQ (aStatus, 0) << aConsole;
    EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
    const FBXAssimp::Scene aWritten = FBXAssimp::Read (aStl, false);
    ASSERT_TRUE (aWritten.myIsRead) << aWritten.myError;
    // Four cubes of 12 triangles and four triangles of faces.
    EXPECT_EQ (aWritten.myTriangles, 4u * 12u + 4u);
    const std::vector<double>& aBox = aPlaced["nested.dxf-solid-box"];
    ASSERT_EQ (aBox.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        // The STL is in single precision.
        EXPECT_NEAR (aWritten.myMin[k], aBox[k], 1e-4) << "axis " << k;
        EXPECT_NEAR (aWritten.myMax[k], aBox[k + 3], 1e-4) << "axis " << k;
    }

    const std::string anError = "ERROR - DXF: block \"Outer\" inserts itself, directly or through other blocks; the drawing is not read";
    aConsole = RunConvert (aFolder + "/cycle.dxf", VeltoTest::TempDir() + "/cycle.stl", aStatus);
    EXPECT_EQ (aStatus, 1) << aConsole;
    EXPECT_NE (aConsole.find (anError), std::string::npos) << aConsole;
    EXPECT_FALSE (std::filesystem::exists (VeltoTest::TempDir() + "/cycle.stl"));
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    bool                  isRead = true;
    Read (aFolder + "/cycle.dxf", &isRead);
    EXPECT_FALSE (isRead);
    EXPECT_EQ (aLog.Count (anError), 1u) << aLog.All();
}

// A drawing from BricsCAD of blocks of lines inserted through a block of
// inserts, mirrored and turned: every line of the nested blocks is read, as
// many as ezdxf's virtual entities give, and the model space's own
// polylines beside them.
TEST (DXF_ReadWriteTest, NestedBlocksOfARealDrawing)
{
    using namespace DXF_ReadWriteTest;
    const std::string aPath = VeltoTest::DataPath ("dxf/insert_bricscad_level_1.dxf");
    std::string       anOutput;
    ASSERT_TRUE (RunOracle ("check '" + aPath + "'", anOutput));
    std::map<std::string, std::vector<double> > aCounts = Lines (anOutput);
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    bool                  isRead = false;
    const ModelData_Model aModel = Read (aPath, &isRead);
    ASSERT_TRUE (isRead) << aLog.All();
    EXPECT_EQ (aLog.All(), "");
    EXPECT_EQ (std::vector<double> { double (Segments (aModel)) }, aCounts["placed-segments"]);
}

// A block inserted many times is one part in the model, which every insert
// places as an instance: 999 faces inserted 1,000 times are 999 faces of
// one part and a thousand occurrences of it.
TEST (DXF_ReadWriteTest, InsertedBlocksAreSharedInstances)
{
    using namespace DXF_ReadWriteTest;
    const std::string aPath = VeltoTest::TempDir() + "/shared.dxf";
    std::ofstream (aPath, std::ios::binary) << InsertDrawing (999, 1000, 1, 1);
    bool                  isRead = false;
    const ModelData_Model aModel = Read (aPath, &isRead);
    ASSERT_TRUE (isRead);
    const std::vector<Occurrence> anOccurrences = Occurrences (aModel);
    ASSERT_EQ (anOccurrences.size(), 1000u);
    for (const Occurrence& anOccurrence : anOccurrences) {
        EXPECT_TRUE (anOccurrence.myPart == anOccurrences.front().myPart);
    }
    EXPECT_EQ (Triangles (anOccurrences.front().myPart).NumberOfFaces(), 999 * 2);
    // Each insert moves its copy 2 units up y: the thousandth lies at 1998.
    EXPECT_NEAR (Measure (aModel).Max (1), 1998.0 + 1.0, 1e-9);
}

// An insert whose placement is no placement (a scale of zero, a value that
// is not a finite number or one too large to place, for any copy of an
// array insert) is left out with a
// WARNING naming its block and line; the drawing's own face stays.
TEST (DXF_ReadWriteTest, InsertsThatPlaceNothingAreTold)
{
    using namespace DXF_ReadWriteTest;
    const struct
    {
        const char* myName;
        const char* myBase;   //!< the block's base point x
        const char* myPairs;  //!< of the second insert
    } THE_CASES[] = {
        { "a scale of zero", "0", " 41\n0\n" },
        { "a point that is no number", "0", " 20\nnan\n" },
        { "a scale too large to place", "0", " 41\n1e300\n 42\n1e300\n 43\n1e300\n" },
        { "an extrusion direction of no length", "0", "210\n0\n220\n0\n230\n0\n" },
        { "a base point that is no number", "inf", "" },
        { "a base point that is a number only in part", "5,5", "" },
        { "a column spacing that is no number", "0", " 70\n2\n 44\nnan\n" },
        { "a row count that is no number", "0", " 71\nnan\n" },
        { "a row spacing too large to place", "0", " 71\n3\n 45\n1e308\n" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::ostringstream aText;
        aText
            << "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nF\n 10\n" << aCase.myBase << "\n 20\n0\n 30\n0\n"
            << "  0\n3DFACE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n 12\n0\n 22\n1\n 32\n0\n 13\n0\n 23\n1\n 33\n0\n"
            << "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
            << "  0\n3DFACE\n  8\n0\n 10\n5\n 20\n0\n 30\n0\n 11\n6\n 21\n0\n 31\n0\n 12\n5\n 22\n1\n 32\n0\n 13\n5\n 23\n1\n 33\n0\n"
            << "  0\nINSERT\n  2\nF\n 10\n0\n 20\n0\n 30\n0\n" << aCase.myPairs << "  0\nENDSEC\n  0\nEOF\n";
        const std::string aDrawing = aText.str();
        const std::string aLine = std::to_string (std::count (aDrawing.begin(), aDrawing.begin() + std::ptrdiff_t (aDrawing.find ("  0\nINSERT")), '\n') + 1);
        const std::string aPath = VeltoTest::TempDir() + "/placing.dxf";
        std::ofstream (aPath, std::ios::binary) << aDrawing;
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        bool                  isRead = false;
        const ModelData_Model aModel = Read (aPath, &isRead);
        ASSERT_TRUE (isRead) << aLog.All();
        EXPECT_EQ (Measure (aModel).myTriangles, 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("WARNING - DXF: the insert of block \"F\" on line " + aLine + " places nothing (a scale of zero, or a value that is not "
                               "a finite number or too large); it is left out"),
                   1u)
            << aLog.All();
        EXPECT_EQ (aLog.Count ("WARNING"), 1u) << aLog.All();
    }
}

namespace DXF_ReadWriteTest {

//! A drawing of block "T", a triangle (0 0, 1 0, 0 1) about its base point
//! at the origin, and theBlocks (whole BLOCK ... ENDBLK entities); its model
//! space is a triangle of its own (50 0, 51 0, 50 1) and theInserts.
std::string ArrayDrawing (const std::string& theInserts, const std::string& theBlocks = "")
{
    return "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nT\n 10\n0\n 20\n0\n 30\n0\n"
           "  0\n3DFACE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n 12\n0\n 22\n1\n 32\n0\n 13\n0\n 23\n1\n 33\n0\n"
           "  0\nENDBLK\n"
         + theBlocks + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
         + "  0\n3DFACE\n  8\n0\n 10\n50\n 20\n0\n 30\n0\n 11\n51\n 21\n0\n 31\n0\n 12\n50\n 22\n1\n 32\n0\n 13\n50\n 23\n1\n 33\n0\n"
         + theInserts + "  0\nENDSEC\n  0\nEOF\n";
}

//! The box of each triangle assimp reads from theStl (min x y z, max x y
//! z), rounded to thousandths (the STL is in single precision), sorted.
std::vector<std::vector<double> > TriangleBoxes (const std::string& theStl)
{
    std::vector<std::vector<double> > aBoxes;
    Assimp::Importer                  anImporter;
    const aiScene*                    aScene = anImporter.ReadFile (theStl, aiProcess_Triangulate);
    for (unsigned m = 0; aScene && m < aScene->mNumMeshes; ++m) {
        const aiMesh* aMesh = aScene->mMeshes[m];
        for (unsigned f = 0; f < aMesh->mNumFaces; ++f) {
            std::vector<double> aBox { 1e300, 1e300, 1e300, -1e300, -1e300, -1e300 };
            for (unsigned i = 0; i < aMesh->mFaces[f].mNumIndices; ++i) {
                const aiVector3D& aPoint = aMesh->mVertices[aMesh->mFaces[f].mIndices[i]];
                for (int k = 0; k < 3; ++k) {
                    aBox[k]     = std::min (aBox[k], std::round (1000.0 * aPoint[k]) / 1000.0);
                    aBox[k + 3] = std::max (aBox[k + 3], std::round (1000.0 * aPoint[k]) / 1000.0);
                }
            }
            aBoxes.push_back (aBox);
        }
    }
    std::sort (aBoxes.begin(), aBoxes.end());
    return aBoxes;
}

} // namespace DXF_ReadWriteTest

// An array insert places rows times columns copies of its block, each moved
// by the spacings in the insert's own turned plane (the spacings are not
// scaled), nested arrays too; a count below one is one copy, a spacing that
// is no number places nothing and says so, and an array of more copies than
// the file can bound is refused. Through the DXF test program as a user
// converts a drawing, the written STL read by assimp and checked against
// boxes worked out by hand; the copies are instances of one part.
TEST (DXF_ReadWriteTest, ArrayInsertsPlaceEveryCopy)
{
    using namespace DXF_ReadWriteTest;
    typedef std::vector<double> Box;
    const Box  aModelFace { 50, 0, 0, 51, 1, 0 };
    const auto aTriangle = [] (double theX, double theY) { return Box { theX, theY, 0, theX + 1, theY + 1, 0 }; };
    const struct
    {
        const char*      myName;
        std::string      myDrawing;
        int              myStatus;
        std::vector<Box> myBoxes;   //!< besides the model's own triangle
        const char*      myMessage; //!< on the console, @ for the first insert's line; no other when empty
    } THE_CASES[] = {
        // At (10, 20), turned a quarter and scaled twice, 3 columns 5 apart
        // and 2 rows 7 apart: the copy of column c and row r lies at
        // (10 - 7 r, 20 + 5 c), the triangle turned into (0 0, 0 2, -2 0).
        { "3 by 2, turned and scaled",
          ArrayDrawing ("  0\nINSERT\n  2\nT\n 10\n10\n 20\n20\n 30\n0\n 41\n2\n 42\n2\n 43\n2\n 50\n90\n 70\n3\n 71\n2\n 44\n5\n 45\n7\n"),
          0,
          { { 8, 20, 0, 10, 22, 0 }, { 8, 25, 0, 10, 27, 0 }, { 8, 30, 0, 10, 32, 0 },
            { 1, 20, 0, 3, 22, 0 }, { 1, 25, 0, 3, 27, 0 }, { 1, 30, 0, 3, 32, 0 } },
          "" },
        // Two rows 10 apart at (100, 0) of a block of two columns 3 apart.
        { "an array of arrays",
          ArrayDrawing ("  0\nINSERT\n  2\nRow\n 10\n100\n 20\n0\n 30\n0\n 71\n2\n 45\n10\n",
                        "  0\nBLOCK\n  2\nRow\n 10\n0\n 20\n0\n 30\n0\n  0\nINSERT\n  2\nT\n 10\n0\n 20\n0\n 30\n0\n 70\n2\n 44\n3\n  0\nENDBLK\n"),
          0,
          { aTriangle (100, 0), aTriangle (103, 0), aTriangle (100, 10), aTriangle (103, 10) },
          "" },
        { "counts of 0 and -3",
          ArrayDrawing ("  0\nINSERT\n  2\nT\n 10\n10\n 20\n20\n 30\n0\n 70\n0\n 71\n-3\n 44\n5\n 45\n7\n"), 0, { aTriangle (10, 20) }, "" },
        { "a column spacing that is no number",
          ArrayDrawing ("  0\nINSERT\n  2\nT\n 10\n10\n 20\n20\n 30\n0\n 70\n3\n 44\nnan\n"),
          0,
          {},
          "WARNING - DXF: the insert of block \"T\" on line @ places nothing (a scale of zero, or a value that is not a finite number or too "
          "large); it is left out" },
        { "32767 by 32767",
          ArrayDrawing ("  0\nINSERT\n  2\nT\n 10\n0\n 20\n0\n 30\n0\n 70\n32767\n 71\n32767\n 44\n2\n 45\n2\n"),
          1,
          {},
          "ERROR - DXF: the block inserts of the drawing expand to more than 1000000 entities; the drawing is not read" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const std::string aPath = VeltoTest::TempDir() + "/array.dxf";
        const std::string aStl  = VeltoTest::TempDir() + "/array.stl";
        std::ofstream (aPath, std::ios::binary) << aCase.myDrawing;
        int               aStatus  = -1;
        const std::string aConsole = RunConvert (aPath, aStl, aStatus);
        EXPECT_EQ (aStatus, aCase.myStatus) << aConsole;
        // @ stands for the line of the first insert.
        std::string       aMessage = aCase.myMessage;
        const size_t      anAt     = aMessage.find ('@');
        if (anAt != std::string::npos) {
            const auto anInsert = aCase.myDrawing.begin() + std::ptrdiff_t (aCase.myDrawing.find ("  0\nINSERT"));
            aMessage.replace (anAt, 1, std::to_string (std::count (aCase.myDrawing.begin(), anInsert, '\n') + 1));
        }
        if (aMessage.empty()) {
            EXPECT_EQ (aConsole.find ("WARNING"), std::string::npos) << aConsole;
            EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
        } else {
            EXPECT_NE (aConsole.find (aMessage), std::string::npos) << aConsole;
        }
        if (aCase.myStatus != 0) {
            EXPECT_FALSE (std::filesystem::exists (aStl));
            continue;
        }
        std::vector<Box> anExpected = aCase.myBoxes;
        anExpected.push_back (aModelFace);
        std::sort (anExpected.begin(), anExpected.end());
        EXPECT_EQ (TriangleBoxes (aStl), anExpected);
    }

    // The six copies of the first drawing are instances of one part, the block's.
    const std::string aPath = VeltoTest::TempDir() + "/array.dxf";
    std::ofstream (aPath, std::ios::binary) << THE_CASES[0].myDrawing;
    bool                  isRead = false;
    const ModelData_Model aModel = Read (aPath, &isRead);
    ASSERT_TRUE (isRead);
    std::vector<Occurrence> aCopies;
    for (const Occurrence& anOccurrence : Occurrences (aModel)) {
        if (std::find (anOccurrence.myPath.begin(), anOccurrence.myPath.end(), "T") != anOccurrence.myPath.end()) {
            aCopies.push_back (anOccurrence);
        }
    }
    ASSERT_EQ (aCopies.size(), 6u);
    for (const Occurrence& anOccurrence : aCopies) {
        EXPECT_TRUE (anOccurrence.myPart == aCopies.front().myPart);
    }
}
