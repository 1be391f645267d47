/*
 * Supplies a graphic driver to an inner ModelPrs_OCCRendererBackend and forwards sizing and
 * drawing to it. Both Initialize calls obtain the driver through GraphicDriver, which makes it on
 * demand. A viewport is attached on two levels, here and in the inner back-end, and Render passes
 * the one held here to the inner frame loop. DrawFBO then serves to copy the view's off-screen
 * buffer into whichever frame buffer is bound.
 */
#include <ModelPrs_OCCOpenGlRendererBackend.hxx>

#include <Base_Logger.hxx>
#include <ModelPrs_OCCOpenGlGraphicDriver.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCView.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_GlCore20.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_Texture.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_Failure.hxx>

#include <chrono>
#include <thread>

namespace velto {
namespace internal {

namespace {

// Copies the view's frame buffer, with depth, into the current one with the
// kernel's blit program; false when there was nothing to copy or no program.
bool ModelPrs_OCCOpenGlRB_DoBlitFBO (const Handle(OpenGl_Context)& theCtx, const Handle(OpenGl_FrameBuffer)& theFbo, const ModelPrs_Size& theSize)
{
    if (theCtx.IsNull()) {
        return false;
    }
    // These calls act on the thread's current GL context, and nothing here makes theCtx current,
    // so the caller must have done so.
    OpenGl_GlCore11Fwd* aGl = theCtx->core11fwd;
    aGl->glViewport (0, 0, theSize.Width, theSize.Height);
    aGl->glClearColor (0.f, 0.f, 0.f, 1.f);
    aGl->glClearDepth (1.0);
    // The clear comes before the source buffer is checked, so a blit that fails later leaves the
    // target black.
    aGl->glClear (GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // GL writes depth only while the depth test is enabled, so the test stays on and GL_ALWAYS
    // lets each fragment pass; the copied depth then replaces the cleared one.
    aGl->glDepthFunc (GL_ALWAYS);
    aGl->glDepthMask (GL_TRUE);
    aGl->glEnable (GL_DEPTH_TEST);
    aGl->glDisable (GL_BLEND);

    // Four vertices of x, y, u, v in strip order. Each texture coordinate is (position + 1) / 2,
    // so the corner (1, -1) reads the texture at (1, 0) and the picture fills the viewport
    // upright.
    const float THE_QUAD[16] = {1.f, -1.f, 1.f, 0.f, 1.f, 1.f, 1.f, 1.f, -1.f, -1.f, 0.f, 0.f, -1.f, 1.f, 0.f, 1.f};
    OpenGl_VertexBuffer aQuad;
    bool                anOk = false;
    if (aQuad.Init (theCtx, 4, 4, THE_QUAD) && !theFbo.IsNull() && !theFbo->ColorTexture().IsNull()) {
        if (theCtx->ShaderManager()->BindFboBlitProgram (0, false)) {
            theFbo->ColorTexture()->Bind (theCtx, Graphic3d_TextureUnit_0);
            theFbo->DepthStencilTexture()->Bind (theCtx, Graphic3d_TextureUnit_1);
            aQuad.BindVertexAttrib (theCtx, Graphic3d_TOA_POS);
            aGl->glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
            aQuad.UnbindVertexAttrib (theCtx, Graphic3d_TOA_POS);
            theFbo->DepthStencilTexture()->Unbind (theCtx, Graphic3d_TextureUnit_1);
            theFbo->ColorTexture()->Unbind (theCtx, Graphic3d_TextureUnit_0);
            theCtx->BindProgram (nullptr);
            anOk = true;
        }
    }
    // The kernel's GL resources need an explicit release with their context, so this runs on the
    // failure paths too.
    aQuad.Release (theCtx.get());
    return anOk;
}

} // namespace

ModelPrs_OCCOpenGlRendererBackend::ModelPrs_OCCOpenGlRendererBackend()
    : myOCCBackend (std::make_shared<ModelPrs_OCCRendererBackend>())
{
}

ModelPrs_OCCOpenGlRendererBackend::~ModelPrs_OCCOpenGlRendererBackend()
{
    // The inner back-end is shared through OCCBackend(), so reset() alone may not end it; the
    // explicit Release comes first, while the driver handle is still held.
    myOCCBackend->Release();
    myOCCBackend.reset();
    myDriver.Nullify();
}

const Handle(OpenGl_GraphicDriver)& ModelPrs_OCCOpenGlRendererBackend::GraphicDriver()
{
    if (myDriver.IsNull()) {
        // A busy display server may refuse a connection for a moment: a few
        // tries before the failure goes to the caller.
        for (int anAttempt = 1;; ++anAttempt) {
            try {
                myDriver = new ModelPrs_OCCOpenGlGraphicDriver (new Aspect_DisplayConnection(), true);
                break;
            } catch (const Standard_Failure&) {
                // The waits are 50, 100, 150 and 200 ms, so the calling thread may sleep 500 ms in
                // all before the fifth failure is rethrown. myDriver is still null then, and a
                // later call starts again at attempt one.
                if (anAttempt == 5) {
                    throw;
                }
                std::this_thread::sleep_for (std::chrono::milliseconds (50 * anAttempt));
            }
        }
    }
    return myDriver;
}

void ModelPrs_OCCOpenGlRendererBackend::Initialize (ModelPrs_RenderingType theType)
{
    myOCCBackend->Initialize (theType, GraphicDriver());
}

void ModelPrs_OCCOpenGlRendererBackend::Initialize (const ModelPrs_WindowContext& theContext)
{
    myOCCBackend->Initialize (theContext, GraphicDriver());
}

void ModelPrs_OCCOpenGlRendererBackend::AttachTo (ModelPrs_ViewPortImplBackend* theViewPort)
{
    ModelPrs_RendererBackend::AttachTo (theViewPort);
    // Only a viewport that is also a provider reaches the inner back-end; for another kind, or
    // null, the inner one is not called.
    if (auto* aProvider = dynamic_cast<ModelPrs_OCCViewPortImplBackendProvider*> (theViewPort)) {
        myOCCBackend->AttachTo (aProvider->OCCBackend());
    }
}

bool ModelPrs_OCCOpenGlRendererBackend::IsAttached() const
{
    // Both levels must be attached, since the inner one may have been passed over in AttachTo.
    return ModelPrs_RendererBackend::IsAttached() && myOCCBackend->IsAttached();
}

bool ModelPrs_OCCOpenGlRendererBackend::Render()
{
    ModelPrs_ViewPortImplBackend* aViewPort = ViewPort();
    if (!aViewPort) {
        return true; // nothing attached: nothing drawn
    }
    return myOCCBackend->Render (*aViewPort);
}

ModelPrs_Size ModelPrs_OCCOpenGlRendererBackend::Size() const
{
    return myOCCBackend->Size();
}

void ModelPrs_OCCOpenGlRendererBackend::Resize (const ModelPrs_Size& theSize)
{
    myOCCBackend->Resize (theSize, false);
}

bool ModelPrs_OCCOpenGlRendererBackend::DrawFBO()
{
    const ModelPrs_Size       aSize = Size();
    const Handle(V3d_View)    aView = myOCCBackend->ViewPortView();
    Handle(ModelPrs_OCCView)  anOccView;
    Handle(OpenGl_FrameBuffer) aFbo;
    Handle(OpenGl_Context)    aCtx;
    // Each handle stays null if a step before it is missing, so all such cases end in the one
    // logged failure below.
    if (!aView.IsNull()) {
        anOccView = Handle(ModelPrs_OCCView)::DownCast (aView->View());
    }
    if (!anOccView.IsNull()) {
        aFbo = Handle(OpenGl_FrameBuffer)::DownCast (anOccView->FBO());
        if (!anOccView->GlWorkspace().IsNull()) {
            aCtx = anOccView->GlWorkspace()->GetGlContext();
        }
    }
    if (!ModelPrs_OCCOpenGlRB_DoBlitFBO (aCtx, aFbo, aSize)) {
        VELTO_LOG_ERROR ("ModelPrs_Renderer: FBO blitting has failed");
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
