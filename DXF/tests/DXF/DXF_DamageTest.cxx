// Damaged and odd drawings through the DXF test program DXFTest_Measure, as
// a user reads one: what is left out is an ERROR naming the entity and the
// value, what the reader takes in place of a value is a WARNING saying what
// it takes, and what it reads is what ezdxf reads of the drawing (or, where
// ezdxf 0.18 refuses or fails on it, the figure worked out by hand).

#include <DXFTest_Oracle.hxx>
#include <FBXTest.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace DXF_DamageTest {

//! Runs DXFTest_Measure on thePath: its figures, and its console in theConsole.
std::map<std::string, std::vector<double> > Measured (const std::string& thePath, std::string& theConsole)
{
    const char* aBuild = std::getenv ("VELTO_BUILD_DIR");
    EXPECT_TRUE (aBuild && *aBuild);
    const std::string anErrors = thePath + ".console";
    int               aStatus  = -1;
    const std::string anOutput = FBXTest::Run (FBXTest::Quote (std::string (aBuild ? aBuild : ".") + "/tests/DXFTest_Measure") + " "
                                                   + FBXTest::Quote (thePath) + " 2> " + FBXTest::Quote (anErrors),
                                               aStatus);
    EXPECT_EQ (aStatus, 0);
    std::ifstream      aStream (anErrors, std::ios::binary);
    std::ostringstream aText;
    aText << aStream.rdbuf();
    theConsole = aText.str();
    return DXFTest::Lines (anOutput);
}

//! How many times theText occurs in theConsole.
size_t Count (const std::string& theConsole, const std::string& theText)
{
    size_t aCount = 0;
    for (size_t aFound = theConsole.find (theText); aFound != std::string::npos; aFound = theConsole.find (theText, aFound + 1)) {
        ++aCount;
    }
    return aCount;
}

//! A drawing of a 10 by 10 3DFACE (handle 1F) and theEntities (R2000 pairs).
std::string Drawing (const std::string& theEntities)
{
    return "  0\nSECTION\n  2\nENTITIES\n  0\n3DFACE\n  5\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbFace\n"
           " 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n0\n 31\n0\n 12\n10\n 22\n10\n 32\n0\n 13\n0\n 23\n10\n 33\n0\n"
         + theEntities + "  0\nENDSEC\n  0\nEOF\n";
}

//! A closed LWPOLYLINE square of side 10 (handle 2B, on line 39), its first side of theBulge.
std::string Square (const std::string& theBulge)
{
    return "  0\nLWPOLYLINE\n  5\n2B\n100\nAcDbEntity\n  8\n0\n100\nAcDbPolyline\n 90\n4\n 70\n1\n"
           " 10\n0\n 20\n0\n 42\n"
         + theBulge + "\n 10\n10\n 20\n0\n 10\n10\n 20\n10\n 10\n0\n 20\n10\n";
}

std::string Line (const std::string& theX)
{
    return "  0\nLINE\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n" + theX + "\n 20\n0\n 30\n0\n 11\n3\n 21\n4\n 31\n0\n";
}

std::string Circle (const std::string& theExtrusion)
{
    return "  0\nCIRCLE\n  5\n2C\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n 10\n0\n 20\n0\n 30\n0\n 40\n5\n" + theExtrusion;
}

//! A MESH (handle 2D) of a square of two triangles: theCount vertices
//! declared for the four it holds, theFaces its face list.
std::string Mesh (const std::string& theCount, const std::string& theFaces)
{
    return "  0\nMESH\n  5\n2D\n100\nAcDbEntity\n  8\n0\n100\nAcDbSubDMesh\n 71\n2\n 72\n0\n 91\n0\n 92\n" + theCount
         + "\n 10\n20\n 20\n0\n 30\n0\n 10\n30\n 20\n0\n 30\n0\n 10\n30\n 20\n10\n 30\n0\n 10\n20\n 20\n10\n 30\n0\n" + theFaces
         + " 94\n0\n 95\n0\n 90\n0\n";
}

//! A 2D POLYLINE (handle 2E) of three vertices, its second's flags theFlags.
std::string Polyline (const std::string& theFlags)
{
    std::string aText = "  0\nPOLYLINE\n  5\n2E\n100\nAcDbEntity\n  8\n0\n100\nAcDb2dPolyline\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n";
    const char* const THE_FLAGS[] = { "0", theFlags.c_str(), "0" };
    for (int i = 0; i < 3; ++i) {
        aText += "  0\nVERTEX\n  8\n0\n100\nAcDbEntity\n100\nAcDbVertex\n100\nAcDb2dVertex\n 10\n" + std::to_string (10 * i) + "\n 20\n0\n 30\n0\n 70\n"
               + THE_FLAGS[i] + "\n";
    }
    return aText + "  0\nSEQEND\n  8\n0\n";
}

} // namespace DXF_DamageTest

// Each value that is no number, or that the entity cannot take, costs that
// entity (the 3DFACE beside it stays) with one ERROR naming it, its line and
// the value; a value the reader replaces is told with what it takes. Sound
// values read as ezdxf reads them; where ezdxf 0.18 refuses the drawing or
// fails on it (a bulge of 1e-300 it draws as no side at all), by the
// figure worked out by hand.
TEST (DXF_DamageTest, DamagedValuesAreToldAndOddOnesRead)
{
    using namespace DXF_DamageTest;
    const double aPi = std::acos (-1.0);
    const struct
    {
        const char* myName;
        std::string myEntities;
        const char* myMessage; //!< the line the console holds once ("" for none)
        double      myLength;  //!< of the lines read, by hand (< 0: as ezdxf)
        double      myTriangles;
        size_t      myLines = 1; //!< the console's lines, the message's among them
    } THE_CASES[] = {
        // Numbers that read only in part, or not at all (ezdxf refuses these drawings).
        { "a decimal comma", Drawing (Line ("2,5")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the LINE of handle 2A on line 39 (group code 10: \"2,5\" is not a number)", 0.0, 2 },
        { "letters after digits", Drawing (Line ("5abc")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the LINE of handle 2A on line 39 (group code 10: \"5abc\" is not a number)", 0.0, 2 },
        { "letters", Drawing (Line ("abc")), "(group code 10: \"abc\" is not a number)", 0.0, 2 },
        { "an empty value", Drawing (Line ("")), "(group code 10: \"\" is not a number)", 0.0, 2 },
        { "NUL bytes", Drawing (Line (std::string ("\0\0", 2))), "(group code 10: \"\\x00\\x00\" is not a number)", 0.0, 2 },
        { "a sound line", Drawing (Line ("0")), "", -1.0, 2 },
        // Bulges: a sagitta below the tolerance is a straight side; a bulge
        // near a full circle its arc, from the angle; past any model's size
        // or not a finite number, damage.
        { "a bulge of 1e-300", Drawing (Square ("1e-300")), "", 40.0, 2 },
        { "a bulge of 1e6", Drawing (Square ("1e6")), "WARNING - DXF: curves are read as polylines: 1 polyline arc", -1.0, 2 },
        { "a bulge of 1e12", Drawing (Square ("1e12")), "WARNING - DXF: curves are read as polylines: 1 polyline arc",
          30.0 + 2.0 * aPi * 2.5e12, 2 },
        { "a bulge of 1e308", Drawing (Square ("1e308")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the LWPOLYLINE of handle 2B on line 39 (a bulge of 1e+308 draws an arc past any "
          "model's size)",
          0.0, 2 },
        { "a bulge of inf", Drawing (Square ("inf")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the LWPOLYLINE of handle 2B on line 39 (group code 42: \"inf\" is not a finite "
          "number)",
          0.0, 2 },
        { "a bulge of nan", Drawing (Square ("nan")), "(group code 42: \"nan\" is not a finite number)", 0.0, 2 },
        // Extrusion directions: none, taken as +Z (as ezdxf), and one whose
        // length overflows (ezdxf fails on it): a circle of radius 5 about
        // the origin, upright.
        { "an extrusion of (0, 0, 0)", Drawing (Circle ("210\n0\n220\n0\n230\n0\n")),
          "WARNING - DXF: 1 entities have an extrusion direction of (0, 0, 0), which is none; they are read with (0, 0, 1); the first is the CIRCLE of "
          "handle 2C on line 39",
          10.0 * aPi, 2, 2 },
        { "an extrusion of (1e308, 1e308, 0)", Drawing (Circle ("210\n1e308\n220\n1e308\n230\n0\n")), "WARNING - DXF: curves are read as polylines: 1 CIRCLE",
          10.0 * aPi, 2 },
        // Meshes whose counts are not what they hold, and a vertex flag of -1.
        { "a sound MESH", Drawing (Mesh ("4", " 93\n8\n 90\n3\n 90\n0\n 90\n1\n 90\n2\n 90\n3\n 90\n0\n 90\n2\n 90\n3\n")), "", -1.0, 4 },
        { "a MESH of 4294967295 vertices", Drawing (Mesh ("4294967295", " 93\n8\n 90\n3\n 90\n0\n 90\n1\n 90\n2\n 90\n3\n 90\n0\n 90\n2\n 90\n3\n")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the MESH of handle 2D on line 39 (a vertex count of 4294967295 for the 4 "
          "vertices it holds)",
          0.0, 2 },
        { "a MESH face of 4294967295 corners", Drawing (Mesh ("4", " 93\n8\n 90\n4294967295\n 90\n0\n 90\n1\n 90\n2\n 90\n3\n 90\n0\n 90\n2\n 90\n3\n")),
          "(a face of 4294967295 corners where its face list holds 7 values more)", 0.0, 2 },
        { "a MESH face list of 4294967295 values", Drawing (Mesh ("4", " 93\n4294967295\n 90\n3\n 90\n0\n 90\n1\n 90\n2\n")),
          "(a face list of 4294967295 values for the 4 it holds)", 0.0, 2 },
        { "a MESH index past its vertices", Drawing (Mesh ("4", " 93\n4\n 90\n3\n 90\n0\n 90\n1\n 90\n4\n")),
          "(a face's vertex index 4 of 4 vertices)", 0.0, 2 },
        { "a vertex flag of -1", Drawing (Polyline ("-1")),
          "ERROR - DXF: 1 damaged entities were left out; the first is the POLYLINE of handle 2E on line 39 (group code 70: \"-1\" is no set of VERTEX "
          "flags)",
          0.0, 2 },
        { "a sound POLYLINE", Drawing (Polyline ("0")), "", -1.0, 2 },
    };
    const std::string aPath = VeltoTest::TempDir() + "/damaged.dxf";
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::ofstream (aPath, std::ios::binary) << aCase.myEntities;
        std::string                                 aConsole;
        std::map<std::string, std::vector<double> > anOurs = Measured (aPath, aConsole);
        ASSERT_EQ (anOurs["read"], std::vector<double> { 1.0 }) << aConsole;
        const std::string aMessage = aCase.myMessage;
        if (aMessage.empty()) {
            EXPECT_EQ (Count (aConsole, " - DXF"), 0u) << aConsole;
        } else {
            EXPECT_EQ (Count (aConsole, aMessage), 1u) << aConsole;
            EXPECT_EQ (Count (aConsole, " - DXF"), aCase.myLines) << aConsole;
        }
        EXPECT_EQ (anOurs["triangles"].at (0), aCase.myTriangles);
        double aLength = aCase.myLength;
        if (aLength < 0.0) {
            std::string anOutput;
            ASSERT_TRUE (DXFTest::RunOracle ("measure '" + aPath + "'", anOutput));
            std::map<std::string, std::vector<double> > aTheirs = DXFTest::Lines (anOutput);
            ASSERT_EQ (aTheirs["read"], std::vector<double> { 1.0 }) << anOutput;
            EXPECT_EQ (aTheirs["triangles"].at (0), aCase.myTriangles) << anOutput;
            aLength = aTheirs["length"].at (0);
        }
        // Chords within 0.1 % of an arc's radius.
        EXPECT_NEAR (anOurs["length"].at (0), aLength, 1e-3 * std::max (1.0, aLength));
    }
}

// The WARNING of kinds not read counts them as the model space draws them:
// a block's TEXT once for each insert of it and each copy of an array
// insert (1 + 2 here), the ATTRIB an insert holds, and not the block's
// ATTDEF, which no insert draws; as the ezdxf oracle counts them.
TEST (DXF_DamageTest, KindsNotReadAreCountedAsDrawn)
{
    using namespace DXF_DamageTest;
    const std::string aText  = "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nt\n";
    const std::string aBlock = "  0\nBLOCK\n  8\n0\n  2\nB\n 70\n2\n 10\n0\n 20\n0\n 30\n0\n"
                               "  0\nATTDEF\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nx\n  3\nTag?\n  2\nTAG\n 70\n0\n"
                             + aText + "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n  0\nENDBLK\n  8\n0\n";
    const std::string aDrawing = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n" + aBlock
                               + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + aText
                               + "  0\nINSERT\n  8\n0\n 66\n1\n  2\nB\n 10\n0\n 20\n0\n 30\n0\n"
                                 "  0\nATTRIB\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nv\n  2\nTAG\n 70\n0\n  0\nSEQEND\n  8\n0\n"
                                 "  0\nINSERT\n  8\n0\n  2\nB\n 10\n0\n 20\n10\n 30\n0\n 70\n2\n 71\n1\n 44\n20\n"
                                 "  0\nENDSEC\n  0\nEOF\n";
    const std::string aPath = VeltoTest::TempDir() + "/drawn.dxf";
    std::ofstream (aPath, std::ios::binary) << aDrawing;
    std::string anOutput;
    ASSERT_TRUE (DXFTest::RunOracle ("unread '" + aPath + "'", anOutput));
    EXPECT_EQ (anOutput, "unread TEXT 4\nunread ATTRIB 1\n");
    std::string aListed;
    std::istringstream aLines (anOutput);
    for (std::string aKey, aKind, aCount; aLines >> aKey >> aKind >> aCount;) {
        aListed += (aListed.empty() ? "" : ", ") + aCount + " " + aKind;
    }
    std::string aConsole;
    Measured (aPath, aConsole);
    EXPECT_EQ (Count (aConsole, "WARNING - DXF: entities of kinds not read are left out: " + aListed + "\n"), 1u) << aConsole;
    EXPECT_EQ (Count (aConsole, " - DXF"), 1u) << aConsole;
}
