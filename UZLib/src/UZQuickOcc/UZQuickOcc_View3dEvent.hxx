/*
 * Defines the messages that carry view commands to the dispatcher's worker thread, each a kind
 * plus an optional payload object. A sender fills a payload once through its constructor, wraps it
 * in a UZQuickOcc_View3dEvent and queues it; a receiver reads the kind and asks for the matching
 * class with As. Nothing ties a kind to a payload class at compile time, so both ends must agree
 * on the pairing, and a mismatch shows only as a null from As. Payload fields are const members
 * held by value, so they stay readable after the sender's own variables are gone.
 */
#ifndef _UZQuickOcc_View3dEvent_HeaderFile
#define _UZQuickOcc_View3dEvent_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_Event.hxx>

#include <Base_Allocator.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <gp_Pln.hxx>

#include <QColor>
#include <QMetaType>
#include <QPointF>
#include <QVector3D>

#include <cstdint>
#include <list>
#include <memory>

namespace velto {
namespace internal {

// A plain alias of int, so the compiler does not tell a selection mode from another integer code.
typedef int UZQuickOcc_View3dSelectionMode;

// The allocator is part of the list's type: a std::list with the default allocator does not
// convert to it, and callers must build this exact type.
typedef std::list<ModelPrs_View3dObject, Base_Allocator<ModelPrs_View3dObject>> UZQuickOcc_ObjectList;
typedef std::list<ModelData_Shape, Base_Allocator<ModelData_Shape>>             UZQuickOcc_ShapeList;

//! One command, gesture or setting of the 3D view on its way to the render
//! side: a kind and a shared, immutable payload. Copies share the payload.
class UZQUICK_EXPORT UZQuickOcc_View3dEvent
{
public:
    // The values are written out because TypeName uses them as table positions. A new kind needs
    // its name at the same index.
    enum class Type : std::int32_t
    {
        Display = 0,
        Erase = 1,
        Remove = 2,
        DisplayAll = 3,
        EraseAll = 4,
        RemoveAll = 5,
        Select = 6,
        UnSelect = 7,
        UnSelectAll = 8,
        AddFilter = 9,
        RemoveFilters = 10,
        OnAction = 11,
        MoveTo = 12,
        PanBegin = 13,
        PanUpdate = 14,
        RotateBegin = 15,
        RotateUpdate = 16,
        RotateEnd = 17,
        RotateToAngle = 18,
        RotateToAngleContinued = 19,
        ZoomBegin = 20,
        ZoomUpdate = 21,
        Tap = 22,
        FitArea = 23,
        FitBox = 24,
        ShowGridPlane = 25,
        ShowViewCube = 26,
        ShowGlobalTrihedron = 27,
        TouchGesture = 28,
        ChangeCamera = 29,
        AddClipPlane = 30,
        ChangeClipPlane = 31,
        ShowClipPlane = 32,
        HideClipPlane = 33,
        RemoveClipPlane = 34,
        // The numbering jumps from 34 to 36 here; closing the gap would move the later kinds away
        // from their names.
        Notify = 36,
        Update = 37,
        Antialiasing = 38,
        ChangeBackground = 39,
        ChangeLight = 40,
        ChangeMaterial = 41,
        ChangeThickness = 42,
        ChangeViewCube = 43,
        ChangeProjectionType = 44,
        ChangeGlobalSelectionMode = 45,
        AttachManipulator = 46,
        DetachManipulator = 47,
        ChangeManipulatorStyle = 48,
        ManipulateBegin = 49,
        ManipulateUpdate = 50,
        ChangeGhostStyle = 51,
        ChangeGhostModeEnabled = 52,
        // Reserved for the dispatcher, which pushes it to end its worker. Sent as an ordinary
        // event it would not be delivered, and would stop the worker or use up a stale marker.
        None = 53
    };

    // Needed by the worker loop, which builds an empty event before popping into it, and by Stop,
    // which queues one as the end marker.
    UZQuickOcc_View3dEvent() : myType (Type::None) {}
    // Not explicit, so a bare kind converts to an event without payload; As then returns null for
    // whatever class is asked.
    UZQuickOcc_View3dEvent (Type theType, const std::shared_ptr<UZQuickOcc_Event>& theEvent = nullptr)
        : myType (theType), myEvent (theEvent)
    {
    }

    //! The kind's name, for log lines ("Display", "PanUpdate", ...).
    static const char* TypeName (Type theType);

    //! The payload as one of its classes; null for another class or none.
    template <typename T> const T* As() const { return dynamic_cast<const T*> (myEvent.get()); }

    Type                              myType;
    // Copies in the queue and at the receiver add to the same reference count, and the payload
    // dies with the last of them, on whichever thread that happens.
    std::shared_ptr<UZQuickOcc_Event> myEvent;
};

// The const fields remove assignment, so a payload cannot be refilled for a second command; a new
// one is made instead.
class UZQUICK_EXPORT DisplayEvent : public UZQuickOcc_Event
{
public:
    // The list is copied element by element from a range, so later insertions or removals in the
    // caller's list do not reach a queued event. An empty list gives an event with no objects.
    DisplayEvent (const UZQuickOcc_ObjectList& theObjects, int theDisplayMode, int theSelectionMode,
                  const ModelData_Box& theFitBox = ModelData_Box())
        : myObjects (theObjects.begin(), theObjects.end()),
          myDisplayMode (theDisplayMode),
          mySelectionMode (theSelectionMode),
          myFitBox (theFitBox)
    {
    }
    // Makes a list of one object and leaves myFitBox default-built, the same value the list form
    // takes when no box is passed.
    DisplayEvent (const ModelPrs_View3dObject& theObject, int theDisplayMode, int theSelectionMode)
        : myObjects (1, theObject), myDisplayMode (theDisplayMode), mySelectionMode (theSelectionMode)
    {
    }
    const UZQuickOcc_ObjectList myObjects;
    const int                   myDisplayMode;
    const int                   mySelectionMode;
    //! Fitted at once with the objects shown, unless infinite (no fit).
    const ModelData_Box         myFitBox;
};

// Common base of the payloads that name objects. As uses dynamic_cast, so As<AISObjActionEvent>()
// also succeeds on a SelectAISEvent or an AttachManipulatorEvent; test for the derived class first
// where the difference matters.
class UZQUICK_EXPORT AISObjActionEvent : public UZQuickOcc_Event
{
public:
    explicit AISObjActionEvent (const UZQuickOcc_ObjectList& theObjects) : myObjects (theObjects.begin(), theObjects.end()) {}
    explicit AISObjActionEvent (const ModelPrs_View3dObject& theObject) : myObjects (1, theObject) {}
    const UZQuickOcc_ObjectList myObjects;
};

// Comes in two forms: one object with some of its shapes, or a list of objects without shapes.
class UZQUICK_EXPORT SelectAISEvent : public AISObjActionEvent
{
public:
    // The only constructor that fills myShapes, so a non-empty myShapes implies exactly one entry
    // in myObjects.
    SelectAISEvent (const ModelPrs_View3dObject& theObject, const UZQuickOcc_ShapeList& theShapes, bool theReplace)
        : AISObjActionEvent (theObject), myShapes (theShapes.begin(), theShapes.end()), myReplace (theReplace)
    {
    }
    // myShapes stays empty here, even when the list holds a single object.
    SelectAISEvent (const UZQuickOcc_ObjectList& theObjects, bool theReplace)
        : AISObjActionEvent (theObjects), myReplace (theReplace)
    {
    }
    const UZQuickOcc_ShapeList myShapes;
    const bool                 myReplace;
};

class UZQUICK_EXPORT AttachManipulatorEvent : public AISObjActionEvent
{
public:
    AttachManipulatorEvent (const UZQuickOcc_ObjectList& theObjects, int theMode) : AISObjActionEvent (theObjects), myMode (theMode) {}
    const int myMode;
};

class UZQUICK_EXPORT FitBoxEvent : public UZQuickOcc_Event
{
public:
    // Animation is on unless the sender passes false.
    explicit FitBoxEvent (const ModelData_Box& theBox, bool theIsAnimated = true)
        : myBox (theBox),
          myIsAnimated (theIsAnimated)
    {}
    const ModelData_Box myBox;
    const bool          myIsAnimated;
};

class UZQUICK_EXPORT ApplyFilterEvent : public UZQuickOcc_Event
{
public:
    explicit ApplyFilterEvent (int theFilter) : myFilter (theFilter) {}
    const int myFilter;
};

class UZQUICK_EXPORT OnActionEvent : public UZQuickOcc_Event
{
public:
    explicit OnActionEvent (int theActionId) : myActionId (theActionId) {}
    const int myActionId;
};

// Also matches a TapEvent when asked for through As, since that class derives from it; the event's
// kind tells the two apart.
class UZQUICK_EXPORT OnePointEvent : public UZQuickOcc_Event
{
public:
    explicit OnePointEvent (const QPointF& thePoint) : myPoint (thePoint) {}
    const QPointF myPoint;
};

// Carries the keyboard modifiers along with the point, because the keys may have been released by
// the time the worker gets to the event.
class UZQUICK_EXPORT TapEvent : public OnePointEvent
{
public:
    TapEvent (const QPointF& thePoint, Qt::KeyboardModifiers theModifiers) : OnePointEvent (thePoint), myModifiers (theModifiers) {}
    const Qt::KeyboardModifiers myModifiers;
};

// The points keep the order given and are not sorted into corners: (200, 150) and (40, 30) arrive
// just so, and a receiver that needs a rectangle must order them itself.
class UZQUICK_EXPORT TwoPointEvent : public UZQuickOcc_Event
{
public:
    TwoPointEvent (const QPointF& thePoint1, const QPointF& thePoint2) : myPoint1 (thePoint1), myPoint2 (thePoint2) {}
    const QPointF myPoint1;
    const QPointF myPoint2;
};

// Pan, scale and angle of one gesture step travel together, so other queued events cannot come
// between them.
class UZQUICK_EXPORT TouchGestureEvent : public UZQuickOcc_Event
{
public:
    TouchGestureEvent (const QPointF& thePan, double theScale, double theAngle) : myPan (thePan), myScale (theScale), myAngle (theAngle) {}
    const QPointF myPan;
    const double  myScale;
    const double  myAngle;
};

// The flag has no meaning of its own; the event's kind says what it switches. The explicit
// constructor keeps pointers and numbers from turning into a flag unnoticed.
class UZQUICK_EXPORT BoolEvent : public UZQuickOcc_Event
{
public:
    explicit BoolEvent (bool theValue) : myValue (theValue) {}
    const bool myValue;
};

class UZQUICK_EXPORT RotateToAngleEvent : public UZQuickOcc_Event
{
public:
    // The angle is stored as given, without wrapping or unit conversion: 450 stays 450.
    RotateToAngleEvent (int theAxis, double theAngle) : myAxis (theAxis), myAngle (theAngle) {}
    const int    myAxis;
    const double myAngle;
};

//! The box travels as its two corners taken when the event was made: the
//! item's box lives on the GUI thread and may change meanwhile.
class UZQUICK_EXPORT ClipPlaneEvent : public UZQuickOcc_Event
{
public:
    ClipPlaneEvent (int theIndex, const gp_Pln& thePlane, const QVector3D& theMin, const QVector3D& theMax, bool theEnforce)
        : myIndex (theIndex), myPlane (thePlane), myBoxMin (theMin), myBoxMax (theMax), myEnforce (theEnforce)
    {
    }
    const int       myIndex;
    const gp_Pln    myPlane;
    // QVector3D holds floats while the plane holds doubles, so corners keep about seven digits:
    // 1234567.89 is stored as 1234567.875.
    const QVector3D myBoxMin;
    const QVector3D myBoxMax;
    const bool      myEnforce;
};

// Both colours are always present, whatever the type. The myType here is the background's own
// code, not the event kind of the same name.
class UZQUICK_EXPORT ChangeBackgroundEvent : public UZQuickOcc_Event
{
public:
    ChangeBackgroundEvent (int theType, const QColor& theColor1, const QColor& theColor2) : myType (theType), myColor1 (theColor1), myColor2 (theColor2) {}
    const int    myType;
    const QColor myColor1;
    const QColor myColor2;
};

// Holds a full set of values for the light at myIndex, not a difference, so a sender that changes
// one value must supply the others too.
class UZQUICK_EXPORT ChangeLightEvent : public UZQuickOcc_Event
{
public:
    ChangeLightEvent (int theIndex, bool theIsLightOn, int theType, const QColor& theColor, bool theIsHeadlight, int theOrientationType)
        : myIndex (theIndex), myIsLightOn (theIsLightOn), myType (theType), myColor (theColor), myIsHeadlight (theIsHeadlight),
          myOrientationType (theOrientationType)
    {
    }
    const int    myIndex;
    const bool   myIsLightOn;
    const int    myType;
    const QColor myColor;
    const bool   myIsHeadlight;
    const int    myOrientationType;
};

class UZQUICK_EXPORT ChangeMaterialEvent : public UZQuickOcc_Event
{
public:
    ChangeMaterialEvent (const QColor& theAmbient, const QColor& theDiffuse, const QColor& theSpecular, const QColor& theEmissive, double theShininess)
        : myAmbientColor (theAmbient), myDiffuseColor (theDiffuse), mySpecularColor (theSpecular), myEmissiveColor (theEmissive),
          myShininess (theShininess)
    {
    }
    const QColor myAmbientColor;
    const QColor myDiffuseColor;
    const QColor mySpecularColor;
    const QColor myEmissiveColor;
    const double myShininess;
};

class UZQUICK_EXPORT ChangeThicknessEvent : public UZQuickOcc_Event
{
public:
    explicit ChangeThicknessEvent (double theThickness) : myLineThickness (theThickness) {}
    const double myLineThickness;
};

// Eye, centre and up vector go in one event, so a receiver does not have to work with a new eye
// and an old centre.
class UZQUICK_EXPORT ChangeCameraEvent : public UZQuickOcc_Event
{
public:
    ChangeCameraEvent (const QVector3D& theEye, const QVector3D& theCenter, const QVector3D& theUp) : myEye (theEye), myCenter (theCenter), myUp (theUp) {}
    const QVector3D myEye;
    const QVector3D myCenter;
    const QVector3D myUp;
};

class UZQUICK_EXPORT ChangeViewCubeEvent : public UZQuickOcc_Event
{
public:
    ChangeViewCubeEvent (const QColor& theNormal, const QColor& theHover, const QColor& thePress, const QColor& theText, const QColor& theTrihedronText)
        : myNormalCubeColor (theNormal), myHoverCubeColor (theHover), myPressCubeColor (thePress), myTextCubeColor (theText),
          myTrihedronTextColor (theTrihedronText)
    {
    }
    const QColor myNormalCubeColor;
    const QColor myHoverCubeColor;
    const QColor myPressCubeColor;
    const QColor myTextCubeColor;
    const QColor myTrihedronTextColor;
};

class UZQUICK_EXPORT ChangeProjectionTypeEvent : public UZQuickOcc_Event
{
public:
    explicit ChangeProjectionTypeEvent (int theType) : myProjectionType (theType) {}
    const int myProjectionType;
};

class UZQUICK_EXPORT ChangeGlobalSelectionModeEvent : public UZQuickOcc_Event
{
public:
    ChangeGlobalSelectionModeEvent (UZQuickOcc_View3dSelectionMode theMode, bool theForceUpdate) : myMode (theMode), myForceUpdate (theForceUpdate) {}
    const UZQuickOcc_View3dSelectionMode myMode;
    const bool                           myForceUpdate;
};

class UZQUICK_EXPORT ChangeGhostModeEnabledEvent : public UZQuickOcc_Event
{
public:
    explicit ChangeGhostModeEnabledEvent (bool theEnabled) : myEnabled (theEnabled) {}
    const bool myEnabled;
};

class UZQUICK_EXPORT ChangeGhostStyleEvent : public UZQuickOcc_Event
{
public:
    ChangeGhostStyleEvent (const ModelData_Material& theMaterial, int theStyle) : myMaterial (theMaterial), myStyle (theStyle) {}
    const ModelData_Material myMaterial;
    const int                myStyle;
};

class UZQUICK_EXPORT ChangeManipulatorStyleEvent : public UZQuickOcc_Event
{
public:
    ChangeManipulatorStyleEvent (const QColor& theActive, const QColor& theNonActive, const QColor& theRuler, const QColor& theProtractor, const QColor& theText)
        : myActiveColor (theActive), myNonActiveColor (theNonActive), myRulerColor (theRuler), myProtractorColor (theProtractor), myTextColor (theText)
    {
    }
    const QColor myActiveColor;
    const QColor myNonActiveColor;
    const QColor myRulerColor;
    const QColor myProtractorColor;
    const QColor myTextColor;
};

// The shared pointer keeps the listener alive while the event waits. If the sender lets go first,
// the listener is destroyed where the last event copy goes, which may be the worker thread.
class UZQUICK_EXPORT NotifyEvent : public UZQuickOcc_Event
{
public:
    NotifyEvent (const std::shared_ptr<NotifyListener>& theListener, bool theRedraw) : myListener (theListener), myRedraw (theRedraw) {}
    const std::shared_ptr<NotifyListener> myListener;
    const bool                            myRedraw;
};

} // namespace internal
} // namespace velto

// Must stand outside the namespaces with the full type name, as it specialises a Qt template. It
// lets the event be stored in a QVariant and relies on the public default and copy constructors.
Q_DECLARE_METATYPE (velto::internal::UZQuickOcc_View3dEvent)

#endif
