/*
 * Checks axis placements in space and in the plane: their default frames, coaxiality, the
 * projection of a given X direction, handedness under mirrors, in-place moves and rejected
 * directions. The tests share no state, and their inputs lie mostly along the coordinate axes.
 * Many results can therefore be compared exactly, while rotated or projected ones get a small
 * tolerance.
 */
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <gp.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

using velto::ModelData_Axis1Placement;
using velto::ModelData_Axis2Placement;
using velto::ModelData_Axis2Placement2d;
using velto::ModelData_Axis3Placement;
using velto::ModelData_Direction;
using velto::ModelData_Point;

TEST (ModelData_AxisPlacementTest, Defaults)
{
    EXPECT_EQ (ModelData_Axis1Placement().Direction().Z(), 1.);
    const ModelData_Axis2Placement a2;
    EXPECT_EQ (a2.XDirection().X(), 1.);
    EXPECT_EQ (a2.YDirection().Y(), 1.);
    EXPECT_EQ (ModelData_Axis2Placement::YOZ().Axis().X(), 1.);
    // The first letter names the frame's X direction, so for ZOX it is the global Z.
    EXPECT_EQ (ModelData_Axis2Placement::ZOX().XDirection().Z(), 1.);
    EXPECT_EQ (ModelData_Axis1Placement::OY().Direction().Y(), 1.);
    const ModelData_Axis2Placement2d a22;
    EXPECT_EQ (a22.YDirection().Y(), 1.);
    EXPECT_TRUE (ModelData_Axis3Placement().IsRightHanded());
}

TEST (ModelData_AxisPlacementTest, IsCoaxialWithOpposite)
{
    const ModelData_Axis1Placement a (ModelData_Point (1, 1, 1), ModelData_Direction (0, 0, 1));
    const ModelData_Axis1Placement r (ModelData_Point (1, 1, 5), ModelData_Direction (0, 0, -1));
    // Both axes lie on the line x = y = 1, with locations 4 apart along it. They differ in sense
    // alone, which the last argument decides whether to accept.
    EXPECT_FALSE (a.IsCoaxial (r, 1e-9, 1e-7, false));
    EXPECT_TRUE (a.IsCoaxial (r, 1e-9, 1e-7, true));
    EXPECT_TRUE (a.IsCoaxial (a, 1e-9, 1e-7, false));
}

TEST (ModelData_AxisPlacementTest, Axis2XDirectionIsProjected)
{
    // The given X direction has a part along the axis: (1, 0, 1) less (0, 0, 1) leaves (1, 0, 0),
    // and Y is Z x X = (0, 1, 0).
    const ModelData_Axis2Placement a (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, 1),
                                      ModelData_Direction (1, 0, 1));
    EXPECT_NEAR (a.XDirection().X(), 1., 1e-15);
    EXPECT_NEAR (a.XDirection().Z(), 0., 1e-15);
    EXPECT_NEAR (a.YDirection().Y(), 1., 1e-15);
}

TEST (ModelData_AxisPlacementTest, MirrorTransformHandedness)
{
    gp_Trsf aMirror;
    // Reflects through the plane z = 0: X and Y directions stay, Z changes sign.
    aMirror.SetMirror (gp::XOY());
    const velto::ModelData_Transformation aT (aMirror);

    ModelData_Axis3Placement a3;
    a3.Transform (aT);
    EXPECT_EQ (a3.Axis().Z(), -1.);
    // X x Y is still +Z while the axis is now -Z, so the frame is left-handed.
    EXPECT_FALSE (a3.IsRightHanded());

    ModelData_Axis2Placement a2;
    a2.Transform (aT);
    // This type stays right-handed: X and Y are as before, and the axis remains their cross
    // product, +Z.
    EXPECT_EQ (a2.Axis().Z(), 1.);
    EXPECT_EQ (a2.XDirection().X(), 1.);
    EXPECT_EQ (a2.YDirection().Y(), 1.);
}

TEST (ModelData_AxisPlacementTest, Axis2d)
{
    const ModelData_Axis2Placement2d aDirect (velto::ModelData_Point2d (0, 0), velto::ModelData_Direction2d (1, 0), true);
    EXPECT_EQ (aDirect.YDirection().Y(), 1.);
    const ModelData_Axis2Placement2d anIndirect (velto::ModelData_Point2d (0, 0), velto::ModelData_Direction2d (1, 0), false);
    EXPECT_EQ (anIndirect.YDirection().Y(), -1.);
    // Directions given unnormalised become unit directions of the frame.
    const ModelData_Axis2Placement2d aScaled (velto::ModelData_Point2d (0, 0), velto::ModelData_Direction2d (3, 4), true);
    // (3, 4) has length 5, giving X = (0.6, 0.8); a quarter turn counter-clockwise gives Y =
    // (-0.8, 0.6).
    EXPECT_DOUBLE_EQ (aScaled.XDirection().X(), 0.6);
    EXPECT_DOUBLE_EQ (aScaled.YDirection().X(), -0.8);
}

TEST (ModelData_AxisPlacementTest, Axis3InPlaceOperations)
{
    ModelData_Axis3Placement a;
    a.Translate (velto::ModelData_Vector (1, 0, 0));
    EXPECT_EQ (a.Location().X(), 1.);
    EXPECT_EQ (a.Axis().Z(), 1.);
    EXPECT_EQ (a.XDirection().X(), 1.);

    // Continues from the translated frame: the location goes from (1, 0, 0) to (0, 1, 0), and the
    // directions turn with it.
    a.Rotate (ModelData_Axis1Placement::OZ(), M_PI / 2);
    EXPECT_NEAR (a.Location().Y(), 1., 1e-15);
    EXPECT_NEAR (a.XDirection().Y(), 1., 1e-15);
    EXPECT_NEAR (a.YDirection().X(), -1., 1e-15);

    ModelData_Axis3Placement b;
    b.Mirror (ModelData_Axis2Placement::XOY());
    EXPECT_FALSE (b.IsRightHanded());
}

TEST (ModelData_AxisPlacementTest, ZeroDirectionIsRejected)
{
    EXPECT_THROW (ModelData_Axis1Placement (ModelData_Point(), ModelData_Direction()), Standard_Failure);
    // (0, 0, 2) is parallel to the axis, so its projection leaves no X direction.
    EXPECT_THROW (ModelData_Axis2Placement (ModelData_Point(), ModelData_Direction (0, 0, 1), ModelData_Direction (0, 0, 2)),
                  Standard_Failure);
}
