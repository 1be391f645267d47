/*
 * A detector calls these methods synchronously from its input functions; drag gestures pass the
 * start and current points, while wheel and two-finger input arrives as ready-made factors and
 * differences.
 */
#ifndef _ModelPrs_GestureDetectorListener_HeaderFile
#define _ModelPrs_GestureDetectorListener_HeaderFile

#include <ModelData_Point2d.hxx>
#include <ModelPrs_GestureState.hxx>

namespace velto {
namespace internal {

//! Receives the gestures a detector recognises.
class ModelPrs_GestureDetectorListener
{
public:
    virtual ~ModelPrs_GestureDetectorListener() {}

    virtual void OnMoveTo (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint)                                     = 0;
    virtual void OnPan (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent)    = 0;
    virtual void OnRotate (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) = 0;
    virtual void OnZoom (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent)   = 0;
    // theFactor multiplies the scale: above 1 for a positive wheel delta, below 1 for a negative
    // one.
    virtual void OnZoomAtPoint (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theFactor)              = 0;
    virtual void OnTap (const ModelData_Point2d& thePoint, int theModifiers)                                                       = 0;
    virtual void OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers)                                               = 0;
    virtual void OnTurn (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theAngle)                      = 0;
    // Carries no state, as each call holds the change since the previous touch event. theDelta has
    // y up, and theAngle is in degrees and may include an extra full turn.
    virtual void OnGesture (const ModelData_Point2d& theDelta, double theScale, double theAngle)                                   = 0;
    // The detector sends Update and End here, each with the start point.
    virtual void OnSelection (ModelPrs_GestureState theState, const ModelData_Point2d& theStart, const ModelData_Point2d& theCurrent) = 0;
};

} // namespace internal
} // namespace velto

#endif
