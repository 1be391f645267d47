// Scenes brought to Y up, front +Z, right-handed: the conversion lands on
// the root's children, so every world transformation becomes the
// conversion times the old one while vertex data stay.

#include <FBXTest.hxx>

#include <FBXBase_AxisSystem.hxx>

#include <cmath>

namespace FBXScene_AxisTest {

using namespace FBXTest;

typedef FBXBase_Vector3 V3;

struct AxisCase
{
    const char* myName;
    int         myUp, myUpSign, myFront, myFrontSign, myCoord, myCoordSign;
};

// One source per up axis and sign (right-handed), and one left-handed.
const AxisCase THE_CASES[] = {
    { "+X up", 0, 1, 1, 1, 2, 1 },  { "-X up", 0, -1, 1, 1, 2, -1 },  { "+Y up", 1, 1, 0, 1, 2, -1 },
    { "-Y up", 1, -1, 2, 1, 0, -1 }, { "+Z up", 2, 1, 1, -1, 0, 1 }, { "-Z up", 2, -1, 1, 1, 0, 1 },
    { "left-handed +Z up", 2, 1, 1, 1, 0, 1 },
};

//! The node's world placement, the root node's (the turn to other axes) included.
FBXBase_Matrix World (const FBXBase_Node* theNode)
{
    FBXBase_Matrix aWorld;
    for (; theNode; theNode = theNode->Parent()) {
        aWorld = theNode->EvaluateLocalTransform() * aWorld;
    }
    return aWorld;
}

void ExpectNear (const FBXBase_Matrix& theA, const FBXBase_Matrix& theB)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR (theA.Get (r, c), theB.Get (r, c), 1e-9) << r << "," << c;
        }
    }
}

// One matrix for the whole scene: every world placement becomes the
// conversion times the old one, a pivoted and scaled node's too; a
// left-handed source is first seen through the mirror of X, which the
// vertices take from the caller (ConvertScene says so).
TEST (FBXScene_AxisTest, ConversionIsOneMatrixForTheScene)
{
    for (const AxisCase& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const FBXBase_AxisSystem aSource (aCase.myUp, aCase.myUpSign, aCase.myFront, aCase.myFrontSign, aCase.myCoord, aCase.myCoordSign);
        ASSERT_TRUE (aSource.IsValid());
        EXPECT_EQ (aSource.IsRightHanded(), std::string (aCase.myName).find ("left") == std::string::npos);

        FBXBase_Model aModel;
        aModel.GlobalSettings().SetAxisSystem (aSource);
        FBXBase_Node* aTop = aModel.CreateNode ("top");
        aModel.RootNode()->AddChild (aTop);
        aTop->SetLclTranslation (V3 (1, 2, 3));
        aTop->SetVectorProperty ("RotationOffset", V3 (0.5, -1, 0));
        aTop->SetVectorProperty ("RotationPivot", V3 (2, 0, 1));
        aTop->SetVectorProperty ("PreRotation", V3 (10, 0, 20));
        aTop->SetLclRotation (V3 (30, -40, 50));
        aTop->SetVectorProperty ("PostRotation", V3 (0, 15, 0));
        aTop->SetVectorProperty ("ScalingOffset", V3 (0, 0, 1));
        aTop->SetVectorProperty ("ScalingPivot", V3 (-1, 1, 0));
        aTop->SetLclScaling (V3 (2, 3, 4));
        aTop->SetIntProperty ("RotationOrder", 2);
        FBXBase_Node* aChild = aModel.CreateNode ("child");
        aTop->AddChild (aChild);
        aChild->SetLclTranslation (V3 (0, 5, 0));
        aChild->SetLclRotation (V3 (0, 0, 45));
        FBXBase_Mesh* aMesh = aModel.CreateMesh ("mesh");
        aMesh->SetControlPointAt (V3 (1, 2, 3), 0);
        aChild->SetNodeAttribute (aMesh);

        const FBXBase_Matrix aChildLocal = aChild->EvaluateLocalTransform();
        const FBXBase_Matrix aTopWorld   = World (aTop);
        const FBXBase_Matrix aChildWorld = World (aChild);
        const FBXBase_Matrix aConversion = aSource.ConversionTo (FBXBase_AxisSystem::YUpRightHanded());

        // The source's up direction ends up along +Y.
        V3 anUp;
        anUp[aCase.myUp] = aCase.myUpSign;
        const V3 aTurned = aConversion.MultR (anUp);
        EXPECT_NEAR (aTurned[1], 1.0, 1e-12);

        const bool isMirrored = !aSource.IsRightHanded();
        EXPECT_EQ (FBXBase_AxisSystem::YUpRightHanded().ConvertScene (aModel), isMirrored);
        EXPECT_TRUE (aModel.GlobalSettings().GetAxisSystem() == FBXBase_AxisSystem::YUpRightHanded());
        // The mirrored vertices: D v.
        const FBXBase_Matrix aVertices = FBXBase_Matrix::Scaling (V3 (isMirrored ? -1.0 : 1.0, 1.0, 1.0));
        ExpectNear (World (aTop) * aVertices, aConversion * aTopWorld);
        ExpectNear (World (aChild) * aVertices, aConversion * aChildWorld);
        if (!isMirrored) {
            ExpectNear (aChild->EvaluateLocalTransform(), aChildLocal);
        }
        EXPECT_EQ (aMesh->GetControlPointAt (0), V3 (1, 2, 3));

        // A scene already in the system stays as it is.
        const FBXBase_Matrix aDone = World (aTop);
        FBXBase_AxisSystem::YUpRightHanded().ConvertScene (aModel);
        ExpectNear (World (aTop), aDone);
    }
}

TEST (FBXScene_AxisTest, ZUpBoxStandsAlongY)
{
    // box.FBX: 3ds Max axes (Z up, front -Y), a 47.24-unit box scaled by
    // 0.0254 in its node: 1.2 x 1.2 x 1.2, standing from 0 to 1.2 along Z.
    const std::string aPath = DataPath ("box.FBX");
    VELTO_REQUIRE_DATA (aPath);
    const std::shared_ptr<FBXBase_Model> aModel = ParseFile (aPath);
    ASSERT_TRUE (aModel);
    const FBXBase_AxisSystem aSource = aModel->GlobalSettings().GetAxisSystem();
    EXPECT_EQ (aSource.UpAxis(), 2);
    const SceneExtent aBefore = Extent (*aModel);
    EXPECT_NEAR (aBefore.myMin[2], 0.0, 1e-6);
    EXPECT_NEAR (aBefore.myMax[2], 1.2, 1e-6);

    FBXBase_AxisSystem::YUpRightHanded().ConvertScene (*aModel);
    const SceneExtent anAfter = Extent (*aModel);
    EXPECT_NEAR (anAfter.myMin[1], 0.0, 1e-6);
    EXPECT_NEAR (anAfter.myMax[1], 1.2, 1e-6);
    for (const int k : { 0, 2 }) {
        EXPECT_NEAR (anAfter.myMax[k] - anAfter.myMin[k], 1.2, 1e-6);
    }

    // three.js turns Z-up files the same way.
    std::string aThree;
    ASSERT_TRUE (RunOracle ("three", aPath, aThree));
    const SceneExtent aTheirs = ThreeExtent (aThree);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (aTheirs.myMin[k], anAfter.myMin[k], 1e-6);
        EXPECT_NEAR (aTheirs.myMax[k], anAfter.myMax[k], 1e-6);
    }
}

} // namespace FBXScene_AxisTest
