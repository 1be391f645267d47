/*
 * Feeds made-up mouse, wheel and touch input straight into a gesture detector and compares the
 * signals that come out with expected text. A log connected to the detector turns each emission
 * into a line such as "rotate 0" and keeps the last point, scale and angle. A test therefore
 * creates the detector, connects the log, makes its input calls and then reads the log. Distances
 * and hold times are taken from the platform's style hints where the outcome depends on the
 * threshold itself.
 */
#include <UZQuickOcc_GestureDetector.hxx>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using velto::internal::UZQuickOcc_GestureDetector;
using velto::internal::UZQuickOcc_GestureState;

namespace {

// Every signal as "name step", in emission order.
struct UZGestureLog
{
    // The lambdas hold this and the connections have no receiver object that would end them, so
    // the log must stay where it was built and the detector must not emit once the log is gone.
    explicit UZGestureLog (UZQuickOcc_GestureDetector& theDetector)
    {
        typedef UZQuickOcc_GestureDetector D;
        auto aStep = [this] (const char* theName) {
            // The state converts to its integer, so the digit in a line is the enumerator's
            // numeric value. The two points are dropped, which means that tests of these signals
            // check kind and order only.
            return [this, theName] (UZQuickOcc_GestureState theState, QPointF, QPointF) { myLines.push_back (std::string (theName) + " " + std::to_string (theState)); };
        };
        QObject::connect (&theDetector, &D::pan, aStep ("pan"));
        QObject::connect (&theDetector, &D::rotate, aStep ("rotate"));
        QObject::connect (&theDetector, &D::zoom, aStep ("zoom"));
        QObject::connect (&theDetector, &D::manipulate, aStep ("manipulate"));
        QObject::connect (&theDetector, &D::selection, aStep ("selection"));
        QObject::connect (&theDetector, &D::moveTo, [this] (UZQuickOcc_GestureState s, QPointF) { myLines.push_back ("moveTo " + std::to_string (s)); });
        // Signals without a step log their bare name.
        QObject::connect (&theDetector, &D::tap, [this] (QPointF p, Qt::KeyboardModifiers) { myLines.push_back ("tap"); myPoint = p; });
        QObject::connect (&theDetector, &D::contextMenu, [this] (QPointF p, Qt::KeyboardModifiers) { myLines.push_back ("contextMenu"); myPoint = p; });
        // Writes the same myScale as gesture does, so the value read afterwards belongs to
        // whichever of the two signals came last.
        QObject::connect (&theDetector, &D::zoomAtPoint, [this] (UZQuickOcc_GestureState, QPointF, double s) { myLines.push_back ("zoomAtPoint"); myScale = s; });
        QObject::connect (&theDetector, &D::gesture, [this] (QPointF, double s, double a) { myLines.push_back ("gesture"); myScale = s; myAngle = a; });
    }
    std::vector<std::string> myLines;
    QPointF                  myPoint;
    double                   myScale = 0.;
    double                   myAngle = 0.;
};

int UZDrag()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

// Sets only id, position and state. Everything else in the point keeps Qt's defaults, so no
// expectation can rest on a start or last position.
QTouchEvent::TouchPoint UZTouch (int theId, const QPointF& thePos, Qt::TouchPointState theState)
{
    QTouchEvent::TouchPoint aPoint (theId);
    aPoint.setPos (thePos);
    aPoint.setState (theState);
    return aPoint;
}

} // namespace

TEST (UZQuickOcc_GestureDetectorTest, ButtonAndModifiersChooseTheGesture)
{
    typedef std::vector<std::string> Lines;
    struct Case
    {
        Qt::MouseButtons      myButtons;
        Qt::KeyboardModifiers myModifiers;
        // Handed to the detector before the press; it turns an unmodified left drag from rotate
        // into manipulate.
        bool                  myManipulator;
        // The complete log, so an empty list means that no signal at all may come.
        Lines                 myExpected;
    };
    const std::vector<Case> aCases = {
        {Qt::LeftButton, Qt::NoModifier, false, {"rotate 0", "rotate 1", "rotate 2"}},
        {Qt::LeftButton, Qt::ShiftModifier, false, {"zoom 0", "zoom 1", "zoom 2"}},
        {Qt::LeftButton, Qt::ControlModifier, false, {"pan 0", "pan 1", "pan 2"}},
        {Qt::LeftButton, Qt::NoModifier, true, {"manipulate 0", "manipulate 1", "manipulate 2"}},
        {Qt::LeftButton, Qt::AltModifier, false, {}},
        {Qt::RightButton, Qt::NoModifier, false, {}},
    };
    for (const Case& aCase : aCases) {
        UZQuickOcc_GestureDetector aDetector;
        aDetector.setManipulatorHighlighted (aCase.myManipulator);
        UZGestureLog aLog (aDetector);
        // Three drag distances lie clearly beyond the threshold: with a distance of 10 the pointer
        // ends at x = 130. The single move then yields both step 0 and step 1.
        const QPointF aStart (100, 100), aFar (100 + 3 * UZDrag(), 100);
        // The calls report the input as taken even for the Alt and right button rows, whose log
        // stays empty.
        EXPECT_TRUE (aDetector.mouseBegin (aStart, aCase.myButtons, aCase.myModifiers));
        EXPECT_TRUE (aDetector.mouseUpdate (aFar, aCase.myButtons, aCase.myModifiers));
        // A release passes the buttons still held afterwards, hence none.
        EXPECT_TRUE (aDetector.mouseEnd (aFar, Qt::NoButton, aCase.myModifiers));
        EXPECT_EQ (aLog.myLines, aCase.myExpected) << int (aCase.myButtons) << " " << int (aCase.myModifiers);
    }
}

TEST (UZQuickOcc_GestureDetectorTest, ModifierChangeSwitchesTheGestureAtThePoint)
{
    UZQuickOcc_GestureDetector aDetector;
    UZGestureLog               aLog (aDetector);
    aDetector.mouseBegin (QPointF (0, 0), Qt::LeftButton, Qt::ShiftModifier);
    // The 50 pixels have to exceed the platform's drag distance, otherwise the zoom would not have
    // begun here.
    aDetector.mouseUpdate (QPointF (50, 0), Qt::LeftButton, Qt::ShiftModifier);
    // Swapping Shift for Control in mid-drag closes the zoom with step 2 and opens the pan with
    // step 0 within this one call; no "pan 1" is expected from it.
    aDetector.mouseUpdate (QPointF (60, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ (aLog.myLines, (std::vector<std::string> {"zoom 0", "zoom 1", "zoom 2", "pan 0"}));
}

TEST (UZQuickOcc_GestureDetectorTest, ClicksWithinTheDragDistance)
{
    struct Case
    {
        Qt::MouseButtons myButton;
        const char*      myExpected;
    };
    for (const Case& aCase : {Case {Qt::LeftButton, "tap"}, Case {Qt::RightButton, "contextMenu"}, Case {Qt::MiddleButton, ""}}) {
        UZQuickOcc_GestureDetector aDetector;
        UZGestureLog               aLog (aDetector);
        aDetector.mouseBegin (QPointF (10, 10), aCase.myButton, Qt::NoModifier);
        // A move of exactly the drag distance still counts as a click: with a distance of 10 the
        // pointer goes from x = 10 to x = 20.
        aDetector.mouseUpdate (QPointF (10 + UZDrag(), 10), aCase.myButton, Qt::NoModifier); // not beyond
        aDetector.mouseEnd (QPointF (10 + UZDrag(), 10), Qt::NoButton, Qt::NoModifier);
        const std::vector<std::string> anExpected = *aCase.myExpected ? std::vector<std::string> {aCase.myExpected} : std::vector<std::string>();
        EXPECT_EQ (aLog.myLines, anExpected);
        if (!anExpected.empty()) {
            EXPECT_EQ (aLog.myPoint, QPointF (10, 10)); // at the press
        }
    }
    // A long press with the control button gives nothing at all.
    UZQuickOcc_GestureDetector aDetector;
    UZGestureLog               aLog (aDetector);
    aDetector.mouseBegin (QPointF (10, 10), Qt::LeftButton, Qt::NoModifier);
    // qWait keeps processing events, unlike a plain sleep, so timers can fire during the wait. The
    // extra 100 ms carry the press past the hold interval.
    QTest::qWait (QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    aDetector.mouseEnd (QPointF (10, 10), Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE (aLog.myLines.empty());
}

TEST (UZQuickOcc_GestureDetectorTest, WheelStepsAreSqrtTwoToTheDeltaOver23)
{
    UZQuickOcc_GestureDetector aDetector;
    UZGestureLog               aLog (aDetector);
    EXPECT_TRUE (aDetector.wheel (QPointF (5, 5), 15, Qt::Vertical));
    // A root of two raised to 15 / 23 is 2 to the 15 / 46, or 2 to the 0.3261, about 1.2536. The
    // next check states that number outright.
    EXPECT_NEAR (aLog.myScale, std::pow (2., 15. / 46.), 1e-12);
    EXPECT_NEAR (aLog.myScale, 1.2536, 1e-4);
    EXPECT_TRUE (aDetector.wheel (QPointF (5, 5), -15, Qt::Vertical));
    // The opposite delta gives the reciprocal, so one step forth and one back restore the scale.
    EXPECT_NEAR (aLog.myScale, 1. / std::pow (2., 15. / 46.), 1e-12);
    EXPECT_FALSE (aDetector.wheel (QPointF (5, 5), 15, Qt::Horizontal));
}

TEST (UZQuickOcc_GestureDetectorTest, TwoFingersPinchPanAndTurn)
{
    UZQuickOcc_GestureDetector aDetector;
    UZGestureLog               aLog (aDetector);
    // Two fingers land on one point: the baseline distance is 0.
    aDetector.touchBegin ({UZTouch (1, QPointF (50, 50), Qt::TouchPointPressed), UZTouch (2, QPointF (50, 50), Qt::TouchPointPressed)});
    EXPECT_TRUE (aLog.myLines.empty()); // a landing records the baseline only
    aDetector.touchUpdate ({UZTouch (1, QPointF (40, 50), Qt::TouchPointMoved), UZTouch (2, QPointF (60, 50), Qt::TouchPointMoved)});
    ASSERT_EQ (aLog.myLines, (std::vector<std::string> {"gesture"}));
    EXPECT_EQ (aLog.myScale, 1.); // no previous distance: no scale rather than an infinite one
    aDetector.touchUpdate ({UZTouch (1, QPointF (30, 50), Qt::TouchPointMoved), UZTouch (2, QPointF (70, 50), Qt::TouchPointMoved)});
    // The fingers were 20 apart and are now 40 apart: 40 / 20 = 2.
    EXPECT_DOUBLE_EQ (aLog.myScale, 2.);

    // The angle change across the 180 degree direction stays small.
    double aPan = 0.;
    QPointF aPanPoint;
    double  aScale = 0., anAngle = 0.;
    // This call only supplies the previous finger pair; its results are overwritten by the next
    // one. The directions are about 179.4 and -179.4 degrees, a raw difference of nearly 359 that
    // has to wrap to about 1.1.
    aDetector.DetectTwoFingerGesture (QPointF (0, 0), QPointF (-10, 0.1), aPanPoint, aScale, anAngle);
    aDetector.DetectTwoFingerGesture (QPointF (0, 0), QPointF (-10, -0.1), aPanPoint, aScale, anAngle);
    EXPECT_LT (std::abs (anAngle), 2.) << aPan;

    // While touching, the mouse is ignored; lifting one finger starts a rotation.
    EXPECT_FALSE (aDetector.mouseBegin (QPointF (1, 1), Qt::LeftButton, Qt::NoModifier));
    aLog.myLines.clear();
    // The lifted finger is still in the list and is recognised by its released state.
    aDetector.touchUpdate ({UZTouch (1, QPointF (30, 50), Qt::TouchPointMoved), UZTouch (2, QPointF (70, 50), Qt::TouchPointReleased)});
    EXPECT_EQ (aLog.myLines.front(), "rotate 0");
    aDetector.touchEnd ({UZTouch (1, QPointF (30, 50), Qt::TouchPointReleased)});
    EXPECT_EQ (aLog.myLines.back(), "rotate 2");
}

TEST (UZQuickOcc_GestureDetectorTest, SelectionModeDrawsABandAndEndsAtItsStart)
{
    UZQuickOcc_GestureDetector aDetector;
    UZGestureLog               aLog (aDetector);
    aDetector.setSelectionMode (true);
    aDetector.mouseBegin (QPointF (0, 0), Qt::LeftButton, Qt::NoModifier);
    aDetector.mouseUpdate (QPointF (40, 30), Qt::LeftButton, Qt::NoModifier);
    // No mouseEnd follows: leaving the mode has to close the band with step 2 and drop the press
    // by itself. The band also has no step 0; its first line is step 1.
    aDetector.setSelectionMode (false); // ends the drag
    EXPECT_EQ (aLog.myLines, (std::vector<std::string> {"selection 1", "selection 2"}));
    EXPECT_FALSE (aDetector.isPressed());
}
