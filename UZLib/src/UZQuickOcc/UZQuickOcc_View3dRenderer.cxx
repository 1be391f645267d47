/*
 * Draws the 3D view within Qt Quick's frame: the kernel paints into a framebuffer of its own,
 * which is copied with its depth into Qt's, and the view cube, the rubber band and an optional
 * post renderer go on top. Work comes by two routes: synchronize() moves the item's events to a
 * list that render() carries out through processEvents(), while onAction() carries out a single
 * event at once. Both end in DoProcessEvent() and hold myMutex there, since they share the
 * viewport, the interactive context and the redraw flags. Init() has to succeed before the kernel
 * draws anything; until then myViewer is null and a frame shows only a gradient. ReleaseLocked()
 * frees the GL objects first and then drops the viewport and the viewer.
 */
#include <UZQuickOcc_View3dRenderer.hxx>

#include <UZQuickOcc_PixelStore.hxx>
#include <UZQuickOcc_View3dHelper.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <UZQuickOcc_ViewCube.hxx>
#include <UZQuickOcc_ViewPort3d.hxx>
#include <UZQuickOcc_Window.hxx>

#include <ModelData_MaterialObject.hxx>
#include <ModelPrs_AISManipulatorObjectSequence.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_BRepRepresentationObjectBase.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>
#include <ModelPrs_OCCCircularEdgeFilter.hxx>
#include <ModelPrs_OCCPlanarFaceFilter.hxx>
#include <ModelPrs_OCCRevolFaceFilter.hxx>
#include <ModelPrs_OCCView.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <X3DAIS_Geometry.hxx>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_Texture.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>

namespace velto {
namespace internal {

namespace {

// The steady clock does not jump when the system time is set, so the time since the last redraw
// cannot turn negative and hold a redraw back.
std::int64_t UZQuickOcc_NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Null comes back both when there is no view yet and when the view is of another class, since
// DownCast gives null on a mismatch. The callers test the result, or pass it on to
// UZQuickOcc_GlContext, which takes a null.
Handle(ModelPrs_OCCView) UZQuickOcc_OCCView (const std::shared_ptr<UZQuickOcc_ViewPort3d>& theViewPort)
{
    if (!theViewPort || theViewPort->View().IsNull()) {
        return nullptr;
    }
    return Handle(ModelPrs_OCCView)::DownCast (theViewPort->View()->View());
}

Handle(OpenGl_Context) UZQuickOcc_GlContext (const Handle(ModelPrs_OCCView)& theView)
{
    if (theView.IsNull() || theView->GlWorkspace().IsNull()) {
        return nullptr;
    }
    return theView->GlWorkspace()->GetGlContext();
}

// The flag is a separate member in each of three classes, so each is tried by its own cast. An
// object of any other class counts as enabled and gets a ghost when it is hidden.
bool UZQuickOcc_GhostHideEnabled (const Handle(AIS_InteractiveObject)& theObject)
{
    if (const auto* aBRep = dynamic_cast<const ModelPrs_BRepRepresentationObjectBase*> (theObject.get())) {
        return aBRep->myGhostHideEnabled;
    }
    if (const auto* aConnected = dynamic_cast<const ModelPrs_ConnectedInteractive*> (theObject.get())) {
        return aConnected->myGhostHideEnabled;
    }
    if (const auto* aGeometry = dynamic_cast<const X3DAIS_Geometry*> (theObject.get())) {
        return aGeometry->myGhostHideEnabled;
    }
    return true;
}

// Tells the kit's own classes of the mode, besides the activation made in the kernel's context.
// Other objects are passed over without notice.
void UZQuickOcc_ActivateKitMode (const Handle(AIS_InteractiveObject)& theObject, int theMode)
{
    if (const auto* aBRep = dynamic_cast<const ModelPrs_BRepRepresentationObjectBase*> (theObject.get())) {
        aBRep->ActivateSelectionMode (theMode);
    } else if (const auto* aConnected = dynamic_cast<const ModelPrs_ConnectedInteractive*> (theObject.get())) {
        aConnected->ActivateSelectionMode (theMode);
    }
}

bool UZQuickOcc_IsDimension (const Handle(AIS_InteractiveObject)& theObject)
{
    return theObject->Type() == AIS_KOI_Dimension;
}

// Returns the first owner, in the order of the object's selections, that holds the same TShape.
// Location and orientation are left out of the comparison, so a moved or reversed use of the shape
// matches as well. The result is null when no selection holds the shape, for instance because the
// mode that would make it was not computed yet.
Handle(SelectMgr_EntityOwner) UZQuickOcc_FindSubShapeOwner (const Handle(AIS_InteractiveObject)& theObject, const TopoDS_Shape& theShape)
{
    for (const Handle(SelectMgr_Selection)& aSelection : theObject->Selections()) {
        for (const Handle(SelectMgr_SensitiveEntity)& anEntity : aSelection->Entities()) {
            Handle(SelectMgr_EntityOwner) anOwner = anEntity->BaseSensitive()->OwnerId();
            if (Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner)) {
                const TopoDS_Shape aFace = aMixed->GetFaceShape();
                // A mixed owner stands for its face where it has one and for its main shape
                // otherwise; its plain Shape() is not looked at, as the second branch is for other
                // owners.
                const TopoDS_Shape aKey  = aFace.IsNull() ? aMixed->GetMainShape() : aFace;
                if (!aKey.IsNull() && aKey.TShape() == theShape.TShape()) {
                    return anOwner;
                }
            } else if (Handle(StdSelect_BRepOwner) aBRep = Handle(StdSelect_BRepOwner)::DownCast (anOwner)) {
                if (aBRep->HasShape() && aBRep->Shape().TShape() == theShape.TShape()) {
                    return anOwner;
                }
            }
        }
    }
    return nullptr;
}

// The alpha of the Qt colour is lost here, as Quantity_Color has no such component; an opacity has
// to travel by another way.
Quantity_Color UZQuickOcc_Color (const QColor& theColor)
{
    return Quantity_Color (theColor.redF(), theColor.greenF(), theColor.blueF(), Quantity_TOC_RGB);
}

// The corners are given in clip space already, so no matrix is needed. The fragment shader gets
// the same x and y, each from -1 to 1, to place its pixel in the gradient.
const char THE_BG_VERTEX[] = "#ifdef GL_ES\nprecision mediump float;\n#endif\nattribute highp vec4 vertices;\nvarying highp vec2 coords;\n"
                             "void main() {\n    gl_Position = vertices;\n    coords = vertices.xy;\n}";
// The markers %1 to %6 are filled in by renderBackground() before compiling. The height is mapped
// from -1..1 to 0..1: at y = -1 the pixel has the bottom colour, at y = 1 the top one, and at y =
// 0 an even mix.
const char THE_BG_FRAGMENT[] = "#ifdef GL_ES\nprecision mediump float;\n#endif\nvarying highp vec2 coords;\nvoid main() {\n"
                               "     vec4 top    = vec4(%1, %2, %3, 1.0);\n     vec4 bottom = vec4(%4, %5, %6, 1.0);\n"
                               "     float aPos  = (coords.y + 1.0) / 2.0;\n     gl_FragColor = vec4(mix(bottom, top, aPos));\n}";
const char THE_RB_VERTEX[] = "#ifdef GL_ES\nprecision mediump float;\n#endif\nattribute highp vec4 vertices;\nvoid main() {\n"
                             "    gl_Position = vertices;\n}";
// Opacity is a uniform apart from the colour, so one program draws both the faint fill and the
// solid outline. Whatever alpha the colour uniform carries is ignored.
const char THE_RB_FRAGMENT[] = "#ifdef GL_ES\nprecision mediump float;\n#endif\nuniform mediump vec4 color;\nuniform mediump float opacity;\n"
                               "void main() {\n     gl_FragColor = vec4(color.xyz, opacity);\n}";

// Adds, adds and links; the first failure is reported with its log and the program dropped.
bool UZQuickOcc_BuildProgram (std::shared_ptr<QOpenGLShaderProgram>& theProgram, const char* theWho, const QString& theVertex,
                              const QString& theFragment)
{
    // The chain stops at the first step that fails, so the log printed below belongs to the step
    // named in the message.
    const char* aReason = nullptr;
    if (!theProgram->addShaderFromSourceCode (QOpenGLShader::Vertex, theVertex)) {
        aReason = "  Cannot add vertex shader:";
    } else if (!theProgram->addShaderFromSourceCode (QOpenGLShader::Fragment, theFragment)) {
        aReason = "  Cannot add fragment shader:";
    } else if (!theProgram->link()) {
        aReason = "  Cannot link shader:";
    }
    if (aReason) {
        std::cerr << theWho << aReason << "\n" << theProgram->log().toStdString() << "\n";
        // The pointer is the caller's own, passed by reference. Clearing it makes the caller's
        // next frame try the build again; the log has to be read before this.
        theProgram.reset();
        return false;
    }
    return true;
}

} // namespace

// The size of -1 by -1 matches no framebuffer, so the first frame with a view takes the resize
// path and creates the kernel's framebuffer there. An orientation of -1 means that none is
// waiting.
UZQuickOcc_View3dRenderer::UZQuickOcc_View3dRenderer()
    : myGate (std::make_shared<EventGate>()),
      myReleased (false),
      myWidth (-1),
      myHeight (-1),
      myShowViewCube (true),
      myRubberBand {0., 0., 0., 0.},
      myRubberBandVisible (false),
      myNeedsRedraw (true),
      myClipPlanesChanged (true),
      myLastRedrawTime (0),
      myLastRedrawDuration (0),
      myGhostModeEnabled (false),
      myGhostStyle (new Prs3d_Drawer()),
      myWindow (nullptr),
      myPendingOrientation (-1)
{
    // Until a ghost style is sent, hidden objects are drawn white and nine tenths transparent, on
    // both sides so that faces turned away from the camera show too.
    Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
    aShading->SetColor (Quantity_NOC_WHITE, Aspect_TOFM_BOTH_SIDE);
    aShading->SetTransparency (0.9, Aspect_TOFM_BOTH_SIDE);
    myGhostStyle->SetShadingAspect (aShading);
}

// The gate is closed before anything is released, so that whoever shares it and tests it under its
// mutex finds it closed by then. The inner scope lets go of the gate's mutex before Release()
// takes myMutex, so the two are not held together here.
UZQuickOcc_View3dRenderer::~UZQuickOcc_View3dRenderer()
{
    {
        std::lock_guard<std::mutex> aLock (myGate->myMutex);
        myGate->myIsOpen = false;
    }
    Release();
}

// Needs Qt's GL context current on the calling thread. Each way out reports through inited() once,
// with false on the early returns and true at the end. After the GL check the signal is sent with
// myMutex held, so a directly connected slot must not call a method that takes that mutex.
void UZQuickOcc_View3dRenderer::Init (QQuickWindow* theWindow)
{
    myWindow               = theWindow;
    QOpenGLContext* aQtCtx = QOpenGLContext::currentContext();
    QOpenGLFunctions* aGl  = aQtCtx ? aQtCtx->functions() : nullptr;
    if (!aGl) {
        Q_EMIT inited (false);
        return;
    }
    UZQuickOcc_PixelStore aStore;
    qInfo().noquote() << QStringLiteral ("OpenGL info:\n  GLvendor    = '%1'\n  GLdevice    = '%2'\n  GLversion   = '%3'\n  GLSLversion = '%4'")
                             .arg (reinterpret_cast<const char*> (aGl->glGetString (GL_VENDOR)))
                             .arg (reinterpret_cast<const char*> (aGl->glGetString (GL_RENDERER)))
                             .arg (reinterpret_cast<const char*> (aGl->glGetString (GL_VERSION)))
                             .arg (reinterpret_cast<const char*> (aGl->glGetString (GL_SHADING_LANGUAGE_VERSION)));

    // Held to the end of the method, so that an action from another thread waits until the viewer,
    // the viewport and the cube are complete.
    std::lock_guard<std::mutex> aLock (myMutex);
    UZQuickOcc_View3dHelper::InitShadersDirectory();
    Handle(OpenGl_GraphicDriver) aDriver;
    try {
        // The driver comes with a reference count of 0, and assigning it to the handle takes the
        // first reference. A kernel failure leaves the handle null, so the one test below covers
        // both outcomes.
        aDriver = UZQuickOcc_View3dHelper::CreateGraphicDeviceForCurrectContext();
    } catch (const Standard_Failure&) {
        aDriver.Nullify();
    }
    if (aDriver.IsNull()) {
        qWarning() << "UZQuickOcc_View3d: invalid graphic driver";
        Q_EMIT inited (false);
        return;
    }
    // Qt presents the window itself, so the kernel must not swap the buffers. The fixed pipeline
    // is switched off, which leaves the drawing to shader programs. Both options are set before
    // the viewport is bound to the window.
    aDriver->ChangeOptions().buffersNoSwap = true;
    aDriver->ChangeOptions().ffpEnable     = false;
    myViewer = new V3d_Viewer (aDriver);
    SetDefaultLights();
    Handle(AIS_InteractiveContext) aContext = new AIS_InteractiveContext (myViewer);
    myViewPort = std::make_shared<UZQuickOcc_ViewPort3d> (aContext);

    QOpenGLFramebufferObject* aQtFbo = framebufferObject();
    try {
        // The kernel is given Qt's window and Qt's own GLX context instead of a pair of its own.
        // That is what lets render() sample the kernel's textures while drawing into Qt's
        // framebuffer.
        Handle(UZQuickOcc_Window) aWindow =
            new UZQuickOcc_Window (aDriver->GetDisplayConnection(), UZQuickOcc_View3dHelper::GetNativeWindowHandle (theWindow));
        aWindow->SetVirtual (false);
        void* aNativeCtx = UZQuickOcc_View3dHelper::GetNativeRenderingContext (theWindow, aQtCtx);
        if (!aNativeCtx) {
            // Thrown so that a missing context takes the same way out as a kernel failure:
            // reported, then all that was built so far is dropped.
            throw std::runtime_error ("no native GLX context");
        }
        myViewPort->Init (aWindow, static_cast<Aspect_RenderingContext> (aNativeCtx));
        myViewPort->View()->SetShadingModel (Graphic3d_TOSM_FRAGMENT);
    } catch (const std::exception& anError) {
        std::cerr << "ViewPort initialization exception [" << anError.what() << "]";
        Q_EMIT inited (false);
        // ReleaseLocked() and not Release(), here and in the handlers below: this method already
        // holds myMutex, and locking it a second time on one thread would block for good.
        ReleaseLocked();
        return;
    } catch (const Standard_Failure& aFailure) {
        std::cerr << "ViewPort initialization failure [" << aFailure.GetMessageString() << "]";
        Q_EMIT inited (false);
        ReleaseLocked();
        return;
    } catch (...) {
        std::cerr << "ViewPort initialization failed";
        Q_EMIT inited (false);
        ReleaseLocked();
        return;
    }
    // The kernel's window binding leaves its own framebuffer bound.
    if (aQtFbo) {
        aQtFbo->bind();
    }

    // Fonts come from the system's DejaVu faces, registered under the names
    // the labels ask for; nothing is copied anywhere.
    ModelPrs_BRepFontManager::RegisterKitFonts();

    const Handle(ModelPrs_OCCView) anOccView = UZQuickOcc_OCCView (myViewPort);
    const Handle(OpenGl_Context)   aGlCtx    = UZQuickOcc_GlContext (anOccView);
    if (!aGlCtx.IsNull()) {
        qInfo() << (aGlCtx->DefaultFrameBuffer().IsNull() ? "Using direct rendering on the screen" : "Using FBO-based rendering");
    }

    // Created only once the viewport works, so whoever finds myViewer set under the lock also
    // finds a cube. synchronize() and the ChangeViewCube event use it without a test.
    myViewCube = std::make_shared<UZQuickOcc_ViewCube> (this);
    if (!anOccView.IsNull()) {
        myViewCube->Init (anOccView->GlWorkspace());
    }
    // Direct, so the request goes on at once in the thread that sends it, without waiting for an
    // event loop of the receiver.
    connect (myViewCube.get(), &UZQuickOcc_ViewCube::updateRequired, this, &UZQuickOcc_View3dRenderer::updateRequire, Qt::DirectConnection);
    // A click on the cube comes from the GUI thread: the orientation waits
    // for the next frame, which turns the render side's camera.
    connect (myViewCube.get(), &UZQuickOcc_ViewCube::orientationSelected, this,
             [this] (V3d_TypeOfOrientation theOrientation) {
                 // Only the last choice is kept: two clicks before one frame turn the camera to
                 // the second orientation alone.
                 myPendingOrientation = static_cast<int> (theOrientation);
                 Q_EMIT updateRequire();
             },
             Qt::DirectConnection);
    Q_EMIT inited (true);
    aStore.Restore();
}

// Adds the lights to the viewer, switches them on and returns them in a fixed order, the three
// directional ones and then the ambient one. That order matters, as SetDefaultLights() puts them
// into the slots by which DoLight() later finds them. A null viewer gives an empty list.
std::vector<Handle(Graphic3d_CLight)> UZQuickOcc_View3dRenderer::SetDefaultLights (const Handle(V3d_Viewer)& theViewer)
{
    std::vector<Handle(Graphic3d_CLight)> aLights;
    if (theViewer.IsNull()) {
        return aLights;
    }
    struct Def
    {
        V3d_TypeOfOrientation Dir;
        unsigned              Argb;
    };
    // The colours are packed as alpha, red, green and blue, one byte each: 0xFF8C8C8C is an opaque
    // grey with 140 of 255 in each channel, 0xFF4D4D4D one with 77. The lights are made as
    // headlights, so their directions follow the camera.
    static const Def THE_DIRECTIONAL[] = {{V3d_XnegYnegZneg, 0xFF8C8C8C}, {V3d_XposYnegZneg, 0xFF8C8C8C}, {V3d_YposZneg, 0xFF4D4D4D}};
    for (const Def& aDef : THE_DIRECTIONAL) {
        Handle(V3d_DirectionalLight) aLight = new V3d_DirectionalLight (aDef.Dir, Quantity_NOC_WHITE, true);
        theViewer->AddLight (aLight);
        Quantity_Color aColor;
        Quantity_Color::Argb2color (static_cast<Standard_Integer> (aDef.Argb), aColor);
        aLight->SetColor (aColor);
        theViewer->SetLightOn (aLight);
        aLights.push_back (aLight);
    }
    Handle(V3d_AmbientLight) anAmbient = new V3d_AmbientLight (Quantity_NOC_WHITE);
    theViewer->AddLight (anAmbient);
    Quantity_Color anAmbientColor;
    Quantity_Color::Argb2color (static_cast<Standard_Integer> (0xFF222222), anAmbientColor);
    anAmbient->SetColor (anAmbientColor);
    theViewer->SetLightOn (anAmbient);
    aLights.push_back (anAmbient);
    return aLights;
}

// Copies no more than both sides hold. The slots 0 to 2 then have the directional lights and slot
// 3 the ambient one; slots 4 and 5, which DoLight() also accepts, get nothing from here.
void UZQuickOcc_View3dRenderer::SetDefaultLights()
{
    const std::vector<Handle(Graphic3d_CLight)> aLights = SetDefaultLights (myViewer);
    for (size_t i = 0; i < aLights.size() && i < myLights.size(); ++i) {
        myLights[i] = aLights[i];
    }
}

// Takes no lock itself: the caller must hold myMutex, as render() empties this list under it.
void UZQuickOcc_View3dRenderer::AddEvent (const UZQuickOcc_View3dEvent& theEvent)
{
    myEvents.push_back (theEvent);
}

// The depth attachment is needed because render() copies the kernel's depth in along with the
// colour. No samples are asked for, which matches the kernel's framebuffer and the copy program.
// Qt takes over the returned object.
QOpenGLFramebufferObject* UZQuickOcc_View3dRenderer::createFramebufferObject (const QSize& theSize)
{
    QOpenGLFramebufferObjectFormat aFormat;
    aFormat.setAttachment (QOpenGLFramebufferObject::CombinedDepthStencil);
    aFormat.setTextureTarget (GL_TEXTURE_2D);
    aFormat.setSamples (0);
    return new QOpenGLFramebufferObject (theSize, aFormat);
}

// Without a viewer the item's events are left in its list, not dropped, so requests made before
// Init() has succeeded are carried out once there is a view.
void UZQuickOcc_View3dRenderer::synchronize (QQuickFramebufferObject* theItem)
{
    if (myViewer.IsNull()) {
        return;
    }
    auto* anItem = static_cast<UZQuickOcc_View3d*> (theItem);
    const std::shared_ptr<UZQuickOcc_View3dImpl>& anImpl = anItem->Impl();
    {
        // The events are appended to those already here, as onBndBoxChanged() may have queued some
        // of its own since the last frame. Clearing the item's list afterwards keeps an event from
        // being carried out twice.
        std::lock_guard<std::mutex> aLock (myMutex);
        for (const UZQuickOcc_View3dEvent& anEvent : anImpl->myEvents) {
            myEvents.push_back (anEvent);
        }
        anImpl->myEvents.clear();
    }
    const double aRatio = anItem->window() ? anItem->window()->effectiveDevicePixelRatio() : 1.0;
    myViewPort->SetDevicePixelRatio (aRatio);
    myViewCubeGeometry = anImpl->myViewCubeGeometry;
    // The font size is turned into device pixels here and cut to a whole number: 10 at a ratio of
    // 1.25 gives 12. The cube's rectangle and the rubber band stay in item units and are scaled
    // only when they are drawn.
    myViewCube->SetFontSize (static_cast<int> (anImpl->myViewCubeFontSize * aRatio));
    myRubberBand[0]     = anImpl->myRubberBand.x();
    myRubberBand[1]     = anImpl->myRubberBand.y();
    myRubberBand[2]     = anImpl->myRubberBand.width();
    myRubberBand[3]     = anImpl->myRubberBand.height();
    myRubberBandVisible = anImpl->myRubberBandVisible;
    // The item gets a weak pointer, so the GUI side can offer clicks to the cube without keeping
    // it alive past ReleaseLocked().
    anImpl->myViewCube  = myViewCube;
    myPostRenderer      = anImpl->myPostRenderer;
}

// One frame runs in a fixed order: size, events, the kernel's redraw if one is due, the copy into
// Qt's framebuffer, the overlays, and the signals. The copy is made in each frame, also when the
// kernel did not redraw, since its framebuffer keeps the last picture. myMutex is held throughout,
// signals included, so a directly connected slot must not call back into onAction() or another
// method that locks it.
void UZQuickOcc_View3dRenderer::render()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    QOpenGLContext*   aQtCtx = QOpenGLContext::currentContext();
    QOpenGLFunctions* aGl    = aQtCtx ? aQtCtx->functions() : nullptr;
    if (!aGl) {
        return;
    }
    // Reading the GL error clears it, so one left by earlier drawing is not taken for an error of
    // the calls below.
    aGl->glGetError();
    if (myViewer.IsNull()) {
        renderBackground();
        return;
    }
    UZQuickOcc_PixelStore aStore;
    QOpenGLFramebufferObject* aQtFbo = framebufferObject();
    try {
        const Handle(ModelPrs_OCCView) anOccView = UZQuickOcc_OCCView (myViewPort);
        const Handle(OpenGl_Context)   aGlCtx    = UZQuickOcc_GlContext (anOccView);
        Handle(UZQuickOcc_Window)      aWindow   = Handle(UZQuickOcc_Window)::DownCast (myViewPort->View()->Window());
        if (anOccView.IsNull() || aGlCtx.IsNull() || aWindow.IsNull() || !aQtFbo) {
            aStore.Restore();
            return;
        }
        const int aWidth  = aQtFbo->width();
        const int aHeight = aQtFbo->height();
        bool      isResized = false;
        // The size compared is that of Qt's framebuffer, in device pixels, so a change of the
        // pixel ratio alone leads here too if Qt makes a new one.
        if (aWidth != myWidth || aHeight != myHeight) {
            if (!myFrameBuffer.IsNull()) {
                myFrameBuffer->InitLazy (aGlCtx, Graphic3d_Vec2i (aWidth, aHeight), GL_RGBA8, GL_DEPTH24_STENCIL8, 0);
            } else {
                Handle(OpenGl_FrameBuffer) aFbo = new OpenGl_FrameBuffer();
                // The new framebuffer is kept only if it was set up in full. On a failure myWidth
                // and myHeight stay as they were, so the next frame tries again; what was created
                // up to then is released while the context is at hand.
                if (aFbo->Init (aGlCtx, Graphic3d_Vec2i (aWidth, aHeight), GL_RGBA8, GL_DEPTH24_STENCIL8, 0)) {
                    myFrameBuffer = aFbo;
                } else {
                    aFbo->Release (aGlCtx.get());
                }
            }
            if (myFrameBuffer.IsNull()) {
                aStore.Restore();
                return;
            }
            myWidth  = aWidth;
            myHeight = aHeight;
            aWindow->SetDrawingArea (0, 0, aWidth, aHeight);
            // From here on the kernel draws into this framebuffer and not into the window. Its
            // immediate layers are kept off the front buffer for the same reason: the copy below
            // would miss them.
            anOccView->SetFBO (myFrameBuffer);
            anOccView->SetImmediateModeDrawToFront (false);
            isResized = true;
        }
        // The selection changed by this frame's events or by commands since
        // the last frame is drawn in its highlight style.
        const bool         isChanged = processEvents() | myViewPort->ShowSelection();
        bool               isRedrawn = isResized;
        const std::int64_t aStart    = UZQuickOcc_NowNs();
        // In milliseconds. A redraw that can wait is made when at least 33 ms and at least the
        // length of the last redraw have passed: after one of 10 ms it waits for 33, after one of
        // 80 ms for 80, so drawing takes no more than about half the time. A change reported by
        // the events is drawn without the wait, and an event that sets myLastRedrawTime to 0 makes
        // a pending redraw due at once.
        const std::int64_t aSince    = (aStart - myLastRedrawTime) / 1000000;
        if (isResized) {
            // A resized framebuffer holds nothing yet, and only a redraw sets
            // the kernel's workspace up (lights, shader programs): the view
            // cube drawn over it before the first redraw read programs that
            // did not exist yet.
            myViewPort->View()->MustBeResized();
            myViewPort->View()->Redraw();
            const std::int64_t aNow = UZQuickOcc_NowNs();
            myLastRedrawTime        = aNow;
            myLastRedrawDuration    = (aNow - aStart) / 1000000;
            // myClipPlanesChanged is not cleared in this branch, as no depth fit was made. It
            // brings about another frame below, and a later redraw does the fit.
            myNeedsRedraw           = false;
        } else if (isChanged || ((myNeedsRedraw || myClipPlanesChanged) && aSince >= std::max<std::int64_t> (33, myLastRedrawDuration))) {
            // Changed clip planes may bring other bodies into view, so the camera's depth range is
            // fitted again, with a margin of 5 percent, before the picture is drawn.
            if (myClipPlanesChanged) {
                myViewPort->View()->ZFitAll (1.05);
            }
            myViewPort->View()->Redraw();
            isRedrawn               = true;
            const std::int64_t aNow = UZQuickOcc_NowNs();
            myLastRedrawTime        = aNow;
            myLastRedrawDuration    = (aNow - aStart) / 1000000;
            myNeedsRedraw           = false;
            myClipPlanesChanged     = false;
        }

        // The kernel's redraw leaves its own framebuffer bound, so Qt's has to be bound again
        // before the copy.
        aQtFbo->bind();
        aGl->glViewport (0, 0, aWidth, aHeight);
        // GL writes depth only while the depth test is on, so the test stays enabled and is set to
        // let each pixel through, whatever the buffer held. Blending is off, so the copy replaces
        // the colours and does not mix with them.
        aGl->glDepthFunc (GL_ALWAYS);
        aGl->glDepthMask (GL_TRUE);
        aGl->glEnable (GL_DEPTH_TEST);
        aGl->glDisable (GL_BLEND);
        // Four corners as x, y, u, v in the order of a triangle strip: bottom right, top right,
        // bottom left, top left. The texture runs from 0 to 1 while the position runs from -1 to
        // 1, so the picture covers the target exactly once.
        static const float THE_QUAD[16] = {1.f, -1.f, 1.f, 0.f, 1.f, 1.f, 1.f, 1.f, -1.f, -1.f, 0.f, 0.f, -1.f, 1.f, 0.f, 1.f};
        OpenGl_VertexBuffer aQuad;
        bool                isBlitted = false;
        if (aQuad.Init (aGlCtx, 4, 4, THE_QUAD) && aGlCtx->ShaderManager()->BindFboBlitProgram (0, false)) {
            // The copy program reads the colour from unit 0 and the depth from unit 1, so these
            // two units must not be exchanged.
            myFrameBuffer->ColorTexture()->Bind (aGlCtx, Graphic3d_TextureUnit_0);
            myFrameBuffer->DepthStencilTexture()->Bind (aGlCtx, Graphic3d_TextureUnit_1);
            aQuad.BindVertexAttrib (aGlCtx, Graphic3d_TOA_POS);
            aGl->glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
            aQuad.UnbindVertexAttrib (aGlCtx, Graphic3d_TOA_POS);
            myFrameBuffer->DepthStencilTexture()->Unbind (aGlCtx, Graphic3d_TextureUnit_1);
            myFrameBuffer->ColorTexture()->Unbind (aGlCtx, Graphic3d_TextureUnit_0);
            aGlCtx->BindProgram (nullptr);
            isBlitted = true;
        }
        if (!isBlitted) {
            qDebug() << "Error! FBO blitting has failed";
        }
        // The kernel's GL objects are freed through a context, so the local buffer has to be
        // released by hand before it goes out of scope, whether or not the copy worked.
        aQuad.Release (aGlCtx.get());

        aQtFbo->bind();
        // The overlays are painted in this order, each over the one before: the cube, the rubber
        // band, the post renderer. They go into Qt's framebuffer and leave the kernel's picture as
        // it is, so the band can follow the mouse without a redraw of the model.
        if (myShowViewCube) {
            renderViewCube();
        }
        renderRubberBand();
        if (myPostRenderer) {
            // The rubber band narrows the viewport to its own rectangle, so the whole area is set
            // again for the post renderer.
            aGl->glViewport (0, 0, myWidth, myHeight);
            myPostRenderer->Render();
        }
        if (myViewPort->HasAnimation() || myNeedsRedraw || myClipPlanesChanged) {
            // A redraw put off to spare the frame rate asks for a later
            // frame: else the picture stood as it was until some other
            // event, the parts and the fit the dispatcher made not drawn,
            // and a click picked by a camera the screen did not show.
            Q_EMIT updateRequire();
        }
        // redrawn() tells of a new picture from the kernel, while rendered() below is sent also
        // for a frame that only copied the old one.
        if (isRedrawn) {
            Q_EMIT redrawn();
        }
    } catch (const std::exception& anError) {
        // No exception may pass from here into Qt's scene graph. After the report the frame goes
        // on below, so the state is restored and rendered() is sent after a failure too.
        std::cerr << "UZQuickOcc_View3dRenderer exception [" << anError.what() << "]" << std::endl;
    } catch (const Standard_Failure& aFailure) {
        std::cerr << "UZQuickOcc_View3dRenderer failure [" << aFailure.GetMessageString() << "]" << std::endl;
    } catch (...) {
        std::cerr << "UZQuickOcc_View3dRenderer failed" << std::endl;
    }
    aStore.Restore();
    Q_EMIT rendered();
    // An error left by this frame is cleared, so that Qt does not come upon it in its own drawing.
    aGl->glGetError();
}

// Used while there is no viewer, so it does without the kernel's view and draws with Qt's GL
// functions alone. The program is built in the first such frame and kept until the release.
void UZQuickOcc_View3dRenderer::renderBackground()
{
    QOpenGLFunctions* aGl = QOpenGLContext::currentContext()->functions();
    if (!myBackgroundProgram) {
        myBackgroundProgram = std::make_shared<QOpenGLShaderProgram> (this);
        const Quantity_Color aTop    = UZQuickOcc_ViewPort3d::DefaultTopGradientBackgroundColor();
        const Quantity_Color aBottom = UZQuickOcc_ViewPort3d::DefaultBottomGradientBackgroundColor();
        // Each arg() call fills the lowest marker still left, so the six values must come in the
        // order of the markers. Fixed notation with three decimals writes 0.5 as 0.500, which GLSL
        // reads as a floating point number.
        const QString aFragment = QString::fromLatin1 (THE_BG_FRAGMENT)
                                      .arg (aTop.Red(), 0, 'f', 3).arg (aTop.Green(), 0, 'f', 3).arg (aTop.Blue(), 0, 'f', 3)
                                      .arg (aBottom.Red(), 0, 'f', 3).arg (aBottom.Green(), 0, 'f', 3).arg (aBottom.Blue(), 0, 'f', 3);
        if (!UZQuickOcc_BuildProgram (myBackgroundProgram, "UZQuickOcc_View3dRenderer::renderBackground():", QString::fromLatin1 (THE_BG_VERTEX), aFragment)) {
            // If the shader cannot be built the area is cleared to one plain colour, and the next
            // frame tries the build again.
            aGl->glClearColor (0.427f, 0.623f, 0.785f, 1.f);
            aGl->glClearDepthf (1.f);
            aGl->glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            return;
        }
    }
    static const GLfloat THE_QUAD[8] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    myBackgroundProgram->bind();
    const int aLoc = myBackgroundProgram->attributeLocation ("vertices");
    myBackgroundProgram->enableAttributeArray (aLoc);
    // The attribute reads straight from the array and not from a vertex buffer, so the array has
    // to stay valid until the draw call; being static, it does.
    myBackgroundProgram->setAttributeArray (aLoc, GL_FLOAT, THE_QUAD, 2);
    const Quantity_Color aBg = UZQuickOcc_ViewPort3d::DefaultBackgroundColor();
    // The clear comes first and sets the depth to its far end. The quad lies at z = 0, a window
    // depth of 0.5, and so passes an ordinary depth test afterwards.
    aGl->glClearColor (static_cast<float> (aBg.Red()), static_cast<float> (aBg.Green()), static_cast<float> (aBg.Blue()), 1.f);
    aGl->glClearDepthf (1.f);
    aGl->glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    aGl->glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    myBackgroundProgram->disableAttributeArray (aLoc);
    myBackgroundProgram->release();
}

// Instead of computing corners, it sets the viewport to the band's rectangle and draws a full
// square into it. At a pixel ratio of 2, a band at (10, 20) of 100 by 50 gives the viewport (20,
// 40, 200, 100). A band without a positive width and height is not drawn, and the way the test is
// written turns away NaN as well.
void UZQuickOcc_View3dRenderer::renderRubberBand()
{
    if (!myRubberBandVisible || !(myRubberBand[2] > 0.) || !(myRubberBand[3] > 0.)) {
        return;
    }
    if (!myRubberBandProgram) {
        myRubberBandProgram = std::make_shared<QOpenGLShaderProgram>();
        if (!UZQuickOcc_BuildProgram (myRubberBandProgram, "UZQuickOcc_View3dRenderer::renderRubberBand():", QString::fromLatin1 (THE_RB_VERTEX),
                                      QString::fromLatin1 (THE_RB_FRAGMENT))) {
            return;
        }
    }
    QOpenGLFunctions* aGl    = QOpenGLContext::currentContext()->functions();
    const double      aRatio = myViewPort->DevicePixelRatio();
    aGl->glViewport (static_cast<int> (myRubberBand[0] * aRatio), static_cast<int> (myRubberBand[1] * aRatio),
                     static_cast<int> (myRubberBand[2] * aRatio), static_cast<int> (myRubberBand[3] * aRatio));
    myRubberBandProgram->bind();
    const int    aVertices = myRubberBandProgram->attributeLocation ("vertices");
    const int    aColor    = myRubberBandProgram->uniformLocation ("color");
    const int    anOpacity = myRubberBandProgram->uniformLocation ("opacity");
    const QColor aBand (0x71D111);
    static const GLfloat THE_FILL[8]  = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    // A line strip needs the first corner again as a fifth point to close the outline. The corners
    // lie just inside 1, so that the lines are not cut off at the edge of the viewport.
    static const GLfloat THE_LINE[10] = {-0.9999f, -0.9999f, -0.9999f, 0.9999f, 0.9999f, 0.9999f, 0.9999f, -0.9999f, -0.9999f, -0.9999f};
    myRubberBandProgram->enableAttributeArray (aVertices);
    myRubberBandProgram->setAttributeArray (aVertices, GL_FLOAT, THE_FILL, 2);
    myRubberBandProgram->setUniformValue (aColor, aBand);
    myRubberBandProgram->setUniformValue (anOpacity, 0.2f);
    // The depth test is off so that the model's depth, copied in before, cannot hide the band. At
    // an opacity of 0.2 the fill mixes one fifth of the band's colour with four fifths of the
    // picture.
    aGl->glDisable (GL_DEPTH_TEST);
    aGl->glEnable (GL_BLEND);
    aGl->glBlendFunc (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    aGl->glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
    aGl->glDisable (GL_BLEND);
    aGl->glLineWidth (1.f);
    // The outline uses the same program and colour; only the corner array and the opacity change.
    // It is drawn after the fill and without blending, so it stays solid.
    myRubberBandProgram->setAttributeArray (aVertices, GL_FLOAT, THE_LINE, 2);
    myRubberBandProgram->setUniformValue (anOpacity, 1.f);
    aGl->glDrawArrays (GL_LINE_STRIP, 0, 5);
    myRubberBandProgram->disableAttributeArray (aVertices);
    myRubberBandProgram->release();
}

// Does nothing without a kernel context or while the item has set no rectangle. The cube is drawn
// in each frame, so it shows its current state even when the kernel's picture is only copied
// again.
void UZQuickOcc_View3dRenderer::renderViewCube()
{
    const Handle(ModelPrs_OCCView) anOccView = UZQuickOcc_OCCView (myViewPort);
    const Handle(OpenGl_Context)   aGlCtx    = UZQuickOcc_GlContext (anOccView);
    if (aGlCtx.IsNull() || myViewCubeGeometry.isNull()) {
        return;
    }
    const double aRatio = myViewPort->DevicePixelRatio();
    // QRect counts its right and bottom pixel as inside, hence the + 1 in the sizes. GL measures
    // the viewport from the bottom, hence the subtraction from the height. At a ratio of 1 and a
    // height of 600, a rectangle at (10, 20) of 100 by 100 has its right at 109 and its bottom at
    // 119, which gives the viewport (10, 481, 100, 100).
    const int    aX1 = myViewCubeGeometry.left(), aY1 = myViewCubeGeometry.top();
    const int    aX2 = myViewCubeGeometry.right(), aY2 = myViewCubeGeometry.bottom();
    const int    aViewPort[4] = {static_cast<int> (aRatio * aX1), myHeight - static_cast<int> (aRatio * aY2),
                                 static_cast<int> (aRatio * (aX2 - aX1 + 1)), static_cast<int> (aRatio * (aY2 - aY1 + 1))};
    myViewCube->SetViewPort (aViewPort);
    // The cube turns with the camera: its orientation matrix.
    const Graphic3d_Mat4d& anOrient = myViewPort->View()->Camera()->OrientationMatrix();
    NCollection_Mat4<float> aWorld;
    // The camera keeps its matrix in doubles and the cube takes floats, so the elements are
    // converted one by one.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            aWorld.SetValue (r, c, static_cast<float> (anOrient.GetValue (r, c)));
        }
    }
    myViewCube->SetWorldMat (aWorld);
    // The kernel's context caches the bound framebuffer: tell it Qt's is bound.
    myViewCube->Render (anOccView->GlWorkspace());
}

// Fits the clip planes to the new bounds of the model. Their bodies are not exchanged at once: the
// removals and displays are queued and carried out by the next frame, in the order in which they
// were added.
void UZQuickOcc_View3dRenderer::onBndBoxChanged (const QVector3D& theMin, const QVector3D& theMax)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (myViewer.IsNull()) {
        return;
    }
    myNeedsRedraw = true;
    for (UZQuickOcc_ClipPlane& aPlane : myClipPlanes) {
        // The removal has to be queued before update(), which may put another body into myObject;
        // the event then still names the one that is on show.
        if (!aPlane.myObject.IsNull()) {
            AddEvent (UZQuickOcc_View3dEvent (UZQuickOcc_View3dEvent::Type::Remove,
                                              std::make_shared<AISObjActionEvent> (ModelPrs_View3dObject (aPlane.myObject))));
        }
        aPlane.update (theMin, theMax);
        // A plane that is switched off gets its new body but does not show it; ShowClipPlane
        // displays that body later. The display asks for mode 0 and, with -1, for no selection
        // mode, so the body cannot be picked.
        if (aPlane.myClipPlane->IsOn() && !aPlane.myObject.IsNull()) {
            AddEvent (UZQuickOcc_View3dEvent (UZQuickOcc_View3dEvent::Type::Display,
                                              std::make_shared<DisplayEvent> (ModelPrs_View3dObject (aPlane.myObject), 0, -1)));
        }
    }
    Q_EMIT updateRequire();
    myViewPort->UpdateGridPlane (theMin, theMax);
}

// May be called again, as the first release leaves myViewer null. A GL context has to be current,
// since the framebuffer and the cube free GL objects on the way.
void UZQuickOcc_View3dRenderer::Release()
{
    if (myViewer.IsNull()) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    ReleaseLocked();
}

// The caller must hold myMutex. The GL context is reached through the viewport, so the order
// counts: first the objects that need the context, then the viewport and the viewer.
void UZQuickOcc_View3dRenderer::ReleaseLocked()
{
    myReleased = true;
    const Handle(ModelPrs_OCCView) anOccView = UZQuickOcc_OCCView (myViewPort);
    const Handle(OpenGl_Context)   aGlCtx    = UZQuickOcc_GlContext (anOccView);
    if (!anOccView.IsNull() && !myFrameBuffer.IsNull()) {
        // The view is taken off the framebuffer before that is released, so that the view is not
        // left with a target whose GL objects are gone.
        anOccView->SetFBO (nullptr);
        if (!aGlCtx.IsNull()) {
            myFrameBuffer->Release (aGlCtx.get());
        }
    }
    myFrameBuffer.Nullify();
    if (myViewCube) {
        if (!aGlCtx.IsNull()) {
            myViewCube->Release (aGlCtx.get());
        }
        // With this the item's weak pointer runs out too, and clicks offered to the cube are
        // answered with false.
        myViewCube.reset();
    }
    // The view goes with the viewport and the viewer: it is not removed
    // from the viewer one by one (its structures may already be gone).
    myViewPort.reset();
    myViewer.Nullify();
    myRubberBandProgram.reset();
    myBackgroundProgram.reset();
    // Back to the start value, so the old size cannot pass for that of a valid framebuffer.
    myWidth = myHeight = -1;
    if (myPostRenderer) {
        myPostRenderer->Release();
    }
}

// Carries out one event in the calling thread, without waiting for a frame, and drops it if there
// is no view or no longer one. The lock is let go before the signal, so a directly connected slot
// may take it again. The new picture itself is drawn by a later frame.
void UZQuickOcc_View3dRenderer::onAction (const UZQuickOcc_View3dEvent& theEvent)
{
    std::unique_lock<std::mutex> aLock (myMutex);
    if (myReleased || myViewer.IsNull()) {
        return;
    }
    DoProcessEvent (theEvent);
    aLock.unlock();
    Q_EMIT updateRequire();
}

// Carries out what has gathered since the last frame and tells whether the picture must be redrawn
// at once. Motion events are merged, all others keep their order. While the camera is animated,
// the user's motions, taps and fits are dropped, whereas camera changes, the end of a drag and the
// commands still go through.
bool UZQuickOcc_View3dRenderer::processEvents()
{
    typedef UZQuickOcc_View3dEvent::Type Type;
    // Read and cleared in a single step, so a click that comes in at the same moment is either
    // used now or kept for the next frame.
    const int anOrientation = myPendingOrientation.exchange (-1);
    if (anOrientation >= 0) {
        myViewPort->SetViewOrientation (static_cast<V3d_TypeOfOrientation> (anOrientation));
    }
    const bool anAnimating = myViewPort->AnimationStep();
    bool       isChanged   = false;
    // The last point of each kind of motion in this frame: one update per kind.
    static const Type THE_MOTIONS[5] = {Type::MoveTo, Type::PanUpdate, Type::RotateUpdate, Type::ZoomUpdate, Type::ManipulateUpdate};
    // One slot for each kind of motion, at the same index as in THE_MOTIONS. The point (0, 0), the
    // value of a new QPointF, marks an empty slot.
    QPointF           aPending[5];
    auto isPending = [] (const QPointF& thePoint) { return thePoint.x() != 0. || thePoint.y() != 0.; };
    auto forward   = [&] (int theIndex) {
        if (isPending (aPending[theIndex])) {
            isChanged |= myViewPort->onEvent (
                UZQuickOcc_View3dEvent (THE_MOTIONS[theIndex], std::make_shared<OnePointEvent> (aPending[theIndex])));
            aPending[theIndex] = QPointF();
        }
    };
    // Starts at 1 and so leaves MoveTo in its slot: the drags are brought up to date here, while
    // the hover is worked out once, after all events of the frame.
    auto flush = [&]() {
        for (int i = 1; i < 5; ++i) {
            forward (i);
        }
    };
    // The loop works on a list of its own, so an event added while it runs waits for the next
    // frame. A list that was moved from has no promised content, hence the clear().
    const std::list<UZQuickOcc_View3dEvent> anEvents = std::move (myEvents);
    myEvents.clear();
    for (const UZQuickOcc_View3dEvent& anEvent : anEvents) {
        switch (anEvent.myType) {
            case Type::MoveTo:
            case Type::PanUpdate:
            case Type::RotateUpdate:
            case Type::ZoomUpdate:
            case Type::ManipulateUpdate:
                if (!anAnimating) {
                    if (const OnePointEvent* aPoint = anEvent.As<OnePointEvent>()) {
                        // A later point overwrites the earlier one of its kind: three pan updates
                        // in one frame lead to a single onEvent() with the third point.
                        const int anIndex = static_cast<int> (std::find (THE_MOTIONS, THE_MOTIONS + 5, anEvent.myType) - THE_MOTIONS);
                        aPending[anIndex] = aPoint->myPoint;
                    }
                }
                break;
            case Type::PanBegin:
            case Type::RotateBegin:
            case Type::ZoomBegin:
            case Type::ManipulateBegin:
            case Type::RotateToAngle:
            case Type::RotateToAngleContinued:
                // Each rotation to an angle goes on its own: merging them into a
                // continued rotation of angle 0 would undo the last one.
                if (!anAnimating) {
                    // A new gesture sets a new starting point, so motions still waiting from the
                    // one before must be applied first, or they would be measured from the wrong
                    // start.
                    flush();
                    isChanged |= myViewPort->onEvent (anEvent);
                }
                break;
            case Type::ChangeCamera:
                // Not held back by a running animation, unlike the gestures. Waiting motions come
                // first, so that they do not act on the camera set here.
                flush();
                isChanged |= myViewPort->onEvent (anEvent);
                break;
            case Type::Tap:
            case Type::FitArea:
            case Type::FitBox:
            case Type::TouchGesture:
                if (!anAnimating) {
                    isChanged |= myViewPort->onEvent (anEvent);
                    if (myGhostModeEnabled) {
                        UpdateGhostHiddenObjects (-1);
                    }
                }
                break;
            case Type::RotateEnd:
                // The end of a drag closes the rotation or manipulation: the
                // updates still pending in this frame belong before it, or a
                // quick drag would end before it moved.
                flush();
                isChanged |= DoProcessEvent (anEvent);
                break;
            case Type::ChangeViewCube:
                if (const ChangeViewCubeEvent* aCube = anEvent.As<ChangeViewCubeEvent>()) {
                    myViewCube->SetCubeColors (aCube->myNormalCubeColor, aCube->myHoverCubeColor, aCube->myPressCubeColor,
                                               aCube->myTextCubeColor, aCube->myTrihedronTextColor);
                }
                isChanged = true;
                break;
            default:
                isChanged |= DoProcessEvent (anEvent);
                break;
        }
    }
    // What is left goes out last, this time with the hover in slot 0. The hover comes first of the
    // five, ahead of any motion that no later event has flushed.
    for (int i = 0; i < 5; ++i) {
        forward (i);
    }
    // A running animation counts as a change, so each of its frames is redrawn without the wait of
    // 33 ms.
    return anAnimating || isChanged;
}

// Gives end() for an unknown index, and the caller must test for it. Of several planes with one
// index, the first added is found.
std::list<UZQuickOcc_ClipPlane>::iterator UZQuickOcc_View3dRenderer::FindClipPlane (int theIndex)
{
    return std::find_if (myClipPlanes.begin(), myClipPlanes.end(), [theIndex] (const UZQuickOcc_ClipPlane& thePlane) { return thePlane.myIndex == theIndex; });
}

// The viewer is not updated here, as the frame draws. The mode is also stored in the object
// itself, and in the direct children of a connected object; their own children are not visited.
void UZQuickOcc_View3dRenderer::Display (const Handle(AIS_InteractiveObject)& theObject, int theDisplayMode, int theSelectionMode)
{
    const Handle(AIS_InteractiveContext)& aContext = myViewPort->Context();
    aContext->Display (theObject, theDisplayMode, theSelectionMode, false, AIS_DS_None);
    theObject->SetDisplayMode (theDisplayMode);
    if (Handle(AIS_MultipleConnectedInteractive) aMulti = Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
        for (PrsMgr_ListOfPresentableObjectsIter anIt (aMulti->Children()); anIt.More(); anIt.Next()) {
            if (Handle(AIS_InteractiveObject) aChild = Handle(AIS_InteractiveObject)::DownCast (anIt.Value())) {
                aChild->SetDisplayMode (theDisplayMode);
            }
        }
    }
}

// The caller must hold myMutex. A redraw is asked for in two ways: aRedraw sets myNeedsRedraw,
// which render() may put off for a while, and a result of true makes the frame redraw at once.
// Only the view cube's visibility and the projection type return true.
bool UZQuickOcc_View3dRenderer::DoProcessEvent (const UZQuickOcc_View3dEvent& theEvent)
{
    typedef UZQuickOcc_View3dEvent::Type Type;
    const Handle(AIS_InteractiveContext) aContext = myViewPort->Context();
    const Handle(V3d_View)&              aView    = myViewPort->View();
    // Starts at 1, so a case asks for a redraw unless it says otherwise, even if the event brought
    // no usable data.
    int                                  aRedraw  = 1;
    bool                                 aResult  = false;
    auto objects = [&]() -> const UZQuickOcc_ObjectList* {
        const AISObjActionEvent* anObjects = theEvent.As<AISObjActionEvent>();
        return anObjects ? &anObjects->myObjects : nullptr;
    };
    // An item without an implementation gives a null handle, which the loops below skip, so one
    // empty entry does not stop the rest of the list.
    auto object = [] (const ModelPrs_View3dObject& theObject) -> Handle(AIS_InteractiveObject) {
        return theObject.Impl() ? theObject.Impl()->Object() : Handle(AIS_InteractiveObject)();
    };
    switch (theEvent.myType) {
        case Type::Display:
            if (const DisplayEvent* aDisplay = theEvent.As<DisplayEvent>()) {
                for (const ModelPrs_View3dObject& anItem : aDisplay->myObjects) {
                    const Handle(AIS_InteractiveObject) anObject = object (anItem);
                    if (anObject.IsNull()) {
                        continue;
                    }
                    Display (anObject, aDisplay->myDisplayMode, aDisplay->mySelectionMode);
                    // Has to follow the display: the method asks the context whether the object is
                    // shown, and only then takes its ghost away.
                    if (myGhostModeEnabled) {
                        UpdateGhostHiddenObject (anObject);
                    }
                    // The mode -1 stands for all modes here, so an object displayed with it cannot
                    // be picked in any way.
                    if (aDisplay->mySelectionMode == -1) {
                        aContext->SelectionManager()->Deactivate (anObject, -1);
                    }
                    UZQuickOcc_ActivateKitMode (anObject, aDisplay->mySelectionMode);
                }
                if (!aDisplay->myFitBox.IsInfinite() && !myViewPort->IsTravelling()) {
                    // Under the lock the frames take: a fit asked for after
                    // the display, on the frames' route, came a frame or two
                    // late, and those frames showed the new objects with the
                    // camera as it was (at a start, the default one). As a
                    // fit on the frames' route, it is left out while the
                    // camera travels: made at once, it would stop the travel
                    // (a turn to the top, the end of an import's fit) halfway.
                    myViewPort->FitShown (aDisplay->myFitBox);
                }
            }
            break;
        case Type::Erase:
            if (const UZQuickOcc_ObjectList* aList = objects()) {
                for (const ModelPrs_View3dObject& anItem : *aList) {
                    const Handle(AIS_InteractiveObject) anObject = object (anItem);
                    if (anObject.IsNull()) {
                        continue;
                    }
                    // Erasing hides the object but keeps it in the context, where the ghost code
                    // finds it among the erased ones. The ghost is therefore laid on after this
                    // call and not before.
                    aContext->Erase (anObject, false);
                    if (myGhostModeEnabled) {
                        UpdateGhostHiddenObject (anObject);
                    }
                }
            }
            break;
        case Type::Remove:
            if (const UZQuickOcc_ObjectList* aList = objects()) {
                for (const ModelPrs_View3dObject& anItem : *aList) {
                    const Handle(AIS_InteractiveObject) anObject = object (anItem);
                    if (anObject.IsNull()) {
                        continue;
                    }
                    // Here the ghost goes first, while the object is still known to the context
                    // and its presentations exist.
                    if (myGhostModeEnabled) {
                        RemoveGhostHiddenObject (anObject);
                    }
                    aContext->Remove (anObject, false);
                    // The computed selections are dropped as well, so a later display of the same
                    // object builds them anew.
                    anObject->ClearSelections (true);
                }
            }
            break;
        case Type::DisplayAll:
            aContext->DisplayAll (false);
            if (myGhostModeEnabled) {
                UpdateDisplayedObjects();
            }
            break;
        case Type::EraseAll:
            aContext->EraseAll (false);
            if (myGhostModeEnabled) {
                UpdateGhostHiddenObjects (-1);
            }
            break;
        case Type::RemoveAll: {
            // Ghosts are looked up among the erased objects, a list that is empty once the context
            // has let go of everything, so they are taken off before.
            if (myGhostModeEnabled) {
                RemoveGhostHiddenObjects();
            }
            aContext->RemoveAll (false);
            AIS_ListOfInteractive aLeft;
            aContext->ObjectsInside (aLeft, AIS_KOI_None, -1);
            for (const Handle(AIS_InteractiveObject)& anObject : aLeft) {
                anObject->ClearSelections (true);
            }
            break;
        }
        case Type::Select:
            if (const SelectAISEvent* aSelect = theEvent.As<SelectAISEvent>()) {
                DoSelect (*aSelect);
            }
            break;
        case Type::UnSelect:
            if (const SelectAISEvent* aSelect = theEvent.As<SelectAISEvent>()) {
                DoUnSelect (*aSelect);
            }
            break;
        case Type::UnSelectAll:
            // Each command that changes the selection calls HideSelection() first; the next
            // frame's ShowSelection() then highlights whatever is selected by that time.
            myViewPort->HideSelection();
            aContext->ClearSelected (false);
            break;
        case Type::AddFilter:
            if (const ApplyFilterEvent* aFilter = theEvent.As<ApplyFilterEvent>()) {
                // 1 admits circular edges, 2 planar faces and 4 faces of revolution; another value
                // adds nothing. Filters pile up until RemoveFilters takes them all off.
                if (aFilter->myFilter == 2) {
                    aContext->AddFilter (new ModelPrs_OCCPlanarFaceFilter());
                } else if (aFilter->myFilter == 4) {
                    aContext->AddFilter (new ModelPrs_OCCRevolFaceFilter());
                } else if (aFilter->myFilter == 1) {
                    aContext->AddFilter (new ModelPrs_OCCCircularEdgeFilter());
                }
            }
            break;
        case Type::RemoveFilters:
            aContext->RemoveFilters();
            break;
        case Type::OnAction:
            if (const OnActionEvent* anAction = theEvent.As<OnActionEvent>()) {
                myViewPort->OnAction (anAction->myActionId);
            }
            // A travel draws its own frames; a camera set at once (the end
            // of a display's fit) is drawn by the next.
            aRedraw = myViewPort->IsTravelling() ? 0 : 1;
            break;
        case Type::RotateEnd:
            myViewPort->EndRotation();
            break;
        case Type::ShowGridPlane:
            if (const BoolEvent* aBool = theEvent.As<BoolEvent>()) {
                myViewPort->ShowGridPlane (aBool->myValue);
            }
            break;
        case Type::ShowViewCube:
            if (const BoolEvent* aBool = theEvent.As<BoolEvent>()) {
                // The cube is no part of the kernel's picture: render() tests this flag after the
                // copy. So no lasting redraw request is made, only the frame that carries this out
                // is drawn at once.
                myShowViewCube = aBool->myValue;
            }
            aRedraw = 0;
            aResult = true;
            break;
        case Type::ShowGlobalTrihedron:
            if (const BoolEvent* aBool = theEvent.As<BoolEvent>()) {
                myViewPort->ShowGlobalTrihedron (aBool->myValue);
            }
            break;
        case Type::AddClipPlane:
        case Type::ChangeClipPlane:
        case Type::ShowClipPlane:
        case Type::HideClipPlane:
        case Type::RemoveClipPlane:
            if (const ClipPlaneEvent* aClip = theEvent.As<ClipPlaneEvent>()) {
                DoClipPlane (theEvent.myType, *aClip);
            }
            break;
        case Type::Notify:
            if (const NotifyEvent* aNotify = theEvent.As<NotifyEvent>()) {
                if (aNotify->myListener) {
                    // The listener runs with myMutex held, between two commands, so it sees the
                    // scene at rest. It must not call onAction(), Release() or onBndBoxChanged()
                    // on this renderer, since each would wait for the same mutex.
                    aNotify->myListener->Notify();
                }
                aRedraw = aNotify->myRedraw ? 1 : 0;
            }
            break;
        case Type::Update:
            // Asks for no redraw by itself. It makes the last one look long past, so one that is
            // already waiting is drawn in the next frame and not after the pause.
            myLastRedrawTime = 0;
            aRedraw          = 0;
            break;
        case Type::Antialiasing:
            if (const BoolEvent* aBool = theEvent.As<BoolEvent>()) {
                myViewPort->SetAntialiasingMode (aBool->myValue);
            }
            break;
        case Type::ChangeBackground:
            if (const ChangeBackgroundEvent* aBg = theEvent.As<ChangeBackgroundEvent>()) {
                myViewPort->SetBackgroundColor (aBg->myColor1, aBg->myColor2);
                // The number is checked before it is cast to the kernel's fill method. Outside the
                // range only the two colours change and the gradient keeps its direction.
                if (aBg->myType >= Aspect_GFM_NONE && aBg->myType <= Aspect_GFM_CORNER4) {
                    aView->SetBgGradientStyle (static_cast<Aspect_GradientFillMethod> (aBg->myType), false);
                }
            }
            myLastRedrawTime = 0;
            aRedraw          = 0;
            break;
        case Type::ChangeLight:
            if (const ChangeLightEvent* aLight = theEvent.As<ChangeLightEvent>()) {
                DoLight (*aLight);
            }
            break;
        case Type::ChangeMaterial:
            if (const ChangeMaterialEvent* aMaterial = theEvent.As<ChangeMaterialEvent>()) {
                DoMaterial (*aMaterial, aRedraw);
            }
            break;
        case Type::ChangeThickness: {
            AIS_ListOfInteractive aShown;
            aContext->DisplayedObjects (aShown);
            // With nothing on show the picture cannot change, so the redraw is spared.
            if (aShown.IsEmpty()) {
                aRedraw = 0;
            } else if (const ChangeThicknessEvent* aThick = theEvent.As<ChangeThicknessEvent>()) {
                for (const Handle(AIS_InteractiveObject)& anObject : aShown) {
                    anObject->SetWidth (aThick->myLineThickness);
                }
            }
            break;
        }
        case Type::ChangeProjectionType:
            if (const ChangeProjectionTypeEvent* aProj = theEvent.As<ChangeProjectionTypeEvent>()) {
                // 0 chooses the orthographic and 1 the perspective camera; another value leaves
                // the projection as it is.
                if (aProj->myProjectionType == 0) {
                    myViewPort->SetProjectionType (Graphic3d_Camera::Projection_Orthographic);
                } else if (aProj->myProjectionType == 1) {
                    myViewPort->SetProjectionType (Graphic3d_Camera::Projection_Perspective);
                }
            }
            aRedraw = 0;
            aResult = true;
            break;
        case Type::ChangeGlobalSelectionMode:
            if (const ChangeGlobalSelectionModeEvent* aMode = theEvent.As<ChangeGlobalSelectionModeEvent>()) {
                DoGlobalSelectionMode (*aMode);
            }
            // This changes only what can be picked, not how objects are drawn.
            aRedraw = 0;
            break;
        case Type::AttachManipulator:
            if (const AttachManipulatorEvent* anAttach = theEvent.As<AttachManipulatorEvent>()) {
                Handle(ModelPrs_AISManipulatorObjectSequence) aSequence = new ModelPrs_AISManipulatorObjectSequence();
                for (const ModelPrs_View3dObject& anItem : anAttach->myObjects) {
                    const Handle(AIS_InteractiveObject) anObject = object (anItem);
                    if (!anObject.IsNull()) {
                        aSequence->Append (anObject);
                    }
                }
                // Empty items were left out above, and a manipulator is not attached to an empty
                // sequence.
                if (!aSequence->IsEmpty()) {
                    myViewPort->AttachManipulator (aSequence, anAttach->myMode);
                }
            }
            // Together with the redraw request this makes the manipulator appear in the next
            // frame, without the pause between redraws.
            myLastRedrawTime = 0;
            break;
        case Type::DetachManipulator:
            myViewPort->DetachManipulator();
            myLastRedrawTime = 0;
            break;
        case Type::ChangeManipulatorStyle:
            if (const ChangeManipulatorStyleEvent* aStyle = theEvent.As<ChangeManipulatorStyleEvent>()) {
                myViewPort->ChangeManipulatorColor (aStyle->myActiveColor, aStyle->myNonActiveColor, aStyle->myRulerColor,
                                                    aStyle->myProtractorColor, aStyle->myTextColor);
            }
            break;
        case Type::ChangeGhostStyle:
            if (const ChangeGhostStyleEvent* aGhost = theEvent.As<ChangeGhostStyleEvent>()) {
                DoGhostStyle (*aGhost);
            }
            break;
        case Type::ChangeGhostModeEnabled:
            if (const ChangeGhostModeEnabledEvent* aGhost = theEvent.As<ChangeGhostModeEnabledEvent>()) {
                // Set before the update, which reads the flag: switched on, the erased objects get
                // their ghosts, switched off, they lose them.
                myGhostModeEnabled = aGhost->myEnabled;
                UpdateGhostHiddenObjects (-1);
            }
            break;
        default:
            break;
    }
    // Combined with the earlier value, so an event that needs no redraw cannot cancel the request
    // of one before it.
    myNeedsRedraw = myNeedsRedraw || aRedraw != 0;
    return aResult;
}

namespace {

// The selected owners that stand for an object whole: its global owner,
// and the owner a click in the view picked it by in the whole-shape mode
// (another owner of the same shape), or one that is no owner of a shape.
std::vector<Handle(SelectMgr_EntityOwner)> UZQuickOcc_WholeOwners (const Handle(AIS_InteractiveContext)& theContext,
                                                                    const Handle(AIS_InteractiveObject)&  theObject)
{
    // The owners are gathered into a list of their own, because the callers change the selection
    // and the context's iterator walks that same selection.
    std::vector<Handle(SelectMgr_EntityOwner)> anOwners;
    const Handle(SelectMgr_EntityOwner)        aGlobal = theObject->GlobalSelOwner();
    for (theContext->InitSelected(); theContext->MoreSelected(); theContext->NextSelected()) {
        const Handle(SelectMgr_EntityOwner)& anOwner = theContext->SelectedOwner();
        if (anOwner.IsNull() || anOwner->Selectable() != theObject) {
            continue;
        }
        const Handle(StdSelect_BRepOwner)           aBRep  = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
        const Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        if (anOwner == aGlobal || aBRep.IsNull() || !aBRep->HasShape() || (!aMixed.IsNull() && aMixed->Mode() == TopAbs_SHAPE)) {
            anOwners.push_back (anOwner);
        }
    }
    return anOwners;
}

// Takes an object's whole-object selection off, by whichever owners it
// was made: a selection made by a click and one made for the tree's row
// are two owners of the object, and leaving the first kept the object
// drawn selected beside the next one picked.
void UZQuickOcc_UnselectWhole (const Handle(AIS_InteractiveContext)& theContext, const Handle(AIS_InteractiveObject)& theObject)
{
    for (const Handle(SelectMgr_EntityOwner)& anOwner : UZQuickOcc_WholeOwners (theContext, theObject)) {
        Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        // The mode object is a named local, so that it lives until the call below is done.
        ModelPrs_MixedSelectBrepOwner::TempMode aMode (aMixed, TopAbs_SHAPE);
        // This call toggles. As the owner comes from the list of selected ones, it is switched off
        // here.
        theContext->AddOrRemoveSelected (anOwner, false);
    }
}

// Takes the object's whole-object selection off and toggles, under the
// face mode of mixed owners, each of its sub-shapes found in its
// selections: on for a selection (skipping what is selected), off for a
// deselection.
void UZQuickOcc_ToggleSubShapes (const Handle(AIS_InteractiveContext)& theContext, const Handle(AIS_InteractiveObject)& theObject,
                                 const UZQuickOcc_ShapeList& theShapes, bool theSelect)
{
    // First the whole, then the parts: otherwise the object would stay selected as a whole beside
    // its faces.
    UZQuickOcc_UnselectWhole (theContext, theObject);
    for (const ModelData_Shape& aShape : theShapes) {
        if (aShape.IsNull()) {
            continue;
        }
        Handle(SelectMgr_EntityOwner) anOwner = UZQuickOcc_FindSubShapeOwner (theObject, aShape);
        // An owner already in the wanted state is skipped, since the call below toggles: a face
        // that is selected and asked for again would lose its selection.
        if (anOwner.IsNull() || theContext->IsSelected (anOwner) == theSelect) {
            continue;
        }
        Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        ModelPrs_MixedSelectBrepOwner::TempMode aMode (aMixed, TopAbs_FACE);
        theContext->AddOrRemoveSelected (anOwner, false);
    }
}

// Selects whole objects that are not selected whole yet (theSelect), or
// takes their whole-object selection off.
void UZQuickOcc_ToggleObjects (const Handle(AIS_InteractiveContext)& theContext, const UZQuickOcc_ObjectList& theObjects, bool theSelect)
{
    for (const ModelPrs_View3dObject& anItem : theObjects) {
        if (!anItem.Impl() || anItem.Impl()->Object().IsNull()) {
            continue;
        }
        const Handle(AIS_InteractiveObject)& anObject = anItem.Impl()->Object();
        Handle(SelectMgr_EntityOwner)        aGlobal  = anObject->GlobalSelOwner();
        if (aGlobal.IsNull()) {
            continue;
        }
        if (!theSelect) {
            UZQuickOcc_UnselectWhole (theContext, anObject);
            continue;
        }
        // Any owner that stands for the whole object counts here, so an object picked by a click
        // does not get its global owner selected on top.
        if (!UZQuickOcc_WholeOwners (theContext, anObject).empty()) {
            continue;
        }
        Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (aGlobal);
        ModelPrs_MixedSelectBrepOwner::TempMode aMode (aMixed, TopAbs_SHAPE);
        theContext->AddOrRemoveSelected (anObject, false);
    }
}

} // namespace

// An empty object list returns before anything else and so leaves the selection alone, even with
// myReplace set. If sub-shapes are given, they are looked for in the first object only and the
// other objects are ignored; without them, each object is selected whole.
void UZQuickOcc_View3dRenderer::DoSelect (const SelectAISEvent& theEvent)
{
    if (theEvent.myObjects.empty()) {
        return;
    }
    myViewPort->HideSelection();
    const Handle(AIS_InteractiveContext)& aContext = myViewPort->Context();
    if (theEvent.myReplace) {
        aContext->ClearSelected (false);
    }
    if (!theEvent.myShapes.empty()) {
        const ModelPrs_View3dObject& anItem = theEvent.myObjects.front();
        if (anItem.Impl() && !anItem.Impl()->Object().IsNull()) {
            UZQuickOcc_ToggleSubShapes (aContext, anItem.Impl()->Object(), theEvent.myShapes, true);
        }
    } else {
        UZQuickOcc_ToggleObjects (aContext, theEvent.myObjects, true);
    }
    if (theEvent.myReplace) {
        myViewPort->UpdateSelected();
    }
}

// The counterpart of DoSelect(), with the same rule that sub-shapes belong to the first object.
// Taking off sub-shapes also takes off that object's whole-object selection.
void UZQuickOcc_View3dRenderer::DoUnSelect (const SelectAISEvent& theEvent)
{
    if (theEvent.myObjects.empty()) {
        return;
    }
    myViewPort->HideSelection();
    const Handle(AIS_InteractiveContext)& aContext = myViewPort->Context();
    if (!theEvent.myShapes.empty()) {
        const ModelPrs_View3dObject& anItem = theEvent.myObjects.front();
        if (anItem.Impl() && !anItem.Impl()->Object().IsNull()) {
            UZQuickOcc_ToggleSubShapes (aContext, anItem.Impl()->Object(), theEvent.myShapes, false);
        }
        return;
    }
    UZQuickOcc_ToggleObjects (aContext, theEvent.myObjects, false);
}

// Adding needs no search, so it is handled first; the other commands look the plane up by its
// index and do nothing if there is none. Adding, changing and removing set myClipPlanesChanged,
// which makes render() fit the depth range again; showing and hiding do not.
void UZQuickOcc_View3dRenderer::DoClipPlane (UZQuickOcc_View3dEvent::Type theType, const ClipPlaneEvent& theEvent)
{
    typedef UZQuickOcc_View3dEvent::Type Type;
    const Handle(AIS_InteractiveContext)& aContext = myViewPort->Context();
    const Handle(V3d_View)&               aView    = myViewPort->View();
    // Shows a plane's body in display mode 0 without any selection mode. A plane may have no body,
    // so a null is let through.
    auto show = [&] (const Handle(AIS_InteractiveObject)& theObject) {
        if (!theObject.IsNull()) {
            aContext->Display (theObject, 0, -1, false, AIS_DS_None);
        }
    };
    if (theType == Type::AddClipPlane) {
        UZQuickOcc_ClipPlane aPlane = UZQuickOcc_ClipPlane::CreateClipPlane (theEvent.myIndex, theEvent.myPlane, theEvent.myBoxMin, theEvent.myBoxMax);
        myClipPlanes.push_back (aPlane);
        aView->AddClipPlane (aPlane.myClipPlane);
        show (aPlane.myObject);
        myClipPlanesChanged = true;
        return;
    }
    auto anIt = FindClipPlane (theEvent.myIndex);
    if (anIt == myClipPlanes.end()) {
        return;
    }
    switch (theType) {
        case Type::ChangeClipPlane: {
            // Keeps the old body alive: update() may replace it, and the context still has to be
            // told which one to remove.
            const Handle(AIS_InteractiveObject) anOld = anIt->myObject;
            anIt->update (theEvent.myPlane, theEvent.myBoxMin, theEvent.myBoxMax);
            myClipPlanesChanged = true;
            // A replaced body, or a forced change, is taken out and the new one displayed if the
            // plane is on. If the body is the same object, recomputing its presentation is enough.
            if (theEvent.myEnforce || anOld != anIt->myObject) {
                if (!anOld.IsNull()) {
                    aContext->Remove (anOld, false);
                }
                if (anIt->myClipPlane->IsOn()) {
                    show (anIt->myObject);
                }
            } else if (!anIt->myObject.IsNull()) {
                aContext->RecomputePrsOnly (anIt->myObject, false);
            }
            break;
        }
        case Type::ShowClipPlane:
            anIt->myClipPlane->SetOn (true);
            show (anIt->myObject);
            break;
        case Type::HideClipPlane:
            anIt->myClipPlane->SetOn (false);
            if (!anIt->myObject.IsNull()) {
                // Erased and not removed, so ShowClipPlane can bring the same body back.
                aContext->Erase (anIt->myObject, false);
            }
            break;
        case Type::RemoveClipPlane:
            aView->RemoveClipPlane (anIt->myClipPlane);
            if (!anIt->myObject.IsNull()) {
                aContext->Remove (anIt->myObject, false);
            }
            // Comes last of the steps that use the iterator, which is no longer valid after this.
            myClipPlanes.erase (anIt);
            myClipPlanesChanged = true;
            break;
        default:
            break;
    }
}

// Sets one of the slots 0 to 5; another index is ignored. Switching off keeps the light in its
// slot, so switching on again with the same type reuses it. A different type means a new light, as
// a light's type is fixed when it is made.
void UZQuickOcc_View3dRenderer::DoLight (const ChangeLightEvent& theEvent)
{
    if (theEvent.myIndex < 0 || theEvent.myIndex > 5) {
        return;
    }
    // A reference into the array, so a light created below lands in its slot without a further
    // step.
    Handle(Graphic3d_CLight)& aSlot = myLights[static_cast<size_t> (theEvent.myIndex)];
    if (!theEvent.myIsLightOn) {
        if (!aSlot.IsNull()) {
            myViewer->SetLightOff (aSlot);
        }
        return;
    }
    const Quantity_Color aColor = UZQuickOcc_Color (theEvent.myColor);
    if (!aSlot.IsNull() && static_cast<int> (aSlot->Type()) == theEvent.myType) {
        aSlot->SetColor (aColor);
        if (Handle(V3d_DirectionalLight) aDir = Handle(V3d_DirectionalLight)::DownCast (aSlot)) {
            // A direction out of range leaves the light turned as it was. For a new light, which
            // has no earlier direction, V3d_Zneg is taken instead.
            if (theEvent.myOrientationType >= 0 && theEvent.myOrientationType <= V3d_XnegYnegZneg) {
                aDir->SetDirection (static_cast<V3d_TypeOfOrientation> (theEvent.myOrientationType));
            }
            aDir->SetHeadlight (theEvent.myIsHeadlight);
        }
    } else {
        if (!aSlot.IsNull()) {
            myViewer->DelLight (aSlot);
            aSlot.Nullify();
        }
        // 0 makes an ambient and 1 a directional light. With another type the old light is gone by
        // now and the slot stays empty, which the test at the end allows for.
        if (theEvent.myType == 0) {
            aSlot = new V3d_AmbientLight (Quantity_Color (aColor.Name()));
            myViewer->AddLight (aSlot);
        } else if (theEvent.myType == 1) {
            const int anOrient = (theEvent.myOrientationType >= 0 && theEvent.myOrientationType <= V3d_XnegYnegZneg) ? theEvent.myOrientationType : V3d_Zneg;
            aSlot = new V3d_DirectionalLight (static_cast<V3d_TypeOfOrientation> (anOrient), Quantity_NOC_WHITE, false);
            myViewer->AddLight (aSlot);
            aSlot->SetColor (aColor);
            aSlot->SetHeadlight (theEvent.myIsHeadlight);
        }
    }
    if (!aSlot.IsNull()) {
        // Off and then on, so a light just made and one that was lit before go the same way and
        // both end up switched on.
        myViewer->SetLightOff (aSlot);
        myViewer->SetLightOn (aSlot);
    }
}

// Reaches only the objects now displayed; erased ones keep their material. With none displayed,
// the caller's redraw request is taken back through theRedraw.
void UZQuickOcc_View3dRenderer::DoMaterial (const ChangeMaterialEvent& theEvent, int& theRedraw)
{
    AIS_ListOfInteractive aShown;
    myViewPort->Context()->DisplayedObjects (aShown);
    if (aShown.IsEmpty()) {
        theRedraw = 0;
        return;
    }
    Graphic3d_MaterialAspect aMaterial;
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
    aMaterial.SetAmbientColor (UZQuickOcc_Color (theEvent.myAmbientColor));
    aMaterial.SetDiffuseColor (UZQuickOcc_Color (theEvent.myDiffuseColor));
    aMaterial.SetSpecularColor (UZQuickOcc_Color (theEvent.mySpecularColor));
    aMaterial.SetEmissiveColor (UZQuickOcc_Color (theEvent.myEmissiveColor));
    // Held within 0 and 1: 1.7 becomes 1 and -0.2 becomes 0.
    aMaterial.SetShininess (static_cast<float> (std::min (1., std::max (0., theEvent.myShininess))));
    aMaterial.SetMaterialType (Graphic3d_MATERIAL_PHYSIC);
    for (const Handle(AIS_InteractiveObject)& anObject : aShown) {
        anObject->SetMaterial (aMaterial);
    }
}

// Changes the shared ghost style in place and then draws the ghosts again with it. An aspect is
// created wherever the drawer has none of its own, so that the colours set here do not go into an
// aspect the drawer only takes over from elsewhere.
void UZQuickOcc_View3dRenderer::DoGhostStyle (const ChangeGhostStyleEvent& theEvent)
{
    const ModelData_Color& aDiffuse = theEvent.myMaterial.DiffuseColor();
    const Quantity_Color   aColor (aDiffuse.R(), aDiffuse.G(), aDiffuse.B(), Quantity_TOC_RGB);
    Graphic3d_MaterialAspect anAspect;
    ModelPrs_AppearanceHelper::Convert (ModelData_MaterialObject (theEvent.myMaterial), anAspect);
    if (myGhostStyle.IsNull()) {
        myGhostStyle = new Prs3d_Drawer();
    }
    if (!myGhostStyle->HasOwnShadingAspect()) {
        myGhostStyle->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    myGhostStyle->ShadingAspect()->SetMaterial (anAspect, Aspect_TOFM_BOTH_SIDE);
    if (!myGhostStyle->HasOwnPointAspect()) {
        myGhostStyle->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, aColor, 1.0));
    }
    myGhostStyle->PointAspect()->SetColor (aColor);
    if (!myGhostStyle->HasOwnLineAspect() || !myGhostStyle->HasOwnWireAspect()) {
        // Lines and wires get the same aspect object, so the colour set on the line aspect below
        // reaches the wires too.
        Handle(Prs3d_LineAspect) aLine = new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 1.0);
        myGhostStyle->SetLineAspect (aLine);
        myGhostStyle->SetWireAspect (aLine);
    }
    myGhostStyle->LineAspect()->SetColor (aColor);
    if (myGhostStyle->BasicFillAreaAspect().IsNull()) {
        myGhostStyle->SetBasicFillAreaAspect (new Graphic3d_AspectFillArea3d());
    }
    myGhostStyle->BasicFillAreaAspect()->SetFrontMaterial (anAspect);
    myGhostStyle->BasicFillAreaAspect()->SetBackMaterial (anAspect);
    myGhostStyle->SetColor (aColor);
    // Alpha is opacity and the kernel wants its opposite: an alpha of 0.25 becomes a transparency
    // of 0.75.
    myGhostStyle->SetTransparency (static_cast<float> (1. - aDiffuse.A()));
    myGhostStyle->SetZLayer (Graphic3d_ZLayerId_Default);
    myGhostStyle->SetMethod (Aspect_TOHM_COLOR);
    if (theEvent.myStyle == myGhostStyle->DisplayMode()) {
        UpdateGhostHiddenObjects (-1);
    } else {
        // The old mode must be read before the new one is set, because ghosts are found by the
        // mode they were drawn in. Ghosts in the old mode would otherwise stay in the picture.
        const int aPrevious = myGhostStyle->DisplayMode();
        myGhostStyle->SetDisplayMode (theEvent.myStyle);
        UpdateGhostHiddenObjects (aPrevious);
    }
}

// Moves each pickable object on show to one new mode. Objects displayed without any active mode,
// such as the bodies of clip planes, are passed over and stay that way.
void UZQuickOcc_View3dRenderer::DoGlobalSelectionMode (const ChangeGlobalSelectionModeEvent& theEvent)
{
    // Deactivated modes drop their owners from the selection.
    myViewPort->HideSelection();
    const Handle(AIS_InteractiveContext)&    aContext = myViewPort->Context();
    const Handle(SelectMgr_SelectionManager)& aMgr    = aContext->SelectionManager();
    auto prepare = [&] (const Handle(AIS_InteractiveObject)& theObject) {
        // Only a mode computed before needs the mark; one that was never computed is built on its
        // first activation anyway.
        if (theEvent.myForceUpdate && theObject->HasSelection (theEvent.myMode)) {
            // The next activation recomputes this mode's selection from scratch.
            const Handle(SelectMgr_Selection)& aSelection = theObject->Selection (theEvent.myMode);
            aSelection->UpdateStatus (SelectMgr_TOU_Full);
            aSelection->UpdateBVHStatus (SelectMgr_TBU_Renew);
        }
    };
    AIS_ListOfInteractive aShown;
    aContext->DisplayedObjects (aShown);
    for (const Handle(AIS_InteractiveObject)& anObject : aShown) {
        // With -1 this asks whether any mode at all is active for the object.
        if (!aMgr->IsActivated (anObject, -1)) {
            continue;
        }
        prepare (anObject);
        // All modes go off before the new one comes on, so the old mode does not stay active
        // beside it. The marking above has to come before the activation that acts on it.
        aContext->SetSelectionModeActive (anObject, -1, false, AIS_SelectionModesConcurrency_Single, false);
        aContext->SetSelectionModeActive (anObject, theEvent.myMode, true, AIS_SelectionModesConcurrency_GlobalOrLocal, true);
        UZQuickOcc_ActivateKitMode (anObject, theEvent.myMode);
    }
    AIS_ListOfInteractive anErased;
    aContext->ErasedObjects (anErased);
    for (const Handle(AIS_InteractiveObject)& anObject : anErased) {
        // Erased objects are only marked for recomputing; no mode is switched on for something
        // that is hidden.
        if (aMgr->IsActivated (anObject, -1)) {
            prepare (anObject);
        }
    }
}

// Drawing and removing ghosts both take the mode from here, so they agree on it. Without a style
// the mode is 1.
int UZQuickOcc_View3dRenderer::GhostDisplayMode() const
{
    return myGhostStyle.IsNull() ? 1 : myGhostStyle->DisplayMode();
}

// Draws the object as a highlight in the ghost style, on the topmost layer, through the
// presentation manager. The context does not count it as displayed, so it stays in the list of
// erased objects that the other ghost methods walk through. Dimensions and objects with the flag
// off get no ghost.
void UZQuickOcc_View3dRenderer::ShowGhost (const Handle(AIS_InteractiveObject)& theObject)
{
    if (UZQuickOcc_IsDimension (theObject) || !UZQuickOcc_GhostHideEnabled (theObject)) {
        return;
    }
    myViewPort->Context()->MainPrsMgr()->Color (theObject, myGhostStyle, GhostDisplayMode(), nullptr, Graphic3d_ZLayerId_Topmost);
}

// theMode must be the one the ghost was drawn in; -1 stands for the object's own display mode, and
// if that is -1 too, nothing happens. The object's ghost flag is not asked, so a ghost drawn
// before the flag was switched off can still be removed.
void UZQuickOcc_View3dRenderer::RemoveGhost (const Handle(AIS_InteractiveObject)& theObject, int theMode)
{
    if (UZQuickOcc_IsDimension (theObject)) {
        return;
    }
    const int aMode = theMode == -1 ? theObject->Attributes()->DisplayMode() : theMode;
    const Handle(PrsMgr_PresentationManager)& aMgr = myViewPort->Context()->MainPrsMgr();
    // An object without a highlight in this mode is left untouched, so the method can be called
    // for whole lists of objects.
    if (aMode != -1 && aMgr->IsHighlighted (theObject, aMode)) {
        aMgr->Unhighlight (theObject);
        theObject->UpdateTransformation();
    }
}

void UZQuickOcc_View3dRenderer::RemoveGhostHiddenObject (const Handle(AIS_InteractiveObject)& theObject)
{
    RemoveGhost (theObject, GhostDisplayMode());
}

// Looks through the erased objects only, since ghosts are laid on hidden ones. It therefore has to
// run before the objects leave the context.
void UZQuickOcc_View3dRenderer::RemoveGhostHiddenObjects()
{
    AIS_ListOfInteractive anErased;
    myViewPort->Context()->ErasedObjects (anErased);
    for (const Handle(AIS_InteractiveObject)& anObject : anErased) {
        RemoveGhost (anObject, GhostDisplayMode());
    }
}

// Brings one object's ghost in line with its present state, so the caller must have displayed or
// erased the object before. It is removed if ghosts are off or the object is shown, and drawn
// otherwise.
void UZQuickOcc_View3dRenderer::UpdateGhostHiddenObject (const Handle(AIS_InteractiveObject)& theObject)
{
    if (!myGhostModeEnabled || myViewPort->Context()->IsDisplayed (theObject)) {
        RemoveGhost (theObject, GhostDisplayMode());
    } else if (!myGhostStyle.IsNull()) {
        ShowGhost (theObject);
    }
}

// theOldMode is the display mode the ghosts had before a change of style, or -1 if it did not
// change. On a change from 1 to 0, the ghosts of mode 1 are removed first and then drawn in mode
// 0; with -1 they are drawn again without a removal. With ghosts switched off, the ones in the
// current mode are removed.
void UZQuickOcc_View3dRenderer::UpdateGhostHiddenObjects (int theOldMode)
{
    AIS_ListOfInteractive anErased;
    myViewPort->Context()->ErasedObjects (anErased);
    if (theOldMode != -1) {
        for (const Handle(AIS_InteractiveObject)& anObject : anErased) {
            RemoveGhost (anObject, theOldMode);
        }
    }
    for (const Handle(AIS_InteractiveObject)& anObject : anErased) {
        if (myGhostModeEnabled && !myGhostStyle.IsNull()) {
            ShowGhost (anObject);
        } else if (!myGhostModeEnabled) {
            RemoveGhost (anObject, GhostDisplayMode());
        }
    }
}

// For use after all objects were displayed at once: those hidden before still carry their ghosts,
// and being shown by now, they are no longer found among the erased ones.
void UZQuickOcc_View3dRenderer::UpdateDisplayedObjects()
{
    AIS_ListOfInteractive aShown;
    myViewPort->Context()->DisplayedObjects (aShown);
    for (const Handle(AIS_InteractiveObject)& anObject : aShown) {
        RemoveGhost (anObject, GhostDisplayMode());
    }
}

} // namespace internal
} // namespace velto
