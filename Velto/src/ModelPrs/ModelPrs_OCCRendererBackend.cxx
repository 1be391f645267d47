/*
 * Drives one kernel view frame by frame. Initialize supplies the window, AttachTo ties it to the
 * viewport's view, and each Render then takes the scene's mutex, advances the animation, processes
 * the events and decides whether to resize, redraw or do nothing. The update flags come from the
 * scene, the requested size from Resize and the time of the last frame from UpdateTimeData;
 * together they settle that choice. Failures inside a frame are logged and do not leave Render.
 */
#include <ModelPrs_OCCRendererBackend.hxx>

#include <Base_Logger.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCViewPortImplBackend.hxx>
#include <ModelPrs_ViewCubeRenderingData.hxx>
#include <ModelPrs_ViewPortImplBackend.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_Caps.hxx>
#include <OpenGl_GlCore11.hxx>
#include <Standard_Failure.hxx>

#include <exception>
#include <mutex>

namespace velto {
namespace internal {

namespace {

// Guards the clock below, which all renderers share and may read from several threads.
std::mutex                                 THE_RENDERER_CLOCK_MUTEX;
ModelPrs_OCCRendererBackend::ClockFunction THE_RENDERER_CLOCK;

// Cuts fractions off: 32.9 ms count as 32, which is still below a limit of 33.
int64_t ModelPrs_WholeMilliseconds (ModelPrs_OCCRendererBackend::Clock::duration theDuration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds> (theDuration).count();
}

// What the frame saves of the GL state and puts back, also after a failure.
struct ModelPrs_PixelStoreGuard
{
    ModelPrs_PixelStoreGuard()
    {
        // Errors left by earlier GL calls are dropped first, and those of the frame at the end, so
        // neither side sees the other's.
        ClearErrors();
        glGetIntegerv (GL_PACK_ALIGNMENT, &myPack);
        glGetIntegerv (GL_UNPACK_ALIGNMENT, &myUnpack);
    }
    ~ModelPrs_PixelStoreGuard()
    {
        glPixelStorei (GL_PACK_ALIGNMENT, myPack);
        glPixelStorei (GL_UNPACK_ALIGNMENT, myUnpack);
        ClearErrors();
    }
    static void ClearErrors()
    {
        // Bounded: without a current context the error query may never settle.
        for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
        }
    }
    GLint myPack   = 4;
    GLint myUnpack = 4;
};

} // namespace

void ModelPrs_OCCRendererBackend::SetClock (const ClockFunction& theClock)
{
    std::lock_guard<std::mutex> aLock (THE_RENDERER_CLOCK_MUTEX);
    THE_RENDERER_CLOCK = theClock;
}

ModelPrs_OCCRendererBackend::Clock::time_point ModelPrs_OCCRendererBackend::Now()
{
    std::lock_guard<std::mutex> aLock (THE_RENDERER_CLOCK_MUTEX);
    // The clock runs with the mutex held, so a clock function that calls Now or SetClock would
    // block itself.
    return THE_RENDERER_CLOCK ? THE_RENDERER_CLOCK() : Clock::now();
}

ModelPrs_OCCRendererBackend::ModelPrs_OCCRendererBackend()
    : myNativeContext (nullptr), myLastFrameDuration (0), myHasAnimation (false)
{
}

ModelPrs_OCCRendererBackend::~ModelPrs_OCCRendererBackend() = default;

void ModelPrs_OCCRendererBackend::Initialize (const ModelPrs_WindowContext& theContext, const Handle(OpenGl_GraphicDriver)& theDriver)
{
    theDriver->ChangeOptions().buffersNoSwap = true;
    theDriver->ChangeOptions().ffpEnable     = false;
    myNativeContext                          = theContext.NativeContext();
    myWindow = new ModelPrs_OCCWindow (theDriver->GetDisplayConnection(), static_cast<Aspect_Drawable> (theContext.NativeWindow()));
    myWindow->SetVirtual (false);
}

void ModelPrs_OCCRendererBackend::Initialize (ModelPrs_RenderingType theType, const Handle(OpenGl_GraphicDriver)& theDriver)
{
    theDriver->ChangeOptions().buffersNoSwap = true;
    // On the driver's own connection: a window on a second connection may be
    // gone (BadWindow) while the driver's context still draws into it.
    myWindow = new ModelPrs_OCCWindow ("CAD Tornavell", 0, 0, 64, 64, theDriver->GetDisplayConnection());
    myWindow->SetVirtual (theType == ModelPrs_RT_Offscreen);
}

// The view gets the window only if both exist by now, so Initialize and the creation of the view
// have to come first; a null viewport detaches.
void ModelPrs_OCCRendererBackend::AttachTo (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort)
{
    myViewPort = theViewPort;
    if (myViewPort && !myViewPort->View().IsNull() && !myWindow.IsNull()) {
        myViewPort->View()->SetWindow (myWindow, static_cast<Aspect_RenderingContext> (myNativeContext));
        myViewPort->View()->MustBeResized();
    }
}

void ModelPrs_OCCRendererBackend::Release()
{
    myWindow.Nullify();
}

bool ModelPrs_OCCRendererBackend::IsAttached() const
{
    return myViewPort && !myViewPort->View().IsNull();
}

Handle(V3d_View) ModelPrs_OCCRendererBackend::ViewPortView() const
{
    return myViewPort ? myViewPort->View() : Handle(V3d_View)();
}

ModelPrs_Size ModelPrs_OCCRendererBackend::Size() const
{
    return myWindow.IsNull() ? ModelPrs_Size() : myWindow->DrawingAreaSize();
}

void ModelPrs_OCCRendererBackend::Resize (const ModelPrs_Size& theSize, bool theApply)
{
    // Without theApply the size is only noted; the next Render sees that it differs from the
    // window's and resizes then.
    myRequestedSize = theSize;
    if (theApply && IsAttached()) {
        DoResize();
    }
}

void ModelPrs_OCCRendererBackend::DoResize()
{
    if (myWindow.IsNull()) {
        return;
    }
    myWindow->SetDrawingAreaSize (myRequestedSize);
    if (IsAttached()) {
        myViewPort->View()->MustBeResized();
    }
}

void ModelPrs_OCCRendererBackend::DoZFit()
{
    if (IsAttached() && myViewPort->ZFitNeeded()) {
        myViewPort->View()->ZFitAll (1.05);
        // Reset only after the fit, so a fit that throws is tried again with the next redraw.
        myViewPort->ZFitNeeded() = false;
    }
}

void ModelPrs_OCCRendererBackend::UpdateTimeData (Clock::time_point theStart)
{
    myLastFrameEnd      = Now();
    myLastFrameDuration = ModelPrs_WholeMilliseconds (myLastFrameEnd - theStart);
}

bool ModelPrs_OCCRendererBackend::Render (ModelPrs_ViewPortImplBackend& theViewPort)
{
    if (!IsAttached()) {
        RenderBackground();
        return true;
    }
    ModelPrs_OCCSceneBackend* aScene = myViewPort->OCCSceneBackend();
    if (!aScene) {
        return true;
    }
    // A drawn frame shows itself by a changed end time; a frame that throws before UpdateTimeData
    // returns false.
    const Clock::time_point aPreviousEnd = myLastFrameEnd;
    ModelPrs_PixelStoreGuard aPixelStore;
    try {
        // Held for the whole frame, so the scene's thread cannot change the context between the
        // events and the redraw.
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        const Handle(AIS_InteractiveContext) aContext = aScene->InteractiveContext();

        const bool anAnimating = myViewPort->Animate();
        // A copy: the scene's flags are cleared only after a resize or redraw, so a request put
        // off now is found again by the next call.
        const int  aFlags      = aScene->UpdateFlags();
        theViewPort.SetBoundingBox (aScene->BoundingBox());
        const bool aHandled = theViewPort.ProcessEvents (anAnimating);
        myHasAnimation      = anAnimating || myViewPort->HasAnimation();

        const Clock::time_point aStart  = Now();
        const Handle(V3d_View)& aView   = myViewPort->View();
        bool                    aRedraw = (aFlags & 2) != 0 || aHandled;
        if (!aRedraw) {
            // After a 20 ms frame the limit is 33 ms, after a 50 ms frame it is 50 ms: with 40 ms
            // gone since the last end, the first is redrawn and the second waits. This keeps slow
            // scenes from drawing without a pause.
            const int64_t aLimit = std::max<int64_t> (myLastFrameDuration, 33);
            if (aView->IsInvalidated() && ModelPrs_WholeMilliseconds (Now() - myLastFrameEnd) >= aLimit) {
                aRedraw = true;
            } else if ((aFlags & 1) != 0 || myViewPort->ZFitNeeded()) {
                aRedraw = ModelPrs_WholeMilliseconds (Now() - myLastFrameEnd) >= aLimit;
            }
        }
        // A pending size goes before any redraw and counts as a frame; the view cube's data is
        // marked as changed with it.
        if (myWindow->DrawingAreaSize() != myRequestedSize) {
            theViewPort.ViewCubeRenderingData()->SetChanged();
            DoResize();
            UpdateTimeData (aStart);
            aScene->UpdateFlags() = 0;
        } else if (aRedraw) {
            DoZFit();
            aView->Redraw();
            UpdateTimeData (aStart);
            aScene->UpdateFlags() = 0;
        }
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("ModelPrs_OCCRendererBackend: render exception [" << anError.what() << "].");
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("ModelPrs_OCCRendererBackend: render failure [" << aFailure.GetMessageString() << "].");
    } catch (...) {
        VELTO_LOG_ERROR ("ModelPrs_OCCRendererBackend: render unknown exception.");
    }
    return myLastFrameEnd != aPreviousEnd;
}

} // namespace internal
} // namespace velto
