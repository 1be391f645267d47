// The VRML reader on the texts its fuzz targets found faults with: each read
// ends with a result (true or false), never a crash, and what is read is
// what the text says.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <VRML_Reader.hxx>

#include <MeshTestSummary.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRML_Writer.hxx>
#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string VRML_ReaderHostileTest_Write (const std::string& theName, const std::string& theText)
{
    const std::string aPath = (std::filesystem::path (VeltoTest::TempDir()) / theName).string();
    MeshTest::WriteText (aPath, theText);
    return aPath;
}

//! theText (ASCII) with every character widened to theWidth bytes, the
//! character's byte first (little-endian) or last.
std::string VRML_ReaderHostileTest_Wide (const std::string& theText, size_t theWidth, bool isLittle)
{
    std::string aWide;
    for (const char aChar : theText) {
        std::string aUnit (theWidth, '\0');
        aUnit[isLittle ? 0 : theWidth - 1] = aChar;
        aWide += aUnit;
    }
    return aWide;
}

//! theText written as theName, read and transferred: a model of the one
//! triangle beside the hostile node, its box from x = 5 m on.
void VRML_ReaderHostileTest_ExpectOnlyTheTriangle (const std::string& theName, const std::string& theText)
{
    const std::string aPath = VRML_ReaderHostileTest_Write (theName, theText);
    velto::VRML_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, 1u);
    velto::ModelData_Box aBox;
    velto::ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
    aBox = MeshTest::InYUpFile (aBox); // in the file's own axes
    EXPECT_NEAR (aBox.MinCorner().X(), 5000., 1e-6);
}

} // namespace

// Text in another encoding than UTF-8 or ASCII: a UTF-16 or UTF-32 file, with
// or without a byte order mark, is refused with its encoding named; UTF-8
// with a byte order mark reads; bytes of another 8-bit encoding inside names
// and strings read, and the writer turns them into valid UTF-8.
TEST (VRML_ReaderHostileTest, OtherEncodings)
{
    const std::string aScene = "#VRML V2.0 utf8\nGroup { children Shape { geometry IndexedFaceSet {"
                               " coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } } }\n";
    const struct { std::string myText; bool myRead; const char* myEncoding; } THE_CASES[] = {
        { "\xFF\xFE" + VRML_ReaderHostileTest_Wide (aScene, 2, true), false, "UTF-16 (little-endian byte order mark)" },
        { "\xFE\xFF" + VRML_ReaderHostileTest_Wide (aScene, 2, false), false, "UTF-16 (big-endian byte order mark)" },
        { VRML_ReaderHostileTest_Wide (aScene, 2, true), false, "UTF-16 (little-endian)" },
        { VRML_ReaderHostileTest_Wide (aScene, 2, false), false, "UTF-16 (big-endian)" },
        { std::string ("\xFF\xFE\0\0", 4) + VRML_ReaderHostileTest_Wide (aScene, 4, true), false,
          "UTF-32 (little-endian byte order mark)" },
        { std::string ("\0\0\xFE\xFF", 4) + VRML_ReaderHostileTest_Wide (aScene, 4, false), false,
          "UTF-32 (big-endian byte order mark)" },
        { VRML_ReaderHostileTest_Wide (aScene, 4, true), false, "UTF-32 (little-endian)" },
        { VRML_ReaderHostileTest_Wide (aScene, 4, false), false, "UTF-32 (big-endian)" },
        { "\xEF\xBB\xBF" + aScene, true, nullptr },
        { "\xEF\xBB\xBF#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n",
          true, nullptr },
        { "\xFF\xFE", false, "UTF-16 (little-endian byte order mark)" }, // the mark alone
        { "\xFE", false, nullptr },
        // An ASCII header before wide text: refused, not read as an empty scene.
        { "#VRML V2.0 utf8\n" + VRML_ReaderHostileTest_Wide (aScene.substr (16), 2, true), false,
          "UTF-16 (little-endian) after its header" },
        { "#VRML V2.0 utf8\r\n\xFE\xFF" + VRML_ReaderHostileTest_Wide (aScene.substr (16), 2, false), false,
          "UTF-16 (big-endian byte order mark) after its header" },
        { "#VRML V1.0 ascii\n" + VRML_ReaderHostileTest_Wide ("Separator { }\n", 4, false), false,
          "UTF-32 (big-endian) after its header" },
        { aScene + std::string (8, '\0'), true, nullptr }, // zero padding at the end is no encoding
        { aScene, true, nullptr },
        // Latin-1 in a name and a string: read as they stand.
        { "#VRML V2.0 utf8\nDEF Teil_\xE4\xF6 Group { children Shape { appearance Appearance { texture ImageTexture { url \"gr\xFCn.png\" } }"
          " geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } } }\n",
          true, nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myEncoding ? aCase.myEncoding : aCase.myText.substr (0, 40));
        const std::string     aPath = VRML_ReaderHostileTest_Write ("encoding.wrl", aCase.myText);
        VeltoTest::LogCapture aLog;
        velto::VRML_Reader    aReader;
        ASSERT_EQ (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())), aCase.myRead);
        if (aCase.myEncoding) {
            EXPECT_EQ (aLog.Count (std::string ("File is encoded as ") + aCase.myEncoding + ";"), 1u);
            const bool hasHeader = std::string (aCase.myEncoding).find ("header") != std::string::npos;
            EXPECT_EQ (aLog.Count ("Header information do not exist"), hasHeader ? 0u : 1u);
        } else if (!aCase.myRead) {
            EXPECT_EQ (aLog.Count ("File is encoded as"), 0u);
        }
        if (!aCase.myRead) {
            continue;
        }
        velto::ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, 1u);
        velto::VRML_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        std::ostringstream aStream;
        ASSERT_TRUE (aWriter.WriteFile (aStream));
        const std::string aText = aStream.str();
        EXPECT_EQ (velto::internal::VRMLBase_Formatter::ValidUTF8 (aText, "?"), aText);
    }

    // A stray control byte is named by its value in the warning, not copied.
    const std::string     aPath = VRML_ReaderHostileTest_Write ("stray.wrl", "#VRML V2.0 utf8\n\x01 Group {}\n");
    VeltoTest::LogCapture aLog;
    velto::VRML_Reader    aReader;
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_EQ (aLog.Count ("VRML: unexpected character '\\x01' passed over"), 1u);
}

// Primitives are meshed through the kit's mesher; a shared box is meshed
// once and placed twice.
TEST (VRML_ReaderHostileTest, PrimitivesBecomeTriangles)
{
    const std::string aPath = VRML_ReaderHostileTest_Write (
        "primitives.wrl", "#VRML V2.0 utf8\n"
                          "Transform { translation 1 0 0 children Shape { geometry DEF B Box { size 2 2 2 } } }\n"
                          "Shape { geometry USE B }\n"
                          "Transform { translation 0 0 3 children Shape { geometry Sphere { radius 0.5 } } }\n"
                          "Shape { geometry Cylinder { radius 0.25 height 1 } }\n"
                          "Shape { geometry Cone { bottomRadius 0.25 height 1 } }\n");
    velto::VRML_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
    EXPECT_GE (aSummary.myTriangles.size(), 5u);
    for (const size_t aCount : aSummary.myTriangles) {
        EXPECT_GE (aCount, 8u);
    }
    velto::ModelData_Box aBox;
    velto::ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
    aBox = MeshTest::InYUpFile (aBox); // in the file's own axes
    EXPECT_NEAR (aBox.MinCorner().X(), -1000., 1e-6);
    EXPECT_NEAR (aBox.MaxCorner().X(), 2000., 1e-6);
    EXPECT_NEAR (aBox.MaxCorner().Z(), 3500., 25.);
}

// A primitive whose sizes cannot be meshed (no finite number, zero or below,
// beyond 1e10 mm) is left out with one warning naming it; the shapes beside
// it are read. A cylinder of radius NaN once took the mesher 50 s and 1.7 GB.
TEST (VRML_ReaderHostileTest, ImplausiblePrimitivesAreLeftOut)
{
    const std::string aTriangle =
        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }";
    const struct
    {
        const char* myNode;
        const char* myWarning;
    } THE_CASES[] = {
        { "Cylinder { radius nan height 1e38 }", "Cylinder of sizes nan inf is left out" },
        { "Cylinder { radius -1 height 1 }", "Cylinder of sizes -1000 1000 is left out" },
        { "DEF C Cone { bottomRadius 1 height inf }", "Cone C of sizes 1000 inf is left out" },
        { "Sphere { radius 0 }", "Sphere of sizes 0 is left out" },
        { "Sphere { radius 1e38 }", "Sphere of sizes inf is left out" },
        { "Box { size 1 0 1 }", "Box of sizes 1000 0 1000 is left out" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myNode);
        VeltoTest::LogCapture aLog;
        VRML_ReaderHostileTest_ExpectOnlyTheTriangle ("primitive.wrl", "#VRML V2.0 utf8\nShape { geometry " + std::string (aCase.myNode)
                                                                           + " }\nTransform { translation 5 0 0 children " + aTriangle + " }\n");
        EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aLog.All();
    }
}

// A transform that places nothing (a zero scale, a value that is no finite
// number) is left out with its subtree and one warning; the shapes beside
// it are read. Both VRML versions.
TEST (VRML_ReaderHostileTest, DegenerateTransformsSkipTheirSubtree)
{
    const std::string aTriangle =
        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }";
    const std::string aV1Triangle = "Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }";
    const char* const THE_V2_FIELDS[] = { "scale 0 0 0", "scale 1 0 1", "scale 1e309 1e309 1e309", "translation nan 0 0",
                                          "rotation 0 0 1 inf", "center 0 -inf 0" };
    std::vector<std::string> aTexts;
    for (const char* aFields : THE_V2_FIELDS) {
        aTexts.push_back ("#VRML V2.0 utf8\nTransform { " + std::string (aFields) + " children " + aTriangle
                          + " }\nTransform { translation 5 0 0 children " + aTriangle + " }\n");
    }
    for (const char* aNode : { "Scale { scaleFactor 0 0 0 }", "MatrixTransform { matrix 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 }" }) {
        aTexts.push_back ("#VRML V1.0 ascii\nSeparator { Separator { " + std::string (aNode) + " " + aV1Triangle
                          + " } Separator { Translation { translation 5 0 0 } " + aV1Triangle + " } }\n");
    }
    for (const std::string& aText : aTexts) {
        SCOPED_TRACE (aText.substr (0, 70));
        VeltoTest::LogCapture aLog;
        VRML_ReaderHostileTest_ExpectOnlyTheTriangle ("degenerate.wrl", aText);
        EXPECT_EQ (aLog.Count ("1 transforms with a zero scale or a value that is no finite number are left out"), 1u);
    }
}
