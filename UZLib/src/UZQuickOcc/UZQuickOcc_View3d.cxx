#include <UZQuickOcc_View3d.hxx>

#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_GestureDetector.hxx>
#include <UZQuickOcc_View3dEventDispatcher.hxx>
#include <UZQuickOcc_View3dHelper.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <UZQuickOcc_View3dRenderer.hxx>
#include <UZQuickOcc_ViewPort3d.hxx>

#include <Base_Logger.hxx>

#include <Graphic3d_MaterialAspect.hxx>

#include <QCursor>
#include <QDebug>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QQuickWindow>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtQml>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>

// Outside any namespace: the resource initialiser declares a global function.
static void UZQuickOcc_InitQtResources()
{
    Q_INIT_RESOURCE (UZQuickLib);
}

namespace velto {

namespace {

std::atomic<int> THE_UZQUICKOCC_CLIP_COUNTER (0);

// The library's pictures are compiled in; the kernel's fonts are the system's
// DejaVu faces and its shader include files Debian's: nothing is copied into
// a folder that another user could write to.
void InitUZQuickLibResources()
{
    UZQuickOcc_InitQtResources();
    UZQuickOcc_View3dHelper::InitShadersDirectory();
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::TRACE)) {
        const char* aShaders = std::getenv ("CSF_ShadersDirectory");
        VELTO_LOG_TRACE ("Shaders: " << (aShaders ? aShaders : ""));
    }
}

typedef internal::UZQuickOcc_View3dEvent::Type EventType;

} // namespace

using internal::UZQuickOcc_View3dEvent;

UZQuickOcc_View3d::UZQuickOcc_View3d (QQuickItem* theParent)
    : QQuickFramebufferObject (theParent), myImpl (std::make_shared<internal::UZQuickOcc_View3dImpl>())
{
    myImpl->myDispatcher = std::make_shared<internal::UZQuickOcc_View3dEventDispatcher> (this);
    connect (myImpl->myBndBox.get(), &UZQuickOcc_BoundingBox::boundingBoxChanged, this, &UZQuickOcc_View3d::bndBoxChanged);
    setMirrorVertically (true);
    setAcceptedMouseButtons (Qt::MouseButtons (myImpl->myGestureDetector->controlButton()) | Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents (true);
    internal::UZQuickOcc_GestureDetector* aDetector = myImpl->myGestureDetector.get();
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::moveTo, this, [this] (internal::UZQuickOcc_GestureState s, QPointF p) { onMoveTo (s, p); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::pan, this, [this] (internal::UZQuickOcc_GestureState s, QPointF a, QPointF b) { onPan (s, a, b); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::rotate, this, [this] (internal::UZQuickOcc_GestureState s, QPointF a, QPointF b) { onRotate (s, a, b); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::manipulate, this, [this] (internal::UZQuickOcc_GestureState s, QPointF a, QPointF b) { onManipulate (s, a, b); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::zoom, this, [this] (internal::UZQuickOcc_GestureState s, QPointF a, QPointF b) { onZoom (s, a, b); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::selection, this, [this] (internal::UZQuickOcc_GestureState s, QPointF a, QPointF b) { onSelection (s, a, b); }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::zoomAtPoint, this,
             [this] (internal::UZQuickOcc_GestureState, QPointF, double theScale) {
                 addFrameEvent (EventType::TouchGesture, std::make_shared<internal::TouchGestureEvent> (QPointF (0., 0.), theScale, 0.));
                 update();
             }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::turn, this,
             [this] (internal::UZQuickOcc_GestureState, QPointF, double theAngle) {
                 addFrameEvent (EventType::TouchGesture, std::make_shared<internal::TouchGestureEvent> (QPointF (0., 0.), 1.0, theAngle));
             }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::gesture, this,
             [this] (QPointF thePan, double theScale, double theAngle) {
                 addFrameEvent (EventType::TouchGesture, std::make_shared<internal::TouchGestureEvent> (thePan, theScale, theAngle));
             }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::tap, this,
             [this] (QPointF thePoint, Qt::KeyboardModifiers theModifiers) {
                 if (myImpl->mySelectable) {
                     addFrameEvent (EventType::Tap, std::make_shared<internal::TapEvent> (thePoint, theModifiers));
                 }
             }, Qt::DirectConnection);
    connect (aDetector, &internal::UZQuickOcc_GestureDetector::contextMenu, this,
             [this] (QPointF thePoint, Qt::KeyboardModifiers theModifiers) {
                 if (theModifiers == Qt::NoModifier) {
                     Q_EMIT contextMenuRequired (qRound (thePoint.x()), qRound (thePoint.y()));
                 }
             }, Qt::DirectConnection);
    connect (this, &QQuickItem::antialiasingChanged, this,
             [this]() { addFrameEvent (EventType::Antialiasing, std::make_shared<internal::BoolEvent> (antialiasing())); });
}

UZQuickOcc_View3d::~UZQuickOcc_View3d() = default;

void UZQuickOcc_View3d::addFrameEvent (EventType theType, const std::shared_ptr<internal::UZQuickOcc_Event>& thePayload)
{
    addEvent (UZQuickOcc_View3dEvent (theType, thePayload), true);
}

void UZQuickOcc_View3d::addDispatchedEvent (EventType theType, const std::shared_ptr<internal::UZQuickOcc_Event>& thePayload)
{
    addEvent (UZQuickOcc_View3dEvent (theType, thePayload), false);
}

void UZQuickOcc_View3d::addEvent (const UZQuickOcc_View3dEvent& theEvent, bool theImmediately)
{
    if (!theImmediately) {
        myImpl->myDispatcher->Dispatch (theEvent);
        return;
    }
    myImpl->myEvents.push_back (theEvent);
    update();
}

// Getters.
UZQuickOcc_BoundingBox* UZQuickOcc_View3d::bndBox() const { return myImpl->myBndBox.get(); }
int UZQuickOcc_View3d::controlMouseButton() const { return myImpl->myGestureDetector->controlButton(); }
QRect UZQuickOcc_View3d::viewCubeGeometry() const { return myImpl->myViewCubeGeometry; }
int UZQuickOcc_View3d::viewCubeFontSize() const { return myImpl->myViewCubeFontSize; }
bool UZQuickOcc_View3d::showGridPlane() const { return myImpl->myShowGridPlane; }
bool UZQuickOcc_View3d::showViewCube() const { return myImpl->myShowViewCube; }
bool UZQuickOcc_View3d::showGlobalTrihedron() const { return myImpl->myShowGlobalTrihedron; }
bool UZQuickOcc_View3d::selectable() const { return myImpl->mySelectable; }
bool UZQuickOcc_View3d::highlightEnabled() const { return myImpl->myHighlightEnabled; }
UZQuickOcc_View3d::MouseMode UZQuickOcc_View3d::mouseMode() const { return static_cast<MouseMode> (myImpl->myMouseMode); }
UZQuickOcc_View3d::ProjectionType UZQuickOcc_View3d::projectionType() const { return static_cast<ProjectionType> (myImpl->myProjectionType); }
UZQuickOcc_View3d::SelectionMode UZQuickOcc_View3d::GetGlobalSelectionMode() const { return myImpl->myGlobalSelectionMode; }

// Setters.
void UZQuickOcc_View3d::setControlMouseButton (int theButton)
{
    if (myImpl->myGestureDetector->controlButton() == theButton) {
        return;
    }
    myImpl->myGestureDetector->setControlButton (theButton);
    setAcceptedMouseButtons (Qt::MouseButtons (theButton) | Qt::LeftButton | Qt::RightButton);
    Q_EMIT controlMouseButtonChanged();
}

void UZQuickOcc_View3d::setViewCubeGeometry (QRect theGeometry)
{
    if (myImpl->myViewCubeGeometry == theGeometry) {
        return;
    }
    myImpl->myViewCubeGeometry = theGeometry;
    Q_EMIT viewCubeGeometryChanged();
    update();
}

void UZQuickOcc_View3d::setViewCubeFontSize (int theFontSize)
{
    if (myImpl->myViewCubeFontSize == theFontSize) {
        return;
    }
    myImpl->myViewCubeFontSize = theFontSize;
    Q_EMIT viewCubeFontSizeChanged();
    update();
}

void UZQuickOcc_View3d::setShowGridPlane (bool theValue)
{
    if (myImpl->myShowGridPlane == theValue) {
        return;
    }
    myImpl->myShowGridPlane = theValue;
    Q_EMIT showGridPlaneChanged();
    addFrameEvent (EventType::ShowGridPlane, std::make_shared<internal::BoolEvent> (theValue));
}

void UZQuickOcc_View3d::setShowViewCube (bool theValue)
{
    if (myImpl->myShowViewCube == theValue) {
        return;
    }
    myImpl->myShowViewCube = theValue;
    Q_EMIT showViewCubeChanged();
    addFrameEvent (EventType::ShowViewCube, std::make_shared<internal::BoolEvent> (theValue));
}

void UZQuickOcc_View3d::setShowGlobalTrihedron (bool theValue)
{
    if (myImpl->myShowGlobalTrihedron == theValue) {
        return;
    }
    myImpl->myShowGlobalTrihedron = theValue;
    Q_EMIT showGlobalTrihedronChanged();
    addFrameEvent (EventType::ShowGlobalTrihedron, std::make_shared<internal::BoolEvent> (theValue));
}

void UZQuickOcc_View3d::setSelectable (bool theValue)
{
    if (myImpl->mySelectable == theValue) {
        return;
    }
    myImpl->mySelectable = theValue;
    Q_EMIT selectableChanged();
}

void UZQuickOcc_View3d::setHighlightEnabled (bool theValue)
{
    if (myImpl->myHighlightEnabled == theValue) {
        return;
    }
    myImpl->myHighlightEnabled = theValue;
    Q_EMIT highlightEnabledChanged();
}

void UZQuickOcc_View3d::setMouseMode (MouseMode theMode)
{
    if (myImpl->myMouseMode == theMode) {
        return;
    }
    myImpl->myMouseMode = theMode;
    if (theMode == FitArea) {
        SetCursor (2);
        myImpl->myGestureDetector->setSelectionMode (true);
    } else if (theMode == Normal) {
        SetCursor (0);
        myImpl->myGestureDetector->setSelectionMode (false);
    }
    Q_EMIT mouseModeChanged();
}

void UZQuickOcc_View3d::setProjectionType (ProjectionType theType)
{
    if (myImpl->myProjectionType == theType) {
        return;
    }
    myImpl->myProjectionType = theType;
    Q_EMIT projectionTypeChanged();
    addFrameEvent (EventType::ChangeProjectionType, std::make_shared<internal::ChangeProjectionTypeEvent> (theType));
}

void UZQuickOcc_View3d::SetCursor (uint theType)
{
    static const std::array<QCursor, 7> THE_CURSORS = [] {
        const QPixmap aZoom (QStringLiteral (":ID_CURSOR_ZOOM"));
        const QPixmap aRotate (QStringLiteral (":ID_CURSOR_ROTATE"));
        return std::array<QCursor, 7> {{QCursor (Qt::ArrowCursor), QCursor (aZoom, aZoom.width() / 2, aZoom.height() / 2),
                                        QCursor (Qt::CrossCursor), QCursor (Qt::ClosedHandCursor), QCursor (Qt::CrossCursor),
                                        QCursor (aRotate, aRotate.width() / 2, aRotate.height() / 2), QCursor (Qt::SizeHorCursor)}};
    }();
    // The slot's type is unsigned: a negative index from QML arrives as a
    // huge value and is refused with every other one outside the table.
    if (theType >= THE_CURSORS.size()) {
        return;
    }
    setCursor (THE_CURSORS[theType]);
}

// Commands.
void UZQuickOcc_View3d::Display (const ObjectList& theObjects, int theDisplayMode, SelectionMode theSelectionMode,
                                 const ModelData_Box& theFitBox)
{
    addDispatchedEvent (EventType::Display,
                        std::make_shared<internal::DisplayEvent> (theObjects, theDisplayMode, theSelectionMode, theFitBox));
}

void UZQuickOcc_View3d::Display (const ModelPrs_View3dObject& theObject, int theDisplayMode, SelectionMode theSelectionMode)
{
    addDispatchedEvent (EventType::Display, std::make_shared<internal::DisplayEvent> (theObject, theDisplayMode, theSelectionMode));
}

void UZQuickOcc_View3d::Erase (const ObjectList& theObjects)
{
    addDispatchedEvent (EventType::Erase, std::make_shared<internal::AISObjActionEvent> (theObjects));
}

void UZQuickOcc_View3d::Erase (const ModelPrs_View3dObject& theObject)
{
    addDispatchedEvent (EventType::Erase, std::make_shared<internal::AISObjActionEvent> (theObject));
}

void UZQuickOcc_View3d::Remove (const ModelPrs_View3dObject& theObject)
{
    addDispatchedEvent (EventType::Remove, std::make_shared<internal::AISObjActionEvent> (theObject));
}

void UZQuickOcc_View3d::Remove (const ObjectList& theObjects)
{
    addDispatchedEvent (EventType::Remove, std::make_shared<internal::AISObjActionEvent> (theObjects));
}

void UZQuickOcc_View3d::EraseAll()
{
    addDispatchedEvent (EventType::EraseAll);
}

void UZQuickOcc_View3d::RemoveAll()
{
    Q_EMIT removedAll();
    addDispatchedEvent (EventType::RemoveAll);
}

void UZQuickOcc_View3d::Select (const ModelPrs_View3dObject& theObject, const ShapeList& theShapes, bool theReplace)
{
    addDispatchedEvent (EventType::Select, std::make_shared<internal::SelectAISEvent> (theObject, theShapes, theReplace));
}

void UZQuickOcc_View3d::Select (const ObjectList& theObjects, bool theReplace)
{
    addDispatchedEvent (EventType::Select, std::make_shared<internal::SelectAISEvent> (theObjects, theReplace));
}

void UZQuickOcc_View3d::UnSelect (const ModelPrs_View3dObject& theObject, const ShapeList& theShapes)
{
    addDispatchedEvent (EventType::UnSelect, std::make_shared<internal::SelectAISEvent> (theObject, theShapes, false));
}

void UZQuickOcc_View3d::UnSelect (const ObjectList& theObjects)
{
    addDispatchedEvent (EventType::UnSelect, std::make_shared<internal::SelectAISEvent> (theObjects, false));
}

void UZQuickOcc_View3d::UnSelectAll()
{
    addDispatchedEvent (EventType::UnSelectAll);
}

void UZQuickOcc_View3d::AddFilter (ModelPrs_SelectionFilterType theFilter)
{
    addDispatchedEvent (EventType::AddFilter, std::make_shared<internal::ApplyFilterEvent> (static_cast<int> (theFilter)));
}

void UZQuickOcc_View3d::RemoveFilters()
{
    addDispatchedEvent (EventType::RemoveFilters);
}

void UZQuickOcc_View3d::SetGlobalSelectionMode (SelectionMode theMode, bool theForceUpdate)
{
    myImpl->myGlobalSelectionMode = theMode;
    addDispatchedEvent (EventType::ChangeGlobalSelectionMode, std::make_shared<internal::ChangeGlobalSelectionModeEvent> (theMode, theForceUpdate));
}

void UZQuickOcc_View3d::AttachManipulator (const ObjectList& theObjects, int theMode)
{
    addDispatchedEvent (EventType::AttachManipulator, std::make_shared<internal::AttachManipulatorEvent> (theObjects, theMode));
}

void UZQuickOcc_View3d::DetachManipulator()
{
    addDispatchedEvent (EventType::DetachManipulator);
}

void UZQuickOcc_View3d::changeManipulatorStyle (QColor theActiveColor, QColor theNonActiveColor, QColor theRulerColor, QColor theProtractorColor,
                                                QColor theTextColor)
{
    addDispatchedEvent (EventType::ChangeManipulatorStyle,
                        std::make_shared<internal::ChangeManipulatorStyleEvent> (theActiveColor, theNonActiveColor, theRulerColor, theProtractorColor, theTextColor));
}

void UZQuickOcc_View3d::fitAll (bool theImmediately)
{
    addEvent (UZQuickOcc_View3dEvent (EventType::OnAction, std::make_shared<internal::OnActionEvent> (7)), theImmediately);
}

void UZQuickOcc_View3d::fitAllAfterDisplay()
{
    addDispatchedEvent (EventType::OnAction, std::make_shared<internal::OnActionEvent> (9));
}

void UZQuickOcc_View3d::fitBox (ModelData_Box theBox, bool theIsAnimated)
{
    addFrameEvent (EventType::FitBox, std::make_shared<internal::FitBoxEvent> (theBox, theIsAnimated));
}

void UZQuickOcc_View3d::setViewOrientation (ViewOrientation theOrientation)
{
    addFrameEvent (EventType::OnAction, std::make_shared<internal::OnActionEvent> (static_cast<int> (theOrientation)));
}

void UZQuickOcc_View3d::resetOrientation()
{
    addFrameEvent (EventType::OnAction, std::make_shared<internal::OnActionEvent> (8));
}

void UZQuickOcc_View3d::rotateToAngle (int theType, double theAngle)
{
    addFrameEvent (EventType::RotateToAngle, std::make_shared<internal::RotateToAngleEvent> (theType, theAngle));
}

namespace {

// A zero normal makes no plane: the call is refused (index 0, nothing queued).
bool UZQuickOcc_MakePlane (double thePx, double thePy, double thePz, double theNx, double theNy, double theNz, gp_Pln& thePlane)
{
    const double aLength = std::sqrt (theNx * theNx + theNy * theNy + theNz * theNz);
    if (!(aLength > gp::Resolution()) || !std::isfinite (aLength)) {
        return false;
    }
    thePlane = gp_Pln (gp_Pnt (thePx, thePy, thePz), gp_Dir (theNx / aLength, theNy / aLength, theNz / aLength));
    return true;
}

} // namespace

int UZQuickOcc_View3d::addClipPlane (double thePointX, double thePointY, double thePointZ, double theNormalX, double theNormalY, double theNormalZ)
{
    gp_Pln aPlane;
    if (!UZQuickOcc_MakePlane (thePointX, thePointY, thePointZ, theNormalX, theNormalY, theNormalZ, aPlane)) {
        qWarning() << "UZQuickOcc_View3d::addClipPlane: the normal has no length";
        return 0;
    }
    const int anIndex = ++THE_UZQUICKOCC_CLIP_COUNTER;
    const UZQuickOcc_BoundingBox& aBox = *myImpl->myBndBox;
    addDispatchedEvent (EventType::AddClipPlane, std::make_shared<internal::ClipPlaneEvent> (anIndex, aPlane, aBox.minCorner(), aBox.maxCorner(), false));
    return anIndex;
}

void UZQuickOcc_View3d::changeClipPlane (int theIndex, double thePointX, double thePointY, double thePointZ, double theNormalX, double theNormalY,
                                         double theNormalZ, bool theEnforce)
{
    gp_Pln aPlane;
    if (!UZQuickOcc_MakePlane (thePointX, thePointY, thePointZ, theNormalX, theNormalY, theNormalZ, aPlane)) {
        qWarning() << "UZQuickOcc_View3d::changeClipPlane: the normal has no length";
        return;
    }
    const UZQuickOcc_BoundingBox& aBox = *myImpl->myBndBox;
    addDispatchedEvent (EventType::ChangeClipPlane,
                        std::make_shared<internal::ClipPlaneEvent> (theIndex, aPlane, aBox.minCorner(), aBox.maxCorner(), theEnforce));
}

void UZQuickOcc_View3d::showClipPlane (int theIndex)
{
    const UZQuickOcc_BoundingBox& aBox = *myImpl->myBndBox;
    addDispatchedEvent (EventType::ShowClipPlane, std::make_shared<internal::ClipPlaneEvent> (theIndex, gp_Pln(), aBox.minCorner(), aBox.maxCorner(), false));
}

void UZQuickOcc_View3d::highlightClipPlane (int, bool) {}

void UZQuickOcc_View3d::hideClipPlane (int theIndex)
{
    const UZQuickOcc_BoundingBox& aBox = *myImpl->myBndBox;
    addDispatchedEvent (EventType::HideClipPlane, std::make_shared<internal::ClipPlaneEvent> (theIndex, gp_Pln(), aBox.minCorner(), aBox.maxCorner(), false));
}

void UZQuickOcc_View3d::removeClipPlane (int theIndex)
{
    const UZQuickOcc_BoundingBox& aBox = *myImpl->myBndBox;
    addDispatchedEvent (EventType::RemoveClipPlane, std::make_shared<internal::ClipPlaneEvent> (theIndex, gp_Pln(), aBox.minCorner(), aBox.maxCorner(), false));
}

void UZQuickOcc_View3d::setBackground (int theType, QColor theColor1, QColor theColor2)
{
    addFrameEvent (EventType::ChangeBackground, std::make_shared<internal::ChangeBackgroundEvent> (theType, theColor1, theColor2));
}

void UZQuickOcc_View3d::changeViewCube (QColor theNormalCubeColor, QColor theHoverCubeColor, QColor thePressCubeColor, QColor theTextCubeColor,
                                        QColor theTrihedronTextColor)
{
    addFrameEvent (EventType::ChangeViewCube, std::make_shared<internal::ChangeViewCubeEvent> (theNormalCubeColor, theHoverCubeColor, thePressCubeColor,
                                                                                             theTextCubeColor, theTrihedronTextColor));
}

void UZQuickOcc_View3d::changeLight (int theIndex, bool theIsLightOn, int theType, QColor theColor, bool theIsHeadlight, int theOrientationType)
{
    addFrameEvent (EventType::ChangeLight,
                   std::make_shared<internal::ChangeLightEvent> (theIndex, theIsLightOn, theType, theColor, theIsHeadlight, theOrientationType));
}

void UZQuickOcc_View3d::changeMaterial (QColor theAmbientColor, QColor theDiffuseColor, QColor theSpecularColor, QColor theEmissiveColor, double theShininess)
{
    addFrameEvent (EventType::ChangeMaterial,
                   std::make_shared<internal::ChangeMaterialEvent> (theAmbientColor, theDiffuseColor, theSpecularColor, theEmissiveColor, theShininess));
}

void UZQuickOcc_View3d::changeMaterial (int theType, QObject* theResult)
{
    if (theType < 0 || theType >= Graphic3d_NOM_DEFAULT) {
        return;
    }
    const Graphic3d_MaterialAspect anAspect (static_cast<Graphic3d_NameOfMaterial> (theType));
    auto aColor = [] (const Quantity_Color& theColor) { return QColor::fromRgbF (theColor.Red(), theColor.Green(), theColor.Blue(), 1.0); };
    const QColor anAmbient  = aColor (anAspect.AmbientColor());
    const QColor aDiffuse   = aColor (anAspect.DiffuseColor());
    const QColor aSpecular  = aColor (anAspect.SpecularColor());
    const QColor anEmissive = aColor (anAspect.EmissiveColor());
    if (theResult) {
        theResult->setProperty ("ambientColor", anAmbient);
        theResult->setProperty ("diffuseColor", aDiffuse);
        theResult->setProperty ("specularColor", aSpecular);
        theResult->setProperty ("emissiveColor", anEmissive);
        theResult->setProperty ("shininess", anAspect.Shininess());
    }
    changeMaterial (anAmbient, aDiffuse, aSpecular, anEmissive, anAspect.Shininess());
}

void UZQuickOcc_View3d::changeThickness (double theLineThickness)
{
    addFrameEvent (EventType::ChangeThickness, std::make_shared<internal::ChangeThicknessEvent> (theLineThickness));
}

void UZQuickOcc_View3d::ChangeCameraView (const QVector3D& theEye, const QVector3D& theTarget, const QVector3D& theUp)
{
    addFrameEvent (EventType::ChangeCamera, std::make_shared<internal::ChangeCameraEvent> (theEye, theTarget, theUp));
}

void UZQuickOcc_View3d::ChangeGhostHideStyle (const ModelData_Material& theMaterial, int theStyle)
{
    addFrameEvent (EventType::ChangeGhostStyle, std::make_shared<internal::ChangeGhostStyleEvent> (theMaterial, theStyle));
}

void UZQuickOcc_View3d::ChangeGhostHideModeEnabled (bool theEnabled)
{
    addFrameEvent (EventType::ChangeGhostModeEnabled, std::make_shared<internal::ChangeGhostModeEnabledEvent> (theEnabled));
}

void UZQuickOcc_View3d::Update (bool theImmediately)
{
    addEvent (UZQuickOcc_View3dEvent (EventType::Update), theImmediately);
}

void UZQuickOcc_View3d::SetPostRenderer (PostRenderer* theRenderer)
{
    myImpl->myPostRenderer.reset (theRenderer);
}

// Gestures.
void UZQuickOcc_View3d::onMoveTo (internal::UZQuickOcc_GestureState, QPointF thePoint)
{
    addFrameEvent (EventType::MoveTo, std::make_shared<internal::OnePointEvent> (thePoint));
}

void UZQuickOcc_View3d::onPan (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd)
{
    if (theState == internal::Begin) {
        SetCursor (3);
        addFrameEvent (EventType::PanBegin, std::make_shared<internal::OnePointEvent> (theStart));
    } else {
        if (theState == internal::End) {
            SetCursor (0);
        }
        addFrameEvent (EventType::PanUpdate, std::make_shared<internal::OnePointEvent> (theEnd));
    }
    update();
}

void UZQuickOcc_View3d::onRotate (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd)
{
    if (theState == internal::Begin) {
        SetCursor (5);
        addFrameEvent (EventType::RotateBegin, std::make_shared<internal::OnePointEvent> (theStart));
    } else if (theState == internal::Update) {
        addFrameEvent (EventType::RotateUpdate, std::make_shared<internal::OnePointEvent> (theEnd));
    } else {
        SetCursor (0);
        addFrameEvent (EventType::RotateEnd);
    }
    update();
}

void UZQuickOcc_View3d::onManipulate (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd)
{
    if (theState == internal::Begin) {
        const int aMode = myImpl->myManipulatorMode;
        if (aMode == 2) {
            SetCursor (5);
        } else if (aMode == 1) {
            SetCursor (6);
        }
        addFrameEvent (EventType::ManipulateBegin, std::make_shared<internal::OnePointEvent> (theStart));
    } else if (theState == internal::Update) {
        addFrameEvent (EventType::ManipulateUpdate, std::make_shared<internal::OnePointEvent> (theEnd));
    } else {
        SetCursor (0);
        addFrameEvent (EventType::RotateEnd);
    }
    update();
}

void UZQuickOcc_View3d::onZoom (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd)
{
    if (theState == internal::Begin) {
        SetCursor (1);
        addFrameEvent (EventType::ZoomBegin, std::make_shared<internal::OnePointEvent> (theStart));
    } else {
        if (theState == internal::End) {
            SetCursor (0);
        }
        addFrameEvent (EventType::ZoomUpdate, std::make_shared<internal::OnePointEvent> (theEnd));
    }
    update();
}

void UZQuickOcc_View3d::onSelection (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd)
{
    const double aHeight = height();
    if (theState != internal::End) {
        myImpl->myRubberBand        = QRectF (QPointF (theStart.x(), aHeight - theStart.y()), QPointF (theEnd.x(), aHeight - theEnd.y())).normalized();
        myImpl->myRubberBandVisible = true;
    } else {
        myImpl->myRubberBandVisible = false;
        if (myImpl->myMouseMode == FitArea) {
            addFrameEvent (EventType::FitArea, std::make_shared<internal::TwoPointEvent> (theStart, theEnd));
        }
    }
    update();
}

// Input.
void UZQuickOcc_View3d::mousePressEvent (QMouseEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    if (aDetector.isIdle() && myImpl->checkViewCubePress (internal::Begin, theEvent, height())) {
        theEvent->accept();
        if (myImpl->myMouseMode == Normal) {
            forceActiveFocus();
        }
        return;
    }
    if (aDetector.mouseBegin (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers())) {
        theEvent->accept();
    } else {
        theEvent->ignore();
    }
    if (myImpl->myMouseMode == Normal) {
        forceActiveFocus();
    }
}

void UZQuickOcc_View3d::mouseMoveEvent (QMouseEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    if (aDetector.isIdle() && myImpl->checkViewCubePress (internal::Update, theEvent, height())) {
        theEvent->accept();
        return;
    }
    theEvent->setAccepted (aDetector.mouseUpdate (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers()));
}

void UZQuickOcc_View3d::mouseReleaseEvent (QMouseEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    bool isAccepted = false;
    if (aDetector.isIdle()) {
        isAccepted = myImpl->checkViewCubePress (internal::End, theEvent, height());
    }
    // The detector keeps its own button record; the release's buttons no
    // longer hold the released one.
    isAccepted = aDetector.mouseEnd (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers()) || isAccepted;
    theEvent->setAccepted (isAccepted);
}

void UZQuickOcc_View3d::wheelEvent (QWheelEvent* theEvent)
{
    const QPoint anAngle = theEvent->angleDelta();
    const bool   isVertical = anAngle.y() != 0 || anAngle.x() == 0;
    const int    aDelta     = (isVertical ? anAngle.y() : anAngle.x()) / 8;
    theEvent->setAccepted (myImpl->myGestureDetector->wheel (theEvent->position(), aDelta, isVertical ? Qt::Vertical : Qt::Horizontal));
    if (myImpl->myMouseMode == Normal) {
        forceActiveFocus();
    }
}

void UZQuickOcc_View3d::touchEvent (QTouchEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    bool isTaken = false;
    switch (theEvent->type()) {
        case QEvent::TouchBegin: isTaken = aDetector.touchBegin (theEvent->touchPoints()); break;
        case QEvent::TouchUpdate: isTaken = aDetector.touchUpdate (theEvent->touchPoints()); break;
        case QEvent::TouchEnd: isTaken = aDetector.touchEnd (theEvent->touchPoints()); break;
        default: return;
    }
    if (isTaken) {
        theEvent->accept();
        if (myImpl->myMouseMode == Normal) {
            forceActiveFocus();
        }
    }
}

void UZQuickOcc_View3d::hoverEnterEvent (QHoverEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    if (myImpl->checkViewCubeHover (internal::Begin, theEvent, height())) {
        aDetector.mouseEnd (theEvent->posF(), Qt::NoButton, theEvent->modifiers());
        theEvent->accept();
        return;
    }
    if (myImpl->myHighlightEnabled) {
        theEvent->setAccepted (aDetector.mouseBegin (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    }
}

void UZQuickOcc_View3d::hoverMoveEvent (QHoverEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    if (myImpl->checkViewCubeHover (internal::Update, theEvent, height())) {
        aDetector.mouseEnd (theEvent->posF(), Qt::NoButton, theEvent->modifiers());
        theEvent->accept();
        return;
    }
    if (myImpl->myHighlightEnabled) {
        theEvent->setAccepted (aDetector.mouseUpdate (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    }
}

void UZQuickOcc_View3d::hoverLeaveEvent (QHoverEvent* theEvent)
{
    internal::UZQuickOcc_GestureDetector& aDetector = *myImpl->myGestureDetector;
    if (myImpl->checkViewCubeHover (internal::End, theEvent, height())) {
        aDetector.mouseEnd (theEvent->posF(), Qt::NoButton, theEvent->modifiers());
        theEvent->accept();
        return;
    }
    if (myImpl->myHighlightEnabled) {
        theEvent->setAccepted (aDetector.mouseEnd (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    }
}

QQuickFramebufferObject::Renderer* UZQuickOcc_View3d::createRenderer() const
{
    qInfo() << "Create view3d renderer";
    auto* aRenderer = new internal::UZQuickOcc_View3dRenderer();
    auto* aSelf     = const_cast<UZQuickOcc_View3d*> (this);
    std::weak_ptr<internal::UZQuickOcc_View3dImpl> anImpl = myImpl;
    myImpl->myRenderer = aRenderer;
    connect (aRenderer, &QObject::destroyed, aRenderer,
             [anImpl, aRenderer]() {
                 if (const auto anImplPtr = anImpl.lock()) {
                     internal::UZQuickOcc_View3dRenderer* anExpected = aRenderer;
                     anImplPtr->myRenderer.compare_exchange_strong (anExpected, nullptr);
                 }
             },
             Qt::DirectConnection);
    connect (aRenderer, &internal::UZQuickOcc_View3dRenderer::inited, aSelf, &UZQuickOcc_View3d::inited);
    connect (aRenderer, &internal::UZQuickOcc_View3dRenderer::inited, aRenderer,
             [anImpl] (bool theOk) {
                 if (!theOk) {
                     if (const auto anImplPtr = anImpl.lock()) {
                         anImplPtr->StopDipatcher();
                     }
                 }
             },
             Qt::DirectConnection);
    aRenderer->Init (window());
    if (!aRenderer->HasViewer()) {
        return aRenderer;
    }
    QQuickWindow* aWindow = window();
    connect (aRenderer, &internal::UZQuickOcc_View3dRenderer::rendered, aWindow, &QQuickWindow::resetOpenGLState, Qt::DirectConnection);
    connect (aRenderer, &internal::UZQuickOcc_View3dRenderer::updateRequire, aSelf, &QQuickItem::update);
    // The window shows the frame of a redraw (a pick's highlight, a new
    // size) empty or as it was before until a later frame comes: once the
    // redraws have settled one more frame is asked for.
    connect (aRenderer, &internal::UZQuickOcc_View3dRenderer::redrawn, aSelf,
             [aSelf]() { QTimer::singleShot (100, aSelf, [aSelf]() { aSelf->update(); }); }, Qt::QueuedConnection);
    UZQuickOcc_BoundingBox* aBox = myImpl->myBndBox.get();
    connect (aBox, &UZQuickOcc_BoundingBox::boundingBoxChanged, aRenderer,
             [aRenderer, aBox]() {
                 const QVector3D aMin = aBox->minCorner();
                 const QVector3D aMax = aBox->maxCorner();
                 QMetaObject::invokeMethod (aRenderer, [aRenderer, aMin, aMax]() { aRenderer->onBndBoxChanged (aMin, aMax); }, Qt::QueuedConnection);
             },
             Qt::DirectConnection);
    // Through the renderer's gate: a renderer the scene graph destroys on
    // its thread takes no event from the dispatcher's thread any more (the
    // connection alone goes only once the object is half gone).
    connect (aSelf, &UZQuickOcc_View3d::action, aRenderer,
             [aRenderer, aGate = aRenderer->Gate()] (const internal::UZQuickOcc_View3dEvent& theEvent) {
                 std::lock_guard<std::mutex> aLock (aGate->myMutex);
                 if (aGate->myIsOpen) {
                     aRenderer->onAction (theEvent);
                 }
             },
             Qt::DirectConnection);
    internal::UZQuickOcc_ViewPort3d* aViewPort = aRenderer->ViewPort().get();
    connect (aViewPort, &internal::UZQuickOcc_ViewPort3d::SelectionChanged, aSelf, &UZQuickOcc_View3d::selectionChanged);
    connect (aViewPort, &internal::UZQuickOcc_ViewPort3d::manipulatorFinished, aSelf, &UZQuickOcc_View3d::manipulatorFinished, Qt::QueuedConnection);
    connect (aViewPort, &internal::UZQuickOcc_ViewPort3d::manipulatorMoved, aSelf, &UZQuickOcc_View3d::manipulatorMoved, Qt::QueuedConnection);
    connect (aViewPort, &internal::UZQuickOcc_ViewPort3d::manipulatorHighlightChanged, aRenderer,
             [anImpl] (ModelPrs_AISManipulatorMode theMode) {
                 if (const auto anImplPtr = anImpl.lock()) {
                     anImplPtr->myManipulatorMode = static_cast<int> (theMode);
                     anImplPtr->myGestureDetector->setManipulatorHighlighted (theMode != ModelPrs_MM_None);
                 }
             },
             Qt::DirectConnection);
    aRenderer->AddEvent (UZQuickOcc_View3dEvent (EventType::Antialiasing, std::make_shared<internal::BoolEvent> (antialiasing())));
    aRenderer->AddEvent (UZQuickOcc_View3dEvent (EventType::ShowGridPlane, std::make_shared<internal::BoolEvent> (myImpl->myShowGridPlane)));
    aRenderer->AddEvent (UZQuickOcc_View3dEvent (EventType::ShowViewCube, std::make_shared<internal::BoolEvent> (myImpl->myShowViewCube)));
    aRenderer->AddEvent (UZQuickOcc_View3dEvent (EventType::ShowGlobalTrihedron, std::make_shared<internal::BoolEvent> (myImpl->myShowGlobalTrihedron)));
    myImpl->StartDipatcher();
    return aRenderer;
}

void UZQuickOcc_View3d::RegisterQtTypes()
{
    InitUZQuickLibResources();
    qmlRegisterType<UZQuickOcc_View3d> ("UZQuickLib", 1, 2, "UZQuickOcc_View3d");
    qmlRegisterType<UZQuickOcc_BoundingBox> ("UZQuickLib", 1, 2, "UZQuickOcc_BoundingBox");
    static const bool THE_ONCE = [] {
        qRegisterMetaType<internal::UZQuickOcc_View3dEvent> ("velto::internal::UZQuickOcc_View3dEvent");
        qRegisterMetaType<SelectionType> ("SelectionType");
        qRegisterMetaType<SelectionType> ("Selection");
        qRegisterMetaType<UZQuickOcc_BoundingBox*> ("velto::UZQuickOcc_BoundingBox*");
        qRegisterMetaType<ModelData_Transformation> ("ModelData_Transformation");
        qRegisterMetaType<ModelPrs_AISManipulatorMode> ("ModelPrs_AISManipulatorMode");
        return true;
    }();
    Q_UNUSED (THE_ONCE);
}

} // namespace velto
