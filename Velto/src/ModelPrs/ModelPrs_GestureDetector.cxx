/*
 * Mouse, wheel and touch events come in here and leave as calls on one listener. A mouse session
 * runs from MouseBegin through MouseUpdate to MouseEnd, and a touch session likewise; while one
 * kind is active, the other kind's events are refused with false. The start point, the last point
 * and the dragging flag serve both kinds. Each mouse event is judged against the buttons and
 * modifiers stored from the previous one, so these are overwritten only after the comparison.
 * Touch events compare the stored finger list with the new one in the same way.
 */
#include <ModelPrs_GestureDetector.hxx>

#include <ModelPrs_GestureHelper.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

// The listener is held by reference, so it has to outlive the detector.
ModelPrs_GestureDetector::ModelPrs_GestureDetector (ModelPrs_GestureDetectorListener& theListener)
    : myTouchActive (false),
      myMouseActive (false),
      myButtons (0),
      myModifiers (0),
      myDragging (false),
      mySelectionMode (false),
      myControlButton (ModelPrs_IF_LeftButton),
      myTwoFingerDistance (0.),
      myTwoFingerAngle (0.),
      myListener (theListener)
{
}

// Measures from the start and also from the last point, so one quick jump counts even if it ends
// near the start. With start x 0, last x 5 and a new x of -2, the distances are 2 and 7, and the 7
// passes the limit of 6.
bool ModelPrs_GestureDetector::ThresholdPassed (const ModelData_Point2d& thePoint) const
{
    typedef ModelPrs_GestureHelper H;
    return H::DragOverThreshold (H::Delta (myStartPoint, thePoint)) || H::DragOverThreshold (H::Delta (myLastPoint, thePoint));
}

// The tests on the modifiers exclude each other, so at most one Begin goes out. Shift and Control
// held together match none of them, and nothing is reported.
void ModelPrs_GestureDetector::ReportBegin (int theModifiers, const ModelData_Point2d& thePoint)
{
    if (ModelPrs_GestureHelper::IsZoomModifiers (myButtons, theModifiers)) {
        myListener.OnZoom (ModelPrs_GS_Begin, myStartPoint, thePoint);
    } else if (ModelPrs_GestureHelper::IsPanModifiers (myButtons, theModifiers)) {
        myListener.OnPan (ModelPrs_GS_Begin, myStartPoint, thePoint);
    } else if (ModelPrs_GestureHelper::IsRotationModifiers (myButtons, theModifiers)) {
        myListener.OnRotate (ModelPrs_GS_Begin, myStartPoint, thePoint);
    }
}

bool ModelPrs_GestureDetector::MouseBegin (const ModelData_Point2d& thePoint, int theButtons, int theModifiers)
{
    if (myTouchActive) {
        return false;
    }
    myMouseActive = true;
    myDragging    = false;
    myStartPoint  = thePoint;
    myLastPoint   = thePoint;
    myButtons     = theButtons;
    myModifiers   = theModifiers;
    return true;
}

// The stored buttons and modifiers tell which gesture is running, the arguments tell whether it
// goes on. If both agree the listener gets an Update at the new point, otherwise an End at the
// last point that still belonged to the gesture.
bool ModelPrs_GestureDetector::MouseUpdate (const ModelData_Point2d& thePoint, int theButtons, int theModifiers)
{
    if (myTouchActive) {
        return false;
    }
    if (!myMouseActive) {
        // A move with no press before it opens the session itself, so that the start point and the
        // stored flags are set before they are read below.
        MouseBegin (thePoint, theButtons, theModifiers);
    }
    typedef ModelPrs_GestureHelper H;
    if (mySelectionMode) {
        if (H::IsSelectionModifiers (myButtons, myModifiers)) {
            if (H::IsSelectionModifiers (theButtons, theModifiers)) {
                myListener.OnSelection (ModelPrs_GS_Update, myStartPoint, thePoint);
            } else {
                // Sent once: the flags stored at the end of this call no longer match, so the next
                // event does not reach this branch.
                myListener.OnSelection (ModelPrs_GS_End, myStartPoint, myLastPoint);
            }
        }
    } else if (theButtons == myControlButton) {
        // An exact comparison: left and right held together give 3 and are not a drag.
        bool aGoOn = true;
        if (!myDragging) {
            myDragging = ThresholdPassed (thePoint);
            if (myDragging) {
                // Begin carries the point before the one that crossed the threshold; the Update
                // for the new point follows in this same call.
                ReportBegin (myModifiers, myLastPoint);
            } else {
                aGoOn = false;
            }
        }
        if (aGoOn) {
            bool aRestart = false;
            if (H::IsZoomModifiers (myButtons, myModifiers)) {
                if (H::IsZoomModifiers (theButtons, theModifiers)) {
                    myListener.OnZoom (ModelPrs_GS_Update, myStartPoint, thePoint);
                } else {
                    myListener.OnZoom (ModelPrs_GS_End, myStartPoint, myLastPoint);
                    aRestart = true;
                }
            } else if (H::IsPanModifiers (myButtons, myModifiers)) {
                if (H::IsPanModifiers (theButtons, theModifiers)) {
                    myListener.OnPan (ModelPrs_GS_Update, myStartPoint, thePoint);
                } else {
                    myListener.OnPan (ModelPrs_GS_End, myStartPoint, myLastPoint);
                    aRestart = true;
                }
            } else if (H::IsRotationModifiers (myButtons, myModifiers)) {
                if (H::IsRotationModifiers (theButtons, theModifiers)) {
                    myListener.OnRotate (ModelPrs_GS_Update, myStartPoint, thePoint);
                } else {
                    myListener.OnRotate (ModelPrs_GS_End, myStartPoint, myLastPoint);
                    aRestart = true;
                }
            }
            if (aRestart) {
                // Pressing or releasing Shift or Control mid-drag ends one
                // gesture and begins the other from here.
                myStartPoint = thePoint;
                // Takes the new modifiers, since the stored ones still name the gesture just
                // ended. For example, Shift pressed during a rotation gives OnRotate End at the
                // last point, then OnZoom Begin at this one.
                ReportBegin (theModifiers, thePoint);
            }
        }
    } else if (theButtons == 0) {
        myListener.OnMoveTo (ModelPrs_GS_Update, thePoint);
    }
    // Stored last, because all the decisions above need the previous event's values.
    myLastPoint = thePoint;
    myButtons   = theButtons;
    myModifiers = theModifiers;
    return true;
}

bool ModelPrs_GestureDetector::MouseEnd (const ModelData_Point2d& thePoint, int theButtons, int theModifiers)
{
    if (myTouchActive || !myMouseActive) {
        return false;
    }
    typedef ModelPrs_GestureHelper H;
    if (mySelectionMode) {
        if (H::IsSelectionModifiers (myButtons, myModifiers)) {
            const bool aStill = H::IsSelectionModifiers (theButtons, theModifiers);
            // If the release event no longer carries the selecting button, the rectangle closes at
            // the last point seen while it was held.
            myListener.OnSelection (ModelPrs_GS_End, myStartPoint, aStill ? thePoint : myLastPoint);
        }
        myMouseActive = false;
        return true;
    }
    if (!myDragging) {
        myDragging = ThresholdPassed (thePoint);
        if (!myDragging) {
            // The stored buttons decide between tap and context menu, as the released button may
            // already be absent from theButtons. The click is placed at the press point, not at
            // the release point.
            if (myButtons == ModelPrs_IF_LeftButton) {
                myListener.OnTap (myStartPoint, theModifiers);
            } else if (myButtons == ModelPrs_IF_RightButton) {
                myListener.OnContextMenu (myStartPoint, theModifiers);
            }
            myMouseActive = false;
            return true;
        }
    }
    if (myButtons != myControlButton) {
        if (myButtons == 0) {
            myListener.OnMoveTo (ModelPrs_GS_End, thePoint);
        }
    } else if (H::IsZoomModifiers (myButtons, myModifiers)) {
        myListener.OnZoom (ModelPrs_GS_End, myStartPoint, H::IsZoomModifiers (theButtons, theModifiers) ? thePoint : myLastPoint);
    } else if (H::IsPanModifiers (myButtons, myModifiers)) {
        myListener.OnPan (ModelPrs_GS_End, myStartPoint, H::IsPanModifiers (theButtons, theModifiers) ? thePoint : myLastPoint);
    } else if (H::IsRotationModifiers (myButtons, myModifiers)) {
        myListener.OnRotate (ModelPrs_GS_End, myStartPoint,
                             H::IsRotationModifiers (theButtons, theModifiers) ? thePoint : myLastPoint);
    }
    myMouseActive = false;
    return true;
}

// Independent of any mouse or touch session. Each wheel step is a complete zoom sent as a single
// End; a delta of 46 gives a factor of 2, and -46 gives 0.5.
bool ModelPrs_GestureDetector::Wheel (const ModelData_Point2d& thePoint, int theDelta)
{
    // 23 degrees give a factor of sqrt(2): two notches of most wheels double.
    const double aFactor = std::pow (std::sqrt (2.), static_cast<double> (theDelta) / 23.);
    myListener.OnZoomAtPoint (ModelPrs_GS_End, thePoint, aFactor);
    return true;
}

void ModelPrs_GestureDetector::SetSelectionMode (bool theOn)
{
    if (theOn == mySelectionMode) {
        return;
    }
    // A running gesture is ended before the flag changes, because MouseEnd reads mySelectionMode
    // to choose which gesture to close.
    if (myMouseActive) {
        MouseEnd (myStartPoint, myButtons, myModifiers);
    }
    if (myTouchActive) {
        // A copy, because TouchUpdateImpl reassigns myTouchPoints while it still needs its
        // argument.
        const TouchList aPoints (myTouchPoints);
        TouchEnd (aPoints);
    }
    mySelectionMode = theOn;
}

bool ModelPrs_GestureDetector::TouchBegin (const TouchList& thePoints)
{
    if (myMouseActive || thePoints.empty()) {
        return false;
    }
    // With no stored fingers, TouchUpdateImpl cannot take this event for a lifted finger or a tap.
    myTouchPoints.clear();
    myTouchActive = true;
    myDragging    = false;
    TouchUpdateImpl (thePoints);
    return true;
}

bool ModelPrs_GestureDetector::TouchUpdate (const TouchList& thePoints)
{
    if (myMouseActive || thePoints.empty()) {
        return false;
    }
    if (myTouchActive) {
        TouchUpdateImpl (thePoints);
        return true;
    }
    return TouchBegin (thePoints);
}

bool ModelPrs_GestureDetector::TouchEnd (const TouchList& thePoints)
{
    if (myMouseActive || thePoints.empty()) {
        return false;
    }
    myTouchActive = false;
    TouchUpdateImpl (thePoints);
    return true;
}

// Finds what happened by comparing the number of fingers stored from the previous event with the
// fingers now pressed, moved or stationary. Points in other states go into neither list and so
// count as gone.
void ModelPrs_GestureDetector::TouchUpdateImpl (const TouchList& thePoints)
{
    TouchList aNew, aCurrent;
    for (const ModelPrs_TouchEvent& aPoint : thePoints) {
        if (aPoint.State() == ModelPrs_TouchEvent::TouchPointPressed) {
            aNew.push_back (aPoint);
        } else if (aPoint.State() == ModelPrs_TouchEvent::TouchPointMoved
                   || aPoint.State() == ModelPrs_TouchEvent::TouchPointStationary) {
            aCurrent.push_back (aPoint);
        }
    }
    const size_t aStored = myTouchPoints.size();
    // One of two fingers was lifted: the remaining one goes straight on as a rotation from where
    // it is, without having to pass the threshold again.
    if (aStored == 2 && aCurrent.size() == 1 && aNew.empty()) {
        myStartPoint = aCurrent.front().Pos();
        myLastPoint  = myStartPoint;
        myDragging   = true;
        myListener.OnRotate (ModelPrs_GS_Begin, myStartPoint, myLastPoint);
    } else if (aStored == 1 && aCurrent.empty()) {
        if (myDragging) {
            myListener.OnRotate (ModelPrs_GS_End, myStartPoint, myLastPoint);
        } else {
            myListener.OnTap (myStartPoint, 0);
        }
    }
    myTouchPoints = aCurrent;
    myTouchPoints.insert (myTouchPoints.end(), aNew.begin(), aNew.end());

    if (myTouchPoints.size() == 2) {
        ModelData_Point2d aDelta;
        double            aScale = 1., anAngle = 0.;
        // Called even when a finger has just landed, to store the pair's distance, centre and
        // angle as the base for the next event. The results are then not reported, as they would
        // compare the new pair with an older one.
        DetectTwoFingerGesture (myTouchPoints[0].Pos(), myTouchPoints[1].Pos(), aDelta, aScale, anAngle);
        if (aNew.empty() && thePoints.size() == 2) {
            myListener.OnGesture (aDelta, aScale, anAngle);
        }
    } else if (myTouchPoints.size() == 1) {
        const ModelData_Point2d aPos = myTouchPoints.front().Pos();
        if (!aNew.empty()) {
            myStartPoint = aPos;
            myLastPoint  = aPos;
            myDragging   = false;
        } else {
            // The last point stays at the landing point until the drag starts, so slow movement
            // adds up towards the threshold.
            if (!myDragging) {
                myDragging = ThresholdPassed (aPos);
                if (myDragging) {
                    myListener.OnRotate (ModelPrs_GS_Begin, myStartPoint, myLastPoint);
                }
            }
            if (myDragging) {
                myLastPoint = aPos;
                myListener.OnRotate (ModelPrs_GS_Update, myStartPoint, myLastPoint);
            }
        }
    }
}

// Gives the change since the previous call, not since the gesture began, and then stores the
// current pair as the new base.
void ModelPrs_GestureDetector::DetectTwoFingerGesture (const ModelData_Point2d& theFirst,
                                                       const ModelData_Point2d& theSecond,
                                                       ModelData_Point2d&       theDelta,
                                                       double&                  theScale,
                                                       double&                  theAngle)
{
    const double aDistance = theFirst.Distance (theSecond);
    // Degrees, counter-clockwise as seen on a screen whose y runs down, hence the swapped y terms.
    // First (100, 200) and second (200, 100) give 45.
    double anAngle = std::atan2 (theFirst.Y() - theSecond.Y(), theSecond.X() - theFirst.X()) * 360. / (2. * M_PI);
    if (anAngle < 0.) {
        anAngle += 360.;
    }
    // Snaps to 0 an angle that rounding has brought to 360. The others are brought into the range
    // above -180 up to 180, so 270 becomes -90.
    if (std::abs (anAngle - 360.) * 1e12 <= std::min (std::abs (anAngle), 360.)) {
        anAngle = 0.;
    } else if (anAngle > 180.) {
        anAngle -= 360.;
    }
    const ModelData_Point2d aCentre ((theFirst.X() + theSecond.X()) * 0.5, (theFirst.Y() + theSecond.Y()) * 0.5);
    // y up, as the camera expects.
    theDelta = ModelData_Point2d (aCentre.X() - myTwoFingerCentre.X(), -(aCentre.Y() - myTwoFingerCentre.Y()));
    theScale = aDistance / myTwoFingerDistance;
    const double aTurn = anAngle - myTwoFingerAngle;
    // The full turn added has no effect on the camera.
    theAngle = aTurn > 180. ? aTurn - 360. : aTurn + 360.;

    // Replaced only now, since the differences above are taken against the old values.
    myTwoFingerDistance = aDistance;
    myTwoFingerCentre   = aCentre;
    myTwoFingerAngle    = anAngle;
}

} // namespace internal
} // namespace velto
