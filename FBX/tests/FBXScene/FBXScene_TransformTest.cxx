// A node's local transformation from its properties: pivots, offsets,
// pre- and post-rotation and each rotation order, against the closed-form
// product written out here and against three.js's world matrices of the
// same nodes written to a file.

#include <FBXTest.hxx>

#include <FBXWM_Formatter.hxx>
#include <FBX_WriterParameters.hxx>

#include <cmath>

namespace FBXScene_TransformTest {

using namespace FBXTest;

typedef FBXBase_Vector3 V3;

//! Column-vector 4x4 matrices, independent of FBXBase_Matrix.
struct M4
{
    double m[4][4];

    static M4 Identity()
    {
        M4 a;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                a.m[r][c] = r == c ? 1.0 : 0.0;
            }
        }
        return a;
    }

    M4 operator* (const M4& b) const
    {
        M4 a;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                a.m[r][c] = 0.0;
                for (int k = 0; k < 4; ++k) {
                    a.m[r][c] += m[r][k] * b.m[k][c];
                }
            }
        }
        return a;
    }
};

M4 Translate (const V3& v)
{
    M4 a = M4::Identity();
    for (int k = 0; k < 3; ++k) {
        a.m[k][3] = v[k];
    }
    return a;
}

M4 Scale (const V3& v)
{
    M4 a = M4::Identity();
    for (int k = 0; k < 3; ++k) {
        a.m[k][k] = v[k];
    }
    return a;
}

M4 AxisRotation (char theAxis, double theDegrees)
{
    const double c = std::cos (theDegrees * M_PI / 180.0), s = std::sin (theDegrees * M_PI / 180.0);
    M4           a = M4::Identity();
    const int    i = theAxis == 'X' ? 1 : (theAxis == 'Y' ? 2 : 0);
    const int    j = theAxis == 'X' ? 2 : (theAxis == 'Y' ? 0 : 1);
    a.m[i][i] = c;
    a.m[i][j] = -s;
    a.m[j][i] = s;
    a.m[j][j] = c;
    return a;
}

//! Euler angles applied axis after axis in the named order ("XYZ": X first).
M4 Euler (const V3& theAngles, const char* theOrder)
{
    M4 a = M4::Identity();
    for (int k = 0; k < 3; ++k) {
        const char anAxis = theOrder[k];
        a                 = AxisRotation (anAxis, theAngles[anAxis - 'X']) * a;
    }
    return a;
}

M4 Inverse (const M4& theRotation)
{
    M4 a = M4::Identity();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            a.m[r][c] = theRotation.m[c][r];
        }
    }
    return a;
}

V3 Minus (const V3& v)
{
    return V3 (-v[0], -v[1], -v[2]);
}

struct Fixture
{
    const char* myName;
    V3          myT, myRoff, myRp, myRpre, myR, myRpost, mySoff, mySp, myS;
    int         myOrder;
};

const char* const THE_ORDER_NAMES[] = { "XYZ", "XZY", "YZX", "YXZ", "ZXY", "ZYX", "XYZ" };

const V3 O (0, 0, 0), I (1, 1, 1);

const Fixture THE_FIXTURES[] = {
    { "identity", O, O, O, O, O, O, O, O, I, 0 },
    { "translation", V3 (1, -2, 3.5), O, O, O, O, O, O, O, I, 0 },
    { "orderXYZ", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 0 },
    { "orderXZY", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 1 },
    { "orderYZX", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 2 },
    { "orderYXZ", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 3 },
    { "orderZXY", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 4 },
    { "orderZYX", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 5 },
    { "orderSpheric", O, O, O, O, V3 (30, 45, 60), O, O, O, I, 6 },
    { "pivots", V3 (4, 0, 0), O, V3 (1, 2, 3), O, V3 (0, 0, 90), O, O, V3 (-1, 0.5, 2), V3 (2, 2, 2), 0 },
    { "offsets", O, V3 (5, 0, 0), V3 (0, 1, 0), O, V3 (0, 30, 0), O, V3 (0, -3, 1), O, V3 (1, 2, 3), 0 },
    { "prePost", V3 (0, 1, 0), O, O, V3 (90, 0, 0), V3 (10, 20, 30), V3 (0, 45, 0), O, O, I, 3 },
    { "everything", V3 (1, 2, 3), V3 (0.5, 0, -1), V3 (2, -1, 0), V3 (15, -30, 45), V3 (-20, 70, 10), V3 (5, 10, -15),
      V3 (1, 1, 0), V3 (-2, 0, 1), V3 (1.5, 0.5, -2), 4 },
};

FBXBase_Node* MakeNode (FBXBase_Model& theModel, const Fixture& theFixture)
{
    FBXBase_Node* aNode = theModel.CreateNode (theFixture.myName);
    theModel.RootNode()->AddChild (aNode);
    aNode->SetLclTranslation (theFixture.myT);
    aNode->SetVectorProperty ("RotationOffset", theFixture.myRoff);
    aNode->SetVectorProperty ("RotationPivot", theFixture.myRp);
    aNode->SetVectorProperty ("PreRotation", theFixture.myRpre);
    aNode->SetLclRotation (theFixture.myR);
    aNode->SetVectorProperty ("PostRotation", theFixture.myRpost);
    aNode->SetVectorProperty ("ScalingOffset", theFixture.mySoff);
    aNode->SetVectorProperty ("ScalingPivot", theFixture.mySp);
    aNode->SetLclScaling (theFixture.myS);
    aNode->SetIntProperty ("RotationOrder", theFixture.myOrder);
    aNode->SetIntProperty ("RotationActive", 1);
    return aNode;
}

M4 ClosedForm (const Fixture& f)
{
    const char* anOrder = THE_ORDER_NAMES[f.myOrder];
    return Translate (f.myT) * Translate (f.myRoff) * Translate (f.myRp) * Euler (f.myRpre, "XYZ") * Euler (f.myR, anOrder)
         * Inverse (Euler (f.myRpost, "XYZ")) * Translate (Minus (f.myRp)) * Translate (f.mySoff) * Translate (f.mySp)
         * Scale (f.myS) * Translate (Minus (f.mySp));
}

TEST (FBXScene_TransformTest, LocalTransformIsTheClosedFormProduct)
{
    FBXBase_Model aModel;
    for (const Fixture& aFixture : THE_FIXTURES) {
        SCOPED_TRACE (aFixture.myName);
        const FBXBase_Matrix aLocal    = MakeNode (aModel, aFixture)->EvaluateLocalTransform();
        const M4             anExpected = ClosedForm (aFixture);
        // Storage row i is the image of axis i: column i of the closed form.
        for (int aColumn = 0; aColumn < 4; ++aColumn) {
            for (int aRow = 0; aRow < 3; ++aRow) {
                EXPECT_NEAR (aLocal.Get (aColumn, aRow), anExpected.m[aRow][aColumn], 1e-12) << aRow << "," << aColumn;
            }
        }
    }
}

TEST (FBXScene_TransformTest, LocalTransformIsThreesWorldMatrix)
{
    FBXBase_Model aModel;
    for (const Fixture& aFixture : THE_FIXTURES) {
        MakeNode (aModel, aFixture);
    }
    velto::FBX_WriterParameters aParameters;
    aParameters.FBXVersion() = velto::FBX_WriterParameters::FBX_2014;
    const std::string aPath  = VeltoTest::TempDir() + "/transforms.fbx";
    ASSERT_TRUE (FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
                     .Format (velto::Base_UTF16String (aPath.c_str()), aModel, FBXWM_Formatter::FBX));
    std::string aThree;
    ASSERT_TRUE (RunOracle ("three", aPath, aThree));
    for (size_t i = 0; i < aModel.ObjectCount(); ++i) {
        const FBXBase_Node* aNode = static_cast<const FBXBase_Node*> (aModel.Object (i));
        SCOPED_TRACE (aNode->Name());
        const std::vector<double> aWorld = ThreeMatrix (aThree, aNode->Name());
        ASSERT_EQ (aWorld.size(), 16u) << aThree;
        const FBXBase_Matrix aLocal = aNode->EvaluateLocalTransform();
        for (int aColumn = 0; aColumn < 4; ++aColumn) {
            for (int aRow = 0; aRow < 4; ++aRow) {
                EXPECT_NEAR (aLocal.Get (aColumn, aRow), aWorld[static_cast<size_t> (4 * aColumn + aRow)], 1e-9);
            }
        }
    }
}

TEST (FBXScene_TransformTest, EulerAnglesComeBackFromTheMatrix)
{
    // The angles of Euler XYZ matrices come back as they went in (away from
    // the poles), and a quarter turn about Z is (0, 0, 90).
    const V3 THE_ANGLES[] = { V3 (0, 0, 0), V3 (30, 45, 60), V3 (-170, 80, 5), V3 (90, -45, 179) };
    for (const V3& anAngles : THE_ANGLES) {
        FBXBase_Matrix aMatrix;
        aMatrix.SetR (anAngles);
        const V3 aBack = aMatrix.GetR();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (aBack[k], anAngles[k], 1e-9);
        }
    }
    FBXBase_Matrix aQuarter;
    aQuarter.SetAxisAngle (V3 (0, 0, 2), 90.0);
    EXPECT_NEAR (aQuarter.GetR()[0], 0.0, 1e-12);
    EXPECT_NEAR (aQuarter.GetR()[1], 0.0, 1e-12);
    EXPECT_NEAR (aQuarter.GetR()[2], 90.0, 1e-12);

    // Scaling is replaced, rotation and translation kept.
    FBXBase_Matrix aTRS;
    aTRS.SetTRS (V3 (1, 2, 3), V3 (10, 20, 30), V3 (2, 3, 4));
    aTRS.SetS (V3 (1, 1, 1));
    const FBXBase_Matrix anInverse = aTRS.Inverse();
    EXPECT_TRUE ((aTRS * anInverse).IsIdentity (1e-12));
    EXPECT_NEAR (aTRS.GetT()[2], 3.0, 1e-12);
    EXPECT_NEAR (aTRS.GetR()[1], 20.0, 1e-9);
}

} // namespace FBXScene_TransformTest
