/*
 * Carries out viewport events on an Open CASCADE view and grabs its picture. ProcessEvent locks
 * the scene, unpacks the event's data by kind and calls the matching Do method; those methods rely
 * on it having checked myView. Changes are made without a redraw, which is left to the renderer.
 * Animated fits and camera changes are queued by PushAnimation and played by Animate, one step per
 * call. The view is attached through the scene's backend and removed from the viewer in the
 * destructor.
 */
#include <ModelPrs_OCCViewPortImplBackend.hxx>

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_BackgroundStyleImpl.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_OCCRubberBandInteractiveObject.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCView.hxx>
#include <ModelPrs_OCCViewCube.hxx>
#include <ModelPrs_OCCViewPortAnimationData.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneChangesObserver.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_ViewCubeStyle.hxx>
#include <ModelPrs_ViewPortImplBackend.hxx>

#include <Graphic3d_Camera.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_Failure.hxx>
#include <V3d_Viewer.hxx>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <mutex>

namespace velto {
namespace internal {

namespace {

typedef ModelPrs_OneValueEventImpl<ModelData_Point2d> ModelPrs_OCCVPB_PointData;

// An event whose data is of another type yields a default point instead of a failure.
ModelData_Point2d ModelPrs_OCCVPB_PointOf (const ModelPrs_ViewPortEvent& theEvent)
{
    const ModelPrs_OCCVPB_PointData* aData = ModelPrs_EventData<ModelPrs_OCCVPB_PointData> (theEvent);
    return aData ? aData->Value() : ModelData_Point2d();
}

template <typename T>
T ModelPrs_OCCVPB_ValueOf (const ModelPrs_ViewPortEvent& theEvent, const T& theDefault)
{
    const ModelPrs_OneValueEventImpl<T>* aData = ModelPrs_EventData<ModelPrs_OneValueEventImpl<T>> (theEvent);
    return aData ? aData->Value() : theDefault;
}

Quantity_Color ModelPrs_OCCVPB_KernelColor (const ModelData_Color& theColor)
{
    // Model and background colours are sRGB; the kernel's plain RGB is linear.
    return Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB);
}

//! A grab redraws every presentation of the scene's context, which the
//! scene's event thread and other viewports change meanwhile: it holds the
//! scene's lock, as a rendered frame does.
std::unique_lock<std::recursive_mutex> ModelPrs_OCCVPB_LockScene (ModelPrs_OCCSceneBackend* theScene)
{
    // Without a scene the returned lock owns no mutex, and the caller goes on unlocked.
    return theScene ? std::unique_lock<std::recursive_mutex> (theScene->Mutex()) : std::unique_lock<std::recursive_mutex>();
}

} // namespace

// The rubber band is made once and reused; later calls only change its corners, display it or
// erase it.
ModelPrs_OCCViewPortImplBackend::ModelPrs_OCCViewPortImplBackend()
    : myZFitNeeded (false),
      myRubberBand (new ModelPrs_OCCRubberBandInteractiveObject()),
      myHasAnimation (false),
      myTransparentBackground (false)
{
}

ModelPrs_OCCViewPortImplBackend::~ModelPrs_OCCViewPortImplBackend()
{
    // Comes first, while the backend the observer is registered with is still held.
    DetachFromSceneChanges();
    if (!myView.IsNull()) {
        // The scene's viewer keeps the view in its list; the view goes with
        // the viewport.
        if (ModelPrs_OCCSceneBackend* aScene = OCCSceneBackend()) {
            std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
            myView->Remove();
            // Dropped inside the lock, so that if this was the last handle, the view is destroyed
            // while no other holder of the scene's lock is drawing.
            myView.Nullify();
        } else {
            myView->Remove();
        }
    }
}

// Null without a scene and also for a backend of another kind, so callers must test the result.
ModelPrs_OCCSceneBackend* ModelPrs_OCCViewPortImplBackend::OCCSceneBackend() const
{
    return dynamic_cast<ModelPrs_OCCSceneBackend*> (mySceneBackend.get());
}

const Handle(ModelPrs_OCCRubberBandInteractiveObject)& ModelPrs_OCCViewPortImplBackend::RubberBand() const
{
    return myRubberBand;
}

// ------------------------------------------------------------------ set-up

bool ModelPrs_OCCViewPortImplBackend::AttachToScene (const ModelPrs_Scene& theScene)
{
    // Must run before mySceneBackend changes: afterwards the observer could no longer be
    // unregistered from the old scene. It also drops the observer, so AttachToSceneChanges has to
    // be called again after a change of scene.
    DetachFromSceneChanges();
    mySceneBackend = theScene.IsNull() ? nullptr : theScene.SceneImpl()->Backend();
    return true;
}

void ModelPrs_OCCViewPortImplBackend::DetachFromSceneChanges()
{
    // Both are needed to unregister; an observer made while there was no scene was never
    // registered and is simply dropped.
    if (mySceneChangesObserver && mySceneBackend) {
        mySceneBackend->Unregister (mySceneChangesObserver);
    }
    mySceneChangesObserver.reset();
}

// Detaching first keeps at most one observer registered per viewport, even when this is called
// twice.
void ModelPrs_OCCViewPortImplBackend::AttachToSceneChanges (ModelPrs_ViewPortImplBackend& theViewPort)
{
    DetachFromSceneChanges();
    mySceneChangesObserver = make_intrusive<ModelPrs_SceneChangesObserver> (&theViewPort);
    if (mySceneBackend) {
        mySceneBackend->Register (mySceneChangesObserver);
    }
}

bool ModelPrs_OCCViewPortImplBackend::InitializeView (const Handle(OpenGl_GraphicDriver)&                    theDriver,
                                                      const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData)
{
    ModelPrs_OCCSceneBackend* aScene = OCCSceneBackend();
    if (!aScene || !aScene->AttachViewPort (*this, theDriver)) {
        return false;
    }
    // Attaching can succeed with the view still null or of another class; the cube data is then
    // not passed on, and the result is true all the same.
    if (!myView.IsNull()) {
        if (Handle(ModelPrs_OCCView) aView = Handle(ModelPrs_OCCView)::DownCast (myView->View())) {
            aView->SetViewCubeRenderingData (theData);
        }
    }
    return true;
}

bool ModelPrs_OCCViewPortImplBackend::InitializeWindow (ModelPrs_ViewPortImplBackend& theViewPort)
{
    theViewPort.Renderer().AttachTo (&theViewPort);
    if (!myView.IsNull()) {
        // Stops the V3d view from redrawing itself after each change; frames come from the
        // renderer attached above.
        myView->SetImmediateUpdate (false);
    }
    return true;
}

// Null until a view of the expected class exists, so callers must test the result.
std::shared_ptr<ModelPrs_ViewCube> ModelPrs_OCCViewPortImplBackend::ViewCube() const
{
    if (!myView.IsNull()) {
        if (Handle(ModelPrs_OCCView) aView = Handle(ModelPrs_OCCView)::DownCast (myView->View())) {
            return aView->ViewCube();
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------ events

bool ModelPrs_OCCViewPortImplBackend::ProcessEvent (const ModelPrs_ViewPortEvent& theEvent, double theScale, bool& theAnimate)
{
    ModelPrs_OCCSceneBackend* aScene = OCCSceneBackend();
    if (!aScene || myView.IsNull()) {
        return false;
    }
    // Held through the whole event, as the handlers change the view and the context the scene
    // shares with other threads. The mutex is recursive, so code called from here may lock it
    // again.
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    const Handle(AIS_InteractiveContext) aContext = aScene->InteractiveContext();

    // A known kind returns true even when its data has the wrong type and nothing is done; false
    // means an unknown kind, no scene or no view. theAnimate is written only by the fit and camera
    // kinds and otherwise keeps the caller's value.
    switch (theEvent.Kind) {
        case ModelPrs_VPE_MoveTo:
            DoMoveTo (ModelPrs_OCCVPB_PointOf (theEvent), aContext, theScale);
            return true;
        case ModelPrs_VPE_PanBegin:
            myLastPointer = ModelPrs_OCCVPB_PointOf (theEvent);
            // From and to are equal, so nothing moves yet; the start flag makes the view remember
            // the camera that the following pans are measured from.
            DoPan (myLastPointer, myLastPointer, true, theScale);
            return true;
        case ModelPrs_VPE_Pan:
            // myLastPointer stays at the press point on purpose: a pan without the start flag is
            // an offset from the remembered camera, so the whole distance is passed each time.
            DoPan (myLastPointer, ModelPrs_OCCVPB_PointOf (theEvent), false, theScale);
            return true;
        case ModelPrs_VPE_RotateBegin:
            myLastPointer = ModelPrs_OCCVPB_PointOf (theEvent);
            DoRotate (myLastPointer, true, theScale);
            return true;
        case ModelPrs_VPE_Rotate:
            DoRotate (ModelPrs_OCCVPB_PointOf (theEvent), false, theScale);
            return true;
        case ModelPrs_VPE_ZoomBegin:
            myLastPointer = ModelPrs_OCCVPB_PointOf (theEvent);
            DoZoom (myLastPointer, myLastPointer, true, theScale);
            return true;
        case ModelPrs_VPE_Zoom: {
            const ModelData_Point2d aPoint = ModelPrs_OCCVPB_PointOf (theEvent);
            DoZoom (myLastPointer, aPoint, false, theScale);
            // Unlike a pan, each zoom multiplies the scale reached so far, so the next step must
            // be measured from this point. Keeping the press point would count the earlier
            // movement again.
            myLastPointer = aPoint;
            return true;
        }
        case ModelPrs_VPE_RotateToAngle:
        case ModelPrs_VPE_RotateByAngle: {
            const auto* aData = ModelPrs_EventData<ModelPrs_RotateToAngleEventImpl> (theEvent);
            if (aData) {
                // Both kinds carry the same data and differ only in the start flag.
                DoRotate (aData->Axis, aData->Angle, theEvent.Kind == ModelPrs_VPE_RotateToAngle);
            }
            return true;
        }
        case ModelPrs_VPE_Tap: {
            const auto* aData = ModelPrs_EventData<ModelPrs_TapEventImpl> (theEvent);
            if (aData) {
                // Compared for equality, not as a bit test: with a further modifier set, the tap
                // replaces the selection instead of adding to it.
                DoSelect (aData->Value(), aData->Value(), aData->Modifiers == 0x04000000, aContext, theScale);
            }
            return true;
        }
        case ModelPrs_VPE_TouchGesture: {
            const auto* aData = ModelPrs_EventData<ModelPrs_TouchGestureEventImpl> (theEvent);
            if (aData) {
                DoTouchGesture (aData->Point, aData->Scale, aData->Angle);
            }
            return true;
        }
        case ModelPrs_VPE_FitBox: {
            const auto* aData = ModelPrs_EventData<ModelPrs_FitBoxEventImpl> (theEvent);
            if (aData) {
                theAnimate = aData->Animated;
                DoFitBox (aData->Value(), aData->Animated);
            }
            return true;
        }
        case ModelPrs_VPE_FitArea: {
            const auto* aData = ModelPrs_EventData<ModelPrs_FitAreaEventImpl> (theEvent);
            if (aData) {
                theAnimate = aData->Animated;
                DoFitArea (aData->First, aData->Second, aData->Animated, theScale, aContext);
            }
            return true;
        }
        case ModelPrs_VPE_FitAll: {
            const bool anAnimated = ModelPrs_OCCVPB_ValueOf<bool> (theEvent, false);
            theAnimate            = anAnimated;
            DoFitAll (anAnimated);
            return true;
        }
        case ModelPrs_VPE_ProjectionType:
            // Data of another type falls back to the orthographic projection.
            DoSetProjectionType (ModelPrs_OCCVPB_ValueOf<ModelPrs_CameraProjectionType> (theEvent, ModelPrs_CPT_Orthographic));
            return true;
        case ModelPrs_VPE_CameraPositionType: {
            const auto* aData = ModelPrs_EventData<ModelPrs_ChangeCameraPositionTypeEventImpl> (theEvent);
            if (aData) {
                theAnimate = aData->Animated;
                DoChangeCameraPositionType (aData->Value(), aData->Animated);
            }
            return true;
        }
        case ModelPrs_VPE_CameraView: {
            const auto* aData = ModelPrs_EventData<ModelPrs_ChangeCameraViewEventImpl> (theEvent);
            if (aData) {
                theAnimate = aData->Animated;
                DoChangeCameraView (aData->Eye, aData->Centre, aData->Up, aData->Animated);
            }
            return true;
        }
        case ModelPrs_VPE_GridPlane:
            DoShowGridPlane (ModelPrs_OCCVPB_ValueOf<bool> (theEvent, false), aContext);
            return true;
        case ModelPrs_VPE_Trihedron:
            DoShowTrihedron (ModelPrs_OCCVPB_ValueOf<bool> (theEvent, false));
            return true;
        case ModelPrs_VPE_RubberBand: {
            const auto* aData = ModelPrs_EventData<ModelPrs_TwoPointEventImpl> (theEvent);
            if (aData) {
                DoUpdateRubberBand (aData->First, aData->Second, aContext);
            }
            return true;
        }
        case ModelPrs_VPE_BackgroundStyle: {
            const auto* aData = ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelPrs_BackgroundStyle>> (theEvent);
            if (aData) {
                DoSetBackgroundStyle (aData->Value());
            }
            return true;
        }
        case ModelPrs_VPE_ViewCubeStyle: {
            const auto* aData = ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelPrs_ViewCubeStyle>> (theEvent);
            if (aData) {
                DoSetViewCubeStyle (aData->Value());
            }
            return true;
        }
        case ModelPrs_VPE_BoundingBox: {
            const auto* aData = ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelData_Box>> (theEvent);
            if (aData) {
                DoChangeBoundingBox (aData->Value());
            }
            return true;
        }
        default:
            return false;
    }
}

// ------------------------------------------------------------------ pointer

void ModelPrs_OCCViewPortImplBackend::DoMoveTo (const ModelData_Point2d&              thePoint,
                                                const Handle(AIS_InteractiveContext)& theContext,
                                                double                                theScale)
{
    if (!theContext.IsNull()) {
        // The view works in whole device pixels, so the point is scaled first and then cut: 10.6
        // at scale 1.5 is 15.9 and becomes 15. The last argument suppresses the redraw.
        theContext->MoveTo (static_cast<int> (thePoint.X() * theScale), static_cast<int> (thePoint.Y() * theScale), myView, false);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoPan (const ModelData_Point2d& theFrom,
                                             const ModelData_Point2d& theTo,
                                             bool                     theStart,
                                             double                   theScale)
{
    // Screen y grows downwards, the kernel's upwards.
    myView->Pan (static_cast<int> (theScale * (theTo.X() - theFrom.X())), static_cast<int> (-theScale * (theTo.Y() - theFrom.Y())), 1.0,
                 theStart);
}

// The view remembers the press point itself, so later calls pass the absolute position and not a
// distance.
void ModelPrs_OCCViewPortImplBackend::DoRotate (const ModelData_Point2d& thePoint, bool theStart, double theScale)
{
    const int aX = static_cast<int> (thePoint.X() * theScale), aY = static_cast<int> (thePoint.Y() * theScale);
    if (theStart) {
        myView->StartRotation (aX, aY, 0.0);
    } else {
        myView->Rotation (aX, aY);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoRotate (ModelPrs_AxisType theAxis, double theAngle, bool theStart)
{
    // The cast carries the number over unchanged, so the two axis enumerations must stay numbered
    // alike.
    myView->Rotate (static_cast<V3d_TypeOfAxe> (theAxis), theAngle, theStart);
}

// Moving right or up zooms in, left or down zooms out, by 1 more for each 100 device pixels. From
// (0,0) to (30,-40) at scale 2 the distance is 50 and the factor 50 * 2 / 100 + 1 = 2; the way
// back gives 1/2. Without movement it is 1, so ZoomBegin changes nothing.
double ModelPrs_OCCViewPortImplBackend::ZoomCoefficient (const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo, double theScale)
{
    const double aK = theFrom.Distance (theTo) * theScale / 100. + 1.;
    return (theTo.X() - theFrom.X()) - (theTo.Y() - theFrom.Y()) > 0. ? aK : 1. / aK;
}

void ModelPrs_OCCViewPortImplBackend::DoZoom (const ModelData_Point2d& theFrom,
                                              const ModelData_Point2d& theTo,
                                              bool                     theStart,
                                              double                   theScale)
{
    myView->SetZoom (ZoomCoefficient (theFrom, theTo, theScale), theStart);
}

void ModelPrs_OCCViewPortImplBackend::DoSelect (const ModelData_Point2d&              theFirst,
                                                const ModelData_Point2d&,
                                                bool                                  theAdd,
                                                const Handle(AIS_InteractiveContext)& theContext,
                                                double                                theScale)
{
    if (theContext.IsNull()) {
        return;
    }
    // Selection acts on what the context last detected, so detection is run at the tapped point
    // first; otherwise the object under an earlier pointer position would be picked.
    DoMoveTo (theFirst, theContext, theScale);
    // The viewer is redrawn by the renderer, not by the selection.
    theContext->SelectDetected (theAdd ? AIS_SelectionScheme_XOR : AIS_SelectionScheme_Replace);
    // Told after each tap, even one that leaves the selection as it was.
    if (mySceneBackend) {
        mySceneBackend->OnSelectionChanged();
    }
}

void ModelPrs_OCCViewPortImplBackend::DoTouchGesture (const ModelData_Point2d& theDelta, double theZoom, double theAngle)
{
    // The start flag is set on both calls, so each gesture event is applied to the camera as it
    // stands, as a step and not as a total since the fingers came down.
    myView->Pan (static_cast<int> (theDelta.X()), static_cast<int> (theDelta.Y()), theZoom, true);
    // The angle comes in degrees and is turned the other way in radians: 90 becomes -pi/2.
    myView->Turn (0., 0., -theAngle * M_PI / 180., true);
}

// ------------------------------------------------------------------ decorations

void ModelPrs_OCCViewPortImplBackend::DoShowTrihedron (bool theShow)
{
    if (theShow) {
        myView->TriedronDisplay (Aspect_TOTP_CENTER, ModelPrs_NamedColor::ToKernel (ModelPrs_NamedColor::White), 0.3, V3d_WIREFRAME);
    } else {
        myView->TriedronErase();
    }
}

void ModelPrs_OCCViewPortImplBackend::DoShowGridPlane (bool theShow, const Handle(AIS_InteractiveContext)& theContext)
{
    if (theContext.IsNull()) {
        return;
    }
    // The grid belongs to the viewer, so switching it is not limited to this viewport's view.
    const Handle(V3d_Viewer)& aViewer = theContext->CurrentViewer();
    if (theShow) {
        aViewer->ActivateGrid (Aspect_GT_Rectangular, Aspect_GDM_Lines);
    } else {
        aViewer->DeactivateGrid();
    }
}

void ModelPrs_OCCViewPortImplBackend::GridValues (const ModelData_Box& theBox,
                                                  double&              theOriginX,
                                                  double&              theOriginY,
                                                  double&              theStep,
                                                  double&              theSize)
{
    const double aW = theBox.MaxCorner().X() - theBox.MinCorner().X();
    const double aH = theBox.MaxCorner().Y() - theBox.MinCorner().Y();
    const double aM = aW >= aH ? aW : aH;
    // An empty box spans -DBL_MAX..DBL_MAX: its width is infinite.
    theStep = std::isfinite (aM) ? std::ceil (aM * 0.125) : 0.;
    // Taken only for a finite side above zero; an empty box and one without width in x and y both
    // get the fixed grid below.
    if (theStep > 0.) {
        theOriginX = 0.5 * aW - theBox.MaxCorner().X();
        theOriginY = 0.5 * aH - theBox.MaxCorner().Y();
        // Half the larger side rounded up to whole steps, plus a small excess: a side of 20 with
        // step 3 gives ceil (10 / 3) * 3 = 12, so 12.001.
        theSize    = std::ceil (0.5 * aM / theStep) * theStep + static_cast<double> (0.001f);
    } else {
        theOriginX = 0.;
        theOriginY = 0.;
        theStep    = 100.;
        theSize    = 400.005;
    }
}

void ModelPrs_OCCViewPortImplBackend::DoChangeBoundingBox (const ModelData_Box& theBox)
{
    double anX = 0., anY = 0., aStep = 0., aSize = 0.;
    GridValues (theBox, anX, anY, aStep, aSize);
    const Handle(V3d_Viewer) aViewer = myView->Viewer();
    aViewer->SetRectangularGridValues (anX, anY, aStep, aStep, 0.);
    // GridValues gives a half size, hence the doubling: 12.001 becomes 24.002.
    aViewer->SetRectangularGridGraphicValues (2. * aSize, 2. * aSize, 0.);
}

void ModelPrs_OCCViewPortImplBackend::DoSetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    // Kept for GrabToBuffer, which draws a second picture only when the background is transparent.
    myTransparentBackground = theStyle.StyleImpl()->IsTransparent();
    if (myTransparentBackground) {
        // The gradient is switched off first, since it would cover the flat colour set next.
        myView->SetBgGradientStyle (Aspect_GFM_NONE, false);
        myView->SetBackgroundColor (ModelPrs_OCCVPB_KernelColor (theStyle.TopColor()));
    } else {
        myView->SetBgGradientColors (ModelPrs_OCCVPB_KernelColor (theStyle.TopColor()), ModelPrs_OCCVPB_KernelColor (theStyle.BottomColor()),
                                     Aspect_GFM_VER, false);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoSetProjectionType (ModelPrs_CameraProjectionType theType)
{
    myView->Camera()->SetProjectionType (theType == ModelPrs_CPT_Orthographic ? Graphic3d_Camera::Projection_Orthographic
                                                                              : Graphic3d_Camera::Projection_Perspective);
}

void ModelPrs_OCCViewPortImplBackend::DoSetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    // Without a cube the style is dropped, not stored, so it has to be sent again once the view
    // exists.
    if (std::shared_ptr<ModelPrs_ViewCube> aCube = ViewCube()) {
        aCube->SetStyle (theStyle);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoUpdateRubberBand (const ModelData_Point2d&              theFirst,
                                                          const ModelData_Point2d&              theSecond,
                                                          const Handle(AIS_InteractiveContext)& theContext)
{
    // The corners are updated even without a context; the band then just is not displayed.
    myRubberBand->SetGeometry (theFirst, theSecond);
    if (!theContext.IsNull()) {
        theContext->Display (myRubberBand, false);
    }
}

// ------------------------------------------------------------------ fits and camera

void ModelPrs_OCCViewPortImplBackend::DoFitAll (bool theAnimate)
{
    if (theAnimate) {
        // The queued entry holds no camera: the target is worked out when its turn comes, from the
        // scene and camera of that moment.
        PushAnimation (std::make_shared<ModelPrs_OCCViewPortFitAllAnimationData>());
    } else {
        myView->FitAll (0.01, false);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoFitBox (const ModelData_Box& theBox, bool theAnimate)
{
    if (theAnimate) {
        PushAnimation (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (theBox));
    } else {
        ModelPrs_OCCViewPortFitBoxAnimationData::FitBox (myView, theBox);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoFitArea (const ModelData_Point2d&              theFirst,
                                                 const ModelData_Point2d&              theSecond,
                                                 bool                                  theAnimate,
                                                 double                                theScale,
                                                 const Handle(AIS_InteractiveContext)& theContext)
{
    const double aDX = theFirst.X() - theSecond.X(), aDY = theFirst.Y() - theSecond.Y();
    // Corners no more than 1e-7 apart span no area that could be fitted.
    if (aDX * aDX <= 1e-14 && aDY * aDY <= 1e-14 && aDX * aDX + aDY * aDY <= 1e-14) {
        return;
    }
    if (theAnimate) {
        // The corners are stored unscaled along with theScale; the queued fit multiplies them
        // itself, so scaling here would count it twice.
        PushAnimation (std::make_shared<ModelPrs_OCCViewPortFitAreaAnimationData> (gp_Pnt2d (theFirst.X(), theFirst.Y()),
                                                                                   gp_Pnt2d (theSecond.X(), theSecond.Y()), theScale));
    } else {
        try {
            myView->WindowFitAll (static_cast<int> (theFirst.X() * theScale), static_cast<int> (theFirst.Y() * theScale),
                                  static_cast<int> (theSecond.X() * theScale), static_cast<int> (theSecond.Y() * theScale));
        } catch (const Standard_Failure&) {
            // A degenerate window leaves the camera as it was.
        }
    }
    if (!theContext.IsNull()) {
        // The drag that drew the band is over once its fit is done or queued.
        theContext->Erase (myRubberBand, false);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoChangeCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimate)
{
    if (theAnimate) {
        // The cast relies on both orientation enumerations being numbered alike, here and in the
        // direct path below.
        PushAnimation (std::make_shared<ModelPrs_OCCViewPortRotationAnimationData> (static_cast<V3d_TypeOfOrientation> (theType)));
    } else {
        myView->SetProj (static_cast<V3d_TypeOfOrientation> (theType));
        myView->FitAll (0.01, false);
    }
}

void ModelPrs_OCCViewPortImplBackend::DoChangeCameraView (const ModelData_Point&     theEye,
                                                          const ModelData_Point&     theCentre,
                                                          const ModelData_Direction& theUp,
                                                          bool                       theAnimate)
{
    const gp_Pnt anEye (theEye.X(), theEye.Y(), theEye.Z()), aCentre (theCentre.X(), theCentre.Y(), theCentre.Z());
    // gp_Dir normalises its input and raises a failure on a zero vector, so theUp must have a
    // length.
    const gp_Dir anUp (theUp.X(), theUp.Y(), theUp.Z());
    if (theAnimate) {
        PushAnimation (std::make_shared<ModelPrs_OCCViewPortChangeCameraAnimationData> (anEye, aCentre, anUp));
    } else {
        const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
        aCamera->SetEye (anEye);
        aCamera->SetCenter (aCentre);
        aCamera->SetUp (anUp);
    }
}

// ------------------------------------------------------------------ animations

void ModelPrs_OCCViewPortImplBackend::PushAnimation (const std::shared_ptr<ModelPrs_OCCViewPortAnimationData>& theData)
{
    if (theData) {
        myAnimations.push_back (theData);
        // Set at once, so that a host keeps frames coming before the first step.
        myHasAnimation = true;
    }
}

// Advances the camera moves by one frame; true means that one is in progress, including the frame
// that starts it or lands it on its target.
bool ModelPrs_OCCViewPortImplBackend::Animate()
{
    if (myAnimation && myAnimation->Step()) {
        myHasAnimation = true;
        return true;
    }
    // Reached without an animation or one call after its last step, since Step returns true for
    // the final frame too. The next move therefore starts from a finished camera.
    myAnimation.reset();
    if (!myAnimations.empty() && !myView.IsNull()) {
        std::shared_ptr<ModelPrs_OCCViewPortAnimationData> aData = myAnimations.front();
        myAnimations.pop_front();
        // Create returns null for a move that would change nothing. That entry is used up and this
        // call returns false, but myHasAnimation stays true while others wait: with a void move
        // before a real one, the second call starts the real one.
        myAnimation = aData->Create (myView);
        if (myAnimation) {
            // Started but not stepped, so the camera still shows the start pose in this frame.
            myAnimation->Start();
            myHasAnimation = true;
            return true;
        }
    }
    myHasAnimation = !myAnimations.empty();
    return false;
}

// ------------------------------------------------------------------ grabbing

std::vector<uint8_t> ModelPrs_OCCViewPortImplBackend::Dump (const ModelPrs_Size& theSize)
{
    std::vector<uint8_t> aBuffer;
    Image_PixMap         aPixMap;
    V3d_ImageDumpOptions anOptions;
    anOptions.Width          = theSize.Width;
    anOptions.Height         = theSize.Height;
    anOptions.BufferType     = Graphic3d_BT_RGBA;
    anOptions.StereoOptions  = V3d_SDO_MONO;
    anOptions.TileSize       = 0;
    anOptions.ToAdjustAspect = true;
    // The view must exist; both callers test that first. An empty buffer tells them that drawing
    // failed.
    if (!myView->ToPixMap (aPixMap, anOptions) || aPixMap.IsEmpty()) {
        return aBuffer;
    }
    const size_t aRow    = aPixMap.SizeRowBytes();
    const size_t aWidth  = std::min<size_t> (aPixMap.SizeX(), static_cast<size_t> (theSize.Width));
    // The output is packed RGBA without row padding, always of the requested size: 100 x 50 gives
    // 400 bytes a row and 20000 in all. Parts the drawn map does not reach stay zero.
    const size_t anOutRow = static_cast<size_t> (theSize.Width) * 4;
    aBuffer.assign (anOutRow * static_cast<size_t> (theSize.Height), 0);
    for (size_t aY = 0; aY < aPixMap.SizeY() && aY < static_cast<size_t> (theSize.Height); ++aY) {
        // Row() counts from the top whatever the map's order in memory.
        std::memcpy (&aBuffer[aY * anOutRow], aPixMap.Row (aY), std::min (aRow, aWidth * 4));
    }
    return aBuffer;
}

std::vector<uint8_t> ModelPrs_OCCViewPortImplBackend::GrabToBuffer (const ModelPrs_Size& theSize)
{
    if (myView.IsNull() || theSize.Width <= 0 || theSize.Height <= 0) {
        return {};
    }
    // Held over both drawings, so that the two pictures compared below show the same scene.
    const std::unique_lock<std::recursive_mutex> aLock = ModelPrs_OCCVPB_LockScene (OCCSceneBackend());
    std::vector<uint8_t> aBuffer = Dump (theSize);
    if (!myTransparentBackground || aBuffer.empty()) {
        return aBuffer;
    }
    // The kernel clears its frame opaque. A transparent background is found
    // by drawing once more on white: what the background shows through
    // differs between the two, what the model covers does not.
    const Quantity_Color aSaved = myView->BackgroundColor();
    // White is 1 in linear and in sRGB values alike, so this needs no conversion.
    myView->SetBackgroundColor (Quantity_Color (1., 1., 1., Quantity_TOC_RGB));
    const std::vector<uint8_t> aWhite = Dump (theSize);
    // Put back before the second picture is examined, so the view keeps its colour even if that
    // drawing failed; the first picture is then returned as it is.
    myView->SetBackgroundColor (aSaved);
    if (aWhite.size() != aBuffer.size()) {
        return aBuffer;
    }
    for (size_t i = 0; i + 3 < aBuffer.size(); i += 4) {
        int aSeen = 0;
        for (int c = 0; c < 3; ++c) {
            // The channel that changed most decides how much background shows through.
            aSeen = std::max (aSeen, int (aWhite[i + c]) - int (aBuffer[i + c]));
        }
        // No difference means covered, alpha 255; a difference of 255 means bare background, alpha
        // 0. With 64 in the first picture and 191 on white the difference is 127, alpha 128, and
        // the colour becomes 64 * 255 / 128 = 127.
        const int anAlpha = 255 - std::min (255, std::max (0, aSeen));
        for (int c = 0; c < 3; ++c) {
            // On black the picture holds colour times coverage.
            aBuffer[i + c] = anAlpha > 0 ? uint8_t (std::min (255, int (aBuffer[i + c]) * 255 / anAlpha)) : 0;
        }
        aBuffer[i + 3] = uint8_t (anAlpha);
    }
    return aBuffer;
}

// Writes the picture as drawn, without the transparency that GrabToBuffer works out. False comes
// with a logged error in each case.
bool ModelPrs_OCCViewPortImplBackend::GrabToImage (const Base_UTF16String& theFileName, const ModelPrs_Size& theSize)
{
    if (myView.IsNull() || theSize.Width <= 0 || theSize.Height <= 0) {
        VELTO_LOG_ERROR ("Cannot write the view to " << theFileName << ": the viewport has no view");
        return false;
    }
    Image_AlienPixMap    anImage;
    V3d_ImageDumpOptions anOptions;
    anOptions.Width          = theSize.Width;
    anOptions.Height         = theSize.Height;
    anOptions.BufferType     = Graphic3d_BT_RGBA;
    anOptions.StereoOptions  = V3d_SDO_MONO;
    anOptions.TileSize       = 0;
    anOptions.ToAdjustAspect = true;
    // Lives to the end of the method, so the scene stays locked while the file is written as well.
    const std::unique_lock<std::recursive_mutex> aLock = ModelPrs_OCCVPB_LockScene (OCCSceneBackend());
    if (!myView->ToPixMap (anImage, anOptions) || anImage.IsEmpty()) {
        VELTO_LOG_ERROR ("Cannot write the view to " << theFileName << ": the view could not be drawn");
        return false;
    }
    // The image format follows from the extension of the file name.
    if (!anImage.Save (TCollection_AsciiString (theFileName.ToUTF8().Data()))) {
        VELTO_LOG_ERROR ("Cannot write the view to " << theFileName);
        return false;
    }
    return true;
}

// Zero means that no limit is known because the view or its GL context is missing; callers must
// not take it for a size.
int64_t ModelPrs_OCCViewPortImplBackend::MaxDumpSide() const
{
    if (myView.IsNull()) {
        return 0;
    }
    Handle(ModelPrs_OCCView) aView = Handle(ModelPrs_OCCView)::DownCast (myView->View());
    if (aView.IsNull() || aView->GlWorkspace().IsNull() || aView->GlWorkspace()->GetGlContext().IsNull()) {
        return 0;
    }
    const Handle(OpenGl_Context)& aCtx = aView->GlWorkspace()->GetGlContext();
    // The smaller of the two limits, so a picture with neither side above it fits both ways.
    return std::min (aCtx->MaxDumpSizeX(), aCtx->MaxDumpSizeY());
}

// ------------------------------------------------------------------ provider

ModelPrs_OCCViewPortImplBackendProvider::ModelPrs_OCCViewPortImplBackendProvider()
    : myOCCBackend (std::make_shared<ModelPrs_OCCViewPortImplBackend>())
{
}

ModelPrs_OCCViewPortImplBackendProvider::~ModelPrs_OCCViewPortImplBackendProvider() = default;

} // namespace internal
} // namespace velto
