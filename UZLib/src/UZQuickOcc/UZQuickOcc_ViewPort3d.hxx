#ifndef _UZQuickOcc_ViewPort3d_HeaderFile
#define _UZQuickOcc_ViewPort3d_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_SelectionType.hxx>
#include <UZQuickOcc_View3dEvent.hxx>
#include <UZQuickOcc_ViewAnimation.hxx>

#include <ModelData_Transformation.hxx>
#include <ModelPrs_AISManipulator.hxx>
#include <ModelPrs_AISManipulatorMode.hxx>
#include <ModelPrs_AISManipulatorObjectSequence.hxx>
#include <ModelPrs_AISManipulatorRuler.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_RenderingContext.hxx>
#include <Aspect_Window.hxx>
#include <Graphic3d_Camera.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <V3d_TypeOfOrientation.hxx>
#include <V3d_View.hxx>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector3D>

#include <deque>
#include <memory>

namespace velto {
class UZQuickOcc_BoundingBox;

namespace internal {

//! The camera, selection and manipulation engine of one 3D view: one kernel
//! view on the context's viewer, driven by the pointer, touch and camera
//! events on the render thread. It draws nothing itself; works in logical
//! pixels scaled by the device pixel ratio.
class UZQUICK_EXPORT UZQuickOcc_ViewPort3d : public QObject
{
    Q_OBJECT

public:
    UZQuickOcc_ViewPort3d (const Handle(AIS_InteractiveContext)& theContext, QObject* theParent = nullptr);
    ~UZQuickOcc_ViewPort3d() override;

    //! Binds the view to the native window and GL context. Kernel failures
    //! reach the caller.
    void Init (const Handle(Aspect_Window)& theWindow, Aspect_RenderingContext theContext);

    const Handle(V3d_View)&               View() const { return myView; }
    const Handle(AIS_InteractiveContext)& Context() const { return myContext; }
    const SelectionType&                  Selection() const { return mySelection; }
    const Handle(ModelPrs_AISManipulator)& Manipulator() const { return myManipulator; }

    double DevicePixelRatio() const { return myDevicePixelRatio; }
    void   SetDevicePixelRatio (double theRatio) { myDevicePixelRatio = theRatio; }

    static Quantity_Color DefaultTopGradientBackgroundColor();
    static Quantity_Color DefaultBottomGradientBackgroundColor();
    static Quantity_Color DefaultBackgroundColor();

    void Zoom (const QPointF& theP1, const QPointF& theP2, bool theStart);
    void ZoomAtPoint (const QPointF& thePoint, double theFactor);
    void Pan (const QPointF& theP1, const QPointF& theP2, bool theStart);
    void Rotate (const QPointF& thePoint, bool theStart);
    void Rotate (V3d_TypeOfAxe theAxis, double theAngle, bool theStart);
    void EndRotation();
    //! Detects the owner under the point; with theIsHover (the pointer moves
    //! without buttons) it is drawn in the hover style. True when another
    //! owner is detected.
    bool MoveTo (const QPointF& thePoint, bool theIsHover = false);
    void Select (const QPointF& theP1, const QPointF& theP2, bool theShift);
    void UpdateSelected();
    //! Takes the selection's highlight off before the selection changes.
    //! Automatic highlight is off, so the context highlights nothing by
    //! itself: owners leaving the selection would keep their colour.
    void HideSelection();
    //! Draws the selection in its highlight style again after a batch of
    //! changes; true when it was hidden (the view must be redrawn).
    bool ShowSelection();
    void Manipulate (const QPointF& thePoint, bool theStart);

    void AttachManipulator (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theMode);
    void DetachManipulator();
    void DeactivateManipulatorMode();
    void ChangeManipulatorColor (const QColor& theActive, const QColor& theNonActive, const QColor& theRuler,
                                 const QColor& theProtractor, const QColor& theText);

    void FitArea (const QPointF& theP1, const QPointF& theP2);
    void FitBox (const ModelData_Box& theBox, bool theIsAnimated = true);
    //! The view fitted at once to the parts shown so far (a display's
    //! batch), the camera kept as it was left so.
    void FitShown (const ModelData_Box& theBox);
    //! Fits all at the end of a display: at once when the camera stands as
    //! the last FitShown left it, else animated as any fit of all. The
    //! display's own fits were made at once: a move after the picture
    //! looked final took the clicks made meanwhile (a frame of a move
    //! drops them).
    void FitAllAfterDisplay();
    void ChangeCameraView (const QVector3D& theEye, const QVector3D& theCenter, const QVector3D& theUp);

    //! Queues an animation; it starts at once when none runs.
    void PushAnimation (const std::shared_ptr<UZQuickOcc_ViewAnimationData>& theData);
    //! One frame of the running animation, or the start of the next; true
    //! while the camera moves.
    bool AnimationStep();
    bool HasAnimation() const { return myAnimation != nullptr; }
    //! True while the camera moves or a move is queued (an animation that
    //! made its last step is done, though held until the next frame).
    bool IsTravelling() const { return (myAnimation && myAnimation->IsRunning()) || !myAnimationQueue.empty(); }

    bool  IsAntialiasModeOn() const;
    bool  IsHLRModeOn() const;
    bool& StaticHLRMode() { return myStaticHLRMode; }

    void           SetGradientBackground (bool theOn);
    Quantity_Color BackgroundColor() const;
    void           BackgroundColor (Quantity_Color& theTop, Quantity_Color& theBottom) const;
    bool           IsGradientBackground() const { return myIsGradientBackground; }

    static Quantity_Color Convert (const QColor& theColor);

public Q_SLOTS:
    bool OnAction (int theActionId);
    bool onEvent (const velto::internal::UZQuickOcc_View3dEvent& theEvent);
    void SetBackgroundColor (const QColor& theColor);
    void SetBackgroundColor (const Quantity_Color& theColor);
    void SetBackgroundColor (const QColor& theTop, const QColor& theBottom);
    void SetBackgroundColor (const Quantity_Color& theTop, const Quantity_Color& theBottom);
    void FitAll();
    void SetFrontView();
    void SetBackView();
    void SetTopView();
    void SetBottomView();
    void SetLeftView();
    void SetRightView();
    void SetAxoView();
    //! The isometric direction, taken with the next fit (a travel under
    //! way ends first).
    void ResetOrientation();
    void ResetView();
    void ShowGridPlane (bool theOn);
    void ShowGlobalTrihedron (bool theOn);
    void UpdateGridPlane (const QVector3D& theMin, const QVector3D& theMax);
    void SetViewOrientation (V3d_TypeOfOrientation theOrientation);
    void OnHLRMode();
    void SetAntialiasingMode (bool theOn);
    void SetProjectionType (Graphic3d_Camera::Projection theProjection);

Q_SIGNALS:
    void SelectionChanged (velto::SelectionType theSelection);
    void manipulatorMoved();
    void manipulatorFinished (velto::ModelData_Transformation theTransformation);
    void manipulatorHighlightChanged (velto::ModelPrs_AISManipulatorMode theMode);
    void StateChanged (int theState);

private:
    //! Automatic highlight is off (the selection is drawn by HideSelection
    //! and ShowSelection), so the context draws no hover by itself either:
    //! the owner is drawn here as the context would, in the immediate layer.
    void Hover (const Handle(SelectMgr_EntityOwner)& theOwner);
    void ClearHover();
    //! The turn ResetOrientation asked for, about the centre.
    void TurnIfPending();

    Handle(AIS_InteractiveContext)                               myContext;
    Handle(V3d_View)                                             myView;
    bool                                                         myStaticHLRMode;
    bool                                                         myHLRMode;
    QPointF                                                      myLastPoint;
    bool                                                         myIsGradientBackground;
    Quantity_Color                                               myTopColor;
    Quantity_Color                                               myBottomColor;
    Quantity_NameOfColor                                         myHighlightColorName;
    Quantity_NameOfColor                                         mySelectionColorName;
    SelectionType                                                mySelection;
    std::shared_ptr<UZQuickOcc_ViewAnimation>                    myAnimation;
    std::deque<std::shared_ptr<UZQuickOcc_ViewAnimationData>>    myAnimationQueue;
    double                                                       myDevicePixelRatio;
    Handle(ModelPrs_AISManipulator)                              myManipulator;
    Handle(ModelPrs_AISManipulatorRuler)                         myRuler;
    int                                                          myDragState;
    ModelData_Transformation                                     myManipulatorTrsf;
    Handle(SelectMgr_EntityOwner)                                myDetectedOwner;
    Handle(SelectMgr_EntityOwner)                                myHoveredOwner;
    bool                                                         myIsSelectionHidden;
    bool                                                         myIsTurnPending;
    Handle(Graphic3d_Camera)                                     myShownFit; //!< the camera as FitShown left it
};

} // namespace internal
} // namespace velto


#endif
