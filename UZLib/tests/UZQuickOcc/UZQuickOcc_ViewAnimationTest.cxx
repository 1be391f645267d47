/*
 * Checks the easing curve at 101 points and the state of a fit animation that is built but never
 * started.
 */
#include <UZQuickOcc_ViewAnimation.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::UZQuickOcc_ViewAnimation;

TEST (UZQuickOcc_ViewAnimationTest, EasingIsTheCubicInAndOut)
{
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.f;
        const float x = 2.f * t;
        // At t = 0.25, x is 0.5 and k is 0.0625; at t = 0.75, x is 1.5 and k is 0.9375.
        const float k = x < 1.f ? 0.5f * x * x * x : 0.5f * ((x - 2.f) * (x - 2.f) * (x - 2.f) + 2.f);
        EXPECT_FLOAT_EQ (UZQuickOcc_ViewAnimation::Ease (t), k) << t;
    }
    EXPECT_FLOAT_EQ (UZQuickOcc_ViewAnimation::Ease (0.25f), 4.f * 0.25f * 0.25f * 0.25f);
    EXPECT_FLOAT_EQ (UZQuickOcc_ViewAnimation::Ease (0.75f), 1.f - 4.f * 0.25f * 0.25f * 0.25f);
}

TEST (UZQuickOcc_ViewAnimationTest, DurationsOfFitsAndTurns)
{
    Handle(V3d_View) aView; // never stepped
    velto::internal::UZQuickOcc_FitAllAnimation aFit (aView, {gp_XYZ(), gp_XYZ()}, {1., 0.}, {gp_XYZ(), gp_XYZ()});
    EXPECT_EQ (aFit.Duration(), 250);
    // The view handle is null, so Step has to return before using it.
    EXPECT_FALSE (aFit.Step()); // not started: nothing happens
    EXPECT_EQ (aFit.GetType(), 1);
}
