/*
 * Turns input, gestures and setting changes into queued events and applies them in batches. Mouse
 * and wheel calls go to registered custom handlers or to the gesture detector; recognised gestures
 * come back through OnPan(), OnTap() and their like, which post through AddEvent(). Each post asks
 * the host for an update. ProcessEvents() then empties the queue, merges continuous motion and
 * passes the result to ProcessEvent(). Display settings are also kept in mySettings, so
 * SynchronizeSettings() can queue them again for a new renderer. View cube geometry bypasses the
 * queue through the shared rendering data.
 */
#include <ModelPrs_ViewPortImplBackend.hxx>

#include <ModelPrs_BackgroundStyleImpl.hxx>
#include <ModelPrs_GestureHelper.hxx>
#include <ModelPrs_Size.hxx>
#include <ModelPrs_ViewPortImpl.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// Two corners are one when every squared coordinate difference, and their
// sum, stay within the tolerance.
template <typename Point>
bool ModelPrs_VPB_SameCorner (const Point& theFirst, const Point& theSecond, int theDim, double theTolerance)
{
    // The tolerance is a squared length. With 1e-14, differences of 8e-8 on two axes give 6.4e-15
    // each and pass singly, but their sum of 1.28e-14 fails.
    double aSum = 0.;
    for (int i = 0; i < theDim; ++i) {
        const double aDiff = theFirst.Coord (i) - theSecond.Coord (i);
        const double aSq   = aDiff * aDiff;
        // The negated form also catches NaN, which then counts as a different corner.
        if (!(aSq <= theTolerance)) {
            return false;
        }
        aSum += aSq;
    }
    return aSum <= theTolerance;
}

// ProcessEvents() uses the origin to mean that no point is pending, so a point closer to it than
// 1e-7 counts as none.
bool ModelPrs_VPB_PointIsEmpty (const ModelData_Point2d& thePoint)
{
    return std::sqrt (thePoint.X() * thePoint.X() + thePoint.Y() * thePoint.Y()) < 1e-7;
}

} // namespace

// These values hold until the host sets others. Colour channels are scaled from 0 to 255 down to 0
// to 1, so 33 becomes about 0.129.
ModelPrs_ViewPortImplBackend::Settings::Settings()
    : TrihedronShown (false),
      GridPlaneShown (false),
      BackgroundStyle (ModelData_Color (33.f / 255.f, 108.f / 255.f, 170.f / 255.f, 0.f),
                       ModelData_Color (185.f / 255.f, 209.f / 255.f, 230.f / 255.f, 0.f)),
      ProjectionType (ModelPrs_CPT_Orthographic)
{
}

ModelPrs_ViewPortImplBackend::ModelPrs_ViewPortImplBackend()
    : myParent (nullptr), myDevicePixelRatio (1.)
{
    // The ratio is passed as 1 and stays so in this object, whose scale is const.
    myViewCubeRenderingData = std::make_shared<ModelPrs_ViewCubeRenderingData> (myDevicePixelRatio, true);
    myGestureDetector       = std::make_shared<ModelPrs_GestureDetector> (*this);
    myViewCubeHandler.reset (new ModelPrs_ViewCubeHandler (*this));
}

ModelPrs_ViewPortImplBackend::~ModelPrs_ViewPortImplBackend() = default;

// ---------------------------------------------------------------- links

void ModelPrs_ViewPortImplBackend::DoUpdate()
{
    // Without a host the event stays queued and just the request for a frame is dropped.
    if (myParent) {
        myParent->Update();
    }
}

void ModelPrs_ViewPortImplBackend::OnUpdate()
{
    DoUpdate();
}

// Takes the same queued path as a host's own request, with animation switched on.
void ModelPrs_ViewPortImplBackend::OnOrientationChanged (ModelPrs_CameraPositionType theType)
{
    SetCameraPositionType (theType, true);
}

ModelPrs_Size ModelPrs_ViewPortImplBackend::Size() const
{
    // Without a renderer back-end the result is a default size. OnSelection() takes the height
    // from here to flip its band.
    const ModelPrs_Renderer& aRenderer = Renderer();
    return aRenderer.HasBackend() ? aRenderer.Size() : ModelPrs_Size();
}

void ModelPrs_ViewPortImplBackend::DoInitializeRenderer()
{
    if (myParent) {
        // Settings are queued first, so they are already waiting when the host sets up its
        // renderer. Without a host neither step happens.
        SynchronizeSettings();
        myParent->InitializeRenderer();
    }
}

// Posts the stored values without comparing them. The setters post only on a change, so a new
// renderer would otherwise miss what was set before it existed.
void ModelPrs_ViewPortImplBackend::SynchronizeSettings()
{
    PostValue (ModelPrs_VPE_ProjectionType, mySettings.ProjectionType);
    PostValue (ModelPrs_VPE_ViewCubeStyle, mySettings.ViewCubeStyle);
    PostValue (ModelPrs_VPE_BackgroundStyle, mySettings.BackgroundStyle);
    PostValue (ModelPrs_VPE_Trihedron, mySettings.TrihedronShown);
    PostValue (ModelPrs_VPE_GridPlane, mySettings.GridPlaneShown);
    PostValue (ModelPrs_VPE_Resize, mySettings.Size);
}

void ModelPrs_ViewPortImplBackend::InitializeViewCubeHandler()
{
    // The weak pointer passed here does not itself keep the cube alive.
    myViewCubeHandler->SetViewCube (std::weak_ptr<ModelPrs_ViewCube> (ViewCube()));
    // Each call appends the handler again, so run this once per back-end.
    RegisterCustomGestureHandler (*myViewCubeHandler);
}

// Handlers are held by reference and must outlive their use here. They are asked in order of
// registration, so one that takes an input hides it from those after it.
void ModelPrs_ViewPortImplBackend::RegisterCustomGestureHandler (ModelPrs_CustomGestureHandler& theHandler)
{
    myHandlers.push_back (std::ref (theHandler));
}

bool ModelPrs_ViewPortImplBackend::Render()
{
    // False without a renderer back-end, otherwise the renderer's own answer.
    ModelPrs_Renderer aRenderer = Renderer();
    return aRenderer.HasBackend() ? aRenderer.Render() : false;
}

// ---------------------------------------------------------------- queue

template <typename T>
void ModelPrs_ViewPortImplBackend::PostValue (int theKind, const T& theValue)
{
    // T is deduced from the argument and becomes part of the payload type. A reader must ask
    // ModelPrs_EventData() for that same type, or it gets null.
    AddEvent (ModelPrs_ViewPortEvent (theKind, std::make_shared<ModelPrs_OneValueEventImpl<T>> (theValue)));
}

void ModelPrs_ViewPortImplBackend::AddEvent (const ModelPrs_ViewPortEvent& theEvent)
{
    {
        tbb::spin_mutex::scoped_lock aLock (myQueueLock);
        myEvents.push_back (theEvent);
    }
    // Called after the lock is released: tbb::spin_mutex is not recursive, so a host whose
    // Update() led back to the queue on this thread would spin forever.
    DoUpdate();
}

// Applies the events queued so far and tells whether to redraw. PanBegin, Pan (12, 10), Pan (20,
// 10), RotateBegin are carried out as PanBegin, Pan (20, 10), RotateBegin. While theAnimating is
// set, pointer motion, taps and fits are dropped, settings still apply, and the result is true.
bool ModelPrs_ViewPortImplBackend::ProcessEvents (bool theAnimating)
{
    typedef ModelPrs_OneValueEventImpl<ModelData_Point2d> PointData;
    ModelData_Point2d aMoveTo, aPan, aRotate, aZoom, aBand1, aBand2;
    bool              aRedraw = false;

    std::list<ModelPrs_ViewPortEvent> aBatch;
    {
        tbb::spin_mutex::scoped_lock aLock (myQueueLock);
        // Swapping keeps the lock short and lets handlers post while the batch runs; their events
        // wait for the next call.
        aBatch.swap (myEvents);
    }

    // ProcessEvent() stands first so that it runs for each event. With aRedraw first, the || would
    // skip it once a redraw was already due.
    auto aDispatch = [&] (const ModelPrs_ViewPortEvent& theEvent) { aRedraw = ProcessEvent (theEvent) || aRedraw; };
    auto aDispatchPoint = [&] (int theKind, ModelData_Point2d& thePoint) {
        if (!ModelPrs_VPB_PointIsEmpty (thePoint)) {
            aDispatch (ModelPrs_ViewPortEvent (theKind, std::make_shared<PointData> (thePoint)));
            // Cleared once sent, so the final pass does not send the same point again.
            thePoint = ModelData_Point2d();
        }
    };
    auto aDispatchBand = [&]() {
        // A band with one corner at the origin is still drawn; it is held back only when both
        // corners are empty.
        if (!ModelPrs_VPB_PointIsEmpty (aBand1) || !ModelPrs_VPB_PointIsEmpty (aBand2)) {
            aDispatch (ModelPrs_ViewPortEvent (ModelPrs_VPE_RubberBand, std::make_shared<ModelPrs_TwoPointEventImpl> (aBand1, aBand2)));
            aBand1 = aBand2 = ModelData_Point2d();
        }
    };
    // Carries out pending motion before an event that starts something new. The hover point is
    // left out and waits for the end of the batch.
    auto aFlush = [&]() {
        aDispatchPoint (ModelPrs_VPE_Pan, aPan);
        aDispatchPoint (ModelPrs_VPE_Rotate, aRotate);
        aDispatchPoint (ModelPrs_VPE_Zoom, aZoom);
        aDispatchBand();
    };
    auto aPointOf = [] (const ModelPrs_ViewPortEvent& theEvent) {
        const PointData* aData = ModelPrs_EventData<PointData> (theEvent);
        // An event without a point payload gives the origin, which counts as empty and is not
        // sent.
        return aData ? aData->Value() : ModelData_Point2d();
    };

    for (const ModelPrs_ViewPortEvent& anEvent : aBatch) {
        switch (anEvent.Kind) {
            case ModelPrs_VPE_MoveTo:
            case ModelPrs_VPE_Pan:
            case ModelPrs_VPE_Rotate:
            case ModelPrs_VPE_Zoom: {
                if (theAnimating) {
                    break;
                }
                ModelData_Point2d& aPending = anEvent.Kind == ModelPrs_VPE_MoveTo ? aMoveTo
                                            : anEvent.Kind == ModelPrs_VPE_Pan    ? aPan
                                            : anEvent.Kind == ModelPrs_VPE_Rotate ? aRotate
                                                                                  : aZoom;
                // Overwriting is the merge. These points are current positions, not increments, so
                // the last one stands for the whole motion.
                aPending = aPointOf (anEvent);
                break;
            }
            case ModelPrs_VPE_PanBegin:
            case ModelPrs_VPE_RotateBegin:
            case ModelPrs_VPE_ZoomBegin:
            case ModelPrs_VPE_RotateToAngle:
                if (!theAnimating) {
                    // The old motion must finish first: sent after a new begin event, its last
                    // point would be measured from the wrong start.
                    aFlush();
                    aDispatch (anEvent);
                }
                break;
            case ModelPrs_VPE_Tap:
            case ModelPrs_VPE_TouchGesture:
            case ModelPrs_VPE_FitBox:
            case ModelPrs_VPE_FitAll:
                if (!theAnimating) {
                    // No flush here, so a pending motion goes on merging across these events.
                    aDispatch (anEvent);
                }
                break;
            case ModelPrs_VPE_FitArea:
                // Flushes even during an animation: pan, rotate and zoom points are not gathered
                // then, but a rubber band may be pending.
                aFlush();
                if (!theAnimating) {
                    aDispatch (anEvent);
                }
                break;
            case ModelPrs_VPE_CameraView:
                // The new camera must come after the earlier motion, which would otherwise be
                // applied on top of it.
                aFlush();
                aDispatch (anEvent);
                break;
            case ModelPrs_VPE_RotateByAngle:
                // Nothing in the kit posts these; each is carried out as it
                // comes, since increments do not merge to their last value.
                if (!theAnimating) {
                    aFlush();
                    aDispatch (anEvent);
                }
                break;
            case ModelPrs_VPE_RubberBand:
                // The latest band wins, also during an animation. An event with another payload
                // leaves the pending band as it was.
                if (const ModelPrs_TwoPointEventImpl* aBand = ModelPrs_EventData<ModelPrs_TwoPointEventImpl> (anEvent)) {
                    aBand1 = aBand->First;
                    aBand2 = aBand->Second;
                }
                break;
            default:
                // Settings and camera position changes land here. They are applied in order,
                // unmerged and regardless of animation.
                aDispatch (anEvent);
                break;
        }
    }
    // Sends the hover point first, then whatever motion came after the last flush.
    aDispatchPoint (ModelPrs_VPE_MoveTo, aMoveTo);
    aDispatchPoint (ModelPrs_VPE_Pan, aPan);
    aDispatchPoint (ModelPrs_VPE_Rotate, aRotate);
    aDispatchPoint (ModelPrs_VPE_Zoom, aZoom);
    aDispatchBand();
    return theAnimating ? true : aRedraw;
}

// ---------------------------------------------------------------- input

void ModelPrs_ViewPortImplBackend::MousePressEvent (const ModelPrs_MouseEvent& theEvent)
{
    const bool aMoveTo = theEvent.Buttons() == 0;
    // A gesture under way keeps the mouse while a button is held, and custom handlers are not
    // asked.
    if (!aMoveTo && myGestureDetector->IsActive()) {
        myGestureDetector->MouseBegin (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
        return;
    }
    bool aConsumed = false;
    for (ModelPrs_CustomGestureHandler& aHandler : myHandlers) {
        // The first enabled handler to return true takes the press.
        if (aHandler.IsEnabled() && aHandler.MouseBegin (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers())) {
            aConsumed = true;
            break;
        }
    }
    if (aConsumed || aMoveTo) {
        // Ending instead of beginning keeps the detector from starting a gesture on a press that a
        // handler took, or on one with no button down.
        myGestureDetector->MouseEnd (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
    } else {
        myGestureDetector->MouseBegin (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
    }
}

void ModelPrs_ViewPortImplBackend::MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)
{
    const bool aMoveTo = theEvent.Buttons() == 0;
    // Moves without a button skip this shortcut, so handlers see hovering even while the detector
    // is active.
    if (!aMoveTo && myGestureDetector->IsActive()) {
        myGestureDetector->MouseUpdate (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
        return;
    }
    for (ModelPrs_CustomGestureHandler& aHandler : myHandlers) {
        if (aHandler.IsEnabled() && aHandler.MouseUpdate (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers())) {
            // Once a handler takes the move, the detector is told to end, and it does not get the
            // update.
            myGestureDetector->MouseEnd (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
            return;
        }
    }
    myGestureDetector->MouseUpdate (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
}

void ModelPrs_ViewPortImplBackend::MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent)
{
    // Unlike a press, a release is offered to handlers even when the detector is active.
    for (ModelPrs_CustomGestureHandler& aHandler : myHandlers) {
        if (aHandler.IsEnabled() && aHandler.MouseEnd (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers())) {
            break;
        }
    }
    // Runs whether or not a handler took the release, so the detector also learns that the button
    // is up.
    myGestureDetector->MouseEnd (theEvent.Position(), theEvent.Buttons(), theEvent.Modifiers());
}

void ModelPrs_ViewPortImplBackend::WheelEvent (const ModelPrs_WheelEvent& theEvent)
{
    // An active gesture gets the wheel directly; otherwise handlers come first and the detector
    // takes what they leave.
    if (myGestureDetector->IsActive()) {
        myGestureDetector->Wheel (theEvent.Position(), theEvent.Delta());
        return;
    }
    for (ModelPrs_CustomGestureHandler& aHandler : myHandlers) {
        if (aHandler.IsEnabled() && aHandler.Wheel (theEvent.Position(), theEvent.Delta())) {
            return;
        }
    }
    myGestureDetector->Wheel (theEvent.Position(), theEvent.Delta());
}

void ModelPrs_ViewPortImplBackend::SetMouseMode (int theMode)
{
    // Setting the same mode again leaves the cursor alone, even if a gesture has changed it.
    if (theMode == myGestureData.MouseMode) {
        return;
    }
    myGestureData.MouseMode = theMode;
    // A mode other than these two is stored but changes neither cursor nor selection mode.
    if (theMode == ModelPrs_MM_FitArea) {
        DoSetCursor (ModelPrs_CT_Area);
        myGestureDetector->SetSelectionMode (true);
    } else if (theMode == ModelPrs_MM_Normal) {
        DoSetCursor (ModelPrs_CT_Arrow);
        myGestureDetector->SetSelectionMode (false);
    }
}

void ModelPrs_ViewPortImplBackend::SetControlMouseButton (ModelPrs_MouseEvent::MouseButton theButton)
{
    myGestureData.ControlMouseButton = theButton;
}

// Gates OnTap() and OnMoveTo() where events are made, so taps and hover points already queued are
// still processed.
void ModelPrs_ViewPortImplBackend::SetSelectionEnabled (bool theEnabled)
{
    myGestureData.SelectionEnabled = theEnabled;
}

// Affects hovering only while selection is enabled too, since OnMoveTo() requires both.
void ModelPrs_ViewPortImplBackend::SetHighlightEnabled (bool theEnabled)
{
    myGestureData.HighlightEnabled = theEnabled;
}

void ModelPrs_ViewPortImplBackend::DoSetCursor (int theCursor)
{
    if (myParent) {
        myParent->SetCursor (static_cast<ModelPrs_CursorType> (theCursor));
    }
}

void ModelPrs_ViewPortImplBackend::DoShowContextMenu (int theX, int theY)
{
    if (myParent) {
        myParent->ShowContextMenu (static_cast<double> (theX), static_cast<double> (theY));
    }
}

// ---------------------------------------------------------------- gestures

void ModelPrs_ViewPortImplBackend::OnMoveTo (ModelPrs_GestureState, const ModelData_Point2d& thePoint)
{
    if (myGestureData.SelectionEnabled && myGestureData.HighlightEnabled) {
        PostValue (ModelPrs_VPE_MoveTo, thePoint);
    }
}

void ModelPrs_ViewPortImplBackend::OnPan (ModelPrs_GestureState    theState,
                                          const ModelData_Point2d& theStart,
                                          const ModelData_Point2d& theCurrent)
{
    // The start point goes out alone as the begin event; later calls send only the current point.
    if (theState == ModelPrs_GS_Begin) {
        DoSetCursor (ModelPrs_CT_Pan);
        PostValue (ModelPrs_VPE_PanBegin, theStart);
        return;
    }
    // There is no return here: the release point is still posted, so the pan ends where the button
    // went up.
    if (theState == ModelPrs_GS_End) {
        DoSetCursor (ModelPrs_CT_Arrow);
    }
    PostValue (ModelPrs_VPE_Pan, theCurrent);
}

void ModelPrs_ViewPortImplBackend::OnRotate (ModelPrs_GestureState    theState,
                                             const ModelData_Point2d& theStart,
                                             const ModelData_Point2d& theCurrent)
{
    // Same scheme as OnPan(): begin posts the start, and the end still posts its last point.
    if (theState == ModelPrs_GS_Begin) {
        DoSetCursor (ModelPrs_CT_Rotate);
        PostValue (ModelPrs_VPE_RotateBegin, theStart);
        return;
    }
    if (theState == ModelPrs_GS_End) {
        DoSetCursor (ModelPrs_CT_Arrow);
    }
    PostValue (ModelPrs_VPE_Rotate, theCurrent);
}

void ModelPrs_ViewPortImplBackend::OnZoom (ModelPrs_GestureState    theState,
                                           const ModelData_Point2d& theStart,
                                           const ModelData_Point2d& theCurrent)
{
    // Follows OnPan() as well, with the zoom cursor and zoom kinds.
    if (theState == ModelPrs_GS_Begin) {
        DoSetCursor (ModelPrs_CT_Zoom);
        PostValue (ModelPrs_VPE_ZoomBegin, theStart);
        return;
    }
    if (theState == ModelPrs_GS_End) {
        DoSetCursor (ModelPrs_CT_Arrow);
    }
    PostValue (ModelPrs_VPE_Zoom, theCurrent);
}

// Sent as a touch gesture with only the scale set: movement (0, 0) and angle 0 leave the rest
// unchanged.
void ModelPrs_ViewPortImplBackend::OnZoomAtPoint (ModelPrs_GestureState, const ModelData_Point2d&, double theFactor)
{
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_TouchGesture,
                                      std::make_shared<ModelPrs_TouchGestureEventImpl> (ModelData_Point2d (0., 0.), theFactor, 0.)));
}

void ModelPrs_ViewPortImplBackend::OnTap (const ModelData_Point2d& thePoint, int theModifiers)
{
    // With selection off, the tap is dropped here and no frame is requested.
    if (myGestureData.SelectionEnabled) {
        AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_Tap, std::make_shared<ModelPrs_TapEventImpl> (thePoint, theModifiers)));
    }
}

void ModelPrs_ViewPortImplBackend::OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers)
{
    // The menu opens only when no modifier key is held. Coordinates are cut toward zero, so 12.9
    // becomes 12.
    if (theModifiers == 0) {
        DoShowContextMenu (static_cast<int> (thePoint.X()), static_cast<int> (thePoint.Y()));
    }
}

// The counterpart of OnZoomAtPoint(): scale 1 is neutral, and only the angle acts.
void ModelPrs_ViewPortImplBackend::OnTurn (ModelPrs_GestureState, const ModelData_Point2d&, double theAngle)
{
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_TouchGesture,
                                      std::make_shared<ModelPrs_TouchGestureEventImpl> (ModelData_Point2d (0., 0.), 1., theAngle)));
}

// Passes all three parts in one event, so move, zoom and turn are applied together.
void ModelPrs_ViewPortImplBackend::OnGesture (const ModelData_Point2d& theDelta, double theScale, double theAngle)
{
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_TouchGesture,
                                      std::make_shared<ModelPrs_TouchGestureEventImpl> (theDelta, theScale, theAngle)));
}

void ModelPrs_ViewPortImplBackend::OnSelection (ModelPrs_GestureState    theState,
                                                const ModelData_Point2d& theStart,
                                                const ModelData_Point2d& theCurrent)
{
    // The finished area keeps its corners as they came, with y down, and asks for an animated fit.
    // Other states and modes only update the band.
    if (theState == ModelPrs_GS_End && myGestureData.MouseMode == ModelPrs_MM_FitArea) {
        AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_FitArea, std::make_shared<ModelPrs_FitAreaEventImpl> (theStart, theCurrent, true)));
        return;
    }
    // The rubber band is drawn in window coordinates with y up.
    const double aHeight = static_cast<double> (Size().Height);
    // Flipping subtracts from the height: in a window 600 high, y 100 becomes 500.
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_RubberBand,
                                      std::make_shared<ModelPrs_TwoPointEventImpl> (
                                          ModelData_Point2d (theStart.X(), aHeight - theStart.Y()),
                                          ModelData_Point2d (theCurrent.X(), aHeight - theCurrent.Y()))));
}

// ---------------------------------------------------------------- settings

void ModelPrs_ViewPortImplBackend::SetTrihedronEnabled (bool theEnabled)
{
    // An unchanged value posts nothing. A new one is stored before posting, so a later
    // SynchronizeSettings() repeats it.
    if (theEnabled != mySettings.TrihedronShown) {
        mySettings.TrihedronShown = theEnabled;
        PostValue (ModelPrs_VPE_Trihedron, theEnabled);
    }
}

void ModelPrs_ViewPortImplBackend::SetGridPlaneEnabled (bool theEnabled)
{
    if (theEnabled != mySettings.GridPlaneShown) {
        mySettings.GridPlaneShown = theEnabled;
        PostValue (ModelPrs_VPE_GridPlane, theEnabled);
    }
}

void ModelPrs_ViewPortImplBackend::SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    // Compares identity, not colours: two styles that share an implementation are the same here,
    // and separate ones with equal colours are not.
    if (theStyle.Impl() == mySettings.BackgroundStyle.Impl()) {
        return;
    }
    mySettings.BackgroundStyle = theStyle;
    PostValue (ModelPrs_VPE_BackgroundStyle, mySettings.BackgroundStyle);
}

void ModelPrs_ViewPortImplBackend::SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    // Identity decides here too, so a style edited in place and set again posts nothing.
    if (theStyle.Impl() == mySettings.ViewCubeStyle.Impl()) {
        return;
    }
    mySettings.ViewCubeStyle = theStyle;
    PostValue (ModelPrs_VPE_ViewCubeStyle, mySettings.ViewCubeStyle);
}

void ModelPrs_ViewPortImplBackend::SetCameraProjectionType (ModelPrs_CameraProjectionType theType)
{
    if (theType != mySettings.ProjectionType) {
        mySettings.ProjectionType = theType;
        PostValue (ModelPrs_VPE_ProjectionType, theType);
    }
}

void ModelPrs_ViewPortImplBackend::Resize (const ModelPrs_Size& theSize)
{
    // The size is kept even before a renderer exists and reaches it through SynchronizeSettings().
    if (theSize != mySettings.Size) {
        mySettings.Size = theSize;
        PostValue (ModelPrs_VPE_Resize, theSize);
    }
}

void ModelPrs_ViewPortImplBackend::SetBoundingBox (const ModelData_Box& theBox)
{
    // The box is ignored only when both corners match. The squared tolerance 1e-14 means a
    // distance of 1e-7.
    if (ModelPrs_VPB_SameCorner (theBox.MinCorner(), mySettings.BoundingBox.MinCorner(), 3, 1e-14)
        && ModelPrs_VPB_SameCorner (theBox.MaxCorner(), mySettings.BoundingBox.MaxCorner(), 3, 1e-14)) {
        return;
    }
    mySettings.BoundingBox = theBox;
    PostValue (ModelPrs_VPE_BoundingBox, theBox);
}

void ModelPrs_ViewPortImplBackend::SetViewCubeGeometry (const ModelData_Box2d& theGeometry)
{
    // Compares against a copy taken under the lock, as the rendering data holds the only stored
    // geometry.
    const ModelData_Box2d aCurrent = myViewCubeRenderingData->Geometry();
    // Finer than for the bounding box: 1e-18 squared means a distance of 1e-9.
    if (ModelPrs_VPB_SameCorner (theGeometry.MinCorner(), aCurrent.MinCorner(), 2, 1e-18)
        && ModelPrs_VPB_SameCorner (theGeometry.MaxCorner(), aCurrent.MaxCorner(), 2, 1e-18)) {
        return;
    }
    // Raises the changed flag, by which the drawing side learns of the new box.
    myViewCubeRenderingData->SetGeometry (theGeometry);
    // No event is posted for this change, so the update has to be requested directly.
    DoUpdate();
}

void ModelPrs_ViewPortImplBackend::SetViewCubeEnabled (bool theEnabled)
{
    // The handler decides: the drawing state follows, and a frame is requested, only when its
    // SetEnabled() returns true.
    if (myViewCubeHandler->SetEnabled (theEnabled)) {
        myViewCubeRenderingData->SetEnabled (theEnabled);
        DoUpdate();
    }
}

// ---------------------------------------------------------------- commands

void ModelPrs_ViewPortImplBackend::FitAll (bool theAnimated)
{
    // The flag is the whole payload. ProcessEvents() drops the request if an animation is running.
    PostValue (ModelPrs_VPE_FitAll, theAnimated);
}

void ModelPrs_ViewPortImplBackend::FitBox (const ModelData_Box& theBox, bool theAnimated)
{
    // Also dropped during an animation, like FitAll().
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_FitBox, std::make_shared<ModelPrs_FitBoxEventImpl> (theBox, theAnimated)));
}

void ModelPrs_ViewPortImplBackend::SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimated)
{
    // Not dropped during an animation, since ProcessEvents() handles this kind in its default
    // branch.
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_CameraPositionType,
                                      std::make_shared<ModelPrs_ChangeCameraPositionTypeEventImpl> (theType, theAnimated)));
}

void ModelPrs_ViewPortImplBackend::RotateToAngle (ModelPrs_AxisType theAxis, double theAngle)
{
    // Pending motion is carried out before this rotation; during an animation the request is
    // dropped.
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_RotateToAngle, std::make_shared<ModelPrs_RotateToAngleEventImpl> (theAxis, theAngle)));
}

void ModelPrs_ViewPortImplBackend::SetCameraView (const ModelData_Point&     theEye,
                                                  const ModelData_Point&     theCentre,
                                                  const ModelData_Direction& theUp,
                                                  bool                       theAnimated)
{
    // The event stores its own eye, centre and up values, so the arguments need not outlive the
    // call.
    AddEvent (ModelPrs_ViewPortEvent (ModelPrs_VPE_CameraView,
                                      std::make_shared<ModelPrs_ChangeCameraViewEventImpl> (theEye, theCentre, theUp, theAnimated)));
}

} // namespace internal
} // namespace velto
