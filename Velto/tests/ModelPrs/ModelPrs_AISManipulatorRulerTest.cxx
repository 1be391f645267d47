// Ruler geometry against closed forms: ticks of a known translation, and the
// sector angle of a rotation run past half a turn in either sense.

#include <ModelPrs_AISManipulatorRuler.hxx>

#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using velto::internal::ModelPrs_AISManipulatorRuler;

namespace {

gp_Pnt ModelPrs_RulerTest_Vertex (const Handle(Graphic3d_ArrayOfPrimitives)& theArray, int theIndex)
{
    return theArray->Vertice (theIndex);
}

// The start point of the sector for a rotation of theDegrees about Z.
gp_Pnt ModelPrs_RulerTest_Start (double theDegrees)
{
    gp_Trsf aTurn;
    aTurn.SetRotation (gp::OZ(), theDegrees * M_PI / 180.0);
    return gp_Pnt (245.0, 0.0, 0.0).Transformed (aTurn.Inverted());
}

} // namespace

TEST (ModelPrs_AISManipulatorRuler, TranslatorTicks)
{
    struct Case { float myDistance; gp_Dir myAxis; std::vector<double> myTicks; gp_XYZ myTickSide; };
    const Case THE_CASES[] = {
        // +12 along X reads -12: ticks at the start and every 5 towards the origin
        { -12.f, gp::DX(), { -12.0, -7.0, -2.0 }, gp_XYZ (0.0, 1.0, 0.0) },
        // -3 along Z reads 3: one tick
        { 3.f, gp::DZ(), { 3.0 }, gp_XYZ (1.0, 0.0, 0.0) },
        { 10.f, gp::DY(), { 10.0, 5.0, 0.0 }, gp_XYZ (0.0, 0.0, 1.0) },
        { 0.f, gp::DX(), {}, gp_XYZ() },
    };
    for (const Case& aCase : THE_CASES) {
        ModelPrs_AISManipulatorRuler::AxisTranslator aTranslator (aCase.myDistance, gp_Pnt (aCase.myAxis.XYZ()));
        aTranslator.Init();
        const auto& aGeometry = aTranslator.GetGeometry();
        ASSERT_EQ (aGeometry.size(), aCase.myTicks.size() + 1) << aCase.myDistance;
        EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aGeometry[0], 1).IsEqual (gp_Pnt (aCase.myAxis.XYZ() * aCase.myDistance), 1e-6));
        EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aGeometry[0], 2).IsEqual (gp::Origin(), 0.0));
        for (size_t i = 0; i < aCase.myTicks.size(); ++i) {
            const gp_XYZ aCentre = aCase.myAxis.XYZ() * aCase.myTicks[i];
            EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aGeometry[i + 1], 1).IsEqual (gp_Pnt (aCentre + aCase.myTickSide), 1e-6))
                << aCase.myDistance << " tick " << i;
            EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aGeometry[i + 1], 2).IsEqual (gp_Pnt (aCentre - aCase.myTickSide), 1e-6));
        }
    }
}

TEST (ModelPrs_AISManipulatorRuler, SectorAngleFollowsTheSweep)
{
    // the same rotator through one drag, as the ruler keeps it
    ModelPrs_AISManipulatorRuler::AxisRotator aRotator (gp::Origin(), "XY");
    struct Step { double myDegrees; float myShown; bool myLowerHalf; };
    const Step THE_STEPS[] = {
        { 0.0, 0.f, true }, { 30.0, 30.f, true }, { 60.0, 60.f, true }, { 120.0, 120.f, true },
        // past half a turn the first update still reads the short way, the next the long one
        { 190.0, 170.f, false }, { 200.0, 200.f, false }, { 300.0, 300.f, false },
    };
    for (const Step& aStep : THE_STEPS) {
        aRotator.SetStartPosition (ModelPrs_RulerTest_Start (aStep.myDegrees));
        aRotator.Init();
        EXPECT_NEAR (aRotator.Angle(), aStep.myShown, 1e-3) << aStep.myDegrees;
        const Handle(Graphic3d_ArrayOfPrimitives)& aFan = aRotator.GetGeometry().front();
        EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aFan, 1).IsEqual (gp::Origin(), 0.0));
        if (aStep.myDegrees == 0.0) {
            // the centre and the reference point only
            ASSERT_EQ (aFan->VertexNumber(), 2);
            EXPECT_TRUE (ModelPrs_RulerTest_Vertex (aFan, 2).IsEqual (gp_Pnt (245.0, 0.0, 0.0), 1e-4));
        } else if (aStep.myLowerHalf) {
            for (int i = 2; i <= aFan->VertexNumber(); ++i) {
                EXPECT_LE (ModelPrs_RulerTest_Vertex (aFan, i).Y(), 1e-6) << aStep.myDegrees;
            }
        }
        EXPECT_LE (aFan->VertexNumber(), 9901);
    }

    // the other sense reads the same angle on the upper half
    ModelPrs_AISManipulatorRuler::AxisRotator aBack (gp::Origin(), "XY");
    aBack.SetStartPosition (ModelPrs_RulerTest_Start (-30.0));
    aBack.Init();
    EXPECT_NEAR (aBack.Angle(), 30.f, 1e-3);
    const Handle(Graphic3d_ArrayOfPrimitives)& aFan = aBack.GetGeometry().front();
    for (int i = 2; i <= aFan->VertexNumber(); ++i) {
        EXPECT_GE (ModelPrs_RulerTest_Vertex (aFan, i).Y(), -1e-6);
    }
}
