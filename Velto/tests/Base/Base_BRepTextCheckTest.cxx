/*
 * Tests the check that reads a shape text before the kernel's own reader does. Texts written by
 * the kernel and the kit's B-rep files must be accepted, and one test compares the records in the
 * result with the faces and edges of a box. The malformed texts mostly start from one small valid
 * text in which a single fragment is replaced, so that the refusal points at that fragment. The
 * last test mutates a written text and lets the kernel read whatever the check accepts; a
 * Standard_Failure is tolerated there, a crash is not.
 */
#include <Base_BRepTextCheck.hxx>

#include <VeltoTest.hxx>
#include <VeltoTestShapes.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace Base_BRepTextCheckTest {

using velto::internal::Base_BRepTextCheck;

bool IsAccepted (const std::string& theText, std::string* theError = nullptr)
{
    Base_BRepTextCheck::Result aResult;
    // The flag true says that a reference to the root shape follows the shape table, as in a
    // complete text; a set without one is checked with false.
    const bool                 isAccepted = Base_BRepTextCheck::Check (theText.data(), theText.size(), true, aResult);
    if (theError) {
        *theError = aResult.myError;
    }
    return isAccepted;
}

//! A compound of everything the kernel's writer has a record for: located
//! solids sharing one shape, meshes with polygons on them, a 3D polygon with
//! parameters, and a face that has a mesh but no surface.
TopoDS_Shape RichShape()
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    gp_Trsf            aShift;
    aShift.SetTranslation (gp_Vec (0., 50., 0.));
    aBuilder.Add (aCompound, aBox);
    // The moved box differs only in its location, so the shape table holds the box once and the
    // compound refers to it twice.
    aBuilder.Add (aCompound, aBox.Moved (aShift));
    aBuilder.Add (aCompound, BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., 80.), 5.).Shape());
    // Only the solids are in the compound at this point, so the mesher does not touch the edge and
    // the face added below.
    BRepMesh_IncrementalMesh (aCompound, 0.5);

    TopoDS_Edge         anEdge = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2(), 4.));
    TColgp_Array1OfPnt  aNodes (1, 3);
    TColStd_Array1OfReal aParams (1, 3);
    for (int i = 1; i <= 3; ++i) {
        aNodes (i)  = gp_Pnt (i, 0., 0.);
        aParams (i) = i;
    }
    // The edge keeps its circle and gets the polygon as a second representation, with one
    // parameter for each of the three nodes.
    aBuilder.UpdateEdge (anEdge, new Poly_Polygon3D (aNodes, aParams));
    aBuilder.Add (aCompound, anEdge);

    aBuilder.Add (aCompound, VeltoTest::MeshOnlyFace());
    return aCompound;
}

std::string Written (const TopoDS_Shape& theShape, TopTools_FormatVersion theVersion, bool theWithTriangles)
{
    std::ostringstream aStream;
    // Puts a line ahead of the version header, so each accepted text also shows that the check
    // passes over such a line.
    aStream << "DBRep_DrawableShape\n";
    BRepTools::Write (theShape, aStream, theWithTriangles, Standard_True, theVersion);
    return aStream.str();
}

//! A vertex on a B-spline curve: the smallest text with a counted geometry.
std::string CurveText (const std::string& theCurve)
{
    // The line "0.5 1 1 0" puts the vertex at parameter 0.5 of curve 1 with location 0, and the
    // closing "+1 0" names the root shape. The refused texts search for these fragments literally,
    // blanks included: if one is reworded here, the search fails and std::string::replace throws
    // std::out_of_range.
    return "\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\nCurves 1\n" + theCurve
         + "\nPolygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\nTriangulations 0\n\nTShapes 1\nVe\n1e-07\n0 0 0\n0.5 1 1 0\n0 0\n\n0101101\n*\n+1 0 \n";
}

// Type 7, two flags, degree 1, two poles and two knots; then the poles and each knot with its
// multiplicity. The multiplicities 2 + 2 equal 2 poles + degree 1 + 1.
const char THE_BSPLINE[] = "7 0 0 1 2 2\n0 0 0\n1 1 1\n0 2 1 2";

TEST (Base_BRepTextCheckTest, EverythingTheKernelWritesIsAccepted)
{
    const TopoDS_Shape aShape = RichShape();
    for (TopTools_FormatVersion aVersion :
         { TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2, TopTools_FormatVersion_VERSION_3 }) {
        for (bool withTriangles : { false, true }) {
            const std::string aText = Written (aShape, aVersion, withTriangles);
            Base_BRepTextCheck::Result aResult;
            EXPECT_TRUE (Base_BRepTextCheck::Check (aText.data(), aText.size(), true, aResult))
                << "version " << aVersion << " triangles " << withTriangles << ": " << aResult.myError;
            EXPECT_EQ (aResult.myVersion, static_cast<int> (aVersion));
        }
    }
    for (const auto& anEntry : std::filesystem::directory_iterator (VeltoTest::DataPath ("brep"))) {
        // The file goes to the check byte for byte, without a pass through the kernel; binary mode
        // keeps its line ends unchanged.
        std::ifstream     aFile (anEntry.path(), std::ios::binary);
        std::stringstream aText;
        aText << aFile.rdbuf();
        std::string anError;
        EXPECT_TRUE (IsAccepted (aText.str(), &anError)) << anEntry.path() << ": " << anError;
    }
    EXPECT_TRUE (IsAccepted (CurveText (THE_BSPLINE)));
    // The longest number a reader's buffer takes, in a long run of numbers.
    std::string aMesh = "\nTriangulations 1\n40 1 0 0\n";
    // 40 nodes take 120 numbers. Number 70 is "1." and 252 digits, 254 characters in all; the
    // refused texts hold the counterpart, one character longer. Its place well inside the run
    // makes sure that it is met while numbers are read in bulk.
    for (int i = 0; i < 120; ++i) {
        aMesh += (i == 70 ? "1." + std::string (252, '5') : std::to_string (0.125 * i)) + " ";
    }
    std::string aMeshed = CurveText (THE_BSPLINE);
    // The search text is 18 characters long. Its leading line break matters: without it the search
    // would stop at the end of "PolygonOnTriangulations 0", which comes earlier.
    aMeshed.replace (aMeshed.find ("\nTriangulations 0\n"), 18, aMesh + "1 2 3\n");
    std::string anError;
    EXPECT_TRUE (IsAccepted (aMeshed, &anError)) << anError;
    // A shape set alone, as native files store it, ends at its table.
    const std::string aSet = Written (aShape, TopTools_FormatVersion_VERSION_1, true);
    Base_BRepTextCheck::Result aResult;
    // The last plus sign starts the reference to the root shape. Ending the text there leaves the
    // table alone, which is complete only when the flag is false.
    EXPECT_TRUE (Base_BRepTextCheck::Check (aSet.data(), aSet.rfind ('+'), false, aResult)) << aResult.myError;
}

TEST (Base_BRepTextCheckTest, RecordsWhatTheShapesName)
{
    const std::string aText = Written (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopTools_FormatVersion_VERSION_1, false);
    Base_BRepTextCheck::Result aResult;
    ASSERT_TRUE (Base_BRepTextCheck::Check (aText.data(), aText.size(), true, aResult));
    int aNbFaces = 0, aNbEdges = 0;
    // The table lists a shared shape once, so the box gives 12 edges and not the 24 met when
    // walking face by face. An edge counts only if both its 3D curve and a curve on a surface were
    // recorded.
    for (const Base_BRepTextCheck::ShapeRecord& aRecord : aResult.myShapes) {
        aNbFaces += aRecord.myType == TopAbs_FACE && aRecord.mySurface ? 1 : 0;
        aNbEdges += aRecord.myType == TopAbs_EDGE && aRecord.myCurve3d && aRecord.myCurveOnSurf ? 1 : 0;
    }
    EXPECT_EQ (aNbFaces, 6);
    EXPECT_EQ (aNbEdges, 12);
}

struct Refused
{
    const char* myName;
    std::string myText;
};

std::string Repeated (const std::string& theText, int theCount)
{
    std::string aResult;
    for (int i = 0; i < theCount; ++i) {
        aResult += theText;
    }
    return aResult;
}

//! Texts on which the kernel's reader allocates without bound, overruns a
//! buffer, follows a bad index, recurses without end or walks without end.
std::vector<Refused> RefusedTexts()
{
    const std::string aGood = CurveText (THE_BSPLINE);
    // Replaces the first place where theFrom occurs and leaves the rest of the good text alone. A
    // fragment that is not found throws, so a case cannot silently test the unchanged text.
    auto aReplaced = [&aGood] (const std::string& theFrom, const std::string& theTo) {
        std::string aText = aGood;
        aText.replace (aText.find (theFrom), theFrom.size(), theTo);
        return aText;
    };
    std::string aDeepCurve = THE_BSPLINE;
    // Each pass puts one more trimmed curve, type 8 with the range 0 to 1, in front, so the
    // B-spline ends up 100 levels down.
    for (int i = 0; i < 100; ++i) {
        aDeepCurve = "8 0 1\n" + aDeepCurve;
    }
    // Each location chains the two before it: the chains grow as Fibonacci numbers.
    std::string aChains = "Locations 41\n1\n1 0 0 0\n0 1 0 0\n0 0 1 1\n1\n1 0 0 0\n0 1 0 0\n0 0 1 2\n";
    // For i = 3 the line is "2 2 1 1 1 0": location 2 to the power 1, location 1 to the power 1,
    // end of list. The chain lengths add up as 1, 1, 2, 3, 5, so number 41 stands for 165580141
    // matrices.
    for (int i = 3; i <= 41; ++i) {
        aChains += "2 " + std::to_string (i - 1) + " 1 " + std::to_string (i - 2) + " 1 0\n";
    }
    // Each compound holds the one before twice: 2^60 occurrences of the vertex.
    std::string aShared = "TShapes 61\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n";
    // References count back from the end of the table, so among 61 shapes the number 61 is the
    // vertex and 2 is shape 60. Every compound names the shape just before it, twice.
    for (int i = 2; i <= 61; ++i) {
        aShared += "Co\n\n1100000\n+" + std::to_string (62 - i + 1) + " 0 +" + std::to_string (62 - i + 1) + " 0 *\n";
    }
    // Reference 1 is the last shape in the table, here the outermost compound; the walk from the
    // root has to meet all the levels.
    aShared += "\n+1 0\n";
    std::string aNested = "TShapes 1200\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n";
    for (int i = 2; i <= 1200; ++i) {
        aNested += "Co\n\n1100000\n+" + std::to_string (1200 - i + 2) + " 0 *\n";
    }
    aNested += "\n+1 0\n";
    // Runs from the shape table to the end of the text and so includes the root reference. A text
    // put in its place has to bring its own, as aShared and aNested do.
    const std::string aTShapes = aGood.substr (aGood.find ("TShapes"));
    // A mesh of 40 nodes: long runs of numbers, taken in blocks, with one
    // number replaced.
    auto aNodes = [] (const std::string& theOdd) {
        // Number 70 is replaced by theOdd. A theOdd with line breaks can also end the run early:
        // "1\n1 2 3\nTShapes" leaves 71 of the 120 numbers, followed by a triangle and a section
        // name where coordinates are due.
        std::string aText = "\nTriangulations 1\n40 1 0 0\n";
        for (int i = 0; i < 120; ++i) {
            aText += (i == 70 ? theOdd : std::to_string (0.125 * i)) + (i % 3 == 2 ? "\n" : " ");
        }
        return aText + "1 2 3\n";
    };
    const std::string aMeshed  = "\nTriangulations 1\n3 1 0 0\n0 0 0 1 0 0 0 1 0\n1 2 4\n";
    // In the pole net case both counts are 2147483647, and their product leaves 1 when cut to 32
    // bits, so a size computed that way would look tiny. The literals holding a NUL pass their
    // length, since the string would otherwise end at it, and "1\0" "5" is written in two pieces
    // because "\05" would be read as a single octal character.
    return {
        { "empty", "" },
        { "no header", "DBRep_DrawableShape\nLocations 0\n" },
        { "a long line before the header", std::string (120, 'x') + aGood },
        { "a header alone", "\nCASCADE Topology V1, (c) Matra-Datavision\n" },
        { "60 million poles", aReplaced ("7 0 0 1 2 2", "7 0 0 1 60000000 2") },
        // The kernel builds the outer geometry on the null one and crashes.
        { "an extrusion of a line of null direction", aReplaced ("Surfaces 0\n", "Surfaces 1\n6 0 0 1\n1 0 0 0 0 0 0\n") },
        { "a trimmed offset of a line of null direction", aReplaced ("Curves 1\n7 0 0 1 2 2", "Curves 2\n8 0 1\n9 1 0 0 1\n1 0 0 0 0 0 0\n7 0 0 1 2 2") },
        { "a pole net whose size wraps", aReplaced ("Surfaces 0\n", "Surfaces 1\n9 0 0 0 0 1 1 2147483647 2147483647 2 2\n0 2 1 2\n0 2 1 2\n") },
        { "a negative pole count", aReplaced ("7 0 0 1 2 2", "7 0 0 1 -2 2") },
        { "a pole count past int", aReplaced ("7 0 0 1 2 2", "7 0 0 1 99999999999 2") },
        { "a degree past 25", aReplaced ("7 0 0 1 2 2", "7 0 0 26 2 2") },
        { "a multiplicity past the degree", aReplaced ("0 2 1 2", "0 2 1 1000000000") },
        { "an unknown curve type", aReplaced ("7 0 0 1", "12 0 0 1") },
        { "a number that is a word", aReplaced ("1 1 1\n", "1 x 1\n") },
        { "a 300-byte word", aReplaced ("1 1 1\n", "1 " + std::string (300, '1') + " 1\n") },
        { "a 300-byte section name", aReplaced ("Surfaces", std::string (300, 'S')) },
        { "a NUL byte", aReplaced ("Surfaces 0", std::string ("Surf\0ces 0", 10)) },
        { "curves nested 100 deep", aReplaced (THE_BSPLINE, aDeepCurve) },
        { "a curve index past the table", aReplaced ("0.5 1 1 0", "0.5 1 2 0") },
        { "a location index past the table", aReplaced ("0.5 1 1 0", "0.5 1 1 1") },
        { "a shape reference to itself", aReplaced ("*\n+1 0", "+1 0 *\n+1 0") },
        { "a shape reference past the table", aReplaced ("+1 0 \n", "+2 0 \n") },
        { "a shape reference of zero", aReplaced ("+1 0 \n", "+0 0 \n") },
        { "no shape named", aReplaced ("+1 0 \n", "*\n") },
        { "an unknown shape type", aReplaced ("TShapes 1\nVe", "TShapes 1\nXx") },
        { "short shape flags", aReplaced ("0101101", "01") },
        { "an empty shape table", aReplaced (aTShapes, "TShapes 0\n\n+1 0\n") },
        { "a doubling location chain", aReplaced ("Locations 0\n", aChains) },
        { "a location naming itself", aReplaced ("Locations 0\n", "Locations 1\n2 1 1 0\n") },
        { "an unknown location type", aReplaced ("Locations 0\n", "Locations 1\n3\n") },
        { "a triangle past the nodes", aReplaced ("\nTriangulations 0\n", aMeshed) },
        { "sharing that walks 2^60 shapes", aReplaced (aTShapes, aShared) },
        { "shapes nested 1200 deep", aReplaced (aTShapes, aNested) },
        { "a 300-digit number among many", aReplaced ("\nTriangulations 0\n", aNodes (std::string (300, '7'))) },
        { "a 255-digit number among many", aReplaced ("\nTriangulations 0\n", aNodes ("1." + std::string (253, '5'))) },
        { "a letter among many numbers", aReplaced ("\nTriangulations 0\n", aNodes ("1x5")) },
        { "a NUL among many numbers", aReplaced ("\nTriangulations 0\n", aNodes (std::string ("1\0" "5", 3))) },
        { "numbers missing among many", aReplaced ("\nTriangulations 0\n", aNodes ("1\n1 2 3\nTShapes")) },
        { "cut in the curve", aGood.substr (0, aGood.find ("0 2 1 2")) },
        { "cut before the shape", aGood.substr (0, aGood.rfind ('+')) },
    };
}

TEST (Base_BRepTextCheckTest, HostileTextsAreRefused)
{
    for (const Refused& aCase : RefusedTexts()) {
        std::string anError;
        EXPECT_FALSE (IsAccepted (aCase.myText, &anError)) << aCase.myName;
        // The empty text must be refused like the others, but no message is demanded for it.
        EXPECT_FALSE (aCase.myText.empty() ? false : anError.empty()) << aCase.myName;
    }
}

TEST (Base_BRepTextCheckTest, FaceTriangulationLines)
{
    const std::string aText = Written (VeltoTest::MeshOnlyFace(), TopTools_FormatVersion_VERSION_1, true);
    const size_t      aLine = aText.find ("\n2  1\n");
    ASSERT_NE (aLine, std::string::npos);
    // Has to hold before the changes are tried, or the refusals in the loop would say nothing
    // about this line.
    EXPECT_TRUE (IsAccepted (aText));
    // In turn: another index, no index, a word for the index, another marker, and a number too
    // many.
    for (const char* aBad : { "\n2  2\n", "\n2\n", "\n2  x\n", "\n3  1\n", "\n2  1 1\n" }) {
        std::string aChanged = aText;
        aChanged.replace (aLine, 6, aBad);
        EXPECT_FALSE (IsAccepted (aChanged)) << aBad;
    }
}

// Whatever the check lets through, the kernel's reader reads without harm.
TEST (Base_BRepTextCheckTest, AcceptedMutationsReadSafely)
{
    const std::string aText = Written (RichShape(), TopTools_FormatVersion_VERSION_1, true);
    std::mt19937      aRandom (35);
    // These are characters that such texts are made of, and two letters besides, so a mutated
    // number often remains a number and gets past the first reading. The terminating NUL of the
    // array is kept out by the - 1 below.
    const char        THE_BYTES[] = "0123456789 -+.e\n*aZ";
    int               aNbAccepted = 0;
    for (int i = 0; i < 400; ++i) {
        std::string aMutant = aText;
        for (int k = 0; k < 3; ++k) {
            const size_t aPos = aRandom() % aMutant.size();
            switch (aRandom() % 3) {
            case 0: aMutant[aPos] = THE_BYTES[aRandom() % (sizeof (THE_BYTES) - 1)]; break;
            case 1: aMutant.erase (aPos, 1 + aRandom() % 8); break;
            default: aMutant.insert (aPos, 1, THE_BYTES[aRandom() % (sizeof (THE_BYTES) - 1)]); break;
            }
        }
        // Only accepted mutants go on to the kernel; a refusal is a valid outcome here and is not
        // counted.
        if (!IsAccepted (aMutant)) {
            continue;
        }
        ++aNbAccepted;
        std::istringstream aStream (aMutant);
        TopoDS_Shape       aShape;
        try {
            BRepTools::Read (aShape, aStream, BRep_Builder());
        } catch (const Standard_Failure&) {
            // A refusal of the kernel's own is fine; a crash is not.
        }
    }
    // At least one mutant has to reach the kernel's reader, or the loop would have proved nothing
    // about accepted texts.
    EXPECT_GT (aNbAccepted, 0); // changed numbers keep the text's form
}

} // namespace Base_BRepTextCheckTest
