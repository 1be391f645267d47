/*
 * Carries the state and 2D position of a touch point as a plain value with no checks on state
 * changes.
 */
#ifndef _ModelPrs_TouchEvent_HeaderFile
#define _ModelPrs_TouchEvent_HeaderFile

#include <ModelData_Point2d.hxx>

namespace velto {

//! One touch point of the screen.
class ModelPrs_TouchEvent
{
public:
    // Each value is a separate bit, so several states can be gathered in one integer mask.
    enum TouchPointEvent
    {
        TouchPointPressed    = 1,
        TouchPointMoved      = 2,
        TouchPointStationary = 4,
        TouchPointReleased   = 8
    };

    // A default event counts as released, so it does not read as an active touch.
    ModelPrs_TouchEvent() : myState (TouchPointReleased) {}
    ModelPrs_TouchEvent (TouchPointEvent theState, const ModelData_Point2d& thePos) : myState (theState), myPos (thePos) {}

    TouchPointEvent   State() const { return myState; }
    void              SetState (TouchPointEvent theState) { myState = theState; }
    ModelData_Point2d Pos() const { return myPos; }
    void              SetPos (const ModelData_Point2d& thePos) { myPos = thePos; }

private:
    TouchPointEvent   myState;
    ModelData_Point2d myPos;
};

} // namespace velto

#endif
