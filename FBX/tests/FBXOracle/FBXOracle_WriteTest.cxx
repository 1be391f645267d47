// What our writer makes, read by readers written without our code: every
// shared file written in the four versions, binary and text, loads in
// three.js's FBXLoader (the scene's meshes, vertices and world box), in
// assimp (as the original file does) and in fbx-parser (the same tree).

#include <FBXTest.hxx>

#include <FBXBase_AxisSystem.hxx>
#include <FBXWM_Formatter.hxx>
#include <FBX_WriterParameters.hxx>

#include <functional>

namespace FBXOracle_WriteTest {

using namespace FBXTest;

void ExpectSameExtent (const SceneExtent& theExpected, const SceneExtent& theActual)
{
    EXPECT_EQ (theActual.myMeshes, theExpected.myMeshes);
    EXPECT_EQ (theActual.myVertices, theExpected.myVertices);
    for (int k = 0; k < 3; ++k) {
        // three keeps positions in single precision.
        const double aTolerance = 1e-5 * (1.0 + std::abs (theExpected.myMax[k] - theExpected.myMin[k]));
        EXPECT_NEAR (theActual.myMin[k], theExpected.myMin[k], aTolerance) << "axis " << k;
        EXPECT_NEAR (theActual.myMax[k], theExpected.myMax[k], aTolerance) << "axis " << k;
    }
}

//! The scene written in the four versions, binary and text; the paths.
std::vector<std::string> WriteAll (FBXBase_Model& theModel, const std::string& theStem)
{
    std::vector<std::string> aPaths;
    for (int aVersion = 0; aVersion < 4; ++aVersion) {
        for (const bool isText : { false, true }) {
            velto::FBX_WriterParameters aParameters;
            aParameters.FBXVersion() = static_cast<velto::FBX_WriterParameters::Version> (aVersion);
            aParameters.IsText()     = isText;
            aPaths.push_back (theStem + "." + std::to_string (aVersion) + (isText ? "t" : "b") + ".fbx");
            EXPECT_TRUE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                             .Format (velto::Base_UTF16String (aPaths.back().c_str()), theModel, FBXWM_Formatter::FBX));
        }
    }
    return aPaths;
}

//! fbx-parser's tree and three's meshes, vertices and box of each written
//! file; theCheckAssimp judges assimp's reading of it.
void ExpectOthersRead (const FBXBase_Model&                             theModel,
                       const std::vector<std::string>&                  thePaths,
                       const SceneExtent&                               theExpected,
                       const std::function<void (const AssimpInfo&)>& theCheckAssimp)
{
    std::string aTrees, aThrees;
    ASSERT_TRUE (RunOracle ("tree", thePaths, aTrees));
    ASSERT_TRUE (RunOracle ("three", thePaths, aThrees));
    for (const std::string& aPath : thePaths) {
        SCOPED_TRACE (aPath);
        EXPECT_EQ (OutputOf (aTrees, aPath), Summary (theModel));
        ExpectSameExtent (theExpected, ThreeExtent (OutputOf (aThrees, aPath)));
        AssimpInfo anInfo;
        ASSERT_TRUE (RunAssimp (aPath, anInfo));
        theCheckAssimp (anInfo);
    }
}

TEST (FBXOracle_WriteTest, OthersReadEveryVersionWeWrite)
{
    const std::string aDir = VeltoTest::TempDir();
    for (const std::string& aName : DataFiles()) {
        const std::string aSource = DataPath (aName);
        VELTO_REQUIRE_DATA (aSource);
        const std::shared_ptr<FBXBase_Model> aModel = ParseFile (aSource);
        ASSERT_TRUE (aModel) << aName;
        AssimpInfo anOriginal;
        ASSERT_TRUE (RunAssimp (aSource, anOriginal)) << aName;

        // three turns Z-up scenes (UpAxis 2) to Y up and keeps others as they are.
        const std::shared_ptr<FBXBase_Model> aTurned = ParseFile (aSource);
        if (aTurned->GlobalSettings().GetAxisSystem().UpAxis() == 2) {
            FBXBase_AxisSystem::YUpRightHanded().ConvertScene (*aTurned);
        }
        const SceneExtent anExpected = Extent (*aTurned);
        ASSERT_GT (anExpected.myMeshes, 0) << aName;

        // assimp reads what we write as it reads the original.
        ExpectOthersRead (*aModel, WriteAll (*aModel, aDir + "/" + aName), anExpected, [&anOriginal] (const AssimpInfo& theInfo) {
            EXPECT_EQ (theInfo.myMeshes, anOriginal.myMeshes);
            EXPECT_EQ (theInfo.myVertices, anOriginal.myVertices);
            EXPECT_EQ (theInfo.myFaces, anOriginal.myFaces);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR (theInfo.myMin[k], anOriginal.myMin[k], 1e-6);
                EXPECT_NEAR (theInfo.myMax[k], anOriginal.myMax[k], 1e-6);
            }
        });
    }
}

TEST (FBXOracle_WriteTest, OthersReadASceneBuiltHere)
{
    // Two materials, textures, a line and a camera besides the mesh.
    const std::shared_ptr<FBXBase_Model> aModel = MakeScene();
    const SceneExtent                    anExpected = Extent (*aModel);
    ExpectOthersRead (*aModel, WriteAll (*aModel, VeltoTest::TempDir() + "/built"), anExpected, [] (const AssimpInfo& theInfo) {
        // The 25 quads fan into 50 triangles; the line's three segments
        // (0-1, 1-2 and 3-4: its first end mark is at point 2) are faces too.
        EXPECT_EQ (theInfo.myFaces, 50 + 3);
    });
}

} // namespace FBXOracle_WriteTest
