/*
 * Declares the view item through which QML and C++ drive a 3D scene: settings are properties,
 * commands are methods, and input arrives through overridden Qt Quick handlers. Requests travel as
 * event values, a type with an optional shared payload, to the renderer that createRenderer
 * supplies, while signals report selection, manipulator and property changes to the application.
 * The item's state sits behind one shared pointer, which Impl() also hands out. Order matters
 * among the camera calls: resetOrientation shows only with a later fit, and fitAllAfterDisplay
 * belongs after the last Display batch.
 */
#ifndef _UZQuickOcc_View3d_HeaderFile
#define _UZQuickOcc_View3d_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_GestureState.hxx>
#include <UZQuickOcc_SelectionType.hxx>
#include <UZQuickOcc_View3dEvent.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_SelectionFilterType.hxx>

#include <QColor>
#include <QPointF>
#include <QQuickFramebufferObject>
#include <QRect>
#include <QVector3D>

#include <memory>

namespace velto {

namespace internal {
// A forward declaration is enough here because a shared_ptr fixes its deleter where the object is
// created. Code that includes this header therefore does not depend on the layout of the
// implementation.
class UZQuickOcc_View3dImpl;
}

//! The Qt Quick item of the desktop's 3D view. It lives on the GUI thread
//! and never touches the kernel: every command, setting and gesture becomes
//! a view event sent through its dispatcher or with the next frame to the
//! renderer on the render thread.
class UZQUICK_EXPORT UZQuickOcc_View3d : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY (velto::UZQuickOcc_BoundingBox* bndBox READ bndBox NOTIFY bndBoxChanged)
    Q_PROPERTY (int controlMouseButton READ controlMouseButton WRITE setControlMouseButton NOTIFY controlMouseButtonChanged)
    Q_PROPERTY (QRect viewCubeGeometry READ viewCubeGeometry WRITE setViewCubeGeometry NOTIFY viewCubeGeometryChanged)
    Q_PROPERTY (int viewCubeFontSize READ viewCubeFontSize WRITE setViewCubeFontSize NOTIFY viewCubeFontSizeChanged)
    Q_PROPERTY (bool showGridPlane READ showGridPlane WRITE setShowGridPlane NOTIFY showGridPlaneChanged)
    Q_PROPERTY (bool showViewCube READ showViewCube WRITE setShowViewCube NOTIFY showViewCubeChanged)
    Q_PROPERTY (bool showGlobalTrihedron READ showGlobalTrihedron WRITE setShowGlobalTrihedron NOTIFY showGlobalTrihedronChanged)
    Q_PROPERTY (bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY (bool highlightEnabled READ highlightEnabled WRITE setHighlightEnabled NOTIFY highlightEnabledChanged)
    Q_PROPERTY (MouseMode mouseMode READ mouseMode WRITE setMouseMode NOTIFY mouseModeChanged)
    Q_PROPERTY (ProjectionType projectionType READ projectionType WRITE setProjectionType NOTIFY projectionTypeChanged)

public:
    enum MouseMode
    {
        Normal  = 0,
        FitArea = 1
    };
    // Registers the names with the meta-object, so that the mouseMode property can carry the enum
    // and QML can name its values. QML sees only enumerators that start with a capital letter, so
    // new ones must keep to that.
    Q_ENUM (MouseMode)

    enum ProjectionType
    {
        // Differs only by case from ISOMETRIC in ViewOrientation, and both are unscoped in the
        // same class. From QML, where enums are plain numbers, Isometric passed to
        // setViewOrientation arrives as 0, which is FRONT, while ISOMETRIC arrives as 6.
        Isometric   = 0,
        Perspective = 1
    };
    Q_ENUM (ProjectionType)

    enum ViewOrientation
    {
        // The values are explicit, so reordering the lines changes nothing for QML code or stored
        // settings that hold the number; changing a value does.
        FRONT     = 0,
        BACK      = 1,
        TOP       = 2,
        BOTTOM    = 3,
        LEFT      = 4,
        RIGHT     = 5,
        ISOMETRIC = 6
    };
    Q_ENUM (ViewOrientation)

    //! Drawn by the renderer after every frame, with the item's framebuffer bound.
    class PostRenderer
    {
    public:
        // Virtual, so that deleting an implementation through a PostRenderer pointer runs the
        // derived destructor as well.
        virtual ~PostRenderer() {}
        // Called on the render thread, so an implementation must not read or change GUI-thread
        // objects without its own synchronisation.
        virtual void Render() = 0;
        // Has an empty body, so an implementation that holds no resources needs to override Render
        // alone.
        virtual void Release() {}
    };

    typedef internal::UZQuickOcc_ObjectList           ObjectList;
    typedef internal::UZQuickOcc_ShapeList            ShapeList;
    // Lets callers name the mode through this class instead of reaching into the internal
    // namespace.
    typedef internal::UZQuickOcc_View3dSelectionMode  SelectionMode;

    explicit UZQuickOcc_View3d (QQuickItem* theParent = nullptr);
    ~UZQuickOcc_View3d() override;

    // Returns a reference to the item's own pointer. A caller that may outlive the item has to
    // copy the shared_ptr, since the reference dangles once the item is destroyed.
    const std::shared_ptr<internal::UZQuickOcc_View3dImpl>& Impl() const { return myImpl; }

    // The property has no WRITE accessor: QML can read the box object and follow bndBoxChanged,
    // but cannot put another object in its place.
    UZQuickOcc_BoundingBox* bndBox() const;
    int                     controlMouseButton() const;
    QRect                   viewCubeGeometry() const;
    int                     viewCubeFontSize() const;
    bool                    showGridPlane() const;
    bool                    showViewCube() const;
    bool                    showGlobalTrihedron() const;
    bool                    selectable() const;
    bool                    highlightEnabled() const;
    MouseMode               mouseMode() const;
    ProjectionType          projectionType() const;
    // Not backed by a property or a change signal, so QML cannot bind to it and C++ code has to
    // ask again after a change.
    SelectionMode           GetGlobalSelectionMode() const;

    //! The objects shown; with a box (not infinite) the view is fitted to
    //! it, at once, in the step that shows them: no frame shows them
    //! before the fit. As any fit not animated, it is left out while the
    //! camera travels.
    void Display (const ObjectList& theObjects, int theDisplayMode, SelectionMode theSelectionMode,
                  const ModelData_Box& theFitBox = ModelData_Box());
    // This overload has no fit box. To show one object and fit to it in the same step, pass a list
    // holding just that object to the overload above.
    void Display (const ModelPrs_View3dObject& theObject, int theDisplayMode, SelectionMode theSelectionMode);
    void Erase (const ObjectList& theObjects);
    void Erase (const ModelPrs_View3dObject& theObject);
    void Remove (const ModelPrs_View3dObject& theObject);
    void Remove (const ObjectList& theObjects);
    void EraseAll();
    void RemoveAll();
    void Select (const ModelPrs_View3dObject& theObject, const ShapeList& theShapes, bool theReplace);
    void Select (const ObjectList& theObjects, bool theReplace);
    void UnSelect (const ModelPrs_View3dObject& theObject, const ShapeList& theShapes);
    void UnSelect (const ObjectList& theObjects);
    void UnSelectAll();
    void AddFilter (ModelPrs_SelectionFilterType theFilter);
    void RemoveFilters();
    void SetGlobalSelectionMode (SelectionMode theMode, bool theForceUpdate);
    void AttachManipulator (const ObjectList& theObjects, int theMode);
    void DetachManipulator();
    // The up vector must not be parallel to the line from eye to target, or the roll of the camera
    // is undefined. With eye (0, 0, 10) and target (0, 0, 0), up (0, 1, 0) works and (0, 0, 1)
    // does not. QVector3D stores floats, so large coordinates lose digits: 16777217 becomes
    // 16777216.
    void ChangeCameraView (const QVector3D& theEye, const QVector3D& theTarget, const QVector3D& theUp);
    void ChangeGhostHideStyle (const ModelData_Material& theMaterial, int theStyle);
    void ChangeGhostHideModeEnabled (bool theEnabled);
    void Update (bool theImmediately);

    //! true: with the next frame; false: through the dispatcher.
    void addEvent (const internal::UZQuickOcc_View3dEvent& theEvent, bool theImmediately);

    // The argument is a raw pointer, so its type transfers no ownership; the object must stay
    // alive for as long as frames may still call it.
    void SetPostRenderer (PostRenderer* theRenderer);

    // Static, so an application can call it before any view exists. Qt cannot deliver a queued
    // signal whose argument types are unknown to its meta-type system.
    static void RegisterQtTypes();

    Q_INVOKABLE void changeManipulatorStyle (QColor theActiveColor, QColor theNonActiveColor, QColor theRulerColor,
                                             QColor theProtractorColor, QColor theTextColor);
    Q_INVOKABLE void fitAll (bool theImmediately);
    // Lets QML call fitAll without an argument; it stands for fitAll (true).
    Q_INVOKABLE void fitAll() { fitAll (true); }
    //! At the end of a display, behind its batches: fits all, at once when
    //! the view stands as the last batch's fit left it, else animated.
    void fitAllAfterDisplay();
    //! The view fitted to theBox; theIsAnimated: the camera travels there
    //! over some frames, else the next frame shows it fitted.
    Q_INVOKABLE void fitBox (velto::ModelData_Box theBox, bool theIsAnimated = true);
    Q_INVOKABLE void setViewOrientation (ViewOrientation theOrientation);
    //! The view looks from the default (isometric) direction from its next
    //! fit on, with no turn shown: a new model is first seen from there.
    void resetOrientation();
    Q_INVOKABLE void rotateToAngle (int theType, double theAngle);
    // The plane is given by a point on it and its normal: point (0, 0, 5) with normal (0, 0, 1)
    // describes the plane z = 5. The normal must not be the zero vector, which has no direction.
    Q_INVOKABLE int  addClipPlane (double thePointX, double thePointY, double thePointZ, double theNormalX, double theNormalY, double theNormalZ);
    Q_INVOKABLE void changeClipPlane (int theIndex, double thePointX, double thePointY, double thePointZ, double theNormalX,
                                      double theNormalY, double theNormalZ, bool theEnforce);
    Q_INVOKABLE void changeClipPlane (int theIndex, double thePointX, double thePointY, double thePointZ, double theNormalX,
                                      double theNormalY, double theNormalZ)
    {
        // The seven-argument form is the eight-argument one with theEnforce set to false, so both
        // share one implementation.
        changeClipPlane (theIndex, thePointX, thePointY, thePointZ, theNormalX, theNormalY, theNormalZ, false);
    }
    Q_INVOKABLE void showClipPlane (int theIndex);
    Q_INVOKABLE void highlightClipPlane (int theIndex, bool theHighlight);
    Q_INVOKABLE void hideClipPlane (int theIndex);
    Q_INVOKABLE void removeClipPlane (int theIndex);
    Q_INVOKABLE void setBackground (int theType, QColor theColor1, QColor theColor2);
    Q_INVOKABLE void changeViewCube (QColor theNormalCubeColor, QColor theHoverCubeColor, QColor thePressCubeColor,
                                     QColor theTextCubeColor, QColor theTrihedronTextColor);
    Q_INVOKABLE void changeLight (int theIndex, bool theIsLightOn, int theType, QColor theColor, bool theIsHeadlight, int theOrientationType);
    Q_INVOKABLE void changeMaterial (QColor theAmbientColor, QColor theDiffuseColor, QColor theSpecularColor, QColor theEmissiveColor,
                                     double theShininess);
    // QML tells the two overloads apart by argument count, two here against five above; a further
    // overload should keep its count distinct.
    Q_INVOKABLE void changeMaterial (int theType, QObject* theResult);
    Q_INVOKABLE void changeThickness (double theLineThickness);

public Q_SLOTS:
    // These slots are also the WRITE accessors of the properties. QML bindings are evaluated again
    // only on the notify signal, so a setter that changes a value has to emit it.
    void setControlMouseButton (int theButton);
    void setViewCubeGeometry (QRect theGeometry);
    void setViewCubeFontSize (int theFontSize);
    void setShowGridPlane (bool theValue);
    void setShowViewCube (bool theValue);
    void setShowGlobalTrihedron (bool theValue);
    void setSelectable (bool theValue);
    void setHighlightEnabled (bool theValue);
    void setMouseMode (MouseMode theMode);
    void setProjectionType (ProjectionType theType);

protected Q_SLOTS:
    // Protected for C++ callers, yet as a slot it can still be invoked by name through the
    // meta-object.
    void SetCursor (uint theType);

Q_SIGNALS:
    void bndBoxChanged();
    void controlMouseButtonChanged();
    void viewCubeGeometryChanged();
    void viewCubeFontSizeChanged();
    void showGridPlaneChanged();
    void showViewCubeChanged();
    void showGlobalTrihedronChanged();
    void selectableChanged();
    void highlightEnabledChanged();
    void mouseModeChanged();
    void projectionTypeChanged();
    void removedAll();
    void selectionChanged (velto::SelectionType theSelection);
    void contextMenuRequired (int theX, int theY);
    void inited (bool theStatus);
    // The argument types are spelled with their full namespace because moc records them as text,
    // and string-based connections and type lookups compare that text.
    void action (velto::internal::UZQuickOcc_View3dEvent theEvent);
    void manipulatorMoved();
    void manipulatorFinished (velto::ModelData_Transformation theTransformation);

protected:
    // Qt Quick delivers these only for input the item accepts: a button missing from the accepted
    // mouse buttons gives no press, and a press left ignored is followed by neither moves nor
    // release.
    void      mousePressEvent (QMouseEvent* theEvent) override;
    void      mouseMoveEvent (QMouseEvent* theEvent) override;
    void      mouseReleaseEvent (QMouseEvent* theEvent) override;
    void      wheelEvent (QWheelEvent* theEvent) override;
    void      touchEvent (QTouchEvent* theEvent) override;
    // Hover events reach an item only while it accepts them, a setting separate from the accepted
    // mouse buttons.
    void      hoverEnterEvent (QHoverEvent* theEvent) override;
    void      hoverMoveEvent (QHoverEvent* theEvent) override;
    void      hoverLeaveEvent (QHoverEvent* theEvent) override;
    // Qt calls this on the render thread while the GUI thread is blocked, then owns and deletes
    // the returned renderer there. The method is const, but that protects only the myImpl pointer,
    // not the object behind it.
    Renderer* createRenderer() const override;

private:
    // Takes a single point, since a plain move has no origin; the gestures below carry a start and
    // an end.
    void onMoveTo (internal::UZQuickOcc_GestureState theState, QPointF thePoint);
    void onPan (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void onRotate (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void onManipulate (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void onZoom (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    void onSelection (internal::UZQuickOcc_GestureState theState, QPointF theStart, QPointF theEnd);
    // The payload may be null for events whose type says everything. It is shared, not copied, and
    // only its reference count is thread-safe, so its contents must not be changed once the event
    // is sent.
    void addFrameEvent (internal::UZQuickOcc_View3dEvent::Type theType, const std::shared_ptr<internal::UZQuickOcc_Event>& thePayload = nullptr);
    void addDispatchedEvent (internal::UZQuickOcc_View3dEvent::Type theType, const std::shared_ptr<internal::UZQuickOcc_Event>& thePayload = nullptr);

private:
    // Shared ownership means that the implementation can outlive the item while another holder
    // keeps a copy, so code reached through it must not assume that the item still exists.
    std::shared_ptr<internal::UZQuickOcc_View3dImpl> myImpl;
};

} // namespace velto

// The macro specialises a Qt template, so it has to stand outside the namespace with fully
// qualified names. It lets the value travel in a QVariant, and the type must be
// default-constructible and copyable.
Q_DECLARE_METATYPE (velto::UZQuickOcc_BoundingBox*)
Q_DECLARE_METATYPE (velto::ModelData_Box)

#endif
