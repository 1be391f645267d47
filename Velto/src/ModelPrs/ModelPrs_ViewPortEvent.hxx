/*
 * Defines the records that carry viewport input, commands and settings from the code that posts
 * them to the code that carries them out. An event pairs a kind number with a payload object held
 * by pointer. The kind tells the reader which payload class to ask for, and ModelPrs_EventData()
 * checks that choice at run time.
 */
#ifndef _ModelPrs_ViewPortEvent_HeaderFile
#define _ModelPrs_ViewPortEvent_HeaderFile

#include <ModelData_Box.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelPrs_AxisType.hxx>
#include <ModelPrs_CameraPositionType.hxx>
#include <ModelPrs_Event.hxx>
#include <ModelPrs_OneValueEventImpl.hxx>

namespace velto {
namespace internal {

//! A viewport event: the generic event record, with the kinds below.
typedef ModelPrs_Event ModelPrs_ViewPortEvent;

//! Kinds of viewport events. Continuations (3, 5, 7) and hover moves (1) of
//! one frame are merged to their latest value.
enum ModelPrs_ViewPortEventType
{
    ModelPrs_VPE_None               = 0,
    // Carries one point, as do the pan, rotate and zoom kinds.
    ModelPrs_VPE_MoveTo             = 1,
    ModelPrs_VPE_PanBegin           = 2,
    ModelPrs_VPE_Pan                = 3,
    ModelPrs_VPE_RotateBegin        = 4,
    ModelPrs_VPE_Rotate             = 5,
    ModelPrs_VPE_ZoomBegin          = 6,
    ModelPrs_VPE_Zoom               = 7,
    // Carries an axis and an angle in ModelPrs_RotateToAngleEventImpl.
    ModelPrs_VPE_RotateToAngle      = 8,
    ModelPrs_VPE_RotateByAngle      = 9,
    ModelPrs_VPE_Tap                = 10,
    ModelPrs_VPE_TouchGesture       = 11,
    ModelPrs_VPE_FitBox             = 12,
    ModelPrs_VPE_FitArea            = 13,
    // The payload is a single bool, the animated flag.
    ModelPrs_VPE_FitAll             = 14,
    ModelPrs_VPE_ProjectionType     = 15,
    ModelPrs_VPE_CameraPositionType = 16,
    ModelPrs_VPE_CameraView         = 17,
    ModelPrs_VPE_GridPlane          = 18,
    ModelPrs_VPE_Trihedron          = 19,
    // Carries two corners with y up, while the corners of a fit area keep y down.
    ModelPrs_VPE_RubberBand         = 26,
    ModelPrs_VPE_BackgroundStyle    = 27,
    ModelPrs_VPE_ViewCubeStyle      = 28,
    ModelPrs_VPE_Resize             = 29,
    ModelPrs_VPE_BoundingBox        = 30
};

// Payload of the rubber band, and the base of the fit area payload.
class ModelPrs_TwoPointEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_TwoPointEventImpl (ModelData_Point2d theFirst, ModelData_Point2d theSecond)
        : First (theFirst), Second (theSecond)
    {
    }
    ModelData_Point2d First;
    ModelData_Point2d Second;
};

// As a derived class it also answers a request for ModelPrs_TwoPointEventImpl, so check the event
// kind to tell a fit area from a rubber band.
class ModelPrs_FitAreaEventImpl : public ModelPrs_TwoPointEventImpl
{
public:
    ModelPrs_FitAreaEventImpl (ModelData_Point2d theFirst, ModelData_Point2d theSecond, bool theAnimated)
        : ModelPrs_TwoPointEventImpl (theFirst, theSecond), Animated (theAnimated)
    {
    }
    bool Animated;
};

class ModelPrs_RotateToAngleEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_RotateToAngleEventImpl (ModelPrs_AxisType theAxis, double theAngle) : Axis (theAxis), Angle (theAngle) {}
    ModelPrs_AxisType Axis;
    double            Angle;
};

// The tapped point is the inherited value; only the keyboard modifiers are added.
class ModelPrs_TapEventImpl : public ModelPrs_OneValueEventImpl<ModelData_Point2d>
{
public:
    ModelPrs_TapEventImpl (const ModelData_Point2d& thePoint, int theModifiers)
        : ModelPrs_OneValueEventImpl<ModelData_Point2d> (thePoint), Modifiers (theModifiers)
    {
    }
    int Modifiers;
};

// One combined step of move, zoom and turn. A part that is not wanted gets its neutral value:
// point (0, 0), scale 1 or angle 0.
class ModelPrs_TouchGestureEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_TouchGestureEventImpl (const ModelData_Point2d& thePoint, double theScale, double theAngle)
        : Point (thePoint), Scale (theScale), Angle (theAngle)
    {
    }
    // Holds a displacement, not a position: OnGesture() passes its delta here.
    ModelData_Point2d Point;
    double            Scale;
    double            Angle;
};

// The box to fit is the inherited value.
class ModelPrs_FitBoxEventImpl : public ModelPrs_OneValueEventImpl<ModelData_Box>
{
public:
    ModelPrs_FitBoxEventImpl (const ModelData_Box& theBox, bool theAnimated)
        : ModelPrs_OneValueEventImpl<ModelData_Box> (theBox), Animated (theAnimated)
    {
    }
    bool Animated;
};

class ModelPrs_ChangeCameraPositionTypeEventImpl : public ModelPrs_OneValueEventImpl<ModelPrs_CameraPositionType>
{
public:
    ModelPrs_ChangeCameraPositionTypeEventImpl (ModelPrs_CameraPositionType theType, bool theAnimated)
        : ModelPrs_OneValueEventImpl<ModelPrs_CameraPositionType> (theType), Animated (theAnimated)
    {
    }
    bool Animated;
};

// The wanted camera position is the inherited value.
class ModelPrs_ChangeCameraViewEventImpl : public ModelPrs_EventImpl
{
public:
    // Takes the camera as eye, centre and up direction, stored as given with no check that they
    // fit together.
    ModelPrs_ChangeCameraViewEventImpl (const ModelData_Point&     theEye,
                                        const ModelData_Point&     theCentre,
                                        const ModelData_Direction& theUp,
                                        bool                       theAnimated)
        : Eye (theEye), Centre (theCentre), Up (theUp), Animated (theAnimated)
    {
    }
    ModelData_Point     Eye;
    ModelData_Point     Centre;
    ModelData_Direction Up;
    bool                Animated;
};

//! The payload of an event as its concrete class; null when the event has
//! another payload or none.
template <typename T>
const T* ModelPrs_EventData (const ModelPrs_Event& theEvent)
{
    // The cast also succeeds for a base class of the payload. It needs the exact template argument
    // for one-value payloads: a bool payload read as an int gives null.
    return dynamic_cast<const T*> (theEvent.Data.get());
}

} // namespace internal
} // namespace velto

#endif
