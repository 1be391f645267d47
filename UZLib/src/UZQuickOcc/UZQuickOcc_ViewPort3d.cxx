/*
 * Turns view events and direct calls into work on one OCCT view and its interactive context:
 * camera moves, hovering, selection, manipulator drags and background. Points come in window units
 * and are multiplied by myDevicePixelRatio to give the view's pixels. Drags come as a begin and
 * updates, tied together by myLastPoint and myDragState. Animated camera moves wait in
 * myAnimationQueue; PushAnimation starts one when none is running, and AnimationStep has to be
 * called repeatedly to advance it and start the next. Selection changes are read back from the
 * context by UpdateSelected and sent out as one signal.
 */
#include <UZQuickOcc_ViewPort3d.hxx>

#include <ModelData_ShapeFactory.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Aspect_GradientFillMethod.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <Prs3d_Drawer.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <V3d.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Hashes the object's address, which matches handle equality: two handles are equal when they
// point to the same object.
struct UZQuickOcc_ObjectHash
{
    size_t operator() (const Handle(AIS_InteractiveObject)& theObject) const
    {
        return std::hash<const void*>() (theObject.get());
    }
};

} // namespace

// The context must be non-null and have a viewer, because the view is created from it in the
// initializer list.
UZQuickOcc_ViewPort3d::UZQuickOcc_ViewPort3d (const Handle(AIS_InteractiveContext)& theContext, QObject* theParent)
    : QObject (theParent),
      myContext (theContext),
      myView (theContext->CurrentViewer()->CreateView()),
      myStaticHLRMode (true),
      myHLRMode (false),
      myIsGradientBackground (true),
      myTopColor (DefaultTopGradientBackgroundColor()),
      myBottomColor (DefaultBottomGradientBackgroundColor()),
      myHighlightColorName (static_cast<Quantity_NameOfColor> (46)),
      mySelectionColorName (static_cast<Quantity_NameOfColor> (45)),
      myDevicePixelRatio (1.0),
      myManipulator (new ModelPrs_AISManipulator()),
      myDragState (0),
      myIsSelectionHidden (false),
      myIsTurnPending (false)
{
    myRuler = new ModelPrs_AISManipulatorRuler (myManipulator);
    myContext->SetToHilightSelected (false);
    const Handle(V3d_Viewer)& aViewer = myContext->CurrentViewer();
    aViewer->SetPrivilegedPlane (gp_Ax3 (gp_Pln (0., 0., 1., 0.).Position()));
    // These are also the values UpdateGridPlane falls back to when the extent gives no usable
    // step.
    aViewer->SetRectangularGridValues (0., 0., 100., 100., 0.);
    aViewer->SetRectangularGridGraphicValues (800.01, 800.01, 0.);
}

UZQuickOcc_ViewPort3d::~UZQuickOcc_ViewPort3d() = default;

Quantity_Color UZQuickOcc_ViewPort3d::DefaultTopGradientBackgroundColor()
{
    return Quantity_Color (33. / 255., 108. / 255., 170. / 255., Quantity_TOC_RGB);
}

Quantity_Color UZQuickOcc_ViewPort3d::DefaultBottomGradientBackgroundColor()
{
    return Quantity_Color (185. / 255., 209. / 255., 230. / 255., Quantity_TOC_RGB);
}

Quantity_Color UZQuickOcc_ViewPort3d::DefaultBackgroundColor()
{
    return Quantity_Color (109. / 255., 158.5 / 255., 200. / 255., Quantity_TOC_RGB);
}

// The colour's alpha is dropped.
Quantity_Color UZQuickOcc_ViewPort3d::Convert (const QColor& theColor)
{
    return Quantity_Color (theColor.redF(), theColor.greenF(), theColor.blueF(), Quantity_TOC_RGB);
}

void UZQuickOcc_ViewPort3d::Init (const Handle(Aspect_Window)& theWindow, Aspect_RenderingContext theContext)
{
    myHLRMode = IsHLRModeOn();
    // With immediate update off, changes to the view wait for a redraw requested elsewhere instead
    // of each drawing a frame.
    myView->SetImmediateUpdate (false);
    myView->SetBackgroundColor (DefaultBackgroundColor());
    if (myIsGradientBackground) {
        myIsGradientBackground = false;
        SetGradientBackground (true);
    }
    myView->SetWindow (theWindow, theContext);
    // The context no longer highlights by itself on detection and selection. Hover draws the
    // dynamic highlight instead, and HideSelection and ShowSelection switch the selected one.
    myContext->SetAutomaticHilight (false);
    // Makes a new drawer for each style, so the hover and selection colours stay independent.
    auto aStyle = [] (Quantity_NameOfColor theName) {
        Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        aDrawer->SetColor (Quantity_Color (theName));
        aDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
        aDrawer->SetMethod (Aspect_TOHM_COLOR);
        return aDrawer;
    };
    myContext->SetHighlightStyle (Prs3d_TypeOfHighlight_Dynamic, aStyle (myHighlightColorName));
    myContext->SetHighlightStyle (Prs3d_TypeOfHighlight_Selected, aStyle (mySelectionColorName));
}

// Dragging right or up enlarges, left or down shrinks. At ratio 1, a drag from (0, 0) to (30, -40)
// has length 50, so the coefficient is 1.5; x minus y is 70, above zero, and the factor is 1.5.
// The reverse drag gives 1 / 1.5, which undoes it. Equal points give a factor of 1, which lets
// ZoomBegin start without a jump.
void UZQuickOcc_ViewPort3d::Zoom (const QPointF& theP1, const QPointF& theP2, bool theStart)
{
    const QPointF aDelta  = theP2 - theP1;
    const double  aLength = std::sqrt (aDelta.x() * aDelta.x() + aDelta.y() * aDelta.y());
    const double  aCoef   = aLength * myDevicePixelRatio / 100. + 1.;
    const double  aFactor = (aDelta.x() - aDelta.y()) > 0. ? aCoef : 1. / aCoef;
    myView->SetZoom (aFactor, theStart);
}

void UZQuickOcc_ViewPort3d::ZoomAtPoint (const QPointF& thePoint, double theFactor)
{
    double aW = 0., aH = 0.;
    myView->Size (aW, aH);
    myView->Panning (thePoint.x() * myDevicePixelRatio - aW, thePoint.y() * myDevicePixelRatio - aH, theFactor, true);
}

// The y difference changes sign because window y grows downwards while the view's grows upwards:
// at ratio 2, moving from (10, 20) to (15, 30) pans by (10, -20).
void UZQuickOcc_ViewPort3d::Pan (const QPointF& theP1, const QPointF& theP2, bool theStart)
{
    myView->Pan (static_cast<int> ((theP2.x() - theP1.x()) * myDevicePixelRatio),
                 static_cast<int> (-(theP2.y() - theP1.y()) * myDevicePixelRatio), 1.0, theStart);
}

void UZQuickOcc_ViewPort3d::Rotate (const QPointF& thePoint, bool theStart)
{
    const int aX = static_cast<int> (thePoint.x() * myDevicePixelRatio);
    const int aY = static_cast<int> (thePoint.y() * myDevicePixelRatio);
    if (theStart) {
        // State 1 marks a camera rotation, so updates without a begin are ignored. Clearing the
        // manipulator's transform keeps EndRotation from reporting an earlier drag as finished
        // after a plain rotation.
        myDragState       = 1;
        myManipulatorTrsf = ModelData_Transformation();
        myView->StartRotation (aX, aY, 0.0);
    } else if (myDragState == 1) {
        myView->Rotation (aX, aY);
    }
}

void UZQuickOcc_ViewPort3d::Rotate (V3d_TypeOfAxe theAxis, double theAngle, bool theStart)
{
    myView->Rotate (theAxis, theAngle, theStart);
}

// Ends camera rotations and manipulator drags alike. The manipulator part runs only when the last
// drag left a transform other than identity, so a press without movement sends no
// manipulatorFinished.
void UZQuickOcc_ViewPort3d::EndRotation()
{
    myDragState = 0;
    if (myManipulator->IsAttached() && !myManipulatorTrsf.IsIdentity()) {
        myManipulator->StopTransform (true);
        myManipulator->DeactivateCurrentMode();
        myRuler->DeactivateCurrentMode();
        myRuler->StopTransform();
        Q_EMIT manipulatorFinished (ModelData_Transformation (myManipulatorTrsf));
    }
}

// Returns whether the detected owner differs from that of the previous call. With theIsHover
// false, as Select calls it, detection is updated and the hover highlight removed without drawing
// a new one.
bool UZQuickOcc_ViewPort3d::MoveTo (const QPointF& thePoint, bool theIsHover)
{
    myContext->MoveTo (static_cast<int> (thePoint.x() * myDevicePixelRatio), static_cast<int> (thePoint.y() * myDevicePixelRatio), myView, false);
    const Handle(SelectMgr_EntityOwner) anOwner = myContext->DetectedOwner();
    const bool isChanged = anOwner != myDetectedOwner;
    myDetectedOwner      = anOwner;
    // Hovering on over the same owner skips both steps and leaves its highlight in place.
    if (!theIsHover || isChanged) {
        ClearHover();
    }
    if (theIsHover && isChanged) {
        Hover (anOwner);
    }
    return isChanged;
}

void UZQuickOcc_ViewPort3d::Hover (const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const Handle(AIS_InteractiveObject) anObject =
        theOwner.IsNull() ? Handle(AIS_InteractiveObject)() : Handle(AIS_InteractiveObject)::DownCast (theOwner->Selectable());
    // A selected owner keeps its selection's colour, as the context keeps it.
    if (anObject.IsNull() || theOwner->IsSelected()) {
        return;
    }
    // The object's own dynamic style wins. Otherwise the context supplies one, the local style for
    // an owner that stands for a part of its object and the general one for a whole object.
    Handle(Prs3d_Drawer) aStyle = anObject->DynamicHilightAttributes();
    if (aStyle.IsNull()) {
        aStyle = myContext->HighlightStyle (theOwner->ComesFromDecomposition() ? Prs3d_TypeOfHighlight_LocalDynamic
                                                                               : Prs3d_TypeOfHighlight_Dynamic);
    }
    // The display mode falls back from the object's own to the context's. A mode set in the style
    // overrides either, but only if the object accepts it; -1 means the style sets none.
    int aMode = anObject->HasDisplayMode() ? anObject->DisplayMode() : myContext->DisplayMode();
    if (!aStyle.IsNull() && aStyle->DisplayMode() != -1 && anObject->AcceptDisplayMode (aStyle->DisplayMode())) {
        aMode = aStyle->DisplayMode();
    }
    const Handle(PrsMgr_PresentationManager)& aManager = myContext->MainPrsMgr();
    // Highlights drawn between these two calls go to the immediate layer, on top of the scene
    // already rendered, and replace those from the previous pass.
    aManager->BeginImmediateDraw();
    theOwner->HilightWithColor (aManager, aStyle, aMode);
    aManager->EndImmediateDraw (myContext->CurrentViewer());
    myHoveredOwner = theOwner;
}

void UZQuickOcc_ViewPort3d::ClearHover()
{
    if (myHoveredOwner.IsNull()) {
        return;
    }
    // The owner is kept alive by this handle, but its link to the object may be gone by now, so it
    // is checked before use.
    if (myHoveredOwner->HasSelectable()) {
        myHoveredOwner->Selectable()->ClearDynamicHighlight (myContext->MainPrsMgr());
    }
    myHoveredOwner.Nullify();
}

// Works as a pair with ShowSelection. The flag makes repeated calls harmless, so the highlight is
// removed once and restored once.
void UZQuickOcc_ViewPort3d::HideSelection()
{
    if (!myIsSelectionHidden) {
        myContext->UnhilightSelected (false);
        myIsSelectionHidden = true;
    }
}

// Returns true only if it restored the highlight, so a caller can tell that the picture changed.
bool UZQuickOcc_ViewPort3d::ShowSelection()
{
    if (!myIsSelectionHidden) {
        return false;
    }
    myIsSelectionHidden = false;
    myContext->HilightSelected (false);
    return true;
}

void UZQuickOcc_ViewPort3d::Select (const QPointF& theP1, const QPointF& theP2, bool theShift)
{
    // Runs before the selection changes, because the context removes the highlight from the owners
    // selected at that moment. The new selection stays unhighlighted until ShowSelection.
    HideSelection();
    // Equal points mean a click, anything else a rubber band.
    if (theP1 == theP2) {
        MoveTo (theP2);
        if (theShift) {
            // XOR toggles: an owner already selected is removed, another is added.
            myContext->SelectDetected (AIS_SelectionScheme_XOR);
        } else {
            // Clearing first means a plain click on empty space leaves nothing selected.
            myContext->ClearSelected (false);
            myContext->SelectDetected (AIS_SelectionScheme_Replace);
        }
    } else {
        const Graphic3d_Vec2i aFirst (static_cast<int> (theP1.x() * myDevicePixelRatio), static_cast<int> (theP1.y() * myDevicePixelRatio));
        const Graphic3d_Vec2i aSecond (static_cast<int> (theP2.x() * myDevicePixelRatio), static_cast<int> (theP2.y() * myDevicePixelRatio));
        // The kernel's box selection wants its minimum corner first: a band
        // dragged to the left or upwards would otherwise select nothing.
        myContext->SelectRectangle (aFirst.cwiseMin (aSecond), aFirst.cwiseMax (aSecond), myView,
                                    theShift ? AIS_SelectionScheme_XOR : AIS_SelectionScheme_Replace);
    }
    UpdateSelected();
}

// Rebuilds mySelection from the context's selected owners, grouped by topmost object. Two faces
// picked on one object give one entry with two shapes, while an object picked as a whole gives an
// entry with an empty list. The signal goes out on every call, even if the selection is the same
// as before.
void UZQuickOcc_ViewPort3d::UpdateSelected()
{
    std::unordered_map<Handle(AIS_InteractiveObject), std::list<ModelData_Shape>, UZQuickOcc_ObjectHash> aMap;
    // The map has no defined order, so this list remembers the order in which the objects were
    // first met.
    std::vector<Handle(AIS_InteractiveObject)> anOrder;
    for (myContext->InitSelected(); myContext->MoreSelected(); myContext->NextSelected()) {
        const Handle(SelectMgr_EntityOwner) anOwner = myContext->SelectedOwner();
        if (anOwner.IsNull()) {
            continue;
        }
        Handle(AIS_InteractiveObject) anObject = Handle(AIS_InteractiveObject)::DownCast (anOwner->Selectable());
        if (anObject.IsNull()) {
            continue;
        }
        // Climbs to the topmost parent, so a part inside a sub-assembly is reported under its
        // assembly. If a parent in the chain isn't an interactive object, the climb is given up
        // and the selected object itself is used.
        Handle(AIS_InteractiveObject) aTop = anObject;
        for (PrsMgr_PresentableObject* aParent = aTop->Parent(); aParent; aParent = aTop->Parent()) {
            AIS_InteractiveObject* anAis = dynamic_cast<AIS_InteractiveObject*> (aParent);
            if (!anAis) {
                aTop = anObject;
                break;
            }
            aTop = anAis;
        }
        // Stays null when the owner stands for the whole object or carries no shape; the object
        // then gets its entry without a sub-shape.
        ModelData_Shape aSubShape;
        Handle(StdSelect_BRepOwner) aBRepOwner = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
        if (!aBRepOwner.IsNull() && aBRepOwner->HasShape()) {
            bool isWhole = false;
            Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
            if (!aMixed.IsNull()) {
                const TopoDS_Shape aFace = aMixed->GetFaceShape();
                const TopoDS_Shape aMain = aMixed->GetMainShape();
                // A mixed owner counts as the whole object only in whole-shape mode and when its
                // face shape equals its main shape. Otherwise its shape is reported as a
                // sub-shape.
                isWhole = !aFace.IsNull() && !aMain.IsNull() && aFace.IsEqual (aMain) && aMixed->Mode() == TopAbs_SHAPE;
            }
            if (!isWhole) {
                const TopoDS_Shape& aShape = aBRepOwner->Shape();
                // Placements of real files scale (an IFC map's 0.001): the
                // kernel refuses a scaled location unless asked, and the
                // click on such a part threw here and picked nothing.
                aSubShape = ModelData_ShapeFactory::Create (aShape.Located (aBRepOwner->Location() * aShape.Location(), false));
            }
        }
        auto anIt = aMap.find (aTop);
        if (anIt == aMap.end()) {
            anIt = aMap.emplace (aTop, std::list<ModelData_Shape>()).first;
            anOrder.push_back (aTop);
        }
        if (!aSubShape.IsNull()) {
            anIt->second.push_back (aSubShape);
        }
    }
    SelectionType aSelection (aMap.size());
    for (const Handle(AIS_InteractiveObject)& anObject : anOrder) {
        aSelection.emplace (ModelPrs_View3dObject (anObject), std::move (aMap[anObject]));
    }
    mySelection = std::move (aSelection);
    Q_EMIT SelectionChanged (mySelection);
}

// Does nothing unless a manipulator mode is active. State 2 marks the drag, so an update that
// follows a camera rotation or comes without a begin is ignored.
void UZQuickOcc_ViewPort3d::Manipulate (const QPointF& thePoint, bool theStart)
{
    if (!myManipulator->HasActiveMode()) {
        return;
    }
    const int aX = static_cast<int> (thePoint.x() * myDevicePixelRatio);
    const int aY = static_cast<int> (thePoint.y() * myDevicePixelRatio);
    if (theStart) {
        myDragState       = 2;
        myManipulatorTrsf = ModelData_Transformation();
        myManipulator->StartTransform (aX, aY, myView);
        // The ruler takes its mode and axis from the manipulator, so the manipulator starts first.
        myRuler->StartTransform (myManipulator->ActiveMode(), myManipulator->ActiveAxisIndex());
        return;
    }
    if (myDragState != 2) {
        return;
    }
    const gp_Trsf aTrsf = myManipulator->Transform (aX, aY, myView);
    // Overwritten rather than multiplied on each update; EndRotation reports the last value.
    myManipulatorTrsf   = aTrsf;
    myRuler->Transform (aTrsf);
    // An index outside 0 to 2 means no single axis, so there is no distance or angle to show.
    // Otherwise the figure is measured by the ruler, after its own Transform, and handed to the
    // manipulator.
    const int anAxis = myManipulator->ActiveAxisIndex();
    if (anAxis >= 0 && anAxis <= 2) {
        if (myManipulator->ActiveMode() == ModelPrs_MM_Translation) {
            myManipulator->SetTranslationDistance (myRuler->TranslationDistance (anAxis), anAxis);
        } else if (myManipulator->ActiveMode() == ModelPrs_MM_Rotation) {
            myManipulator->SetRotationAngle (myRuler->RotationAngle (anAxis), anAxis);
        }
    }
    Q_EMIT manipulatorMoved();
}

// The ruler was built on the manipulator, so it is attached after it and, in DetachManipulator,
// detached before it.
void UZQuickOcc_ViewPort3d::AttachManipulator (const Handle(ModelPrs_AISManipulatorObjectSequence)& theObjects, int theMode)
{
    myManipulator->Attach (theObjects, theMode);
    myManipulator->SetModeActivationOnDetection (true);
    myRuler->Attach();
}

void UZQuickOcc_ViewPort3d::DetachManipulator()
{
    myRuler->Detach();
    myManipulator->Detach();
}

void UZQuickOcc_ViewPort3d::DeactivateManipulatorMode()
{
    myManipulator->DeactivateCurrentMode();
    myRuler->DeactivateCurrentMode();
}

void UZQuickOcc_ViewPort3d::ChangeManipulatorColor (const QColor& theActive, const QColor& theNonActive, const QColor& theRuler,
                                                    const QColor& theProtractor, const QColor& theText)
{
    myManipulator->SetColor (Convert (theActive), Convert (theNonActive), Convert (theText));
    myRuler->SetColor (Convert (theRuler), Convert (theProtractor));
}

void UZQuickOcc_ViewPort3d::FitAll()
{
    PushAnimation (std::make_shared<UZQuickOcc_FitAllAnimationData>());
}

// A band of no size is ignored, as there is no area to fit.
void UZQuickOcc_ViewPort3d::FitArea (const QPointF& theP1, const QPointF& theP2)
{
    if (theP1 == theP2) {
        return;
    }
    PushAnimation (std::make_shared<UZQuickOcc_FitAreaAnimationData> (theP1, theP2, myDevicePixelRatio));
}

void UZQuickOcc_ViewPort3d::FitBox (const ModelData_Box& theBox, bool theIsAnimated)
{
    if (theIsAnimated) {
        PushAnimation (std::make_shared<UZQuickOcc_FitBoxAnimationData> (theBox));
        return;
    }
    // The camera is where it is asked to be at once: a travel under way or
    // queued would carry it away again.
    myAnimation.reset();
    myAnimationQueue.clear();
    // Comes before the fit, so that the box is framed in the new orientation.
    TurnIfPending();
    ModelPrs_OCCViewPortFitBoxAnimationData::FitBox (myView, theBox);
}

void UZQuickOcc_ViewPort3d::FitShown (const ModelData_Box& theBox)
{
    FitBox (theBox, false);
    // Copied, since a handle to the view's camera would follow it and FitAllAfterDisplay could
    // never find a difference.
    myShownFit = new Graphic3d_Camera();
    myShownFit->Copy (myView->Camera());
}

// Chooses between an animated fit and an immediate one. If the camera is still exactly where
// FitShown left it, with no travel or turn outstanding, the view is tightened at once; otherwise
// FitAll starts or queues a travel.
void UZQuickOcc_ViewPort3d::FitAllAfterDisplay()
{
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    // The tolerances are zero on purpose of the test: the smallest camera move since FitShown
    // counts as a change. Without a stored camera the result is false.
    const bool isFitted = !myShownFit.IsNull() && !IsTravelling() && !myIsTurnPending
                       && aCamera->Eye().IsEqual (myShownFit->Eye(), 0.) && aCamera->Center().IsEqual (myShownFit->Center(), 0.)
                       && aCamera->Up().IsEqual (myShownFit->Up(), 0.) && aCamera->Scale() == myShownFit->Scale()
                       && aCamera->ProjectionType() == myShownFit->ProjectionType();
    // The stored camera serves one call; the next needs another FitShown.
    myShownFit.Nullify();
    if (!isFitted) {
        FitAll();
        return;
    }
    // The batches' boxes frame the parts, if not always as tightly as the
    // parts are drawn (an IFC part's may be far larger).
    myView->FitAll (0.01, false);
}

void UZQuickOcc_ViewPort3d::ChangeCameraView (const QVector3D& theEye, const QVector3D& theCenter, const QVector3D& theUp)
{
    PushAnimation (std::make_shared<UZQuickOcc_ChangeCameraAnimationData> (theEye, theCenter, theUp));
}

void UZQuickOcc_ViewPort3d::SetViewOrientation (V3d_TypeOfOrientation theOrientation)
{
    PushAnimation (std::make_shared<UZQuickOcc_RotationAnimationData> (theOrientation));
}

void UZQuickOcc_ViewPort3d::SetFrontView() { SetViewOrientation (V3d_Xpos); }
void UZQuickOcc_ViewPort3d::SetBackView() { SetViewOrientation (V3d_Xneg); }
void UZQuickOcc_ViewPort3d::SetTopView() { SetViewOrientation (V3d_Zpos); }
void UZQuickOcc_ViewPort3d::SetBottomView() { SetViewOrientation (V3d_Zneg); }
void UZQuickOcc_ViewPort3d::SetLeftView() { SetViewOrientation (V3d_Yneg); }
void UZQuickOcc_ViewPort3d::SetRightView() { SetViewOrientation (V3d_Ypos); }
void UZQuickOcc_ViewPort3d::SetAxoView() { SetViewOrientation (V3d_XposYnegZpos); }

void UZQuickOcc_ViewPort3d::ResetOrientation()
{
    // Turned with the next fit, in its frame: a turn made now would be
    // carried back by a travel under way, and the fits of the new model
    // follow anyway.
    myIsTurnPending = true;
}

// Carries out the turn requested by ResetOrientation. It is called just before a camera animation
// is created or a box fitted at once, so those start from the turned camera.
void UZQuickOcc_ViewPort3d::TurnIfPending()
{
    if (!myIsTurnPending) {
        return;
    }
    myIsTurnPending = false;
    // The eye turned about the centre at its distance: the view's own
    // SetProj turns it about the origin, and with the eye there (before the
    // first fit) leaves a camera that looks nowhere.
    const Handle(Graphic3d_Camera)& aCamera   = myView->Camera();
    const double                    aDistance = aCamera->Distance();
    // Without a usable distance the eye can't be placed, so the request is dropped; the flag is
    // already cleared.
    if (!std::isfinite (aDistance) || aDistance <= gp::Resolution()) {
        return;
    }
    // The axis has unit length, so the distance to the centre is kept: with the centre at the
    // origin and distance 10, the eye goes to about (5.77, -5.77, 5.77).
    aCamera->SetEye (gp_Pnt (aCamera->Center().XYZ() + V3d::GetProjAxis (V3d_XposYnegZpos).XYZ() * aDistance));
    aCamera->SetUp (gp::DZ());
    // Z isn't perpendicular to this slanted view direction, so the up vector is straightened
    // against it.
    aCamera->OrthogonalizeUp();
}

void UZQuickOcc_ViewPort3d::ResetView()
{
    myView->Reset (true);
}

void UZQuickOcc_ViewPort3d::PushAnimation (const std::shared_ptr<UZQuickOcc_ViewAnimationData>& theData)
{
    if (!theData) {
        return;
    }
    myAnimationQueue.push_back (theData);
    // While a travel is running, the new one only waits; AnimationStep creates it when its turn
    // comes, from the camera as it is then.
    if (myAnimation) {
        return;
    }
    TurnIfPending();
    std::shared_ptr<UZQuickOcc_ViewAnimation> anAnim = theData->Create (myView);
    myAnimationQueue.pop_front();
    if (anAnim) {
        myAnimation = anAnim;
        myAnimation->Start();
    }
}

// Returns true while there is more to do, so the caller should keep calling until it gets false.
// When a travel ends and others wait, the next is created and started in the same call.
bool UZQuickOcc_ViewPort3d::AnimationStep()
{
    if (myAnimation && myAnimation->Step()) {
        return true;
    }
    if (myAnimationQueue.empty()) {
        myAnimation.reset();
        return false;
    }
    TurnIfPending();
    std::shared_ptr<UZQuickOcc_ViewAnimation> anAnim = myAnimationQueue.front()->Create (myView);
    myAnimationQueue.pop_front();
    myAnimation.reset();
    // Create may give nothing; the entry is then used up, and the true result brings another call
    // for the rest of the queue.
    if (anAnim) {
        myAnimation = anAnim;
        myAnimation->Start();
    }
    return true;
}

// The numbers are shared with whoever sends an OnActionEvent, so existing ones must keep their
// meaning. An unknown number changes nothing and returns false.
bool UZQuickOcc_ViewPort3d::OnAction (int theActionId)
{
    switch (theActionId) {
        case 0: SetFrontView(); return true;
        case 1: SetBackView(); return true;
        case 2: SetTopView(); return true;
        case 3: SetBottomView(); return true;
        case 4: SetLeftView(); return true;
        case 5: SetRightView(); return true;
        case 6: SetAxoView(); return true;
        case 7: FitAll(); return true;
        case 8: ResetOrientation(); return true;
        case 9: FitAllAfterDisplay(); return true;
        default: return false;
    }
}

// Each case checks its payload, so an event whose data doesn't fit its type changes no camera or
// selection. The result is true for the handled types, whether or not the payload fitted, except
// MoveTo, which returns whether the detected owner changed. Unlisted types return false.
bool UZQuickOcc_ViewPort3d::onEvent (const UZQuickOcc_View3dEvent& theEvent)
{
    typedef UZQuickOcc_View3dEvent::Type Type;
    const OnePointEvent* aPoint = theEvent.As<OnePointEvent>();
    switch (theEvent.myType) {
        case Type::OnAction:
            if (const OnActionEvent* anAction = theEvent.As<OnActionEvent>()) {
                OnAction (anAction->myActionId);
            }
            return true;
        case Type::MoveTo: {
            const bool isChanged = aPoint && MoveTo (aPoint->myPoint, true);
            // Sent on every move, even if the mode is the same as before.
            Q_EMIT manipulatorHighlightChanged (myManipulator->ActiveMode());
            return isChanged;
        }
        case Type::PanBegin:
            if (aPoint) {
                myLastPoint = aPoint->myPoint;
                Pan (myLastPoint, myLastPoint, true);
            }
            return true;
        case Type::PanUpdate:
            if (aPoint) {
                // myLastPoint stays at the begin point, so each update passes the whole drag so
                // far; ZoomUpdate instead moves it along and passes only the latest step.
                Pan (myLastPoint, aPoint->myPoint, false);
            }
            return true;
        case Type::RotateBegin:
            if (aPoint) {
                myLastPoint = aPoint->myPoint;
                Rotate (myLastPoint, true);
            }
            return true;
        case Type::RotateUpdate:
            if (aPoint) {
                Rotate (aPoint->myPoint, false);
            }
            return true;
        case Type::RotateToAngle:
        case Type::RotateToAngleContinued:
            if (const RotateToAngleEvent* aRot = theEvent.As<RotateToAngleEvent>()) {
                // The range is checked before the cast, since the number becomes an axis
                // enumerator: 0, 1 and 2 are X, Y and Z.
                if (aRot->myAxis >= 0 && aRot->myAxis <= 2) {
                    Rotate (static_cast<V3d_TypeOfAxe> (aRot->myAxis), aRot->myAngle, theEvent.myType == Type::RotateToAngle);
                }
            }
            return true;
        case Type::ZoomBegin:
            if (aPoint) {
                myLastPoint = aPoint->myPoint;
                Zoom (myLastPoint, myLastPoint, true);
            }
            return true;
        case Type::ZoomUpdate:
            if (aPoint) {
                Zoom (myLastPoint, aPoint->myPoint, false);
                myLastPoint = aPoint->myPoint;
            }
            return true;
        case Type::Tap:
            if (const TapEvent* aTap = theEvent.As<TapEvent>()) {
                // Relies on the owner found by the latest MoveTo. A tap on the manipulator itself
                // leaves the selection as it is, but its mode is deactivated like after any other
                // tap.
                const bool isOnManipulator = myManipulator->IsAttached() && !myDetectedOwner.IsNull()
                                          && myDetectedOwner->Selectable() == myManipulator.get();
                if (!isOnManipulator) {
                    // Compared for equality, so only Ctrl alone toggles; Ctrl with Shift selects
                    // like a plain tap.
                    Select (aTap->myPoint, aTap->myPoint, aTap->myModifiers == Qt::ControlModifier);
                }
                DeactivateManipulatorMode();
            }
            return true;
        case Type::FitArea:
            if (const TwoPointEvent* aTwo = theEvent.As<TwoPointEvent>()) {
                FitArea (aTwo->myPoint1, aTwo->myPoint2);
            }
            return true;
        case Type::FitBox:
            if (const FitBoxEvent* aBox = theEvent.As<FitBoxEvent>()) {
                FitBox (aBox->myBox, aBox->myIsAnimated);
            }
            return true;
        case Type::TouchGesture:
            if (const TouchGestureEvent* aTouch = theEvent.As<TouchGestureEvent>()) {
                // Both calls start afresh from the current camera, so a gesture event carries its
                // change since the previous one, not since the gesture began. The angle comes in
                // degrees and is turned the other way: 90 becomes about -1.57 radians.
                myView->Pan (static_cast<int> (aTouch->myPan.x()), static_cast<int> (aTouch->myPan.y()), aTouch->myScale, true);
                myView->Turn (0., 0., -aTouch->myAngle * M_PI / 180., true);
            }
            return true;
        case Type::ChangeCamera:
            if (const ChangeCameraEvent* aCam = theEvent.As<ChangeCameraEvent>()) {
                ChangeCameraView (aCam->myEye, aCam->myCenter, aCam->myUp);
            }
            return true;
        case Type::ManipulateBegin:
            if (aPoint) {
                myLastPoint = aPoint->myPoint;
                Manipulate (myLastPoint, true);
            }
            return true;
        case Type::ManipulateUpdate:
            if (aPoint) {
                Manipulate (aPoint->myPoint, false);
            }
            return true;
        default:
            return false;
    }
}

void UZQuickOcc_ViewPort3d::ShowGridPlane (bool theOn)
{
    if (theOn) {
        myContext->CurrentViewer()->ActivateGrid (Aspect_GT_Rectangular, Aspect_GDM_Lines);
    } else {
        myContext->CurrentViewer()->DeactivateGrid();
    }
}

// Fits the grid to the larger side of the box in x and y, with a step of an eighth of it rounded
// up. For sides of 100 and 40 the step is ceil (12.5) = 13, and the size is (ceil (50 / 13) * 13 +
// 0.001) * 2 = 104.002: whole steps covering half the side, doubled, plus a hair.
void UZQuickOcc_ViewPort3d::UpdateGridPlane (const QVector3D& theMin, const QVector3D& theMax)
{
    const float aDx   = theMax.x() - theMin.x();
    const float aDy   = theMax.y() - theMin.y();
    const float aM    = aDy > aDx ? aDy : aDx;
    const float aStep = std::ceil (aM * 0.125f);
    const Handle(V3d_Viewer)& aViewer = myContext->CurrentViewer();
    // A box without extent gives step 0, and an infinite or undefined one fails the second test;
    // both get the default grid.
    if (aStep > 0.f && std::isfinite (aStep)) {
        aViewer->SetRectangularGridValues (aDx * 0.5f - theMax.x(), aDy * 0.5f - theMax.y(), aStep, aStep, 0.);
        const float aSize = (std::ceil (aM * 0.5f / aStep) * aStep + 0.001f) * 2.f;
        aViewer->SetRectangularGridGraphicValues (aSize, aSize, 0.);
    } else {
        aViewer->SetRectangularGridValues (0., 0., 100., 100., 0.);
        aViewer->SetRectangularGridGraphicValues (800.01, 800.01, 0.);
    }
}

void UZQuickOcc_ViewPort3d::ShowGlobalTrihedron (bool theOn)
{
    if (theOn) {
        myView->TriedronDisplay (Aspect_TOTP_CENTER, Quantity_NOC_WHITE, 0.3, V3d_WIREFRAME);
    } else {
        myView->TriedronErase();
    }
}

void UZQuickOcc_ViewPort3d::SetAntialiasingMode (bool theOn)
{
    // Eight samples per pixel, or none; IsAntialiasModeOn reads the same number back.
    myView->ChangeRenderingParams().NbMsaaSamples = theOn ? 8 : 0;
}

bool UZQuickOcc_ViewPort3d::IsAntialiasModeOn() const
{
    return myView->RenderingParams().NbMsaaSamples > 0;
}

bool UZQuickOcc_ViewPort3d::IsHLRModeOn() const
{
    return myView->ComputedMode();
}

// Toggles, starting from the view's actual mode rather than the remembered one, so a change made
// directly on the view is respected.
void UZQuickOcc_ViewPort3d::OnHLRMode()
{
    myHLRMode = !IsHLRModeOn();
    myView->SetComputedMode (myHLRMode);
}

void UZQuickOcc_ViewPort3d::SetProjectionType (Graphic3d_Camera::Projection theProjection)
{
    // The camera's scale (the height the view shows at its centre) is kept
    // across the change: a perspective camera shows it from its eye's
    // distance, which an orthographic one never needed to set, so the eye
    // left close to the centre (after a view cube's turn, say) gave a
    // close-up of the model's middle.
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    if (aCamera->ProjectionType() == theProjection) {
        return;
    }
    // Read before the projection changes, as it has to be put back afterwards. A zero, negative or
    // non-finite scale is not restored.
    const double aScale = aCamera->Scale();
    aCamera->SetProjectionType (theProjection);
    if (aScale > 0. && std::isfinite (aScale)) {
        aCamera->SetScale (aScale);
    }
    // The eye may have moved, so the near and far planes are fitted to the scene again.
    myView->AutoZFit();
}

// Switching off shows the top colour alone but keeps both stored, so switching on again brings the
// same gradient back.
void UZQuickOcc_ViewPort3d::SetGradientBackground (bool theOn)
{
    if (theOn) {
        myView->SetBgGradientColors (myTopColor, myBottomColor, Aspect_GFM_VER, false);
    } else {
        myView->SetBackgroundColor (myTopColor);
    }
    myIsGradientBackground = theOn;
}

void UZQuickOcc_ViewPort3d::SetBackgroundColor (const QColor& theColor)
{
    SetBackgroundColor (Convert (theColor));
}

// Storing the colour as both top and bottom means that a gradient switched on later looks plain
// too. SetGradientBackground comes first because it paints the old top colour, which the last line
// then replaces.
void UZQuickOcc_ViewPort3d::SetBackgroundColor (const Quantity_Color& theColor)
{
    SetGradientBackground (false);
    myTopColor = myBottomColor = theColor;
    myView->SetBackgroundColor (theColor);
}

void UZQuickOcc_ViewPort3d::SetBackgroundColor (const QColor& theTop, const QColor& theBottom)
{
    SetBackgroundColor (Convert (theTop), Convert (theBottom));
}

void UZQuickOcc_ViewPort3d::SetBackgroundColor (const Quantity_Color& theTop, const Quantity_Color& theBottom)
{
    // Stored first, because SetGradientBackground reads the two members.
    myTopColor    = theTop;
    myBottomColor = theBottom;
    SetGradientBackground (true);
}

Quantity_Color UZQuickOcc_ViewPort3d::BackgroundColor() const
{
    return myView->BackgroundColor();
}

// Gives the stored pair, also while the gradient is off; after a single colour was set, both are
// equal.
void UZQuickOcc_ViewPort3d::BackgroundColor (Quantity_Color& theTop, Quantity_Color& theBottom) const
{
    theTop    = myTopColor;
    theBottom = myBottomColor;
}

} // namespace internal
} // namespace velto
