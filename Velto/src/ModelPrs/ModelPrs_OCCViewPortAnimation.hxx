#ifndef _ModelPrs_OCCViewPortAnimation_HeaderFile
#define _ModelPrs_OCCViewPortAnimation_HeaderFile

#include <Base_Macro.hxx>

#include <V3d_View.hxx>
#include <gp_Ax3.hxx>
#include <gp_XYZ.hxx>

#include <chrono>
#include <functional>

namespace velto {
namespace internal {

//! A start value and a delta; the value at c is start + c * delta.
template <typename T>
struct ModelPrs_ValueWithDelta
{
    ModelPrs_ValueWithDelta() : Start(), Delta() {}
    ModelPrs_ValueWithDelta (const T& theStart, const T& theDelta) : Start (theStart), Delta (theDelta) {}
    T Value (double theCoef) const { return Start + Delta * theCoef; }
    T Start;
    T Delta;
};

template <typename T>
struct ModelPrs_EyeWithDirection
{
    T Eye;
    T Direction;
};

//! A camera move played over a fixed time, stepped once per frame.
class VELTO_EXPORT ModelPrs_OCCViewPortAnimation
{
public:
    typedef std::chrono::steady_clock             Clock;
    typedef std::function<Clock::time_point()>    ClockFunction;

    explicit ModelPrs_OCCViewPortAnimation (int theDuration);
    virtual ~ModelPrs_OCCViewPortAnimation();

    virtual int Type() const = 0;
    int         GetType() const { return Type(); }

    void Start();

    //! One frame: false when not running; the last step lands on the target.
    bool Step();

    bool IsRunning() const { return myStart != Clock::time_point(); }

    float GetProgressCoef() const;

    //! Cubic ease-in and ease-out of a progress in 0..1.
    static float Ease (float theProgress);

    int Duration() const { return myDuration; }

    //! The clock of every animation; tests put a clock of their own.
    static void SetClock (const ClockFunction& theClock);

protected:
    virtual void DoStep() = 0;

private:
    Clock::time_point myStart;
    int               myDuration;
    int               myElapsed;
};

//! Eye, centre and scale moved in straight lines (fits).
class VELTO_EXPORT ModelPrs_OCCViewPortFitAllAnimation : public ModelPrs_OCCViewPortAnimation
{
public:
    ModelPrs_OCCViewPortFitAllAnimation (const Handle(V3d_View)&                theView,
                                         const ModelPrs_ValueWithDelta<gp_XYZ>& theEye,
                                         const ModelPrs_ValueWithDelta<double>& theScale,
                                         const ModelPrs_ValueWithDelta<gp_XYZ>& theCentre);
    int Type() const override { return 1; }

protected:
    void DoStep() override;

private:
    Handle(V3d_View)                myView;
    ModelPrs_ValueWithDelta<gp_XYZ> myEye;
    ModelPrs_ValueWithDelta<double> myScale;
    ModelPrs_ValueWithDelta<gp_XYZ> myCentre;
};

//! The eye moved on a sphere around the start centre (orientation changes).
class VELTO_EXPORT ModelPrs_OCCViewPortRotateAnimation : public ModelPrs_OCCViewPortAnimation
{
public:
    ModelPrs_OCCViewPortRotateAnimation (bool                                                                 theUpArc,
                                         const Handle(V3d_View)&                                              theView,
                                         const ModelPrs_ValueWithDelta<double>&                               theScale,
                                         const ModelPrs_ValueWithDelta<gp_XYZ>&                               theCentre,
                                         const ModelPrs_EyeWithDirection<ModelPrs_ValueWithDelta<gp_XYZ>>&    theSpherical,
                                         const ModelPrs_EyeWithDirection<gp_Ax3>&                             theFrames);
    int  Type() const override { return 0; }
    bool UpArc() const { return myUpArc; }

protected:
    void DoStep() override;

private:
    bool                                                        myUpArc;
    Handle(V3d_View)                                            myView;
    ModelPrs_ValueWithDelta<double>                             myScale;
    ModelPrs_ValueWithDelta<gp_XYZ>                             myCentre;
    ModelPrs_EyeWithDirection<ModelPrs_ValueWithDelta<gp_XYZ>> mySpherical;
    ModelPrs_EyeWithDirection<gp_Ax3>                           myFrames;
};

} // namespace internal
} // namespace velto

#endif
