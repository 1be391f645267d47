#ifndef _UZQuickOcc_GestureDetector_HeaderFile
#define _UZQuickOcc_GestureDetector_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_GestureState.hxx>

#include <QBasicTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QTouchEvent>

#include <atomic>

namespace velto {
namespace internal {

//! Turns the raw mouse, hover, wheel and touch input of the 3D view into
//! gestures (pan, rotate, zoom, manipulate, rubber band, hover moves, taps,
//! context menus, zoom steps, two-finger pinch-pan-turn). GUI thread only;
//! knows nothing of the scene.
class UZQUICK_EXPORT UZQuickOcc_GestureDetector : public QObject
{
    Q_OBJECT

public:
    explicit UZQuickOcc_GestureDetector (QObject* theParent = nullptr);

    bool mouseBegin (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);
    bool mouseUpdate (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);
    bool mouseEnd (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers);

    //! \a theDelta in degrees; only a vertical wheel zooms.
    bool wheel (const QPointF& thePoint, int theDelta, Qt::Orientation theOrientation);

    bool touchBegin (const QList<QTouchEvent::TouchPoint>& thePoints);
    bool touchUpdate (const QList<QTouchEvent::TouchPoint>& thePoints);
    bool touchEnd (const QList<QTouchEvent::TouchPoint>& thePoints);

    void setSelectionMode (bool theOn);
    bool isSelectionMode() const { return myIsSelectionMode; }

    bool isValuesChanged (const QPointF& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers) const;

    //! The change since the last two-finger sample; records the new baseline.
    void DetectTwoFingerGesture (const QPointF& theP1, const QPointF& theP2, QPointF& thePan, double& theScale, double& theAngle);

    int  controlButton() const { return myControlButton; }
    void setControlButton (int theButton) { myControlButton = theButton; }

    bool isPressed() const { return myPressed; }
    bool isTouchActive() const { return myTouchActive; }
    //! Neither a mouse nor a touch sequence in progress.
    bool isIdle() const { return !myPressed && !myTouchActive; }

    void setManipulatorHighlighted (bool theValue) { myManipulatorHighlighted = theValue; }

    //! The wheel's zoom factor for a turn in degrees: sqrt(2)^(delta / 23).
    static double WheelFactor (int theDelta);

Q_SIGNALS:
    void moveTo (velto::internal::UZQuickOcc_GestureState theState, QPointF thePoint);
    void pan (velto::internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void rotate (velto::internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void zoom (velto::internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void zoomAtPoint (velto::internal::UZQuickOcc_GestureState theState, QPointF thePoint, double theScale);
    void tap (QPointF thePoint, Qt::KeyboardModifiers theModifiers);
    void contextMenu (QPointF thePoint, Qt::KeyboardModifiers theModifiers);
    void turn (velto::internal::UZQuickOcc_GestureState theState, QPointF thePoint, double theAngle);
    void gesture (QPointF thePan, double theScale, double theAngle);
    void selection (velto::internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void manipulate (velto::internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);

protected:
    void timerEvent (QTimerEvent* theEvent) override;

private:
    void UpdateTouches (const QList<QTouchEvent::TouchPoint>& thePoints);
    bool BeyondDragDistance (const QPointF& thePoint) const;
    void BeginByModifiers (Qt::KeyboardModifiers theModifiers, const QPointF& theStart, const QPointF& theEnd);

private:
    bool                              myTouchActive;
    QList<QTouchEvent::TouchPoint>    myTouchActivePoints;
    bool                              myPressed;
    Qt::MouseButtons                  myLastButtons;
    Qt::KeyboardModifiers             myLastModifiers;
    bool                              myDragging;
    bool                              myLongPressed;
    bool                              myIsSelectionMode;
    QBasicTimer                       myTimer;
    int                               myControlButton;
    QPointF                           myStartPos;
    QPointF                           myLastPos;
    QPointF                           myTouchCenter;
    double                            myTouchDistance;
    double                            myTouchAngle;
    std::atomic<bool>                 myManipulatorHighlighted;
};

} // namespace internal
} // namespace velto

#endif
