/*
 * Sets the start values of one view item and passes its work on, listeners to the dispatcher's
 * thread and pointer input to the view cube. The dispatcher is optional: with none set, starting,
 * stopping and notifying do nothing. The cube is held weakly, so each offer locks it for the
 * length of the call and answers false once the render side has dropped it.
 */
#include <UZQuickOcc_View3dImpl.hxx>

#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_GestureDetector.hxx>
#include <UZQuickOcc_View3dEventDispatcher.hxx>
#include <UZQuickOcc_ViewCube.hxx>

#include <QHoverEvent>
#include <QMouseEvent>

#include <cmath>

namespace velto {
namespace internal {

UZQuickOcc_View3dImpl::UZQuickOcc_View3dImpl()
    : myBndBox (std::make_shared<UZQuickOcc_BoundingBox>()),
      myViewCubeFontSize (10),
      myShowGridPlane (false),
      myShowViewCube (true),
      myShowGlobalTrihedron (false),
      myGestureDetector (std::make_shared<UZQuickOcc_GestureDetector>()),
      mySelectable (true),
      myHighlightEnabled (false),
      myMouseMode (0),
      myProjectionType (0),
      myRubberBandVisible (false),
      myGlobalSelectionMode (0),
      myManipulatorMode (0),
      myRenderer (nullptr)
{
}

UZQuickOcc_View3dImpl::~UZQuickOcc_View3dImpl()
{
    // The worker ends first; the queue and the pending list then go with
    // whatever they still hold, carried out or not.
    myDispatcher.reset();
}

void UZQuickOcc_View3dImpl::StartDipatcher() const
{
    if (myDispatcher) {
        myDispatcher->Start();
    }
}

void UZQuickOcc_View3dImpl::StopDipatcher() const
{
    if (myDispatcher) {
        myDispatcher->Stop();
    }
}

void UZQuickOcc_View3dImpl::AddNotifyEvent (const std::shared_ptr<NotifyListener>& theListener, bool theRedraw)
{
    if (myDispatcher) {
        myDispatcher->Dispatch (UZQuickOcc_View3dEvent (UZQuickOcc_View3dEvent::Type::Notify, std::make_shared<NotifyEvent> (theListener, theRedraw)));
    }
}

namespace {

// Both the press and the hover check end here, with the position rounded to whole pixels and its
// height turned over. With a height of 600, the point (10.4, 20) reaches the cube as (10, 580).
// Position and height must be in the same unit, since one is subtracted from the other.
bool UZQuickOcc_OfferToCube (const std::weak_ptr<UZQuickOcc_ViewCube>& theCube, UZQuickOcc_GestureState theStep, const QPointF& thePos,
                             Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers, double theHeight)
{
    const std::shared_ptr<UZQuickOcc_ViewCube> aCube = theCube.lock();
    if (!aCube) {
        return false;
    }
    // The cube's space has its origin at the bottom: the framebuffer is mirrored.
    const QPoint aPoint (qRound (thePos.x()), qRound (theHeight - thePos.y()));
    switch (theStep) {
        case Begin: return aCube->MouseBegin (aPoint, theButtons, theModifiers);
        case Update: return aCube->MouseUpdate (aPoint, theButtons, theModifiers);
        case End: return aCube->MouseEnd (aPoint, theButtons, theModifiers);
    }
    return false;
}

} // namespace

bool UZQuickOcc_View3dImpl::checkViewCubePress (UZQuickOcc_GestureState theStep, QMouseEvent* theEvent, double theHeight)
{
    return UZQuickOcc_OfferToCube (myViewCube, theStep, theEvent->localPos(), theEvent->buttons(), theEvent->modifiers(), theHeight);
}

bool UZQuickOcc_View3dImpl::checkViewCubeHover (UZQuickOcc_GestureState theStep, QHoverEvent* theEvent, double theHeight)
{
    // Hovering has no button held, so the cube gets Qt::NoButton here, while a press passes on the
    // buttons of its event.
    return UZQuickOcc_OfferToCube (myViewCube, theStep, theEvent->posF(), Qt::NoButton, theEvent->modifiers(), theHeight);
}

} // namespace internal
} // namespace velto
