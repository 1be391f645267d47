/*
 * Turns raw mouse, wheel and touch input into gesture signals such as rotate, pan, zoom, tap and
 * selection, many of them with a Begin, Update or End phase. Mouse input runs through mouseBegin,
 * mouseUpdate and mouseEnd, while the touch entry points all lead to UpdateTouches, which compares
 * the fingers held before with those in the event. Both share the start and last positions and the
 * dragging and long-press flags, so while one kind of input is active the other is refused. The
 * timer only sets the long-press flag; the release decides what that means.
 */
#include <UZQuickOcc_GestureDetector.hxx>

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTimerEvent>

#include <cmath>
#include <iostream>

namespace velto {
namespace internal {

namespace {

int UZQuickOcc_DragDistance()
{
    return QGuiApplication::styleHints() ? QGuiApplication::styleHints()->startDragDistance() : 10;
}

int UZQuickOcc_PressAndHold()
{
    return QGuiApplication::styleHints() ? QGuiApplication::styleHints()->mousePressAndHoldInterval() : 800;
}

} // namespace

UZQuickOcc_GestureDetector::UZQuickOcc_GestureDetector (QObject* theParent)
    : QObject (theParent),
      myTouchActive (false),
      myPressed (false),
      myLastButtons (Qt::NoButton),
      myLastModifiers (Qt::NoModifier),
      myDragging (false),
      myLongPressed (false),
      myIsSelectionMode (false),
      myControlButton (Qt::LeftButton),
      myTouchDistance (0.),
      myTouchAngle (0.),
      myManipulatorHighlighted (false)
{
}

double UZQuickOcc_GestureDetector::WheelFactor (int theDelta)
{
    // Each 46 units double the factor: 46 gives 2, -46 gives 0.5 and 0 gives 1, so equal turns
    // forth and back cancel out. The divisor is a double, so small deltas are not cut to zero.
    return std::pow (std::sqrt (2.), theDelta / 23.);
}

bool UZQuickOcc_GestureDetector::BeyondDragDistance (const QPointF& thePoint) const
{
    // Each axis is tested by itself. With a limit of 10, a move of (9, 9) is not yet a drag, but
    // (11, 0) is.
    const double aDist = static_cast<double> (UZQuickOcc_DragDistance());
    const QPointF aFromStart = thePoint - myStartPos;
    if (std::abs (aFromStart.x()) > aDist || std::abs (aFromStart.y()) > aDist) {
        return true;
    }
    // A jump between two events counts too: from 8 left of the start to 8 right of it is 16,
    // although neither point is more than 10 from the start.
    const QPointF aFromLast = thePoint - myLastPos;
    return std::abs (aFromLast.x()) > aDist || std::abs (aFromLast.y()) > aDist;
}

bool UZQuickOcc_GestureDetector::isValuesChanged (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers) const
{
    return !qFuzzyCompare (thePoint.x(), myLastPos.x()) || !qFuzzyCompare (thePoint.y(), myLastPos.y())
        || theButtons != myLastButtons || theModifiers != myLastModifiers;
}

bool UZQuickOcc_GestureDetector::mouseBegin (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    // Returning false tells the caller that the event was not used, because a touch is under way.
    if (myTouchActive) {
        return false;
    }
    myPressed     = true;
    myDragging    = false;
    myLongPressed = false;
    myTimer.start (UZQuickOcc_PressAndHold(), this);
    myLastButtons   = theButtons;
    myLastModifiers = theModifiers;
    myStartPos = myLastPos = thePoint;
    return true;
}

void UZQuickOcc_GestureDetector::timerEvent (QTimerEvent* theEvent)
{
    // Other timers of this object belong to the base class.
    if (theEvent->timerId() != myTimer.timerId()) {
        QObject::timerEvent (theEvent);
        return;
    }
    // A Qt timer goes on firing until it is stopped, and one press needs just one timeout. A press
    // that has become a drag in the meantime can no longer become a long press.
    myTimer.stop();
    if (!myDragging) {
        myLongPressed = true;
    }
}

void UZQuickOcc_GestureDetector::BeginByModifiers (Qt::KeyboardModifiers theModifiers, const QPointF& theStart, const QPointF& theEnd)
{
    // The modifiers are compared exactly, so Shift and Control held together start no gesture.
    if (theModifiers == Qt::ShiftModifier) {
        Q_EMIT zoom (Begin, theStart, theEnd);
    } else if (theModifiers == Qt::ControlModifier) {
        Q_EMIT pan (Begin, theStart, theEnd);
    } else if (theModifiers == Qt::NoModifier) {
        if (myControlButton == Qt::LeftButton && myManipulatorHighlighted) {
            Q_EMIT manipulate (Begin, theStart, theEnd);
        } else {
            Q_EMIT rotate (Begin, theStart, theEnd);
        }
    }
}

bool UZQuickOcc_GestureDetector::mouseUpdate (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    if (myTouchActive) {
        return false;
    }
    // A move without a press opens a session of its own, with NoButton when the pointer just
    // hovers. mouseBegin stores the same point and state, so this first hover event counts as
    // unchanged and sends no moveTo.
    if (!myPressed) {
        mouseBegin (thePoint, theButtons, theModifiers);
    }
    // These are the modifiers and buttons of the previous event. They tell which gesture is
    // running, while the arguments tell whether it may go on.
    const Qt::KeyboardModifiers m      = myLastModifiers;
    const Qt::MouseButtons      b      = myLastButtons;
    const bool                  isLeft = b == Qt::LeftButton;
    const bool                  isCtl  = theButtons == Qt::MouseButtons (myControlButton);
    if (myIsSelectionMode) {
        // A selection has no Begin. If a modifier or another button joins in, it ends at the last
        // good point, and the state stored below then keeps later events out of this branch.
        if (m == Qt::NoModifier && isLeft) {
            if (theModifiers == Qt::NoModifier && theButtons == Qt::LeftButton) {
                Q_EMIT selection (Update, myStartPos, thePoint);
            } else {
                Q_EMIT selection (End, myStartPos, myLastPos);
            }
        }
    } else if (!isCtl) {
        // The left button drags a highlighted manipulator even when another button controls the
        // view.
        if (theButtons == Qt::LeftButton && theModifiers == Qt::NoModifier && myManipulatorHighlighted) {
            if (!myDragging) {
                myDragging = BeyondDragDistance (thePoint);
                if (myDragging) {
                    Q_EMIT manipulate (Begin, myStartPos, myLastPos);
                }
            }
            if (myDragging) {
                Q_EMIT manipulate (Update, myStartPos, thePoint);
            }
        } else if (theButtons == Qt::NoButton && isValuesChanged (thePoint, Qt::NoButton, theModifiers)) {
            Q_EMIT moveTo (Update, thePoint);
        }
    } else {
        // Until the drag distance is passed no gesture is sent, so a slightly shaky click can
        // still end as a tap.
        bool isGoOn = true;
        if (!myDragging) {
            myDragging = BeyondDragDistance (thePoint);
            if (!myDragging) {
                isGoOn = false;
            } else if (m == Qt::ShiftModifier) {
                // Begin carries the last point before the limit was passed. The same event then
                // goes on below and sends an Update with the current point, so no movement is
                // lost.
                Q_EMIT zoom (Begin, myStartPos, myLastPos);
            } else if (m == Qt::ControlModifier) {
                Q_EMIT pan (Begin, myStartPos, myLastPos);
            } else if (m == Qt::NoModifier) {
                if (isLeft && myManipulatorHighlighted) {
                    Q_EMIT manipulate (Begin, myStartPos, myLastPos);
                } else {
                    Q_EMIT rotate (Begin, myStartPos, myLastPos);
                }
            }
        }
        if (isGoOn) {
            // A change of modifiers in mid-drag closes the running gesture and opens the next one.
            // Letting go of Control while panning sends pan End at the last point, then rotate
            // Begin, or manipulate Begin when the left button controls the view and a manipulator
            // is highlighted.
            bool isSwitch = false;
            if (m == Qt::ShiftModifier) {
                if (theModifiers == Qt::ShiftModifier) {
                    Q_EMIT zoom (Update, myStartPos, thePoint);
                } else {
                    Q_EMIT zoom (End, myStartPos, myLastPos);
                    isSwitch = true;
                }
            } else if (m == Qt::ControlModifier) {
                if (theModifiers == Qt::ControlModifier) {
                    Q_EMIT pan (Update, myStartPos, thePoint);
                } else {
                    Q_EMIT pan (End, myStartPos, myLastPos);
                    isSwitch = true;
                }
            } else if (m == Qt::NoModifier && isLeft && myManipulatorHighlighted) {
                if (myControlButton == Qt::LeftButton && theModifiers == Qt::NoModifier) {
                    Q_EMIT manipulate (Update, myStartPos, thePoint);
                } else {
                    Q_EMIT manipulate (End, myStartPos, myLastPos);
                    isSwitch = true;
                }
            } else if (m == Qt::NoModifier) {
                if (theModifiers == Qt::NoModifier) {
                    Q_EMIT rotate (Update, myStartPos, thePoint);
                } else {
                    Q_EMIT rotate (End, myStartPos, myLastPos);
                    isSwitch = true;
                }
            }
            if (isSwitch) {
                // The new gesture starts where the switch took place, so it does not inherit the
                // distance covered by the old one.
                myStartPos = thePoint;
                BeginByModifiers (theModifiers, myStartPos, thePoint);
            }
        }
    }
    // Stored last, because everything above compares the event with the previous state.
    myLastButtons   = theButtons;
    myLastModifiers = theModifiers;
    myLastPos       = thePoint;
    return true;
}

bool UZQuickOcc_GestureDetector::mouseEnd (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    if (myTouchActive || !myPressed) {
        return false;
    }
    const Qt::KeyboardModifiers m      = myLastModifiers;
    const Qt::MouseButtons      b      = myLastButtons;
    const bool                  isLeft = b == Qt::LeftButton;
    // Judged by the button held before this event, since theButtons may already lack the one
    // released.
    const bool                  isCtl  = b == Qt::MouseButtons (myControlButton);
    // The release point counts only if the modifiers still fit the gesture; otherwise it ends at
    // the last stored point.
    auto anEndPoint = [&] (Qt::KeyboardModifiers theGestureMods) { return theModifiers == theGestureMods ? thePoint : myLastPos; };
    bool isOtherButtonEnd = false;
    if (myIsSelectionMode) {
        if (m == Qt::NoModifier && isLeft) {
            const bool isClean = theButtons == Qt::LeftButton && theModifiers == Qt::NoModifier;
            Q_EMIT selection (End, myStartPos, isClean ? thePoint : myLastPos);
        }
    } else {
        if (!myDragging) {
            // Catches a pointer that moved far between the last update and the release, which must
            // not count as a click.
            myDragging = BeyondDragDistance (thePoint);
        }
        if (!myDragging) {
            // A short press gives a tap or a context menu at the place where it began. After a
            // long press neither is sent.
            if (!myLongPressed) {
                if (isLeft) {
                    Q_EMIT tap (myStartPos, theModifiers);
                } else if (b == Qt::RightButton) {
                    Q_EMIT contextMenu (myStartPos, theModifiers);
                }
            } else if (!isCtl) {
                isOtherButtonEnd = true;
            }
        } else if (!isCtl) {
            isOtherButtonEnd = true;
        } else if (m == Qt::ShiftModifier) {
            Q_EMIT zoom (End, myStartPos, anEndPoint (Qt::ShiftModifier));
        } else if (m == Qt::ControlModifier) {
            Q_EMIT pan (End, myStartPos, anEndPoint (Qt::ControlModifier));
        } else if (m == Qt::NoModifier && myControlButton == Qt::LeftButton && myManipulatorHighlighted) {
            Q_EMIT manipulate (End, myStartPos, anEndPoint (Qt::NoModifier));
        } else if (m == Qt::NoModifier) {
            Q_EMIT rotate (End, myStartPos, anEndPoint (Qt::NoModifier));
        }
        if (isOtherButtonEnd) {
            // Here the held button was not the control button: the left one ends a manipulator
            // drag, and a hover session with no button ends its moveTo.
            if (m == Qt::NoModifier && isLeft) {
                if (myManipulatorHighlighted) {
                    Q_EMIT manipulate (End, myStartPos, anEndPoint (Qt::NoModifier));
                }
            } else if (b == Qt::NoButton) {
                Q_EMIT moveTo (End, thePoint);
            }
        }
    }
    // Stopped so that a timeout after the release cannot set the long-press flag.
    myTimer.stop();
    myPressed = false;
    return true;
}

bool UZQuickOcc_GestureDetector::wheel (const QPointF& thePoint, int theDelta, Qt::Orientation theOrientation)
{
    // Horizontal wheel movement is reported as unused.
    if (theOrientation != Qt::Vertical) {
        return false;
    }
    // A wheel step is complete in itself, so it is sent as End with no Begin or Update before it.
    Q_EMIT zoomAtPoint (End, thePoint, WheelFactor (theDelta));
    return true;
}

bool UZQuickOcc_GestureDetector::touchBegin (const QList<QTouchEvent::TouchPoint>& thePoints)
{
    if (myPressed || thePoints.isEmpty()) {
        return false;
    }
    std::cout << "touchBegin " << "Drag " << myDragging << " meTouchActive " << myTouchActive << " myLongPressed " << myLongPressed << std::endl;
    // With the list emptied, UpdateTouches sees no finger held before and treats the points as a
    // new touch.
    myTouchActivePoints.clear();
    myTouchActive = true;
    myDragging    = false;
    myLongPressed = false;
    UpdateTouches (thePoints);
    return true;
}

bool UZQuickOcc_GestureDetector::touchUpdate (const QList<QTouchEvent::TouchPoint>& thePoints)
{
    if (myPressed || thePoints.isEmpty()) {
        return false;
    }
    // An update whose begin was not taken, for instance because the mouse was pressed then, starts
    // the touch now.
    if (!myTouchActive) {
        return touchBegin (thePoints);
    }
    std::cout << "touchUpdate" << "Drag " << myDragging << " myTouchActive " << myTouchActive << " myLongPressed " << myLongPressed << std::endl;
    UpdateTouches (thePoints);
    return true;
}

bool UZQuickOcc_GestureDetector::touchEnd (const QList<QTouchEvent::TouchPoint>& thePoints)
{
    if (myPressed || thePoints.isEmpty()) {
        return false;
    }
    std::cout << "touchEnd" << "Drag " << myDragging << " meTouchActive " << myTouchActive << " myLongPressed " << myLongPressed << std::endl;
    myTouchActive = false;
    UpdateTouches (thePoints);
    return true;
}

void UZQuickOcc_GestureDetector::UpdateTouches (const QList<QTouchEvent::TouchPoint>& thePoints)
{
    // Released points go into neither list, so a lifted finger shows up only as a smaller count.
    QList<QTouchEvent::TouchPoint> aCurrent, aNew;
    for (const QTouchEvent::TouchPoint& aPoint : thePoints) {
        if (aPoint.state() == Qt::TouchPointMoved || aPoint.state() == Qt::TouchPointStationary) {
            aCurrent.append (aPoint);
        } else if (aPoint.state() == Qt::TouchPointPressed) {
            aNew.append (aPoint);
        }
    }
    std::cout << "UpdateTouches " << "myTouchActivePoints " << myTouchActivePoints.size() << " aCurrentTouchPoints " << aCurrent.size()
              << " aNewTouchPoints " << aNew.size() << std::endl;
    std::cout << "Drag " << myDragging << " meTouchActive " << myTouchActive << " myLongPressed " << myLongPressed << std::endl;

    // The count from before this event. Together with the two lists it shows which change of
    // fingers took place.
    const int aHeld = myTouchActivePoints.size();
    if (aHeld == 2 && aCurrent.size() == 1 && aNew.isEmpty()) {
        // One of two fingers was lifted. The other goes on as a rotation at once, without a new
        // drag distance, and the dragging flag keeps its later release from counting as a tap.
        myLastPos = myStartPos = aCurrent.first().pos();
        myDragging    = true;
        myLongPressed = false;
        Q_EMIT rotate (Begin, myStartPos, myLastPos);
    } else if (aHeld == 1 && aCurrent.isEmpty()) {
        // The only finger was lifted. Unlike with the mouse, a long press opens the context menu
        // here, as there is no right button.
        if (!myDragging) {
            if (!myLongPressed) {
                Q_EMIT tap (myStartPos, Qt::NoModifier);
            } else {
                Q_EMIT contextMenu (myStartPos, Qt::NoModifier);
            }
        } else {
            Q_EMIT rotate (End, myStartPos, myLastPos);
        }
    }

    myTouchActivePoints = aCurrent + aNew;
    std::cout << "->UpdateTouches " << "myTouchActivePoints " << myTouchActivePoints.size() << " aCurrentTouchPoints " << aCurrent.size()
              << " aNewTouchPoints " << aNew.size() << std::endl;

    if (myTouchActivePoints.size() == 2) {
        QPointF aPan;
        double  aScale = 1., anAngle = 0.;
        // Called even when a finger has just landed, because it stores the distance, centre and
        // angle that the next event is measured against. The result is sent only if both fingers
        // were already down; otherwise it would compare with values from an earlier gesture.
        DetectTwoFingerGesture (myTouchActivePoints[0].pos(), myTouchActivePoints[1].pos(), aPan, aScale, anAngle);
        if (aNew.isEmpty() && thePoints.size() == 2) {
            Q_EMIT gesture (aPan, aScale, anAngle);
        }
    } else if (myTouchActivePoints.size() == 1 && aNew.isEmpty()) {
        const QPointF aPos = myTouchActivePoints.first().pos();
        if (!myDragging) {
            // As with the mouse, the event that passes the limit sends both Begin and Update.
            myDragging = BeyondDragDistance (aPos);
            if (myDragging) {
                Q_EMIT rotate (Begin, myStartPos, myLastPos);
            }
        }
        if (myDragging) {
            myLastPos = aPos;
            Q_EMIT rotate (Update, myStartPos, myLastPos);
        }
    } else if (aNew.size() == 1 && myTouchActivePoints.size() == 1) {
        // A first finger came down: this sets the start point and the long-press timer, as
        // mouseBegin does.
        myLastPos = myStartPos = aNew.first().pos();
        myDragging    = false;
        myLongPressed = false;
        myTimer.start (UZQuickOcc_PressAndHold(), this);
    }
}

// Gives the change since the previous call, not since the gesture began, so a receiver has to
// apply the steps one after another.
void UZQuickOcc_GestureDetector::DetectTwoFingerGesture (const QPointF& theP1, const QPointF& theP2, QPointF& thePan, double& theScale, double& theAngle)
{
    const double  aDist   = QLineF (theP1, theP2).length();
    const QPointF aCentre = (theP1 + theP2) / 2.;
    double        anAngle = QLineF (theP1, theP2).angle();
    // QLineF angles run from 0 up to 360; this folds them to the range above -180 up to 180, so
    // 350 becomes -10.
    if (anAngle > 180.) {
        anAngle -= 360.;
    }
    // Screen y grows downwards and is negated here: a centre going from (100, 100) to (110, 90)
    // gives a pan of (10, 10).
    thePan = QPointF (aCentre.x() - myTouchCenter.x(), -(aCentre.y() - myTouchCenter.y()));
    // Two fingers on one point give no previous distance: no scale rather than an infinite one.
    theScale = myTouchDistance > 0. ? aDist / myTouchDistance : 1.;
    theAngle = anAngle - myTouchAngle;
    // Takes the short way round. From 179 to -179 the difference is -358, which becomes 2, so
    // crossing the half turn does not spin the view.
    if (theAngle > 180.) {
        theAngle -= 360.;
    } else if (theAngle <= -180.) {
        theAngle += 360.;
    }
    myTouchDistance = aDist;
    myTouchCenter   = aCentre;
    myTouchAngle    = anAngle;
}

void UZQuickOcc_GestureDetector::setSelectionMode (bool theOn)
{
    if (theOn == myIsSelectionMode) {
        return;
    }
    // Input under way is ended before the flag changes, so that mouseEnd still handles it by the
    // mode it ran in.
    if (myPressed) {
        mouseEnd (myStartPos, myLastButtons, myLastModifiers);
    }
    if (myTouchActive) {
        touchEnd (myTouchActivePoints);
    }
    myIsSelectionMode = theOn;
}

} // namespace internal
} // namespace velto
