/*
 * Puts a Velto viewport into a Qt Quick scene as a framebuffer item. Property setters compare,
 * pass the value to myImpl and signal, while mouse, wheel and hover events are turned into
 * toolkit-neutral ones and passed on as well. The nested Renderer draws for the scene graph:
 * synchronize fetches the OpenGL renderer, createFramebufferObject passes the size on, and render
 * fills Qt's framebuffer. While an animation runs, render posts an UpdateRequest to the item,
 * whose event() schedules the next frame. RegisterQtTypes must run before QML that uses these
 * types is loaded.
 */
#include <ModelPrsQtQuick_ViewPort.hxx>

#include <ModelPrsQtQuick_ViewPortHelper.hxx>
#include <ModelPrsQtQuick_ViewPortImpl.hxx>

#include <Base_Logger.hxx>
#include <ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <ModelPrs_OCCRendererBackend.hxx>
#include <ModelPrs_OpenGlViewPortImplBackend.hxx>
#include <ModelPrs_MouseEvent.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_Size.hxx>

#include <QCoreApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtQml>

#include <cstdlib>
#include <fstream>
#include <string>

// Outside any namespace: the resource initialiser declares a global function.
static void ModelPrsQtQuick_InitQtResources()
{
    // Registers the compiled-in resources explicitly, which is needed when the library is linked
    // statically, as the linker may otherwise drop them.
    Q_INIT_RESOURCE (VeltoViewQtQuick);
}

namespace velto {

using internal::ModelPrsQtQuick_ViewPortHelper;
using internal::ModelPrsQtQuick_ViewPortImpl;
using internal::ModelPrs_MouseEvent;
using internal::ModelPrs_WheelEvent;
using internal::ModelPrs_OpenGlRenderer;

ModelPrsQtQuick_ViewPort::ModelPrsQtQuick_ViewPort (QQuickItem* theParent)
    : QQuickFramebufferObject (theParent), myImpl (std::make_shared<ModelPrsQtQuick_ViewPortImpl> (this))
{
    // The control button's value is cast straight to Qt's flags, so both enums must use the same
    // bits. Qt delivers no press for a button left out of this mask.
    setAcceptedMouseButtons (Qt::MouseButtons (static_cast<int> (myImpl->ControlMouseButton())) | Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents (true);
    setAcceptTouchEvents (false);
    // OpenGL counts rows from the bottom and Qt Quick from the top; without the flip the picture
    // would stand on its head.
    setMirrorVertically (true);
}

ModelPrsQtQuick_ViewPort::~ModelPrsQtQuick_ViewPort() = default;

// A plain cast: the numbers behind the mode must agree with this class's MouseMode values.
ModelPrsQtQuick_ViewPort::MouseMode ModelPrsQtQuick_ViewPort::mouseMode() const { return static_cast<MouseMode> (myImpl->CurrentMouseMode()); }
bool ModelPrsQtQuick_ViewPort::selectionEnabled() const { return myImpl->SelectionEnabled(); }
bool ModelPrsQtQuick_ViewPort::highlightEnabled() const { return myImpl->HighlightEnabled(); }
bool ModelPrsQtQuick_ViewPort::trihedronEnabled() const { return myImpl->TrihedronEnabled(); }
bool ModelPrsQtQuick_ViewPort::gridPlaneEnabled() const { return myImpl->GridPlaneEnabled(); }
bool ModelPrsQtQuick_ViewPort::viewCubeEnabled() const { return myImpl->ViewCubeEnabled(); }
QRect ModelPrsQtQuick_ViewPort::viewCubeGeometry() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myImpl->ViewCubeGeometry()); }
QObject* ModelPrsQtQuick_ViewPort::viewCubeStyle() const { return myImpl->viewCubeStyle(); }
QObject* ModelPrsQtQuick_ViewPort::backgroundStyle() const { return myImpl->backgroundStyle(); }
ModelPrsQtQuick_ViewPort::CameraProjectionType ModelPrsQtQuick_ViewPort::cameraProjectionType() const
{
    return static_cast<CameraProjectionType> (myImpl->CameraProjectionType());
}

void ModelPrsQtQuick_ViewPort::setMouseMode (MouseMode theMode)
{
    if (myImpl->CurrentMouseMode() != theMode) {
        myImpl->SetMouseMode (theMode);
        Q_EMIT mouseModeChanged();
    }
}

// Writes a setter that acts only on a real change. The value reaches myImpl before the signal goes
// out, so a QML handler reading the property gets the new one, and a binding that writes the same
// value back stops here.
#define MODELPRSQTQUICK_BOOL_SETTER(theName, theGetter, theSetter, theSignal) \
    void ModelPrsQtQuick_ViewPort::theName (bool theValue)                  \
    {                                                                      \
        if (myImpl->theGetter() != theValue) {                             \
            myImpl->theSetter (theValue);                                  \
            Q_EMIT theSignal();                                            \
        }                                                                  \
    }

MODELPRSQTQUICK_BOOL_SETTER (setSelectionEnabled, SelectionEnabled, SetSelectionEnabled, selectionEnabledChanged)
MODELPRSQTQUICK_BOOL_SETTER (setHighlightEnabled, HighlightEnabled, SetHighlightEnabled, highlightEnabledChanged)
MODELPRSQTQUICK_BOOL_SETTER (setTrihedronEnabled, TrihedronEnabled, SetTrihedronEnabled, trihedronEnabledChanged)
MODELPRSQTQUICK_BOOL_SETTER (setGridPlaneEnabled, GridPlaneEnabled, SetGridPlaneEnabled, gridPlaneEnabledChanged)
MODELPRSQTQUICK_BOOL_SETTER (setViewCubeEnabled, ViewCubeEnabled, SetViewCubeEnabled, viewCubeEnabledChanged)

#undef MODELPRSQTQUICK_BOOL_SETTER

void ModelPrsQtQuick_ViewPort::setViewCubeGeometry (const QRect& theGeometry)
{
    // Compared as a QRect, the integer form that QML sees, and converted to the back-end's box
    // only when it differs.
    if (viewCubeGeometry() != theGeometry) {
        myImpl->SetViewCubeGeometry (ModelPrsQtQuick_ViewPortHelper::Convert (theGeometry));
        Q_EMIT viewCubeGeometryChanged();
    }
}

void ModelPrsQtQuick_ViewPort::setCameraProjectionType (CameraProjectionType theType)
{
    if (cameraProjectionType() != theType) {
        myImpl->SetCameraProjectionType (static_cast<ModelPrs_CameraProjectionType> (theType));
        Q_EMIT cameraProjectionTypeChanged();
    }
}

void ModelPrsQtQuick_ViewPort::setBackgroundStyle (QObject* theStyle)
{
    // Covers null on null as well: nothing to replace and no signal.
    if (theStyle == myImpl->backgroundStyle()) {
        return;
    }
    // Gives null both for null and for an object of another class; the viewport is then left
    // without a style object and the connection below is skipped.
    auto* aStyle = qobject_cast<ModelPrsQtQuick_BackgroundStyle*> (theStyle);
    myImpl->setBackgroundStyle (aStyle);
    // Takes no argument, so the new object has to be stored first.
    myImpl->ApplyBackgroundStyle();
    if (aStyle) {
        ModelPrsQtQuick_ViewPortImpl* anImpl = myImpl.get();
        // With the style as sender and context, the connection ends when the style is destroyed.
        // Being direct, it applies a new colour before the colour's setter returns.
        connect (aStyle, &ModelPrsQtQuick_BackgroundStyle::propertyChanged, aStyle, [anImpl]() { anImpl->ApplyBackgroundStyle(); },
                 Qt::DirectConnection);
    }
    Q_EMIT backgroundStyleChanged();
}

void ModelPrsQtQuick_ViewPort::setViewCubeStyle (QObject* theStyle)
{
    if (theStyle == myImpl->viewCubeStyle()) {
        return;
    }
    // Works as in setBackgroundStyle: an object of another class counts as null, and the object is
    // stored before it is applied.
    auto* aStyle = qobject_cast<ModelPrsQtQuick_ViewCubeStyle*> (theStyle);
    myImpl->setViewCubeStyle (aStyle);
    myImpl->ApplyViewCubeStyle();
    if (aStyle) {
        ModelPrsQtQuick_ViewPortImpl* anImpl = myImpl.get();
        connect (aStyle, &ModelPrsQtQuick_ViewCubeStyle::propertyChanged, aStyle, [anImpl]() { anImpl->ApplyViewCubeStyle(); },
                 Qt::DirectConnection);
    }
    Q_EMIT viewCubeStyleChanged();
}

void ModelPrsQtQuick_ViewPort::fitAll() { myImpl->FitAll (false); }
void ModelPrsQtQuick_ViewPort::animatedFitAll() { myImpl->FitAll (true); }
void ModelPrsQtQuick_ViewPort::fitBox (const ModelData_Box& theBox) { myImpl->FitBox (theBox, false); }
void ModelPrsQtQuick_ViewPort::animatedFitBox (const ModelData_Box& theBox) { myImpl->FitBox (theBox, true); }

bool ModelPrsQtQuick_ViewPort::AttachToScene (const ModelPrs_Scene& theScene)
{
    return myImpl->AttachToScene (theScene);
}

const ModelPrs_BackgroundStyle& ModelPrsQtQuick_ViewPort::BackgroundStyle() const { return myImpl->BackgroundStyle(); }
const ModelPrs_ViewCubeStyle& ModelPrsQtQuick_ViewPort::ViewCubeStyle() const { return myImpl->ViewCubeStyle(); }

void ModelPrsQtQuick_ViewPort::SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    ModelPrsQtQuick_BackgroundStyle* anObject = myImpl->backgroundStyle();
    // The QML object already shares this implementation, so there is nothing to pass on.
    if (anObject && anObject->Style().Base_PublicObject::Impl() == theStyle.Base_PublicObject::Impl()) {
        return;
    }
    if (anObject) {
        // Keeps the QML object in step, so its bindings see the new colours.
        anObject->SetStyle (theStyle);
    }
    // Needed even with a style object, because SetStyle emits propertyChanged only when a colour
    // differs; without an object this is the sole way in.
    myImpl->SetBackgroundStyle (theStyle);
}

void ModelPrsQtQuick_ViewPort::SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    ModelPrsQtQuick_ViewCubeStyle* anObject = myImpl->viewCubeStyle();
    if (anObject && anObject->Style().Base_PublicObject::Impl() == theStyle.Base_PublicObject::Impl()) {
        return;
    }
    // The same two steps as for the background: first the QML object, then the back-end.
    if (anObject) {
        anObject->SetStyle (theStyle);
    }
    myImpl->SetViewCubeStyle (theStyle);
}

bool ModelPrsQtQuick_ViewPort::event (QEvent* theEvent)
{
    // Posted by Renderer::render() while an animation runs. Going through the event queue brings
    // the call to the item's own thread, where update() may be called.
    if (theEvent->type() == QEvent::UpdateRequest) {
        update();
        return true;
    }
    return QQuickFramebufferObject::event (theEvent);
}

namespace {

ModelPrs_MouseEvent ModelPrsQtQuick_Mouse (const QPointF& thePos, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    // Buttons and modifiers keep Qt's bit values as plain ints; the buttons are those held down
    // and not the one that caused the event.
    return ModelPrs_MouseEvent (ModelData_Point2d (thePos.x(), thePos.y()), static_cast<int> (theButtons), static_cast<int> (theModifiers));
}

} // namespace

void ModelPrsQtQuick_ViewPort::mousePressEvent (QMouseEvent* theEvent)
{
    myImpl->MousePressEvent (ModelPrsQtQuick_Mouse (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers()));
    // Accepting the press makes this item the mouse grabber, so that the moves and the release of
    // the drag come here too.
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::mouseMoveEvent (QMouseEvent* theEvent)
{
    myImpl->MouseMoveEvent (ModelPrsQtQuick_Mouse (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers()));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::mouseReleaseEvent (QMouseEvent* theEvent)
{
    // On a release Qt's buttons() no longer contains the button let go: releasing the left button
    // when it alone was held passes 0.
    myImpl->MouseReleaseEvent (ModelPrsQtQuick_Mouse (theEvent->localPos(), theEvent->buttons(), theEvent->modifiers()));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::wheelEvent (QWheelEvent* theEvent)
{
    const QPointF aPos = theEvent->position();
    // Qt gives the wheel angle in eighths of a degree, so dividing by 8 yields whole degrees: a
    // usual notch of 120 becomes 15. The integer division turns amounts smaller than 8 into 0.
    myImpl->WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (aPos.x(), aPos.y()), theEvent->angleDelta().y() / 8,
                                             static_cast<int> (theEvent->modifiers()), 0));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::hoverEnterEvent (QHoverEvent* theEvent)
{
    // Hovering arrives as a move with no button held, so myImpl handles it by the same route as a
    // drag's moves.
    myImpl->MouseMoveEvent (ModelPrsQtQuick_Mouse (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::hoverMoveEvent (QHoverEvent* theEvent)
{
    myImpl->MouseMoveEvent (ModelPrsQtQuick_Mouse (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::hoverLeaveEvent (QHoverEvent* theEvent)
{
    // Leaving is passed on as one more move, at the position the event reports.
    myImpl->MouseMoveEvent (ModelPrsQtQuick_Mouse (theEvent->posF(), Qt::NoButton, theEvent->modifiers()));
    theEvent->accept();
}

void ModelPrsQtQuick_ViewPort::touchEvent (QTouchEvent* theEvent)
{
    // Left unaccepted, so that Qt can offer the touch elsewhere or turn it into mouse events.
    theEvent->ignore();
}

QQuickFramebufferObject::Renderer* ModelPrsQtQuick_ViewPort::createRenderer() const
{
    // Qt Quick takes ownership and deletes the renderer itself, so no pointer is kept here.
    return new Renderer();
}

void ModelPrsQtQuick_ViewPort::RegisterQtTypes()
{
    ModelPrsQtQuick_InitQtResources();
    // The kernel compiles its GLSL in and only looks its include files up
    // here: Debian's copy of the same version is named, nothing is copied.
    const char* aValue = std::getenv ("CSF_ShadersDirectory");
    // A directory already set by the user is kept; an empty value counts as unset. That is why
    // setenv is told to overwrite: without it, an empty variable would stay empty. The file test
    // comes first, so the variable is never pointed at a directory without the shaders.
    if (!aValue || !*aValue) {
        static const char THE_DIR[] = "/usr/share/opencascade/resources/Shaders";
        if (std::ifstream (std::string (THE_DIR) + "/Declarations.glsl").good()) {
            ::setenv ("CSF_ShadersDirectory", THE_DIR, 1);
        } else {
            VELTO_LOG_ERROR ("ModelPrsQtQuick_ViewPort: set up standard GLSL programs failed.");
        }
    }
    // The two style types are registered along with the viewport, so that QML can create them and
    // assign them to its style properties.
    qmlRegisterType<ModelPrsQtQuick_ViewPort> ("Velto", 1, 2, "ModelPrsQtQuick_ViewPort");
    qmlRegisterType<ModelPrsQtQuick_ViewCubeStyle> ("Velto", 1, 2, "ModelPrsQtQuick_ViewCubeStyle");
    qmlRegisterType<ModelPrsQtQuick_BackgroundStyle> ("Velto", 1, 2, "ModelPrsQtQuick_BackgroundStyle");
}

// The renderer.

ModelPrsQtQuick_ViewPort::Renderer::Renderer() : myImpl (std::make_shared<internal::ModelPrsQtQuick_RendererImpl>()) {}

ModelPrsQtQuick_ViewPort::Renderer::~Renderer() = default;

void ModelPrsQtQuick_ViewPort::Renderer::synchronize (QQuickFramebufferObject* theItem)
{
    // Qt blocks the GUI thread during this call, so item state can be read here without a lock.
    // The cast holds because createRenderer() of this same class made the renderer.
    auto* anItem = static_cast<ModelPrsQtQuick_ViewPort*> (theItem);
    ModelPrsQtQuick_ViewPortImpl* anImpl = anItem->Impl();
    // Runs at every synchronisation, but sets up only until the renderer has a back-end and is
    // attached.
    if (!anImpl->Renderer().HasBackend() || !anImpl->Renderer().IsAttached()) {
        anImpl->Initialize();
        // Initialize() comes first, as the renderer is fetched from the back-end afterwards.
        // Keeping it in myImpl lets render() draw without asking the item for it.
        if (auto* aBackend = dynamic_cast<internal::ModelPrs_OpenGlViewPortImplBackend*> (anImpl->Backend().get())) {
            myImpl->myRenderer = aBackend->OpenGlRenderer();
        }
        myImpl->myItem = anItem;
    }
}

QOpenGLFramebufferObject* ModelPrsQtQuick_ViewPort::Renderer::createFramebufferObject (const QSize& theSize)
{
    // Set by synchronize(). The viewport must learn the new size here, because Qt asks for a new
    // framebuffer when the item's size changes.
    if (myImpl->myItem) {
        myImpl->myItem->Impl()->Resize (ModelPrs_Size (theSize.width(), theSize.height()));
    }
    QOpenGLFramebufferObjectFormat aFormat;
    // The default format has a colour buffer only; this adds depth and stencil.
    aFormat.setAttachment (QOpenGLFramebufferObject::CombinedDepthStencil);
    aFormat.setTextureTarget (GL_TEXTURE_2D);
    // Qt Quick owns the returned framebuffer.
    return new QOpenGLFramebufferObject (theSize, aFormat);
}

void ModelPrsQtQuick_ViewPort::Renderer::render()
{
    QOpenGLFramebufferObject* aFbo = framebufferObject();
    ModelPrs_OpenGlRenderer&  aRenderer = myImpl->myRenderer;
    if (aFbo && aRenderer.HasBackend()) {
        // Draws the frame first; DrawFBO() then brings the result into Qt's framebuffer, which has
        // to be bound again in between.
        aRenderer.Render();
        // The kernel's window binding leaves its own framebuffer bound.
        if (aFbo->bind()) {
            aRenderer.DrawFBO();
            aFbo->release();
        } else {
            VELTO_LOG_ERROR ("ModelPrsQtQuick_ViewPort::Renderer: Couldn't bind QOpenGLFramebufferObject");
        }
        auto* aBackend = dynamic_cast<internal::ModelPrs_OCCOpenGlRendererBackend*> (aRenderer.Backend().get());
        // Asks for one more frame per frame drawn, so the chain ends by itself when the animation
        // does. postEvent may be called from any thread and takes ownership of the event.
        if (aBackend && aBackend->OCCBackend()->HasAnimation() && myImpl->myItem) {
            QCoreApplication::postEvent (myImpl->myItem, new QEvent (QEvent::UpdateRequest));
        }
    } else if (QOpenGLContext* aCtx = QOpenGLContext::currentContext()) {
        // With no framebuffer or no renderer back-end yet, clears to opaque black at the farthest
        // depth, so the item doesn't show undefined pixels.
        QOpenGLFunctions* aGl = aCtx->functions();
        aGl->glClearDepthf (1.f);
        aGl->glClearColor (0.f, 0.f, 0.f, 1.f);
        aGl->glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Qt Quick draws the rest of its scene in the same context and expects its own OpenGL state,
    // which the drawing above has changed.
    if (myImpl->myItem && myImpl->myItem->window()) {
        myImpl->myItem->window()->resetOpenGLState();
    }
}

} // namespace velto
