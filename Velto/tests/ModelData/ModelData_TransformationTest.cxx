/*
 * Checks 3D and 2D transformations by reading back their parts, applying them to points and
 * comparing them with the kernel's gp_Trsf. A transformation holds a rotation, a scale and a
 * translation, and the setters differ in which of these they keep. Composition, inversion and
 * displacement are followed through single points. Identity and equality in 3D go by values within
 * a tolerance, whereas the hash is exact and the 2D identity test looks at the form.
 */
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Transformation2d.hxx>
#include <ModelData_Vector.hxx>
#include <ModelData_Vector2d.hxx>
#include <ModelData_XYZ.hxx>

#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::ModelData_Axis1Placement;
using velto::ModelData_Transformation;
using velto::ModelData_Transformation2d;
using velto::ModelData_Vector;

TEST (ModelData_TransformationTest, AxisAngleConstructorSkipsTinyAngles)
{
    const ModelData_Axis1Placement anAxis = ModelData_Axis1Placement::OZ();
    const ModelData_Vector aV (1, 2, 3);

    // The angle 1e-13 is below the tolerance 1e-12 given last, so no rotation is stored and the
    // kernel keeps the simpler translation form.
    const ModelData_Transformation aTiny (anAxis, 1e-13, aV, 1e-12);
    const gp_Trsf& aK = aTiny;
    EXPECT_EQ (aK.Form(), gp_Translation);
    EXPECT_EQ (aTiny.TranslationPart().Z(), 3.);

    const ModelData_Transformation aRot (anAxis, 0.5, aV, 1e-12);
    velto::ModelData_XYZ anAxisOut;
    double anAngle = 0.;
    ASSERT_TRUE (aRot.Rotation (anAxisOut, anAngle));
    EXPECT_NEAR (anAngle, 0.5, 1e-12);
    EXPECT_NEAR (anAxisOut.Z(), 1., 1e-12);
    // The vector is stored as the translation part as it is; the rotation does not turn it.
    EXPECT_EQ (aRot.TranslationPart().Y(), 2.);
}

TEST (ModelData_TransformationTest, TranslationSetters)
{
    ModelData_Transformation aT;
    aT.SetRotation (ModelData_Axis1Placement::OX(), 1.);
    // Replaces the translation part alone, unlike SetTranslation further down, which starts
    // afresh.
    aT.SetTranslationPart (1, 2, 3);
    double a11, a12, a13, a21, a22, a23, a31, a32, a33;
    aT.RotationPart (a11, a12, a13, a21, a22, a23, a31, a32, a33);
    EXPECT_NEAR (a22, std::cos (1.), 1e-15); // rotation kept
    double x, y, z;
    aT.TranslationPart (x, y, z);
    EXPECT_EQ (y, 2.);

    aT.SetTranslation (4, 5, 6); // discards the rotation
    aT.RotationPart (a11, a12, a13, a21, a22, a23, a31, a32, a33);
    EXPECT_EQ (a22, 1.);
    EXPECT_EQ (aT.Data (1, 3), 5.);
    // Column 3 is the translation; a larger column such as 7 gives the same value instead of
    // failing.
    EXPECT_EQ (aT.Data (1, 7), 5.);
}

TEST (ModelData_TransformationTest, SetRotationPartKeepsTranslationAndDerivesScale)
{
    ModelData_Transformation aT (ModelData_Vector (1, 2, 3));
    // The determinant is 8 and its cube root 2 becomes the scale, leaving the unit matrix as the
    // rotation part.
    aT.SetRotationPart (2, 0, 0,
                        0, 2, 0,
                        0, 0, 2);
    EXPECT_DOUBLE_EQ (aT.ScaleFactor(), 2.);
    EXPECT_DOUBLE_EQ (aT.Data (0, 0), 2.);   // element times scale
    EXPECT_DOUBLE_EQ (aT.Data (2, 3), 3.);   // translation kept
    double a11, a12, a13, a21, a22, a23, a31, a32, a33;
    aT.RotationPart (a11, a12, a13, a21, a22, a23, a31, a32, a33);
    EXPECT_DOUBLE_EQ (a11, 1.);              // stored without scale

    double x = 1, y = 1, z = 1;
    aT.Transform (x, y, z);
    // Scale first, then move: 2 * 1 + 1 = 3 for x and 2 * 1 + 3 = 5 for z.
    EXPECT_DOUBLE_EQ (x, 3.);
    EXPECT_DOUBLE_EQ (z, 5.);

    // A zero matrix has determinant 0, so no scale can be divided out of it.
    EXPECT_THROW (aT.SetRotationPart (0, 0, 0, 0, 0, 0, 0, 0, 0), Standard_Failure);
}

TEST (ModelData_TransformationTest, MultiplyAppliesOtherFirst)
{
    ModelData_Transformation aRot;
    aRot.SetRotation (ModelData_Axis1Placement::OZ(), M_PI / 2);
    const ModelData_Transformation aMove (ModelData_Vector (1, 0, 0));
    // The right operand acts first: the origin moves to (1, 0, 0) and the quarter turn then takes
    // it to (0, 1, 0). In the opposite order it would end at (1, 0, 0).
    const ModelData_Transformation aComp = aRot * aMove;
    double x = 0, y = 0, z = 0;
    aComp.Transform (x, y, z);
    EXPECT_NEAR (x, 0., 1e-15);
    EXPECT_NEAR (y, 1., 1e-15);

    const ModelData_Transformation anInv = aComp.Inverted();
    // x, y and z still hold the moved point, so the inverse must bring it back to the origin.
    anInv.Transform (x, y, z);
    EXPECT_NEAR (x, 0., 1e-15);
    EXPECT_NEAR (y, 0., 1e-15);
}

TEST (ModelData_TransformationTest, DisplacementBetweenPlacements)
{
    const velto::ModelData_Axis3Placement aFrom;
    const velto::ModelData_Axis3Placement aTo (velto::ModelData_Point (1, 2, 3),
                                               velto::ModelData_Direction (1, 0, 0),
                                               velto::ModelData_Direction (0, 1, 0));
    const ModelData_Transformation aT (aFrom, aTo);
    gp_Trsf aK;
    // The kernel's displacement from its default axes to aTo serves as reference. Swapping the two
    // placements would give the inverse.
    aK.SetDisplacement (gp_Ax3(), aTo);
    double x = 1, y = 1, z = 1;
    aT.Transform (x, y, z);
    gp_XYZ aKP (1, 1, 1);
    aK.Transforms (aKP);
    EXPECT_DOUBLE_EQ (x, aKP.X());
    EXPECT_DOUBLE_EQ (y, aKP.Y());
    EXPECT_DOUBLE_EQ (z, aKP.Z());
}

TEST (ModelData_TransformationTest, IsIdentity)
{
    EXPECT_TRUE (ModelData_Transformation().IsIdentity());

    ModelData_Transformation aT;
    aT.SetRotationPart (1, 0, 0, 0, 1, 0, 0, 0, 1); // compound form, identity values
    EXPECT_NE (static_cast<const gp_Trsf&> (aT).Form(), gp_Identity);
    EXPECT_TRUE (aT.IsIdentity());

    aT.SetTranslationPart (1e-10, 0, 0);
    EXPECT_TRUE (aT.IsIdentity());
    // The limit itself no longer counts as identity: 1e-10 passes and 1e-9 does not.
    aT.SetTranslationPart (1e-9, 0, 0);
    EXPECT_FALSE (aT.IsIdentity());

    ModelData_Transformation aS;
    aS.SetRotationPart (1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The scale is tested as well, since matrix and translation alone would look like the identity
    // here.
    aS.SetScaleFactor (1. + 2e-9);
    EXPECT_FALSE (aS.IsIdentity());

    ModelData_Transformation2d a2;
    EXPECT_TRUE (a2.IsIdentity());
    a2.SetRotationPart (1, 0, 0, 1);
    EXPECT_FALSE (a2.IsIdentity());   // only the identity form counts in 2D
    // A zero vector moves nothing, but the constructor sets the translation form, so this is not
    // an identity in 2D.
    EXPECT_FALSE (ModelData_Transformation2d (velto::ModelData_Vector2d (0, 0)).IsIdentity());
}

TEST (ModelData_TransformationTest, TwoDimensional)
{
    ModelData_Transformation2d aT (velto::ModelData_Vector2d (1, 2));
    // Rows (0, -1) and (1, 0) are a quarter turn, and the translation (1, 2) stays: (1, 0) turns
    // to (0, 1) and moves to (1, 3).
    aT.SetRotationPart (0, -1, 1, 0);
    double x = 1, y = 0;
    aT.Transform (x, y);
    EXPECT_NEAR (x, 1., 1e-15);
    EXPECT_NEAR (y, 3., 1e-15);
    EXPECT_EQ (aT.Data (1, 2), 2.);
    EXPECT_EQ (aT.Data (0, 1), -1.);
    aT.SetTranslation (5, 6);
    double a11, a12, a21, a22;
    aT.RotationPart (a11, a12, a21, a22);
    // SetTranslation has dropped the quarter turn, as it does in 3D.
    EXPECT_EQ (a12, 0.);
    EXPECT_EQ (aT.TranslationPart().X(), 5.);
}

TEST (ModelData_TransformationTest, TolerantEqualityAndExactHash)
{
    ModelData_Transformation a (ModelData_Vector (1, 2, 3));
    ModelData_Transformation b (ModelData_Vector (1, 2, 3 + 5e-10));
    EXPECT_TRUE (a == b);
    // The two compare equal but hash differently, so a hashed container may keep both as separate
    // keys. Equal hashes can be expected of identical values, not of nearly equal ones.
    EXPECT_NE (velto::ModelData_TransformationHash() (a), velto::ModelData_TransformationHash() (b));
    EXPECT_EQ (velto::ModelData_TransformationHash() (a),
               velto::ModelData_TransformationHash() (ModelData_Transformation (ModelData_Vector (1, 2, 3))));
    // A difference of 1e-9 is already outside the tolerance, while the 5e-10 above is inside.
    ModelData_Transformation c (ModelData_Vector (1, 2, 3 + 1e-9));
    EXPECT_FALSE (a == c);
    // The kernel's form is not compared: identity values with a compound
    // form equal the identity.
    ModelData_Transformation d;
    d.SetRotationPart (1, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_TRUE (d == ModelData_Transformation());

    EXPECT_TRUE (ModelData_Transformation2d (velto::ModelData_Vector2d (1, 1))
                 == ModelData_Transformation2d (velto::ModelData_Vector2d (1, 1 + 1e-10)));
}
