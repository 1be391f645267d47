/*
 * Plays camera moves against a clock: Start notes the time, and each Step turns the elapsed
 * milliseconds into a progress and lets DoStep of the derived class set the camera. The fit moves
 * centre, eye and scale along straight lines, the rotation moves eye and up vector in spherical
 * coordinates. The start time doubles as the running flag, a default time_point meaning stopped.
 * The clock is shared by all animations and guarded by a mutex.
 */
#include <ModelPrs_OCCViewPortAnimation.hxx>

#include <ElSLib.hxx>
#include <Graphic3d_Camera.hxx>

#include <algorithm>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::mutex                                          THE_ANIMATION_CLOCK_MUTEX;
ModelPrs_OCCViewPortAnimation::ClockFunction THE_ANIMATION_CLOCK;

// The replacement clock runs while the mutex is held, so it must not call SetClock itself:
// std::mutex is not recursive. With no replacement set, the steady clock is read.
ModelPrs_OCCViewPortAnimation::Clock::time_point ModelPrs_AnimationNow()
{
    std::lock_guard<std::mutex> aLock (THE_ANIMATION_CLOCK_MUTEX);
    return THE_ANIMATION_CLOCK ? THE_ANIMATION_CLOCK() : ModelPrs_OCCViewPortAnimation::Clock::now();
}

} // namespace

// theDuration is in milliseconds and must be above zero, since GetProgressCoef divides by it.
ModelPrs_OCCViewPortAnimation::ModelPrs_OCCViewPortAnimation (int theDuration)
    : myDuration (theDuration), myElapsed (0)
{
}

ModelPrs_OCCViewPortAnimation::~ModelPrs_OCCViewPortAnimation() = default;

// An empty function brings the steady clock back. Changing the clock during a run measures the old
// start time against the new clock; Step's clamp keeps the progress within 0..1 even then.
void ModelPrs_OCCViewPortAnimation::SetClock (const ClockFunction& theClock)
{
    std::lock_guard<std::mutex> aLock (THE_ANIMATION_CLOCK_MUTEX);
    THE_ANIMATION_CLOCK = theClock;
}

// The clock must not return a default time_point here, as IsRunning would take that for stopped.
void ModelPrs_OCCViewPortAnimation::Start()
{
    myStart   = ModelPrs_AnimationNow();
    myElapsed = 0;
}

bool ModelPrs_OCCViewPortAnimation::Step()
{
    if (!IsRunning()) {
        return false;
    }
    const auto anElapsed = std::chrono::duration_cast<std::chrono::milliseconds> (ModelPrs_AnimationNow() - myStart).count();
    // Clamped to 0..duration, so a late frame still lands on the target: 300 ms into a 250 ms move
    // counts as 250, progress 1.
    myElapsed            = static_cast<int> (std::min<long long> (std::max<long long> (anElapsed, 0), myDuration));
    DoStep();
    // Stopped only after DoStep has set the final camera. This call still returns true; the next
    // one returns false.
    if (myElapsed == myDuration) {
        myStart = Clock::time_point();
    }
    return true;
}

float ModelPrs_OCCViewPortAnimation::GetProgressCoef() const
{
    return static_cast<float> (myElapsed) / static_cast<float> (myDuration);
}

// Two cubic halves that meet at 0.5: 0.25 gives 0.5^3 / 2 = 0.0625 and 0.75 gives (-0.125 + 2) / 2
// = 0.9375. At 1 the result is exactly 1, so the last step reaches the target.
float ModelPrs_OCCViewPortAnimation::Ease (float theProgress)
{
    const float aT = 2.f * theProgress;
    if (aT < 1.f) {
        return aT * aT * aT / 2.f;
    }
    const float aU = aT - 2.f;
    return (aU * aU * aU + 2.f) / 2.f;
}

ModelPrs_OCCViewPortFitAllAnimation::ModelPrs_OCCViewPortFitAllAnimation (const Handle(V3d_View)&                theView,
                                                                          const ModelPrs_ValueWithDelta<gp_XYZ>& theEye,
                                                                          const ModelPrs_ValueWithDelta<double>& theScale,
                                                                          const ModelPrs_ValueWithDelta<gp_XYZ>& theCentre)
    : ModelPrs_OCCViewPortAnimation (250), myView (theView), myEye (theEye), myScale (theScale), myCentre (theCentre)
{
}

void ModelPrs_OCCViewPortFitAllAnimation::DoStep()
{
    const double             aC      = Ease (GetProgressCoef());
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    aCamera->SetCenter (gp_Pnt (myCentre.Value (aC)));
    aCamera->SetEye (gp_Pnt (myEye.Value (aC)));
    aCamera->SetScale (myScale.Value (aC));
    myView->Invalidate();
}

ModelPrs_OCCViewPortRotateAnimation::ModelPrs_OCCViewPortRotateAnimation (
    bool                                                              theUpArc,
    const Handle(V3d_View)&                                           theView,
    const ModelPrs_ValueWithDelta<double>&                            theScale,
    const ModelPrs_ValueWithDelta<gp_XYZ>&                            theCentre,
    const ModelPrs_EyeWithDirection<ModelPrs_ValueWithDelta<gp_XYZ>>& theSpherical,
    const ModelPrs_EyeWithDirection<gp_Ax3>&                          theFrames)
    : ModelPrs_OCCViewPortAnimation (312),
      myUpArc (theUpArc),
      myView (theView),
      myScale (theScale),
      myCentre (theCentre),
      mySpherical (theSpherical),
      myFrames (theFrames)
{
}

// Eye and up are held as (radius, longitude, latitude), the order in which X, Y and Z go into
// SphereValue. Eye, centre and scale follow the eased progress, while the up vector follows the
// plain one.
void ModelPrs_OCCViewPortRotateAnimation::DoStep()
{
    const double aP = GetProgressCoef();
    const double aC = Ease (static_cast<float> (aP));
    const gp_XYZ anEye = mySpherical.Eye.Value (aC);
    const gp_Pnt anEyePnt = ElSLib::SphereValue (anEye.Y(), anEye.Z(), myFrames.Eye, anEye.X());

    double aBump = 0.;
    if (myUpArc) {
        // Raises the up vector's latitude by a tent that is 0 at both ends and pi/8 at half way,
        // so the start and target up vectors stay exact.
        aBump = (M_PI / 4.) * (aP < 0.5 ? aP : 1. - aP);
    }
    const gp_XYZ anUp    = mySpherical.Direction.Value (aP);
    const gp_Pnt anUpPnt = ElSLib::SphereValue (anUp.Y(), anUp.Z() + aBump, myFrames.Direction, anUp.X());

    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    aCamera->SetEye (anEyePnt);
    // gp_Dir raises a failure on a zero vector, hence the test.
    if (anUpPnt.XYZ().Modulus() > 0.) {
        aCamera->SetUp (gp_Dir (anUpPnt.XYZ()));
    }
    aCamera->SetCenter (gp_Pnt (myCentre.Value (aC)));
    aCamera->SetScale (myScale.Value (aC));
    myView->Invalidate();
}

} // namespace internal
} // namespace velto
