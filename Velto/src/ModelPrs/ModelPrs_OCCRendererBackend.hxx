#ifndef _ModelPrs_OCCRendererBackend_HeaderFile
#define _ModelPrs_OCCRendererBackend_HeaderFile

#include <ModelPrs_OCCWindow.hxx>
#include <ModelPrs_RenderingType.hxx>
#include <ModelPrs_Size.hxx>
#include <ModelPrs_WindowContext.hxx>

#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace velto {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;
class ModelPrs_ViewPortImplBackend;

//! The frame loop over the kernel view: size, animation, events, and the
//! decision to redraw, with redraws that nothing urgent asks for kept at
//! least a frame time (33 ms, or the last frame's duration) apart.
class VELTO_EXPORT ModelPrs_OCCRendererBackend
{
public:
    typedef std::chrono::steady_clock          Clock;
    typedef std::function<Clock::time_point()> ClockFunction;

    ModelPrs_OCCRendererBackend();
    ~ModelPrs_OCCRendererBackend();

    void Initialize (const ModelPrs_WindowContext& theContext, const Handle(OpenGl_GraphicDriver)& theDriver);
    void Initialize (ModelPrs_RenderingType theType, const Handle(OpenGl_GraphicDriver)& theDriver);

    void AttachTo (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort);
    void Release();
    bool IsAttached() const;

    Handle(V3d_View) ViewPortView() const;
    const Handle(ModelPrs_OCCWindow)& Window() const { return myWindow; }

    ModelPrs_Size Size() const;
    void          Resize (const ModelPrs_Size& theSize, bool theApply);
    void          DoResize();
    void          DoZFit();
    void          UpdateTimeData (Clock::time_point theStart);
    bool          HasAnimation() const { return myHasAnimation; }
    void          RenderBackground() {}

    //! One frame; true when a frame was drawn.
    bool Render (ModelPrs_ViewPortImplBackend& theViewPort);

    int64_t LastFrameDuration() const { return myLastFrameDuration; }

    //! The clock of every renderer; tests put a clock of their own.
    static void SetClock (const ClockFunction& theClock);
    static Clock::time_point Now();

private:
    ModelPrs_Size                                    myRequestedSize;
    Handle(ModelPrs_OCCWindow)                       myWindow;
    void*                                            myNativeContext;
    int64_t                                          myLastFrameDuration;
    Clock::time_point                                myLastFrameEnd;
    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> myViewPort;
    bool                                             myHasAnimation;
};

} // namespace internal
} // namespace velto

#endif
