/*
 * Lets a host drive a viewport through one object that passes its calls to a shared back-end.
 * Calls go down to the back-end, while the back-end calls the virtual hooks to ask for a repaint,
 * a renderer, a cursor or a menu. Construction registers this object as the back-end's parent and
 * destruction removes it, so the hooks are reached only in between. Input and most setting changes
 * are queued by the back-end and take effect when it processes its events.
 */
#ifndef _ModelPrs_ViewPortImpl_HeaderFile
#define _ModelPrs_ViewPortImpl_HeaderFile

#include <ModelPrs_ViewPortImplBackend.hxx>

#include <memory>

namespace velto {
namespace internal {

//! What a viewport's host holds: a thin front over one back-end. The four
//! hooks (Update, InitializeRenderer, SetCursor, ShowContextMenu) do nothing
//! here; a host overrides them.
class VELTO_EXPORT ModelPrs_ViewPortImpl
{
public:
    //! A new back-end from the process-wide factory.
    ModelPrs_ViewPortImpl();
    // The back-end must not be null, because the constructor calls SetParent() on it at once. Give
    // it to one front at a time: each constructor registers itself as parent, and the destructor
    // of either front would clear that link.
    explicit ModelPrs_ViewPortImpl (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theBackend);
    virtual ~ModelPrs_ViewPortImpl();

    virtual bool AttachToScene (const ModelPrs_Scene& theScene);
    virtual bool Initialize();
    // Called after each queued event and after view cube changes, so it may run many times per
    // frame. An override should just schedule a repaint.
    virtual void Update() {}
    // The back-end queues its stored settings before it calls this hook.
    virtual void InitializeRenderer() {}
    virtual void SetCursor (ModelPrs_CursorType) {}
    // The position arrives already cut to whole numbers, though its type is double.
    virtual void ShowContextMenu (double, double) {}

    // A holder of a copied share keeps the back-end alive after this front is gone.
    const std::shared_ptr<ModelPrs_ViewPortImplBackend>& Backend() const { return myBackend; }

    // A size equal to the stored one is ignored.
    void               Resize (const ModelPrs_Size& theSize) { myBackend->Resize (theSize); }
    ModelPrs_Renderer& Renderer() { return myBackend->Renderer(); }
    // False when the renderer has no back-end of its own.
    bool               Render() { return myBackend->Render(); }

    ModelPrs_MouseEvent::MouseButton ControlMouseButton() const { return myBackend->ControlMouseButton(); }
    void SetControlMouseButton (ModelPrs_MouseEvent::MouseButton theButton) { myBackend->SetControlMouseButton (theButton); }
    bool SelectionEnabled() const { return myBackend->SelectionEnabled(); }
    void SetSelectionEnabled (bool theEnabled) { myBackend->SetSelectionEnabled (theEnabled); }
    bool HighlightEnabled() const { return myBackend->HighlightEnabled(); }
    void SetHighlightEnabled (bool theEnabled) { myBackend->SetHighlightEnabled (theEnabled); }
    ModelPrs_CameraProjectionType CameraProjectionType() const { return myBackend->CameraProjectionType(); }
    void SetCameraProjectionType (ModelPrs_CameraProjectionType theType) { myBackend->SetCameraProjectionType (theType); }
    const ModelPrs_BackgroundStyle& BackgroundStyle() const { return myBackend->BackgroundStyle(); }
    // Styles are compared by shared implementation, so passing the one already in use queues
    // nothing.
    void SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle) { myBackend->SetBackgroundStyle (theStyle); }
    const ModelPrs_ViewCubeStyle& ViewCubeStyle() const { return myBackend->ViewCubeStyle(); }
    void SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle) { myBackend->SetViewCubeStyle (theStyle); }
    ModelData_Box2d ViewCubeGeometry() const { return myBackend->ViewCubeGeometry(); }
    // Goes to the shared rendering data instead of the event queue.
    void SetViewCubeGeometry (const ModelData_Box2d& theGeometry) { myBackend->SetViewCubeGeometry (theGeometry); }
    bool ViewCubeEnabled() const { return myBackend->ViewCubeEnabled(); }
    void SetViewCubeEnabled (bool theEnabled) { myBackend->SetViewCubeEnabled (theEnabled); }
    bool TrihedronEnabled() const { return myBackend->TrihedronEnabled(); }
    void SetTrihedronEnabled (bool theEnabled) { myBackend->SetTrihedronEnabled (theEnabled); }
    bool GridPlaneEnabled() const { return myBackend->GridPlaneEnabled(); }
    void SetGridPlaneEnabled (bool theEnabled) { myBackend->SetGridPlaneEnabled (theEnabled); }
    bool GrabToImage (const Base_UTF16String& theFileName) const { return myBackend->GrabToImage (theFileName); }
    std::vector<uint8_t> GrabToBuffer() const { return myBackend->GrabToBuffer(); }
    int  CurrentMouseMode() const { return myBackend->MouseMode(); }
    void SetMouseMode (int theMode) { myBackend->SetMouseMode (theMode); }
    void MousePressEvent (const ModelPrs_MouseEvent& theEvent) { myBackend->MousePressEvent (theEvent); }
    void MouseMoveEvent (const ModelPrs_MouseEvent& theEvent) { myBackend->MouseMoveEvent (theEvent); }
    void MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) { myBackend->MouseReleaseEvent (theEvent); }
    void WheelEvent (const ModelPrs_WheelEvent& theEvent) { myBackend->WheelEvent (theEvent); }
    // Queued like the other camera commands; a fit that is processed during a running animation is
    // dropped.
    void FitAll (bool theAnimated) { myBackend->FitAll (theAnimated); }
    void FitBox (const ModelData_Box& theBox, bool theAnimated) { myBackend->FitBox (theBox, theAnimated); }
    void SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimated) { myBackend->SetCameraPositionType (theType, theAnimated); }
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle) { myBackend->RotateToAngle (theAxis, theAngle); }
    // Unlike a fit, this is carried out even while an animation runs.
    void SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theCentre, const ModelData_Direction& theUp, bool theAnimated)
    {
        myBackend->SetCameraView (theEye, theCentre, theUp, theAnimated);
    }

private:
    // Copying is barred because the back-end holds a plain pointer to this object: a copy would
    // not be registered as parent, yet its destructor would clear the link.
    ModelPrs_ViewPortImpl (const ModelPrs_ViewPortImpl&) = delete;
    ModelPrs_ViewPortImpl& operator= (const ModelPrs_ViewPortImpl&) = delete;

    // Shared, so a renderer or a pending frame can keep it beyond this object's life.
    std::shared_ptr<ModelPrs_ViewPortImplBackend> myBackend;
};

} // namespace internal
} // namespace velto

#endif
