#ifndef _ModelPrs_GestureDetector_HeaderFile
#define _ModelPrs_GestureDetector_HeaderFile

#include <ModelPrs_GestureDetectorListener.hxx>
#include <ModelPrs_TouchEvent.hxx>

#include <Base_Macro.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Turns mouse, wheel and touch input into gestures. A click and a drag are
//! told apart by distance alone; mouse and touch exclude each other.
class VELTO_EXPORT ModelPrs_GestureDetector
{
public:
    typedef std::vector<ModelPrs_TouchEvent> TouchList;

    explicit ModelPrs_GestureDetector (ModelPrs_GestureDetectorListener& theListener);

    bool MouseBegin (const ModelData_Point2d& thePoint, int theButtons, int theModifiers);
    bool MouseUpdate (const ModelData_Point2d& thePoint, int theButtons, int theModifiers);
    bool MouseEnd (const ModelData_Point2d& thePoint, int theButtons, int theModifiers);
    bool Wheel (const ModelData_Point2d& thePoint, int theDelta);

    bool TouchBegin (const TouchList& thePoints);
    bool TouchUpdate (const TouchList& thePoints);
    bool TouchEnd (const TouchList& thePoints);

    void SetSelectionMode (bool theOn);
    bool SelectionMode() const { return mySelectionMode; }

    //! True while a mouse or touch gesture is in progress.
    bool IsActive() const { return myMouseActive || myTouchActive; }
    bool IsDragging() const { return myDragging; }

    void DetectTwoFingerGesture (const ModelData_Point2d& theFirst,
                                 const ModelData_Point2d& theSecond,
                                 ModelData_Point2d&       theDelta,
                                 double&                  theScale,
                                 double&                  theAngle);

private:
    bool ThresholdPassed (const ModelData_Point2d& thePoint) const;
    //! Begin of the gesture the modifiers choose; false when they choose none.
    void ReportBegin (int theModifiers, const ModelData_Point2d& thePoint);
    void TouchUpdateImpl (const TouchList& thePoints);

    bool                              myTouchActive;
    TouchList                         myTouchPoints;
    bool                              myMouseActive;
    int                               myButtons;
    int                               myModifiers;
    bool                              myDragging;
    bool                              mySelectionMode;
    int                               myControlButton;
    ModelData_Point2d                 myStartPoint;
    ModelData_Point2d                 myLastPoint;
    ModelData_Point2d                 myTwoFingerCentre;
    double                            myTwoFingerDistance;
    double                            myTwoFingerAngle;
    ModelPrs_GestureDetectorListener& myListener;
};

} // namespace internal
} // namespace velto

#endif
