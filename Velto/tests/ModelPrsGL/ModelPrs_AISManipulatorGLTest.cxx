// The manipulator in a top view: attaching, parts under the mouse becoming
// the active mode, drags against closed forms, whole-degree rotations, the
// value texts, and picks that give no finite point.

#include "ModelPrsGL_View.hxx"

#include <ModelPrs_AISManipulator.hxx>
#include <ModelPrs_AISManipulatorOwner.hxx>
#include <ModelPrs_BRepFontManager.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <Standard_ProgramError.hxx>
#include <gp.hxx>
#include <gp_Quaternion.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using velto::ModelPrs_MM_None;
using velto::ModelPrs_MM_Rotation;
using velto::ModelPrs_MM_Translation;
using velto::internal::ModelPrs_AISManipulator;
using velto::internal::ModelPrs_AISManipulatorObjectSequence;
using velto::internal::ModelPrs_AISManipulatorOwner;

namespace {

// A box centred on the origin with the manipulator attached to it, seen from above at model scale.
// The manipulator's axes then coincide with those of the model, so a test can name a part by its
// model coordinates and hover over it. The view is declared first and is therefore destroyed after
// the two handles.
struct ManipulatorScene
{
    VeltoTest::ModelPrsGLView  myView;
    Handle(AIS_Shape)          myBox;
    Handle(ModelPrs_AISManipulator) myManipulator;

    // The modes go straight to Attach and combine as bits: 1 brings the translators, 2 the
    // rotators, so the default 3 gives both. With detection off, hovering detects a part without
    // making its mode active.
    explicit ManipulatorScene (int theModes = 3, bool theOnDetection = true)
    {
        velto::internal::ModelPrs_BRepFontManager::RegisterKitFonts();
        // From the corner (-10, -20, -30) the sizes 20, 40 and 60 lead to (10, 20, 30), so the
        // centre, where the manipulator is placed, is exactly the origin.
        myBox = new AIS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (-10.0, -20.0, -30.0), 20.0, 40.0, 60.0).Shape());
        myView.myContext->Display (myBox, 1, 0, false);
        myManipulator = new ModelPrs_AISManipulator();
        // model units in the view, so that parts sit at known places
        myManipulator->SetZoomPersistence (false);
        // The box has to be displayed before this, because attaching shows the manipulator in the
        // context of its object.
        myManipulator->Attach (myBox, theModes);
        myManipulator->SetModeActivationOnDetection (theOnDetection);
        // Looking down Z turns each pick line vertical, which is what gives the drags below their
        // simple closed forms. The size of 700 makes room for parts that lie as far as 256 units
        // from the origin.
        myView.myView->SetProj (V3d_Zpos);
        myView.myView->SetSize (700.0);
        myView.myView->SetAt (0.0, 0.0, 0.0);
        myView.myView->Redraw();
    }

    // Gives the pixel that shows a model point. The result is rounded to whole pixels, so a test
    // that needs exact numbers has to go back through Model() instead of using the point it
    // started from.
    void Pixel (const gp_Pnt& theP, int& theX, int& theY) const
    {
        myView.myView->Convert (theP.X(), theP.Y(), theP.Z(), theX, theY);
    }

    // Runs detection at the pixel of a model point, as a mouse move would. The last argument
    // leaves out the redraw, since the tests read state and not the screen.
    void Hover (const gp_Pnt& theP)
    {
        int aX = 0, aY = 0;
        Pixel (theP, aX, aY);
        myView.myContext->MoveTo (aX, aY, myView.myView, false);
    }

    // The way back from a pixel to the model. The point lies on the view's reference plane, so in
    // this top view its X and Y are those under the pixel while its Z says nothing about the part
    // that was hit.
    gp_Pnt Model (int theX, int theY) const
    {
        double aX = 0.0, aY = 0.0, aZ = 0.0;
        myView.myView->Convert (theX, theY, aX, aY, aZ);
        return gp_Pnt (aX, aY, aZ);
    }
};

} // namespace

// State of a manipulator that has no object. It needs no view, so this test also runs where no
// display is available.
TEST (ModelPrs_AISManipulator, NewAndDetached)
{
    Handle(ModelPrs_AISManipulator) aManipulator = new ModelPrs_AISManipulator();
    EXPECT_FALSE (aManipulator->IsAttached());
    EXPECT_FALSE (aManipulator->HasActiveMode());
    EXPECT_EQ (aManipulator->ActiveMode(), ModelPrs_MM_None);
    // -1 stands for no axis, since 0 to 2 are the valid indices.
    EXPECT_EQ (aManipulator->ActiveAxisIndex(), -1);
    EXPECT_TRUE (aManipulator->Position().Location().IsEqual (gp::Origin(), 0.0));
    EXPECT_TRUE (aManipulator->ZoomPersistence());
    EXPECT_FALSE (aManipulator->IsModeActivationOnDetection());
    EXPECT_TRUE (aManipulator->TransformBehavior().FollowTranslation);
    EXPECT_TRUE (aManipulator->TransformBehavior().FollowRotation);
    EXPECT_EQ (aManipulator->Type(), AIS_KindOfInteractive_Dimension);
    EXPECT_FALSE (aManipulator->IsAutoHilight());
    EXPECT_TRUE (aManipulator->StartTransformation().Form() == gp_Identity);
    // Index 3 is the first one past the three axes and has to be refused by an exception, not
    // answered with some default axis.
    EXPECT_THROW (ModelPrs_AISManipulator::PlacementAxis (gp::XOY(), 3), Standard_ProgramError);

    // empty sequences, itself and detaching a detached one change nothing
    aManipulator->Attach (Handle(ModelPrs_AISManipulatorObjectSequence) (new ModelPrs_AISManipulatorObjectSequence()), 3);
    aManipulator->Attach (Handle(AIS_InteractiveObject) (aManipulator), 3);
    aManipulator->Detach();
    // One check covers the three calls above: had either attach taken hold and the detach failed,
    // the manipulator would still count as attached.
    EXPECT_FALSE (aManipulator->IsAttached());

    // Index 2 and priority 9 differ, so that a constructor that swapped the two integers would be
    // noticed.
    const Handle(ModelPrs_AISManipulatorOwner) anOwner = new ModelPrs_AISManipulatorOwner (aManipulator, 2, ModelPrs_MM_Rotation, 9);
    EXPECT_EQ (anOwner->Index(), 2);
    EXPECT_EQ (anOwner->Mode(), ModelPrs_MM_Rotation);
    EXPECT_EQ (anOwner->Priority(), 9);
}

// Follows one manipulator through attach, a second attach, placement, zoom persistence and detach.
// The steps build on each other: the box spans (0, 0, 0) to (10, 20, 30), so each placement check
// expects its centre (5, 10, 15).
TEST (ModelPrs_AISManipulatorGL, AttachPlacesAtTheBoxCentreAndSetsParts)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLView aView;
    Handle(AIS_Shape) aBox = new AIS_Shape (BRepPrimAPI_MakeBox (10.0, 20.0, 30.0).Shape());
    aView.myContext->Display (aBox, 1, 0, false);
    Handle(ModelPrs_AISManipulator) aManipulator = new ModelPrs_AISManipulator();
    aManipulator->Attach (aBox, 1);
    ASSERT_TRUE (aManipulator->IsAttached());
    EXPECT_EQ (aManipulator->Objects()->Length(), 1);
    EXPECT_EQ (aManipulator->Object(), Handle(AIS_InteractiveObject) (aBox));
    EXPECT_TRUE (aManipulator->Position().Location().IsEqual (gp_Pnt (5.0, 10.0, 15.0), 1e-9));
    // With an angular tolerance of 0 the direction has to be Z itself, not merely close to it.
    EXPECT_TRUE (aManipulator->Position().Direction().IsEqual (gp::DZ(), 0.0));
    EXPECT_TRUE (aView.myContext->IsDisplayed (aManipulator));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE (aManipulator->GetAxis (i).HasRotation());
        EXPECT_TRUE (aManipulator->GetAxis (i).HasTranslation());
    }
    // a later attach with rotations activates their selection but does not
    // draw the rotators again
    aManipulator->Attach (aBox, 3);
    TColStd_ListOfInteger aModes;
    aView.myContext->ActivatedModes (aManipulator, aModes);
    // Selection mode 2 is the one of the rotators. It is active now although no axis has a
    // rotator, so the active selection modes and the drawn parts are separate state.
    EXPECT_TRUE (aModes.Contains (2));
    EXPECT_FALSE (aManipulator->GetAxis (0).HasRotation());

    // an equal placement changes nothing, not even the transformation
    const Handle(TopLoc_Datum3D) aBefore = aManipulator->LocalTransformationGeom();
    gp_Ax2 aSame = aManipulator->Position();
    // A shift of 1e-8 along Z is small enough to count as the same place.
    aSame.SetLocation (gp_Pnt (5.0, 10.0, 15.0 + 1e-8));
    aManipulator->SetPosition (aSame);
    // This compares handles, not matrices: a newly made datum would fail here even if it held the
    // same values.
    EXPECT_EQ (aManipulator->LocalTransformationGeom(), aBefore);

    // zoom persistence off: placed by its full placement; on: anchored at it
    aManipulator->SetZoomPersistence (false);
    EXPECT_TRUE (aManipulator->TransformPersistence().IsNull());
    EXPECT_TRUE (aManipulator->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (5.0, 10.0, 15.0), 1e-9));
    aManipulator->SetZoomPersistence (true);
    ASSERT_FALSE (aManipulator->TransformPersistence().IsNull());
    EXPECT_TRUE (aManipulator->TransformPersistence()->AnchorPoint().IsEqual (gp_Pnt (5.0, 10.0, 15.0), 1e-9));

    // Attaching had displayed the manipulator, so detaching has to take it out of the context as
    // well as forget the object.
    aManipulator->Detach();
    EXPECT_FALSE (aManipulator->IsAttached());
    EXPECT_FALSE (aView.myContext->IsDisplayed (aManipulator));
}

// Three hovers in one scene. The second goes straight from a translator to a rotator, so the mode
// has to change without the mouse crossing empty space in between.
TEST (ModelPrs_AISManipulatorGL, HoverActivatesTheModeOfThePart)
{
    VELTO_REQUIRE_DISPLAY();
    ManipulatorScene aScene;
    // the Y translator runs from 150 to 220 along Y
    aScene.Hover (gp_Pnt (0.0, 185.0, 0.0));
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_Translation);
    EXPECT_EQ (aScene.myManipulator->ActiveAxisIndex(), 1);
    EXPECT_TRUE (aScene.myManipulator->GetAxis (1).IsStartTranslation());
    // While the Y translator is in use the X translator is switched off. It is on again at the end
    // of the test, when nothing is detected.
    EXPECT_FALSE (aScene.myManipulator->GetAxis (0).IsTranslatorActive());

    // the Z rotator's triangle sits at 256 along X
    aScene.Hover (gp_Pnt (256.0, 0.0, 0.0));
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_Rotation);
    EXPECT_EQ (aScene.myManipulator->ActiveAxisIndex(), 2);

    // moving off ends it
    aScene.Hover (gp_Pnt (-300.0, -300.0, 0.0));
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_None);
    EXPECT_EQ (aScene.myManipulator->ActiveAxisIndex(), -1);
    EXPECT_TRUE (aScene.myManipulator->GetAxis (0).IsTranslatorActive());
}

// The scene is built with detection not activating anything. The hover still detects the X
// translator, selecting what was detected makes it active, and clearing the selection ends the
// mode again.
TEST (ModelPrs_AISManipulatorGL, WithoutActivationOnDetectionAClickActivates)
{
    VELTO_REQUIRE_DISPLAY();
    ManipulatorScene aScene (3, false);
    aScene.Hover (gp_Pnt (185.0, 0.0, 0.0));
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_None);
    aScene.myView.myContext->SelectDetected();
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_Translation);
    EXPECT_EQ (aScene.myManipulator->ActiveAxisIndex(), 0);
    aScene.myView.myContext->ClearSelected (false);
    EXPECT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_None);
}

// One drag along X from press to cancel. The hover has to come first: it sets the mode and axis
// that StartTransform and Transform then work with.
TEST (ModelPrs_AISManipulatorGL, TranslationDragIsThePickProjectedOntoTheAxis)
{
    VELTO_REQUIRE_DISPLAY();
    ManipulatorScene aScene;
    aScene.Hover (gp_Pnt (185.0, 0.0, 0.0));
    ASSERT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_Translation);

    int aX0 = 0, aY0 = 0;
    aScene.Pixel (gp_Pnt (185.0, 0.0, 0.0), aX0, aY0);
    aScene.myManipulator->StartTransform (aX0, aY0, aScene.myView.myView);
    EXPECT_TRUE (aScene.myManipulator->HasActiveTransformation());
    // the first step at the press position changes nothing
    EXPECT_TRUE (aScene.myManipulator->Transform (aX0, aY0, aScene.myView.myView).Form() == gp_Identity);

    // from above, the pick line is vertical: its projection onto the X axis
    // is the picked point's x
    const int aX1 = aX0 + 37, aY1 = aY0 + 23;
    // The drag also moves 23 pixels vertically. That part is perpendicular to the X axis in this
    // view, so it has to vanish from the result.
    const gp_Trsf aTrsf = aScene.myManipulator->Transform (aX1, aY1, aScene.myView.myView);
    // Both ends are read back from their pixels. Using 185 for the start would bring in the
    // rounding of the press position, which the tolerance of 1e-6 does not allow for.
    const double anExpected = aScene.Model (aX1, aY1).X() - aScene.Model (aX0, aY0).X();
    EXPECT_NEAR (aTrsf.TranslationPart().X(), anExpected, 1e-6);
    EXPECT_NEAR (aTrsf.TranslationPart().Y(), 0.0, 1e-9);
    EXPECT_NEAR (aTrsf.TranslationPart().Z(), 0.0, 1e-9);
    // Transform moves the box itself during the drag, before StopTransform is called, and does not
    // just return the change.
    EXPECT_TRUE (aScene.myBox->LocalTransformation().TranslationPart().IsEqual (aTrsf.TranslationPart(), 1e-9));
    // The manipulator travels with its object. It started at the origin, so its new X equals the
    // distance moved.
    EXPECT_NEAR (aScene.myManipulator->Position().Location().X(), anExpected, 1e-6);

    // the shown distance is cut to tenths and shown without its sign
    aScene.myManipulator->SetTranslationDistance (-12.37f, 0);
    // Asserted, not just expected, because the next check reads the first label.
    ASSERT_EQ (aScene.myManipulator->GetAxis (0).Labels().size(), 1u);
    // Cutting and rounding differ for this value: 12.37 is cut to 12.3 but would round to 12.4.
    EXPECT_EQ (TCollection_AsciiString (aScene.myManipulator->GetAxis (0).Labels()[0].Text), TCollection_AsciiString ("12.3"));
    EXPECT_EQ (aScene.myManipulator->GetAxis (0).TextShapes().size(), 1u);

    // cancelled: objects and manipulator back where they started
    aScene.myManipulator->StopTransform (false);
    EXPECT_TRUE (aScene.myBox->LocalTransformation().Form() == gp_Identity);
    EXPECT_TRUE (aScene.myManipulator->Position().Location().IsEqual (gp::Origin(), 1e-9));
    // The number shown on the axis is cleared as well, so the next drag does not begin with an old
    // distance.
    EXPECT_EQ (aScene.myManipulator->GetAxis (0).TranslationDistance(), 0.f);
    EXPECT_FALSE (aScene.myManipulator->HasActiveTransformation());
}

// Drags along a circle about Z and compares the rotation applied, the angle remembered and the
// text shown. Each case builds its own scene, so no rotation adds to that of the case before.
TEST (ModelPrs_AISManipulatorGL, RotationsAreCutToWholeDegrees)
{
    VELTO_REQUIRE_DISPLAY();
    // The angle dragged and the angle expected, in degrees. The negative case shows the direction
    // of the cut: -10.5 becomes -10, towards zero, where rounding down would give -11.
    struct Case { double myDegrees; double myApplied; };
    // half a degree off the whole numbers, more than a pixel at this radius
    const Case THE_CASES[] = { { 10.5, 10.0 }, { -10.5, -10.0 }, { 45.5, 45.0 } };
    for (const Case& aCase : THE_CASES) {
        ManipulatorScene aScene;
        aScene.Hover (gp_Pnt (256.0, 0.0, 0.0));
        ASSERT_EQ (aScene.myManipulator->ActiveMode(), ModelPrs_MM_Rotation);
        ASSERT_EQ (aScene.myManipulator->ActiveAxisIndex(), 2);

        // The press need not hit the triangle at 256, since the hover has already made the
        // rotation active. At radius 200 half a degree is an arc of 200 * 0.5 * pi / 180, about
        // 1.75 model units.
        const double aRadius = 200.0;
        const double anAngle = aCase.myDegrees * M_PI / 180.0;
        int aX0 = 0, aY0 = 0, aX1 = 0, aY1 = 0;
        aScene.Pixel (gp_Pnt (aRadius, 0.0, 0.0), aX0, aY0);
        aScene.Pixel (gp_Pnt (aRadius * std::cos (anAngle), aRadius * std::sin (anAngle), 0.0), aX1, aY1);
        aScene.myManipulator->StartTransform (aX0, aY0, aScene.myView.myView);
        const gp_Trsf aTrsf = aScene.myManipulator->Transform (aX1, aY1, aScene.myView.myView);
        gp_XYZ anAxis;
        double anApplied = 0.0;
        // Gives false for a transformation without rotation, and the angle would then mean
        // nothing, so the case stops here.
        ASSERT_TRUE (aTrsf.GetRotation (anAxis, anApplied));
        // An axis and angle pair can describe a clockwise turn as a positive angle about -Z.
        // Turning the sign gives the angle about +Z: 10 degrees about -Z is compared as -10.
        if (anAxis.Z() < 0.0) {
            anApplied = -anApplied;
        }
        EXPECT_NEAR (anApplied * 180.0 / M_PI, aCase.myApplied, 1e-9) << aCase.myDegrees;
        // The angle is kept in radians and holds the cut value, not the 10.5 degrees that were
        // dragged.
        EXPECT_NEAR (aScene.myManipulator->PreviousAngle() * 180.0 / M_PI, aCase.myApplied, 1e-9);

        // This one takes degrees, unlike PreviousAngle. The text keeps its sign, unlike that of a
        // distance: -10.5 is shown as -10.
        aScene.myManipulator->SetRotationAngle (float (aCase.myDegrees), 2);
        ASSERT_EQ (aScene.myManipulator->GetAxis (2).Labels().size(), 1u);
        EXPECT_EQ (TCollection_AsciiString (aScene.myManipulator->GetAxis (2).Labels()[0].Text),
                   TCollection_AsciiString (int (aCase.myDegrees)));
        // The drag is accepted this time, not cancelled, and the shown angle still goes back to
        // zero.
        aScene.myManipulator->StopTransform (true);
        EXPECT_EQ (aScene.myManipulator->GetAxis (2).RotationAngle(), 0.f);
    }
}

// A drag is started with a valid camera, which is then broken before the next step. The start is
// thus good, and what is tested is a step that finds no point.
TEST (ModelPrs_AISManipulatorGL, NonFinitePicksAndValuesChangeNothing)
{
    VELTO_REQUIRE_DISPLAY();
    ManipulatorScene aScene;
    aScene.Hover (gp_Pnt (185.0, 0.0, 0.0));
    int aX0 = 0, aY0 = 0;
    aScene.Pixel (gp_Pnt (185.0, 0.0, 0.0), aX0, aY0);
    aScene.myManipulator->StartTransform (aX0, aY0, aScene.myView.myView);

    // a camera that maps pixels to no finite point
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    aScene.myView.myView->Camera()->SetEye (gp_Pnt (aNaN, aNaN, aNaN));
    gp_Trsf aTrsf;
    EXPECT_NO_THROW (aTrsf = aScene.myManipulator->Transform (aX0 + 30, aY0, aScene.myView.myView));
    EXPECT_TRUE (aTrsf.Form() == gp_Identity);
    // A step without a point must not reach the object either, since a NaN in its placement would
    // stay there.
    EXPECT_TRUE (aScene.myBox->LocalTransformation().Form() == gp_Identity);

    // values that are not finite are shown as no text, and drawing goes on
    EXPECT_NO_THROW (aScene.myManipulator->SetTranslationDistance (std::numeric_limits<float>::infinity(), 0));
    // The label itself remains, with an empty text and no text shape. Code that goes through the
    // labels therefore has to accept an empty one.
    ASSERT_EQ (aScene.myManipulator->GetAxis (0).Labels().size(), 1u);
    EXPECT_TRUE (aScene.myManipulator->GetAxis (0).Labels()[0].Text.IsEmpty());
    EXPECT_TRUE (aScene.myManipulator->GetAxis (0).TextShapes().empty());
    EXPECT_NO_THROW (aScene.myManipulator->SetTranslationDistance (std::numeric_limits<float>::quiet_NaN(), 0));
}
