// The JSON mesh form: document layout, mesh buffers and numbers JSON cannot hold.
#include "ModelData_NativeTestModel.hxx"

#include <ModelData_WriterParameters.hxx>

#include <Base_Settings.hxx>

#include <VeltoTest.hxx>

#include <rapidjson/document.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace ModelData_JSONModelTestTools {

using namespace velto;

// The path is returned even when the save failed. Without theIsSaved a failed save is recorded by
// a non-fatal check; a caller that passes the flag gets the result and judges it itself. The
// callers use different names, so one test does not overwrite the file of another.
std::string SaveJson (const ModelData_Model& theModel, const std::string& theName, bool* theIsSaved = nullptr)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    const bool isSaved = theModel.Save (Base_UTF16String (aPath.c_str()), ModelData_Model::JSON);
    if (theIsSaved) {
        *theIsSaved = isSaved;
    } else {
        EXPECT_TRUE (isSaved);
    }
    return aPath;
}

// Binary mode keeps the bytes as written, which the checks on line breaks and UTF-8 text rely on.
// A file that cannot be opened gives an empty string, which rapidjson reports as a parse error.
std::string ReadText (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

//! An independent check that the file is JSON, when jq is there.
bool IsValidJson (const std::string& thePath)
{
    // Without jq the check passes, so the tests also run where the tool is absent; rapidjson still
    // parses the file in the tests that read it.
    if (std::system ("jq --version > /dev/null 2>&1") != 0) {
        return true;
    }
    return std::system (("jq empty '" + thePath + "' > /dev/null").c_str()) == 0;
}

// A JSON null becomes NaN. NaN is not equal to itself, so a null in an array that a test compares
// with expected numbers makes the comparison fail. GetDouble() also accepts JSON integers, so
// index arrays can be read the same way as coordinates.
std::vector<double> Numbers (const rapidjson::Value& theArray)
{
    std::vector<double> aValues;
    for (const rapidjson::Value& aValue : theArray.GetArray()) {
        aValues.push_back (aValue.IsNull() ? std::numeric_limits<double>::quiet_NaN() : aValue.GetDouble());
    }
    return aValues;
}

// Gives the first set of the type in file order, or null when there is none. The pointer leads
// into theDoc, so the document must outlive it and stay unchanged.
const rapidjson::Value* FindMesh (const rapidjson::Document& theDoc, const char* theType)
{
    for (const rapidjson::Value& aPoly : theDoc["polys"].GetArray()) {
        // Operator [] of rapidjson asserts on an absent member, so an entry without "mesh" has to
        // be skipped before it is read.
        if (!aPoly.HasMember ("mesh")) {
            continue;
        }
        for (const rapidjson::Value& aSet : aPoly["mesh"].GetArray()) {
            if (std::string (aSet["type"].GetString()) == theType) {
                return &aSet;
            }
        }
    }
    return nullptr;
}

TEST (ModelData_JSONModelTest, EmptyModelLayout)
{
    ModelData_Model aModel;
    const std::string aPath = SaveJson (aModel, "empty.json");
    ASSERT_TRUE (IsValidJson (aPath));
    rapidjson::Document aDoc;
    aDoc.Parse (ReadText (aPath).c_str());
    // A fatal check, because the member lookups below need a parsed object.
    ASSERT_FALSE (aDoc.HasParseError());
    std::vector<std::string> aKeys;
    for (const auto& aMember : aDoc.GetObject()) {
        aKeys.push_back (aMember.name.GetString());
    }
    // rapidjson keeps members in the order of the text, so this comparison fixes the order of the
    // sections as well as their names.
    EXPECT_EQ (aKeys, (std::vector<std::string> { "format", "version", "header", "colors", "materials", "appearances",
                                                  "breps", "polys", "graph" }));
    EXPECT_STREQ (aDoc["format"].GetString(), "CAD Tornavell Model");
    EXPECT_EQ (aDoc["version"].GetInt(), 510);
    // No name: the header has no "name".
    EXPECT_FALSE (aDoc["header"].HasMember ("name"));
    EXPECT_STREQ (aDoc["header"]["generator"].GetString(), "CAD Tornavell 3.7.0");
    // The empty graph still has both arrays; leaving them out would fail here too.
    EXPECT_TRUE (aDoc["graph"]["roots"].Empty());
    EXPECT_TRUE (aDoc["graph"]["array"].Empty());
}

TEST (ModelData_JSONModelTest, MeshBuffersDecodeToTheInputMeshes)
{
    ModelData_NativeTestModel::Sample aSample;
    const std::string aPath = SaveJson (aSample.myModel, "sample.json");
    ASSERT_TRUE (IsValidJson (aPath));
    // The text is kept beside the parsed document because the layout checks at the end look at
    // spaces and line breaks, which parsing drops.
    const std::string aText = ReadText (aPath);
    rapidjson::Document aDoc;
    aDoc.Parse (aText.c_str());
    ASSERT_FALSE (aDoc.HasParseError());
    // The two bytes C3 A9 are one non-ASCII character in UTF-8, so this shows that the name
    // survives the way through the UTF-16 string into the file.
    EXPECT_STREQ (aDoc["header"]["name"].GetString(), "sample \xC3\xA9");

    // The square of two triangles, indexed, with its appearance.
    const rapidjson::Value* aTris = FindMesh (aDoc, "indexedTriangleSet");
    ASSERT_TRUE (aTris);
    const rapidjson::Value& aGeometry = (*aTris)["bufferGeometry"];
    EXPECT_EQ (aGeometry["metadata"]["version"].GetInt(), 4);
    EXPECT_STREQ (aGeometry["metadata"]["type"].GetString(), "BufferGeometry");
    const rapidjson::Value& aData = aGeometry["data"];
    EXPECT_STREQ (aData["index"]["type"].GetString(), "Uint32Array");
    // The triangles share corners 0 and 2. The six indices therefore refer to four positions, that
    // is 12 numbers, and no corner is stored twice.
    EXPECT_EQ (Numbers (aData["index"]["array"]), (std::vector<double> { 0, 1, 2, 0, 2, 3 }));
    EXPECT_EQ (aData["attributes"]["position"]["itemSize"].GetInt(), 3);
    EXPECT_EQ (Numbers (aData["attributes"]["position"]["array"]),
               (std::vector<double> { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0 }));
    // The sample gives its triangle set no normals, and the attribute is then expected to be
    // absent, not empty.
    EXPECT_FALSE (aData["attributes"].HasMember ("normal"));
    EXPECT_TRUE (aTris->HasMember ("appearance"));
    // A UUID in text form has 32 hexadecimal digits and four hyphens, 36 characters. Only the
    // length is compared, as the sample sets no GUID on this set.
    EXPECT_EQ (std::string ((*aTris)["uuid"].GetString()).size(), 36u);

    // Two polylines of three vertices: two segments each.
    const rapidjson::Value* aLines = FindMesh (aDoc, "polyLineSet");
    ASSERT_TRUE (aLines);
    // Vertices are numbered through the whole set, so the second polyline starts at 3. The pair 2,
    // 3 must not appear, since it would join the two polylines.
    EXPECT_EQ (Numbers ((*aLines)["bufferGeometry"]["data"]["index"]["array"]), (std::vector<double> { 0, 1, 1, 2, 3, 4, 4, 5 }));
    const rapidjson::Value* aPoints = FindMesh (aDoc, "polyPointSet");
    ASSERT_TRUE (aPoints);
    EXPECT_TRUE ((*aPoints)["bufferGeometry"]["data"]["attributes"].ObjectEmpty());

    // The vertex sets kept the GUIDs they were given for the file.
    const ModelData_PolyRepresentation aPoly =
        static_cast<const ModelData_PolyRepresentation&> (ModelData_Part::RepresentationIterator (aSample.myPolyPart).Next());
    // Element 0 is the triangle set, the first one the sample adds to its polygonal
    // representation.
    EXPECT_FALSE (aPoly.Get().Element (0).Impl()->Guid().is_nil());

    // B-rep bodies are listed by type; the moved instance has its matrix.
    ASSERT_EQ (aDoc["breps"].Size(), 2u);
    EXPECT_STREQ (aDoc["breps"][0]["presentation"][0]["type"].GetString(), "solid");
    // The flag makes the test fail if no element has a matrix; the loop alone would then check
    // nothing and pass.
    bool isMovedFound = false;
    for (const rapidjson::Value& anElement : aDoc["graph"]["array"].GetArray()) {
        if (anElement.HasMember ("transformation")) {
            const std::vector<double> aMatrix = Numbers (anElement["transformation"]);
            ASSERT_EQ (aMatrix.size(), 16u);
            // The 16 numbers go row by row, so row r, column c is at 4 * r + c. The sample moves
            // by (10, 0, -2): x is at 4 * 0 + 3 = 3 and z at 4 * 2 + 3 = 11.
            EXPECT_EQ (aMatrix[3], 10.);
            EXPECT_EQ (aMatrix[11], -2.);
            EXPECT_EQ (aMatrix[15], 1.);
            isMovedFound = true;
        }
    }
    EXPECT_TRUE (isMovedFound);
    // Single-line arrays, two-space indentation.
    EXPECT_NE (aText.find ("\"array\": [0, 1, 2, 0, 2, 3]"), std::string::npos);
    EXPECT_NE (aText.find ("\n  \"format\": \"CAD Tornavell Model\""), std::string::npos);
}

// The JSON form lists bodies by type and writes no B-rep mesh: saving it
// meshes nothing (no triangulation appears on the bodies' faces).
TEST (ModelData_JSONModelTest, BodiesAreNotMeshedForTheForm)
{
    ModelData_NativeTestModel::Sample aSample;
    SaveJson (aSample.myModel, "unmeshed.json");
    const ModelData_BodyList& aBodies = aSample.myBox.Get();
    ASSERT_EQ (aBodies.Size(), 1u);
    TopLoc_Location aLocation;
    for (TopExp_Explorer anIt (static_cast<const TopoDS_Shape&> (aBodies.Element (0)), TopAbs_FACE); anIt.More(); anIt.Next()) {
        // Open CASCADE keeps a triangulation on the face data that copies of a shape share, so
        // meshing a copy of the body during the save would show here as well.
        EXPECT_TRUE (BRep_Tool::Triangulation (TopoDS::Face (anIt.Current()), aLocation).IsNull());
    }
}

TEST (ModelData_JSONModelTest, SeparateNormalIndicesGiveTheFlatForm)
{
    const ModelData_Point aSquare[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0),
                                         ModelData_Point (1, 1, 0), ModelData_Point (0, 1, 0) };
    const int aTriangles[6] = { 0, 1, 2, 0, 2, 3 };
    // The doubled parentheses make sure that this defines an object and cannot be read as a
    // function declaration.
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aSquare, 4, aTriangles, 6);
    const internal::ModelData_BaseVector<float> aNormal[1] = { internal::ModelData_BaseVector<float> (0.f, 0.f, 1.f) };
    // All six corners use normal 0 while their positions use 0, 1, 2, 0, 2, 3. One index array
    // cannot serve both, so the form is expected to write each corner as a vertex of its own.
    const int aNormalIndex[6] = { 0, 0, 0, 0, 0, 0 };
    aSet.AddNormals (aNormal, 1, aNormalIndex, 6);
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("flat")));
    rapidjson::Document aDoc;
    aDoc.Parse (ReadText (SaveJson (aModel, "flat.json")).c_str());
    const rapidjson::Value* aTris = FindMesh (aDoc, "indexedTriangleSet");
    ASSERT_TRUE (aTris);
    const rapidjson::Value& aData = (*aTris)["bufferGeometry"]["data"];
    // Six corners give the indices 0 to 5 and 6 * 3 = 18 coordinates. Corners 3 and 4 repeat the
    // positions of corners 0 and 2.
    EXPECT_EQ (Numbers (aData["index"]["array"]), (std::vector<double> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ (Numbers (aData["attributes"]["position"]["array"]),
               (std::vector<double> { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0 }));
    const std::vector<double> aNormals = Numbers (aData["attributes"]["normal"]["array"]);
    ASSERT_EQ (aNormals.size(), 18u);
    for (size_t i = 0; i < aNormals.size(); ++i) {
        // Each normal is (0, 0, 1), so just the third number of every triple is 1, for example at
        // i = 2 and i = 5.
        EXPECT_EQ (aNormals[i], i % 3 == 2 ? 1. : 0.) << i;
    }
}

TEST (ModelData_JSONModelTest, NumbersJsonCannotHoldStayValid)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const ModelData_Point aBad[3] = { ModelData_Point (0, 0, 0), ModelData_Point (aNaN, 0, 0),
                                      ModelData_Point (0, std::numeric_limits<double>::infinity(), 0) };
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    // No index array is given here: the three points form one triangle in the order they are
    // listed.
    aSet.AddCoordinates (aBad, 3);
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("bad")));
    bool isSaved = false;
    const std::string aPath = SaveJson (aModel, "nan.json", &isSaved);
    EXPECT_TRUE (isSaved);
    ASSERT_TRUE (IsValidJson (aPath));
    rapidjson::Document aDoc;
    aDoc.Parse (ReadText (aPath).c_str());
    ASSERT_FALSE (aDoc.HasParseError());
    const rapidjson::Value* aTris = FindMesh (aDoc, "indexedTriangleSet");
    ASSERT_TRUE (aTris);
    const rapidjson::Value& aPositions = (*aTris)["bufferGeometry"]["data"]["attributes"]["position"]["array"];
    ASSERT_EQ (aPositions.Size(), 9u);
    // The NaN is x of vertex 1, at 3 * 1 + 0 = 3, and the infinity is y of vertex 2, at 3 * 2 + 1
    // = 7. Both become null, and the array keeps its nine entries so that the other coordinates
    // stay in place.
    EXPECT_TRUE (aPositions[3].IsNull());
    EXPECT_TRUE (aPositions[7].IsNull());
    // The graph after the meshes is complete.
    EXPECT_EQ (aDoc["graph"]["array"].Size(), 1u);
}

TEST (ModelData_JSONModelTest, WriteErrorsFailTheSave)
{
    ModelData_NativeTestModel::Sample aSample;
    // Here the file cannot be created, because its directory does not exist.
    EXPECT_FALSE (aSample.myModel.Save (Base_UTF16String ((VeltoTest::TempDir() + "/no/such/dir/m.json").c_str()),
                                        ModelData_Model::JSON));
    // On Linux this device can be opened, but writing to it fails as on a full disk. It tests
    // errors that come after a successful open; where the device is absent the check is skipped.
    std::ifstream aFull ("/dev/full");
    if (aFull.good()) {
        EXPECT_FALSE (aSample.myModel.Save (Base_UTF16String ("/dev/full"), ModelData_Model::JSON));
    }
}

} // namespace ModelData_JSONModelTestTools
