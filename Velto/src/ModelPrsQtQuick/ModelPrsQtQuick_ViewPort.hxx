/*
 * Puts the kit's viewport into a Qt Quick scene as an item with QML properties, split between two
 * threads. The item holds the viewport in a shared pointer and belongs to the GUI thread, while
 * the Renderer that Qt obtains through createRenderer works on the scene graph's render thread. Qt
 * blocks the GUI thread during synchronize, which makes that call the place to carry state across,
 * and runs render afterwards. Redraw requests travel the other way, as events posted to the item.
 */
#ifndef _ModelPrsQtQuick_ViewPort_HeaderFile
#define _ModelPrsQtQuick_ViewPort_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>
#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_ViewCubeStyle.hxx>

#include <QQuickFramebufferObject>
#include <QRect>

#include <memory>

namespace velto {
class ModelPrs_Scene;

namespace internal {
class ModelPrsQtQuick_RendererImpl;
class ModelPrsQtQuick_ViewPortImpl;
} // namespace internal

//! The kit's Qt Quick item showing a presentation scene: a thin adapter that
//! hands every property, fit and pointer event to the kit's viewport, and
//! draws the kit's picture into the item's framebuffer on the render thread.
class VELTO_EXPORT ModelPrsQtQuick_ViewPort : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY (MouseMode mouseMode READ mouseMode WRITE setMouseMode NOTIFY mouseModeChanged)
    Q_PROPERTY (bool selectionEnabled READ selectionEnabled WRITE setSelectionEnabled NOTIFY selectionEnabledChanged)
    Q_PROPERTY (bool highlightEnabled READ highlightEnabled WRITE setHighlightEnabled NOTIFY highlightEnabledChanged)
    Q_PROPERTY (bool trihedronEnabled READ trihedronEnabled WRITE setTrihedronEnabled NOTIFY trihedronEnabledChanged)
    Q_PROPERTY (bool gridPlaneEnabled READ gridPlaneEnabled WRITE setGridPlaneEnabled NOTIFY gridPlaneEnabledChanged)
    Q_PROPERTY (bool viewCubeEnabled READ viewCubeEnabled WRITE setViewCubeEnabled NOTIFY viewCubeEnabledChanged)
    Q_PROPERTY (QRect viewCubeGeometry READ viewCubeGeometry WRITE setViewCubeGeometry NOTIFY viewCubeGeometryChanged)
    Q_PROPERTY (QObject* viewCubeStyle READ viewCubeStyle WRITE setViewCubeStyle NOTIFY viewCubeStyleChanged)
    Q_PROPERTY (QObject* backgroundStyle READ backgroundStyle WRITE setBackgroundStyle NOTIFY backgroundStyleChanged)
    Q_PROPERTY (CameraProjectionType cameraProjectionType READ cameraProjectionType WRITE setCameraProjectionType NOTIFY cameraProjectionTypeChanged)

public:
    enum MouseMode
    {
        Normal  = 0,
        FitArea = 1
    };
    // Puts the enumerator names into the meta-object, so QML can use them and the mouseMode
    // property has a known type; it must follow the enum's declaration.
    Q_ENUM (MouseMode)

    enum CameraProjectionType
    {
        Isometric   = 0,
        Perspective = 1
    };
    Q_ENUM (CameraProjectionType)

    //! Drives the kit's OpenGL renderer inside Qt's framebuffer object.
    class VELTO_EXPORT Renderer : public QQuickFramebufferObject::Renderer
    {
    public:
        Renderer();
        ~Renderer() override;
        // Qt binds the framebuffer object before this call. OpenGL state is shared with the rest
        // of the scene graph, so nothing may be assumed about it on entry.
        void                      render() override;
        // theSize is in device pixels: an item of 200 x 100 at a pixel ratio of 2 asks for 400 x
        // 200. Qt owns the returned object and by default asks for a new one when the item's size
        // changes.
        QOpenGLFramebufferObject* createFramebufferObject (const QSize& theSize) override;
        // The one call of the three in which the item may be touched, as the GUI thread is stopped
        // meanwhile.
        void                      synchronize (QQuickFramebufferObject* theItem) override;

    private:
        // A shared pointer can hold the forward-declared type here, since its deleter is fixed
        // where the object is created; a unique pointer would need the full type wherever it is
        // destroyed.
        std::shared_ptr<internal::ModelPrsQtQuick_RendererImpl> myImpl;
    };

    explicit ModelPrsQtQuick_ViewPort (QQuickItem* theParent = nullptr);
    ~ModelPrsQtQuick_ViewPort() override;

    MouseMode            mouseMode() const;
    bool                 selectionEnabled() const;
    bool                 highlightEnabled() const;
    bool                 trihedronEnabled() const;
    bool                 gridPlaneEnabled() const;
    bool                 viewCubeEnabled() const;
    QRect                viewCubeGeometry() const;
    QObject*             viewCubeStyle() const;
    QObject*             backgroundStyle() const;
    CameraProjectionType cameraProjectionType() const;

    void setMouseMode (MouseMode theMode);
    void setSelectionEnabled (bool theValue);
    void setHighlightEnabled (bool theValue);
    void setTrihedronEnabled (bool theValue);
    void setGridPlaneEnabled (bool theValue);
    void setViewCubeEnabled (bool theValue);
    void setViewCubeGeometry (const QRect& theGeometry);
    // The parameter type admits any QObject, or null, while the implementation stores concrete
    // style classes, so the type has to be checked before storing.
    void setViewCubeStyle (QObject* theStyle);
    void setBackgroundStyle (QObject* theStyle);
    void setCameraProjectionType (CameraProjectionType theType);

    // Callable from QML, unlike AttachToScene and the fitBox pair, which are plain C++ members.
    Q_INVOKABLE void fitAll();
    Q_INVOKABLE void animatedFitAll();

    bool AttachToScene (const ModelPrs_Scene& theScene);
    void fitBox (const ModelData_Box& theBox);
    void animatedFitBox (const ModelData_Box& theBox);

    // These four exchange the kit's own style values; the accessors that differ only in the first
    // letter's case exchange the QObject wrappers used by QML.
    const ModelPrs_BackgroundStyle& BackgroundStyle() const;
    void                            SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    const ModelPrs_ViewCubeStyle&   ViewCubeStyle() const;
    void                            SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);

    // The pointer stays owned by myImpl: callers must not delete it or keep it beyond the
    // viewport's life.
    internal::ModelPrsQtQuick_ViewPortImpl* Impl() const { return myImpl.get(); }

    //! Registers the QML types (module "Velto" 1.2) and points the kernel at
    //! its GLSL include files when nothing else does.
    static void RegisterQtTypes();

    // Qt calls this on the render thread with the GUI thread blocked, then owns the returned
    // renderer and deletes it on the render thread.
    QQuickFramebufferObject::Renderer* createRenderer() const override;
    // The update requests posted by the implementation's Update arrive here, on the item's own
    // thread.
    bool                               event (QEvent* theEvent) override;

Q_SIGNALS:
    // QML bindings re-evaluate a property when its notify signal is emitted, so a change made
    // without it goes unnoticed there.
    void mouseModeChanged();
    void selectionEnabledChanged();
    void highlightEnabledChanged();
    void trihedronEnabledChanged();
    void gridPlaneEnabledChanged();
    void viewCubeEnabledChanged();
    void viewCubeGeometryChanged();
    void viewCubeStyleChanged();
    void backgroundStyleChanged();
    void cameraProjectionTypeChanged();

protected:
    void mousePressEvent (QMouseEvent* theEvent) override;
    void mouseMoveEvent (QMouseEvent* theEvent) override;
    void mouseReleaseEvent (QMouseEvent* theEvent) override;
    void wheelEvent (QWheelEvent* theEvent) override;
    // Qt delivers hover events to an item only after it has opted in with setAcceptHoverEvents.
    void hoverEnterEvent (QHoverEvent* theEvent) override;
    void hoverMoveEvent (QHoverEvent* theEvent) override;
    void hoverLeaveEvent (QHoverEvent* theEvent) override;
    void touchEvent (QTouchEvent* theEvent) override;

private:
    std::shared_ptr<internal::ModelPrsQtQuick_ViewPortImpl> myImpl;
};

} // namespace velto

#endif
