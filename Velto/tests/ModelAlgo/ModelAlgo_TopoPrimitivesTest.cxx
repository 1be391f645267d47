/*
 * Builds primitive solids and transformed shapes and compares them with values worked out by hand.
 * Volumes go through one shared helper, so radii, heights or angles taken in the wrong order show
 * up as a wrong number, and the surface type of the first face is read as a further check. The
 * tests share no state and can run in any order.
 */
#include <ModelAlgo_TopoPrimitives.hxx>
#include <ModelAlgo_TransformationApplier.hxx>
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_ConicalSurface.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace velto;

namespace {

// The density is 1 by default, so the mass is the volume. Its sign follows the face orientation: a
// solid turned inside out gives a negative number and fails as well.
double ModelAlgo_TopoPrimitivesTest_Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

} // namespace

TEST (ModelAlgo_TopoPrimitivesTest, Boxes)
{
    const ModelData_Solid aBox = ModelAlgo_TopoPrimitives::CreateBox (1, 2, 3);
    EXPECT_NEAR (ModelAlgo_TopoPrimitivesTest_Volume (aBox), 6., 1e-9);
    Bnd_Box aB;
    // The bounds are widened by the tolerance of the shape, hence 1e-6 below instead of 1e-9.
    BRepBndLib::Add (aBox, aB);
    EXPECT_NEAR (aB.CornerMin().X(), 0., 1e-6);
    // The corners come in descending order and must still give a solid of positive volume.
    const ModelData_Solid aCube = ModelAlgo_TopoPrimitives::CreateBox (ModelData_Point (1, 1, 1), ModelData_Point (0, 0, 0));
    EXPECT_NEAR (ModelAlgo_TopoPrimitivesTest_Volume (aCube), 1., 1e-9);
    EXPECT_THROW (ModelAlgo_TopoPrimitives::CreateBox (0, 1, 1), Standard_Failure);
}

TEST (ModelAlgo_TopoPrimitivesTest, ArgumentOrder)
{
    // A half-turn band between -45 and 45 degrees, not a full sphere cut at pi.
    const ModelData_Solid aBand = ModelAlgo_TopoPrimitives::CreateSphere (1., M_PI, -M_PI / 4, M_PI / 4);
    // h = 0.7071 gives pi (0.7071 - 0.1179) = 1.851, while a half ball would give 2 pi / 3 =
    // 2.094, so the two readings of the angles differ clearly.
    const double h = std::sin (M_PI / 4);
    const double aBandVolume = M_PI * (h - h * h * h / 3.); // half of 2 pi (h - h^3 / 3)
    EXPECT_NEAR (ModelAlgo_TopoPrimitivesTest_Volume (aBand), aBandVolume, 1e-6);

    // A sweep of pi / 2 with the whole tube section keeps a quarter of 2 pi^2 R r^2: 789.57 / 4 =
    // 197.39.
    const ModelData_Solid aQuarter = ModelAlgo_TopoPrimitives::CreateTorus (10, 2, M_PI / 2, 0, 2 * M_PI);
    EXPECT_NEAR (ModelAlgo_TopoPrimitivesTest_Volume (aQuarter), 2. * M_PI * M_PI * 10 * 4 / 4., 1e-6);

    const ModelData_Solid aCyl = ModelAlgo_TopoPrimitives::CreateCylinder (1, 2, 2 * M_PI);
    // Only the first face found is looked at, so the lateral face has to come before the caps.
    TopExp_Explorer aFaces (aCyl, TopAbs_FACE);
    EXPECT_EQ (ModelData_Face (TopoDS::Face (aFaces.Current())).Surface().Type(), ModelData_SrfT_Cylinder);

    // A top radius of 0 gives a pointed cone: pi 2^2 3 / 3 = 12.57.
    const ModelData_Solid aCone = ModelAlgo_TopoPrimitives::CreateCone (2, 0, 3, 2 * M_PI);
    EXPECT_NEAR (ModelAlgo_TopoPrimitivesTest_Volume (aCone), M_PI * 4 * 3 / 3., 1e-6);
    EXPECT_EQ (ModelData_Face (TopoDS::Face (TopExp_Explorer (aCone, TopAbs_FACE).Current())).Surface().Type(), ModelData_SrfT_Cone);
}

TEST (ModelAlgo_TopoPrimitivesTest, TransformationApplier)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (1, 0, 0));
    const ModelData_Shape aPlaced (aBox.Moved (TopLoc_Location (aMove)));
    ModelData_Transformation aRot;
    // The rotation has to act after the existing placement: it carries the offset (1, 0, 0) to (0,
    // 1, 0). Composed the other way round, the offset would stay (1, 0, 0).
    aRot.SetRotation (ModelData_Axis1Placement::OZ(), M_PI / 2);
    const ModelData_Shape aMoved = ModelAlgo_TransformationApplier::Transform (aPlaced, aRot);
    EXPECT_EQ (aMoved.Type(), ModelData_ST_Solid);
    const gp_XYZ aT = static_cast<const TopoDS_Shape&> (aMoved).Location().Transformation().TranslationPart();
    EXPECT_NEAR (aT.X(), 0., 1e-12);
    EXPECT_NEAR (aT.Y(), 1., 1e-12);
    // The source keeps its placement; the geometry is shared.
    EXPECT_NEAR (static_cast<const TopoDS_Shape&> (aPlaced).Location().Transformation().TranslationPart().X(), 1., 1e-12);
    EXPECT_TRUE (static_cast<const TopoDS_Shape&> (aMoved).TShape() == aBox.TShape());

    // A scaled transformation stays a location instead of raising.
    ModelData_Transformation aScale;
    aScale.SetScaleFactor (2.);
    EXPECT_NO_THROW (ModelAlgo_TransformationApplier::Transform (aPlaced, aScale));
}
