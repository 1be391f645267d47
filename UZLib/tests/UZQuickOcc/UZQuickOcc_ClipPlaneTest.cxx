/*
 * Checks the clip plane together with the face that shows where it cuts a box. The tests build a
 * plane and two box corners, then measure the resulting face by its extent or area. Updates are
 * told apart by comparing object handles: the same handle means that the face was moved, a
 * different one that it was rebuilt.
 */
#include <UZQuickOcc_ClipPlane.hxx>

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Graphic3d_TextureParams.hxx>

#include <gtest/gtest.h>

using velto::internal::UZQuickOcc_ClipPlane;

namespace {

// The face's extent in its plane, placed.
Bnd_Box UZFaceBox (const Handle(AIS_InteractiveObject)& theObject)
{
    Bnd_Box aBox;
    const Handle(AIS_Shape) aShape = Handle(AIS_Shape)::DownCast (theObject);
    // Shape() doesn't include the object's own placement, so the local transformation is applied
    // before measuring.
    BRepBndLib::Add (aShape->Shape().Moved (TopLoc_Location (aShape->LocalTransformation())), aBox);
    return aBox;
}

} // namespace

TEST (UZQuickOcc_ClipPlaneTest, SectionFaceBoundsTheCutOfTheBox)
{
    const QVector3D aMin (0, 0, 0), aMax (10, 20, 30);
    const gp_Pln    aPlane (gp_Ax3 (gp_Pnt (0, 0, 15), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0)));
    const UZQuickOcc_ClipPlane aClip = UZQuickOcc_ClipPlane::CreateClipPlane (7, aPlane, aMin, aMax);
    EXPECT_EQ (aClip.myIndex, 7);
    ASSERT_FALSE (aClip.myObject.IsNull());
    EXPECT_TRUE (aClip.myClipPlane->IsOn());
    EXPECT_TRUE (aClip.myClipPlane->IsCapping());
    double x0, y0, z0, x1, y1, z1;
    UZFaceBox (aClip.myObject).Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (x0, 0., 1e-6);
    EXPECT_NEAR (x1, 10., 1e-6);
    EXPECT_NEAR (y0, 0., 1e-6);
    EXPECT_NEAR (y1, 20., 1e-6);
    // The plane is at 15, and the face is set 0.001 off it along the normal.
    EXPECT_NEAR (z0, 15.001, 1e-6);
    // The hatch is laid about eight times across the box's largest side.
    ASSERT_FALSE (aClip.myClipPlane->CappingTexture().IsNull());
    const Graphic3d_Vec2 aScale = aClip.myClipPlane->CappingTexture()->GetParams()->Scale();
    // The largest side is 30, so the scale is 8 / 30, about 0.267, with the sign turned for y.
    EXPECT_NEAR (aScale.x(), 8. / 30., 1e-6);
    EXPECT_NEAR (aScale.y(), -8. / 30., 1e-6);
}

TEST (UZQuickOcc_ClipPlaneTest, PlaneInAFaceAndPlaneOutsideTheBox)
{
    const QVector3D aMin (0, 0, 0), aMax (10, 20, 30);
    // Lying in the top face: its edges give the four corners.
    const Handle(AIS_InteractiveObject) aTop = UZQuickOcc_ClipPlane::BuildSectionFace (gp_Pln (gp_Pnt (0, 0, 30), gp_Dir (0, 0, 1)), aMin, aMax);
    ASSERT_FALSE (aTop.IsNull());
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (Handle(AIS_Shape)::DownCast (aTop)->Shape(), aProps);
    // For surface properties the mass is the area: 10 by 20 gives 200. Missing or repeated corners
    // would change it.
    EXPECT_NEAR (aProps.Mass(), 200., 1e-6);
    // Beside the box: nothing to show, and no invalid face.
    EXPECT_TRUE (UZQuickOcc_ClipPlane::BuildSectionFace (gp_Pln (gp_Pnt (0, 0, 99), gp_Dir (0, 0, 1)), aMin, aMax).IsNull());
}

TEST (UZQuickOcc_ClipPlaneTest, UpdatesMoveOrRebuildTheFace)
{
    const QVector3D aMin (0, 0, 0), aMax (10, 20, 30);
    UZQuickOcc_ClipPlane aClip = UZQuickOcc_ClipPlane::CreateClipPlane (1, gp_Pln (gp_Pnt (5, 10, 15), gp_Dir (0, 0, 1)), aMin, aMax);
    const Handle(AIS_InteractiveObject) aFirst = aClip.myObject;
    // Slid along its normal: the same face, moved.
    aClip.update (gp_Pln (gp_Pnt (5, 10, 20), gp_Dir (0, 0, 1)), aMin, aMax);
    EXPECT_EQ (aClip.myObject, aFirst);
    // The slide shows up in the object's local transformation, not in a new object.
    EXPECT_NEAR (aClip.myObject->LocalTransformation().TranslationPart().Z(), 20.1, 1e-9);
    // Turned: a new face.
    aClip.update (gp_Pln (gp_Pnt (5, 10, 20), gp_Dir (0, 1, 1)), aMin, aMax);
    EXPECT_NE (aClip.myObject, aFirst);
    // A new box always rebuilds, keeping the texture's scale.
    const Graphic3d_Vec2 aScale = aClip.myClipPlane->CappingTexture()->GetParams()->Scale();
    const Handle(AIS_InteractiveObject) aSecond = aClip.myObject;
    // This overload takes only the corners, so the tilted plane stays in use.
    aClip.update (QVector3D (0, 0, 0), QVector3D (100, 100, 100));
    EXPECT_NE (aClip.myObject, aSecond);
    // Worked out anew for a largest side of 100, the scale would be 0.08. The one read before the
    // update must remain.
    EXPECT_EQ (aClip.myClipPlane->CappingTexture()->GetParams()->Scale(), aScale);
}
