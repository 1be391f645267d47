/*
 * Declares the shared base of the viewport back-ends: it holds what a viewport shows and how it
 * reacts to input, and leaves the drawing to pure virtual methods. Setters, commands and input
 * methods are called from the parent's side, while ProcessEvents and Render belong to the drawing
 * side; myEvents joins the two. The inline getters answer straight from mySettings, myGestureData
 * or the view-cube rendering data without taking the queue lock, so they report stored state and
 * not what has been drawn. A derived class supplies the renderer, the view cube and ProcessEvent,
 * which gives each queued event its effect.
 */
#ifndef _ModelPrs_ViewPortImplBackend_HeaderFile
#define _ModelPrs_ViewPortImplBackend_HeaderFile

#include <ModelData_Box.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_CameraProjectionType.hxx>
#include <ModelPrs_GestureDetector.hxx>
#include <ModelPrs_MouseEvent.hxx>
#include <ModelPrs_Renderer.hxx>
#include <ModelPrs_ViewCubeHandler.hxx>
#include <ModelPrs_ViewCubeRenderingData.hxx>
#include <ModelPrs_ViewCubeStyle.hxx>
#include <ModelPrs_ViewPortEvent.hxx>

#include <tbb/spin_mutex.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace velto {

class Base_UTF16String;
class ModelPrs_Scene;

namespace internal {

class ModelPrs_ViewPortImpl;

//! The toolkit- and kernel-neutral half of a viewport: settings, interaction
//! state and a queue of viewport events. Setters, commands and gestures only
//! queue events (any thread, under a spin lock); the render thread drains the
//! queue once per frame and hands each event to ProcessEvent.
class VELTO_EXPORT ModelPrs_ViewPortImplBackend : public ModelPrs_GestureDetectorListener,
                                                  public ModelPrs_ViewCubeHandlerListener
{
public:
    struct Settings
    {
        // The flags below have no initialisers of their own, so this constructor has to set them;
        // a plain field added here must be set there too, or it starts with an indeterminate
        // value.
        Settings();
        bool                          TrihedronShown;
        bool                          GridPlaneShown;
        ModelData_Box                 BoundingBox;
        ModelPrs_BackgroundStyle      BackgroundStyle;
        ModelPrs_CameraProjectionType ProjectionType;
        ModelPrs_Size                 Size;
        ModelPrs_ViewCubeStyle        ViewCubeStyle;
    };

    // Interaction switches, kept apart from Settings because they steer how input is read and not
    // what is drawn. The defaults stand on the fields, so no constructor is needed: the left
    // button controls, selection is on and highlighting is off.
    struct GestureData
    {
        bool                             SelectionEnabled = true;
        bool                             HighlightEnabled = false;
        ModelPrs_MouseEvent::MouseButton ControlMouseButton = ModelPrs_MouseEvent::LeftButton;
        // A plain int, so that this class needs no toolkit's mode enum; the Qt Quick viewport
        // casts its current mode to an enum of its own.
        int                              MouseMode = 0;
    };

    ModelPrs_ViewPortImplBackend();
    ~ModelPrs_ViewPortImplBackend() override;

    // Gesture callbacks.
    void OnMoveTo (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint) override;
    // Drag callbacks carry the start point as well as the current one, so a single call describes
    // the drag so far. With a start at (10, 10) and current points (12, 10) and then (30, 10), the
    // last call alone gives the full 20 units of movement.
    void OnPan (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) override;
    void OnRotate (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) override;
    void OnZoom (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) override;
    void OnZoomAtPoint (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theFactor) override;
    // Taps and context menus come without a gesture state: each is complete in one call and has no
    // continuation that a later one could replace.
    void OnTap (const ModelData_Point2d& thePoint, int theModifiers) override;
    void OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers) override;
    void OnTurn (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theAngle) override;
    void OnGesture (const ModelData_Point2d& theDelta, double theScale, double theAngle) override;
    void OnSelection (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) override;

    // What the drawing side decides.
    virtual bool                                      AttachToScene (const ModelPrs_Scene& theScene) = 0;
    virtual bool                                      Initialize()                                   = 0;
    //! Renders a frame and writes it to the file; true when it was written.
    virtual bool                                      GrabToImage (const Base_UTF16String& theFileName) = 0;
    virtual std::vector<uint8_t>                      GrabToBuffer()                                   = 0;
    // Returned by reference, so a derived class needs a renderer object to hand out at any time;
    // callers ask that object itself, through HasBackend() and IsAttached(), whether it can be
    // used.
    virtual ModelPrs_Renderer&                        Renderer()                                       = 0;
    virtual const ModelPrs_Renderer&                  Renderer() const                                 = 0;
    // A reference to the pointer itself: an override must return a stored member, since a pointer
    // made inside the call would be gone when the caller reads it.
    virtual const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const                                 = 0;
    //! Carries out one event; true when the picture must be redrawn.
    virtual bool                                      ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) = 0;

    // View-cube handler listener.
    void          OnOrientationChanged (ModelPrs_CameraPositionType theType) override;
    void          OnUpdate() override;
    ModelPrs_Size Size() const override;

    //! Asks the parent for a redraw.
    virtual void DoUpdate();

    // Links.
    void                   SetParent (ModelPrs_ViewPortImpl* theParent) { myParent = theParent; }
    ModelPrs_ViewPortImpl* Parent() const { return myParent; }
    void                   DoInitializeRenderer();
    void                   SynchronizeSettings();
    void                   InitializeViewCubeHandler();
    void                   RegisterCustomGestureHandler (ModelPrs_CustomGestureHandler& theHandler);
    bool                   Render();

    // Queue.
    void AddEvent (const ModelPrs_ViewPortEvent& theEvent);
    //! Drains the queue once, merging drag continuations to their latest
    //! value; drops input while animating. True when a redraw is due.
    bool ProcessEvents (bool theAnimating);

    // Input.
    void MousePressEvent (const ModelPrs_MouseEvent& theEvent);
    void MouseMoveEvent (const ModelPrs_MouseEvent& theEvent);
    void MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent);
    void WheelEvent (const ModelPrs_WheelEvent& theEvent);
    void SetMouseMode (int theMode);
    int  MouseMode() const { return myGestureData.MouseMode; }
    void SetControlMouseButton (ModelPrs_MouseEvent::MouseButton theButton);
    ModelPrs_MouseEvent::MouseButton ControlMouseButton() const { return myGestureData.ControlMouseButton; }
    void SetSelectionEnabled (bool theEnabled);
    bool SelectionEnabled() const { return myGestureData.SelectionEnabled; }
    void SetHighlightEnabled (bool theEnabled);
    bool HighlightEnabled() const { return myGestureData.HighlightEnabled; }
    void DoSetCursor (int theCursor);
    void DoShowContextMenu (int theX, int theY);

    // Settings.
    bool                            TrihedronEnabled() const { return mySettings.TrihedronShown; }
    void                            SetTrihedronEnabled (bool theEnabled);
    bool                            GridPlaneEnabled() const { return mySettings.GridPlaneShown; }
    void                            SetGridPlaneEnabled (bool theEnabled);
    // References returned by the settings getters point into mySettings. They last as long as this
    // object, and what they show changes when the setting does, so take a copy to compare old with
    // new.
    const ModelPrs_BackgroundStyle& BackgroundStyle() const { return mySettings.BackgroundStyle; }
    void                            SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    const ModelPrs_ViewCubeStyle&   ViewCubeStyle() const { return mySettings.ViewCubeStyle; }
    void                            SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);
    ModelPrs_CameraProjectionType   CameraProjectionType() const { return mySettings.ProjectionType; }
    void                            SetCameraProjectionType (ModelPrs_CameraProjectionType theType);
    void                            Resize (const ModelPrs_Size& theSize);
    const ModelPrs_Size&            RequestedSize() const { return mySettings.Size; }
    const ModelData_Box&            BoundingBox() const { return mySettings.BoundingBox; }
    void                            SetBoundingBox (const ModelData_Box& theBox);
    // Read from the shared rendering data and not from mySettings, so a change made through
    // ViewCubeRenderingData() shows up here as well. The pointer is followed unchecked and must be
    // set before the call.
    ModelData_Box2d                 ViewCubeGeometry() const { return myViewCubeRenderingData->Geometry(); }
    void                            SetViewCubeGeometry (const ModelData_Box2d& theGeometry);
    bool                            ViewCubeEnabled() const { return myViewCubeRenderingData->IsEnabled(); }
    void                            SetViewCubeEnabled (bool theEnabled);

    // Commands.
    void FitAll (bool theAnimated);
    void FitBox (const ModelData_Box& theBox, bool theAnimated);
    void SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimated);
    // Unlike the other camera commands, this one has no animation flag.
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle);
    // Eye and centre give the line of sight, and the up direction settles the roll around it. An
    // up direction along that line settles nothing: looking from (0, 0, 10) to (0, 0, 0) with up
    // (0, 0, 1) leaves the roll open.
    void SetCameraView (const ModelData_Point&     theEye,
                        const ModelData_Point&     theCentre,
                        const ModelData_Direction& theUp,
                        bool                       theAnimated);

    double DevicePixelRatio() const { return myDevicePixelRatio; }

    const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& ViewCubeRenderingData() const { return myViewCubeRenderingData; }
    ModelPrs_GestureDetector& GestureDetector() { return *myGestureDetector; }

private:
    // Only declared here, so it can be instantiated just where its body is visible. A use in
    // another source file would compile and then fail to link.
    template <typename T>
    void PostValue (int theKind, const T& theValue);

    // A plain back link that owns nothing: it doesn't keep the parent alive, so the parent must
    // outlive every use made of it here.
    ModelPrs_ViewPortImpl*                                        myParent;
    // Shared between the threads that queue and the one that drains; touch it only with
    // myQueueLock held.
    std::list<ModelPrs_ViewPortEvent>                             myEvents;
    Settings                                                      mySettings;
    GestureData                                                   myGestureData;
    std::shared_ptr<ModelPrs_GestureDetector>                     myGestureDetector;
    // References and not owners: a registered handler must live as long as its entry stays in this
    // list.
    std::vector<std::reference_wrapper<ModelPrs_CustomGestureHandler>> myHandlers;
    // Owned by this object, which is also of the listener type that such a handler reports to.
    std::unique_ptr<ModelPrs_ViewCubeHandler>                     myViewCubeHandler;
    // Waiting threads spin instead of sleeping, so hold it only for short list operations. It
    // isn't recursive: calling AddEvent with the lock held would hang the thread, so it must not
    // be held while an event is carried out.
    tbb::spin_mutex                                               myQueueLock;
    double                                                        myDevicePixelRatio;
    std::shared_ptr<ModelPrs_ViewCubeRenderingData>               myViewCubeRenderingData;
};

} // namespace internal
} // namespace velto

#endif
