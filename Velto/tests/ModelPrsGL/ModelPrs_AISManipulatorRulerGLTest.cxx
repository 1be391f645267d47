// The ruler of a manipulator in a view: parts and zoom persistence per drag
// mode, and the distance and angle it reads from the manipulator's change.

#include "ModelPrsGL_View.hxx"

#include <ModelPrs_AISManipulatorRuler.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

using velto::ModelPrs_MM_None;
using velto::ModelPrs_MM_Rotation;
using velto::ModelPrs_MM_Translation;
using velto::internal::ModelPrs_AISManipulator;
using velto::internal::ModelPrs_AISManipulatorRuler;

// Takes one ruler through its life: unattached, a translation drag, a rotation drag, mode cleared,
// detached. The order matters, since later checks rely on the position and readings left by
// earlier steps.
TEST (ModelPrs_AISManipulatorRulerGL, DragModesAndReadings)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLView aView;
    Handle(AIS_Shape) aBox = new AIS_Shape (BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape());
    aView.myContext->Display (aBox, 1, 0, false);
    Handle(ModelPrs_AISManipulator) aManipulator = new ModelPrs_AISManipulator();
    Handle(ModelPrs_AISManipulatorRuler) aRuler = new ModelPrs_AISManipulatorRuler (aManipulator);

    EXPECT_EQ (aRuler->ActiveMode(), ModelPrs_MM_None);
    EXPECT_EQ (aRuler->ActiveAxisIndex(), -1);
    EXPECT_TRUE (aRuler->ZoomPersistence());
    EXPECT_EQ (aRuler->Manipulator(), aManipulator);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE (aRuler->GetAxis (i).HasTranslation() && aRuler->GetAxis (i).HasRotation());
    }
    aRuler->Detach(); // not attached: only the mode is cleared
    EXPECT_FALSE (aView.myContext->IsDisplayed (aRuler));

    aManipulator->Attach (aBox, 3);
    // The manipulator has to be attached first, because the ruler takes its position from it: the
    // centre of the box, (5, 5, 5).
    aRuler->Attach();
    EXPECT_TRUE (aRuler->Position().Location().IsEqual (gp_Pnt (5.0, 5.0, 5.0), 1e-9));

    // Starting a drag shows the ruler and leaves just the part being dragged, here the Y
    // translation. Both readings of the three axes start from zero.
    aRuler->StartTransform (ModelPrs_MM_Translation, 1);
    EXPECT_TRUE (aView.myContext->IsDisplayed (aRuler));
    EXPECT_FALSE (aRuler->ZoomPersistence());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ (aRuler->GetAxis (i).HasTranslation(), i == 1);
        EXPECT_FALSE (aRuler->GetAxis (i).HasRotation());
        EXPECT_EQ (aRuler->TranslationDistance (i), 0.f);
        EXPECT_EQ (aRuler->RotationAngle (i), 0.f);
    }
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0.0, 12.0, 0.0));
    aRuler->Transform (aMove);
    // The reading has the opposite sign of the move: 12 along +Y is read as -12, while the
    // position goes from Y 5 to 17.
    EXPECT_FLOAT_EQ (aRuler->TranslationDistance (1), -12.f);
    EXPECT_TRUE (aRuler->Position().Location().IsEqual (gp_Pnt (5.0, 17.0, 5.0), 1e-9));
    aRuler->StopTransform();
    EXPECT_FALSE (aView.myContext->IsDisplayed (aRuler));
    // Stopping hides the ruler but keeps its mode; DeactivateCurrentMode clears it.
    EXPECT_EQ (aRuler->ActiveMode(), ModelPrs_MM_Translation);

    aRuler->StartTransform (ModelPrs_MM_Rotation, 2);
    // A translation drag had switched zoom persistence off, and a rotation drag switches it on
    // again.
    EXPECT_TRUE (aRuler->ZoomPersistence());
    EXPECT_TRUE (aRuler->GetAxis (2).HasRotation());
    EXPECT_FALSE (aRuler->GetAxis (1).HasTranslation());
    // ignored while zoom persistence is on
    aRuler->SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_2d));
    EXPECT_EQ (aRuler->TransformPersistence()->Mode(), Graphic3d_TMF_ZoomPers);

    gp_Trsf aTurn;
    // The axis runs through the ruler's own position, so this is a pure turn about its centre. It
    // is given in radians and read back in degrees.
    aTurn.SetRotation (gp_Ax1 (aRuler->Position().Location(), gp::DZ()), 30.0 * M_PI / 180.0);
    aRuler->Transform (aTurn);
    EXPECT_NEAR (aRuler->RotationAngle (2), 30.f, 1e-3);

    aRuler->DeactivateCurrentMode();
    aRuler->Transform (aTurn); // mode none: nothing is read anew
    EXPECT_NEAR (aRuler->RotationAngle (2), 30.f, 1e-3);
    aRuler->Detach();
    EXPECT_FALSE (aView.myContext->IsDisplayed (aRuler));
}
