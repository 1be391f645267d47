/*
 * Keeps an off-screen frame buffer, myFBO, in step with the window of a kernel view. SetWindow
 * drops the old buffer and makes a new one, while Resized asks for another only if the size no
 * longer fits. When CreateFBO fails it leaves myFBO null, and that null is what later calls test.
 */
#include <ModelPrs_OCCOpenGlView.hxx>

#include <ModelPrs_OCCWindow.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_Texture.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlView, ModelPrs_OCCView)

namespace {
const Standard_Integer THE_OCCVIEW_RGBA8            = 0x8058;
const Standard_Integer THE_OCCVIEW_SRGB8_ALPHA8      = 0x8C43;
const Standard_Integer THE_OCCVIEW_DEPTH24_STENCIL8 = 0x88F0;
} // namespace

ModelPrs_OCCOpenGlView::ModelPrs_OCCOpenGlView (const Handle(Graphic3d_StructureManager)& theMgr,
                                                const Handle(OpenGl_GraphicDriver)&       theDriver,
                                                const Handle(OpenGl_Caps)&                theCaps,
                                                OpenGl_StateCounter*                      theCounter)
    : ModelPrs_OCCView (theMgr, theDriver, theCaps, theCounter)
{
}

ModelPrs_OCCOpenGlView::~ModelPrs_OCCOpenGlView()
{
    // Must happen here, since myWorkspace is an inherited member and is gone once the base
    // destructors have run.
    ReleaseFBO();
}

void ModelPrs_OCCOpenGlView::ReleaseFBO()
{
    if (!myFBO.IsNull()) {
        // GL objects can be freed only through their context; without one, just the handle is
        // dropped.
        if (!myWorkspace.IsNull() && !myWorkspace->GetGlContext().IsNull()) {
            myFBO->Release (myWorkspace->GetGlContext().get());
        }
        myFBO.Nullify();
    }
}

void ModelPrs_OCCOpenGlView::SetWindow (const Handle(Aspect_Window)& theWindow, const Aspect_RenderingContext theContext)
{
    // The old buffer belongs to the old window's context, so it goes before the base call can
    // replace the workspace.
    ReleaseFBO();
    ModelPrs_OCCView::SetWindow (theWindow, theContext);
    if (IsDefined()) {
        CreateFBO();
    }
}

void ModelPrs_OCCOpenGlView::Resized()
{
    ModelPrs_OCCView::Resized();
    if (!IsDefined()) {
        return;
    }
    Standard_Integer aWidth = 0, aHeight = 0;
    myWindow->PlatformWindow()->Size (aWidth, aHeight);
    // A null buffer, as a failed attempt leaves it, is tried again here. With an 800 x 600 texture
    // and an 800 x 640 window, the height differs and CreateFBO runs.
    if (myFBO.IsNull() || myFBO->ColorTexture().IsNull() || myFBO->ColorTexture()->SizeX() != aWidth
        || myFBO->ColorTexture()->SizeY() != aHeight) {
        CreateFBO();
    }
}

bool ModelPrs_OCCOpenGlView::CreateFBO()
{
    ModelPrs_Size aSize;
    if (!myWindow.IsNull()) {
        if (Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow->PlatformWindow())) {
            aSize = aWindow->DrawingAreaSize();
        }
    }
    // The workspace must exist by now; SetWindow and Resized check IsDefined() before they call.
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    bool                          anOk = false;
    // This kernel shades in linear colour and leaves the conversion to an sRGB
    // frame buffer; a plain RGBA8 one would keep every picture too dark.
    const Standard_Integer aColorFormat =
        !aCtx.IsNull() && aCtx->ToRenderSRGB() ? THE_OCCVIEW_SRGB8_ALPHA8 : THE_OCCVIEW_RGBA8;
    // A window with zero width or height skips creation, so anOk stays false and any earlier
    // buffer is released below.
    if (aSize.Width > 0 && aSize.Height > 0 && !aCtx.IsNull()) {
        if (myFBO.IsNull()) {
            myFBO = new OpenGl_FrameBuffer();
            anOk  = myFBO->Init (aCtx, Graphic3d_Vec2i (aSize.Width, aSize.Height), aColorFormat, THE_OCCVIEW_DEPTH24_STENCIL8, 0);
        } else {
            // InitLazy keeps the existing buffer when size and formats already match.
            anOk = myFBO->InitLazy (aCtx, Graphic3d_Vec2i (aSize.Width, aSize.Height), aColorFormat, THE_OCCVIEW_DEPTH24_STENCIL8, 0);
        }
    }
    if (!anOk) {
        // The kernel then draws into the window's own buffer.
        ReleaseFBO();
    }
    return anOk;
}

} // namespace internal
} // namespace velto
