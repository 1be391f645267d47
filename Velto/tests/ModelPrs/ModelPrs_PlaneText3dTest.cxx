#include <ModelPrs_PlaneText3d.hxx>

#include <V3d.hxx>

#include <gtest/gtest.h>

using velto::internal::ModelPrs_PlaneText3d;

// Each face label reads from outside its face: reading direction and up.
TEST (ModelPrs_PlaneText3dTest, FaceLabelsReadFromOutside)
{
    struct Case
    {
        V3d_TypeOfOrientation myFace;
        gp_Dir                myReading;
        gp_Dir                myUp;
    };
    const Case THE_CASES[] = {
        {V3d_Xpos, gp_Dir (0, 1, 0), gp_Dir (0, 0, 1)},  // Right
        {V3d_Ypos, gp_Dir (-1, 0, 0), gp_Dir (0, 0, 1)}, // Back
        {V3d_Zpos, gp_Dir (1, 0, 0), gp_Dir (0, 1, 0)},  // Top
        {V3d_Xneg, gp_Dir (0, -1, 0), gp_Dir (0, 0, 1)}, // Left
        {V3d_Yneg, gp_Dir (1, 0, 0), gp_Dir (0, 0, 1)},  // Front
        {V3d_Zneg, gp_Dir (1, 0, 0), gp_Dir (0, -1, 0)}, // Bottom
    };
    for (const Case& aCase : THE_CASES) {
        gp_Dir aNormal, aReading;
        ASSERT_TRUE (ModelPrs_PlaneText3d::FacePlane (aCase.myFace, aNormal, aReading)) << aCase.myFace;
        EXPECT_TRUE (aReading.IsEqual (aCase.myReading, 1e-12)) << aCase.myFace;
        EXPECT_TRUE (aNormal.Crossed (aReading).IsEqual (aCase.myUp, 1e-12)) << aCase.myFace;
        // The normal is the face's own direction, out of the cube.
        EXPECT_TRUE (aNormal.IsEqual (V3d::GetProjAxis (aCase.myFace), 1e-12)) << aCase.myFace;
    }
    gp_Dir aNormal, aReading;
    EXPECT_FALSE (ModelPrs_PlaneText3d::FacePlane (V3d_XposYpos, aNormal, aReading));
}
