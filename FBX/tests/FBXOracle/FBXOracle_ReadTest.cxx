// The shared FBX files read into scenes, checked against readers written
// without our code: fbx-parser's record tree (objects, names, parents,
// point and polygon counts, layer element modes, array lengths, material
// colours) and assimp's triangle count after fanning.

#include <FBXTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

namespace FBXOracle_ReadTest {

using namespace FBXTest;

TEST (FBXOracle_ReadTest, SceneEqualsTheRecordTree)
{
    for (const std::string& aName : DataFiles()) {
        SCOPED_TRACE (aName);
        const std::string aPath = DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        VeltoTest::LogCapture                aLog;
        const std::shared_ptr<FBXBase_Model> aModel = ParseFile (aPath);
        ASSERT_TRUE (aModel);
        std::string anExpected;
        ASSERT_TRUE (RunOracle ("tree", aPath, anExpected));
        if (aName == "box.fbx") {
            // Its UV element holds no coordinates for its 24 control points:
            // the scene drops it, with a warning, rather than hand it on.
            const std::string anEmptyUV = "mesh 2919869934160 uv  ByVertice Direct direct=0 index=0\n";
            ASSERT_NE (anExpected.find (anEmptyUV), std::string::npos);
            anExpected.erase (anExpected.find (anEmptyUV), anEmptyUV.size());
            EXPECT_EQ (aLog.Count ("the texture coordinates are dropped"), 1u) << aLog.All();
        } else {
            EXPECT_EQ (aLog.Lines().size(), 0u) << aLog.All();
        }
        EXPECT_EQ (Summary (*aModel), anExpected);
    }
}

TEST (FBXOracle_ReadTest, TrianglesAfterFanningEqualAssimp)
{
    for (const std::string& aName : DataFiles()) {
        SCOPED_TRACE (aName);
        const std::string aPath = DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        const std::shared_ptr<FBXBase_Model> aModel = ParseFile (aPath);
        ASSERT_TRUE (aModel);
        AssimpInfo anInfo;
        ASSERT_TRUE (RunAssimp (aPath, anInfo));
        int anExpected = anInfo.myFaces;
        if (aName == "cubes_with_names.fbx") {
            // Two nodes of this file share the name "Куб1"; assimp 5.2.5
            // keeps one of them and loses the other's 12-triangle cube
            // (three.js reads all four meshes: 1260 vertices, 420 triangles).
            anExpected += 12;
        }
        EXPECT_EQ (Triangles (*aModel), anExpected);
    }
}

} // namespace FBXOracle_ReadTest
