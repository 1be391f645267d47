/*
 * Translates pointer input over the cube into hover and press states and, on a release without a
 * drag, into a request to turn the camera. MouseBegin finds the element under the pointer;
 * MouseUpdate repeats that until a press is recorded and then follows only the drag; MouseEnd
 * closes the press. The cube is held weakly and locked for each event, so it may disappear between
 * events.
 */
#include <ModelPrs_ViewCubeHandler.hxx>

#include <ModelPrs_GestureHelper.hxx>

namespace velto {
namespace internal {

ModelPrs_ViewCubeHandler::ModelPrs_ViewCubeHandler (ModelPrs_ViewCubeHandlerListener& theListener)
    : myEnabled (true), myDragged (false), myPressed (false), myListener (theListener)
{
}

bool ModelPrs_ViewCubeHandler::SetEnabled (bool theEnabled)
{
    if (theEnabled == myEnabled) {
        return false;
    }
    myEnabled = theEnabled;
    return true;
}

bool ModelPrs_ViewCubeHandler::IsEnabled() const
{
    return myEnabled && !myCube.expired();
}

void ModelPrs_ViewCubeHandler::Unhighlight (ModelPrs_ViewCube& theCube)
{
    // A redraw is requested only when the state really changed.
    if (theCube.SetStateToDetected (ModelPrs_ViewCube::Normal)) {
        myListener.OnUpdate();
    }
}

bool ModelPrs_ViewCubeHandler::MouseBegin (const ModelData_Point2d& thePoint, int theButtons, int theModifiers)
{
    typedef ModelPrs_GestureHelper H;
    std::shared_ptr<ModelPrs_ViewCube> aCube = myCube.lock();
    if (!H::IsEmptyModifier (theModifiers) || !aCube) {
        return false;
    }
    // The cube's picture is in viewport convention: origin at the bottom.
    const ModelData_Point2d aPoint (thePoint.X(), myListener.Size().Height - thePoint.Y());
    // With a drawing area 600 high, an event at Y 50 is tested at 550. Points on the border count
    // as inside.
    const ModelPrs_ViewCube::ViewPortArray aVp = aCube->ViewPort();
    if (aPoint.X() < aVp[0] || aPoint.X() > aVp[0] + aVp[2] || aPoint.Y() < aVp[1] || aPoint.Y() > aVp[1] + aVp[3]) {
        Unhighlight (*aCube);
        return false;
    }
    // Must come before any state change below, because SetStateToDetected acts on the element
    // found here.
    if (!aCube->MoveTo (aPoint)) {
        Unhighlight (*aCube);
        myPressed = false;
        return false;
    }
    if (H::IsMoveToModifier (theButtons, theModifiers)) {
        if (aCube->SetStateToDetected (ModelPrs_ViewCube::Hovered)) {
            myListener.OnUpdate();
        }
    } else if (H::IsTapModifiers (theButtons, theModifiers)) {
        if (aCube->SetStateToDetected (ModelPrs_ViewCube::Pressed)) {
            myListener.OnUpdate();
        }
        myPressed    = true;
        myDragged    = false;
        // Kept in window coordinates, not flipped, since later events are compared with it as they
        // arrive.
        myPressPoint = thePoint;
    }
    // The event counts as handled over an element even when the buttons match neither hover nor
    // tap.
    return true;
}

bool ModelPrs_ViewCubeHandler::MouseUpdate (const ModelData_Point2d& thePoint, int theButtons, int theModifiers)
{
    typedef ModelPrs_GestureHelper H;
    if (!myPressed) {
        return MouseBegin (thePoint, theButtons, theModifiers);
    }
    if (H::IsEmptyModifier (theModifiers) && H::IsTapModifiers (theButtons, theModifiers)) {
        // Once over the threshold the press stays a drag, so moving back to the start does not
        // make it a click again.
        if (!myDragged) {
            myDragged = H::DragOverThreshold (H::Delta (myPressPoint, thePoint));
        }
        return true;
    }
    // Another button or a modifier during the press cancels it, and the following MouseEnd then
    // returns false.
    if (std::shared_ptr<ModelPrs_ViewCube> aCube = myCube.lock()) {
        Unhighlight (*aCube);
    }
    myPressed = false;
    return false;
}

bool ModelPrs_ViewCubeHandler::MouseEnd (const ModelData_Point2d& thePoint, int, int)
{
    typedef ModelPrs_GestureHelper H;
    std::shared_ptr<ModelPrs_ViewCube> aCube = myCube.lock();
    if (!myPressed || !aCube) {
        return false;
    }
    if (!myDragged) {
        // Tested again because the pointer may have moved since the last update, or no update may
        // have come at all.
        myDragged = H::DragOverThreshold (H::Delta (myPressPoint, thePoint));
    }
    // The camera turns only if the element leaves another state here, and that request precedes
    // the redraw.
    if (aCube->SetStateToDetected (ModelPrs_ViewCube::Normal)) {
        if (!myDragged) {
            myListener.OnOrientationChanged (aCube->LastOrientation());
        }
        myListener.OnUpdate();
    }
    myPressed = false;
    myDragged = false;
    return true;
}

} // namespace internal
} // namespace velto
