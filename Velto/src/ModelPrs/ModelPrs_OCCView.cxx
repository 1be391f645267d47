/*
 * Draws the view cube on top of the scene while the attached rendering data is enabled. The base
 * view renders first; DrawViewCube then turns changed geometry into a viewport, binds the target
 * framebuffer and hands the cube the current world matrix. Resizing marks the geometry as changed
 * so that the next frame places the cube again. The cube's graphic resources need a GL context to
 * be released, which happens in ReleaseGlResources or in the destructor.
 */
#include <ModelPrs_OCCView.hxx>

#include <ModelPrs_OCCViewCube.hxx>
#include <ModelPrs_OCCWindow.hxx>
#include <ModelPrs_ViewCubeRenderingData.hxx>

#include <OpenGl_ArbFBO.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>

#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

ModelPrs_OCCView::ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                                    const Handle(OpenGl_GraphicDriver)&       theDriver,
                                    const Handle(OpenGl_Caps)&                theCaps,
                                    OpenGl_StateCounter*                      theCounter)
    : OpenGl_View (theMgr, theDriver, theCaps, theCounter)
{
}

ModelPrs_OCCView::~ModelPrs_OCCView()
{
    // A cube already released through ReleaseGlResources ignores this second call, so both paths
    // may run for one view.
    if (myViewCube && !myWorkspace.IsNull() && !myWorkspace->GetGlContext().IsNull()) {
        myViewCube->Release (myWorkspace->GetGlContext().get());
    }
}

void ModelPrs_OCCView::ReleaseGlResources (const Handle(OpenGl_Context)& theCtx)
{
    // Releasing clears the cube's initialised flag, so a later Render builds its resources again.
    if (myViewCube && !theCtx.IsNull()) {
        myViewCube->Release (theCtx.get());
    }
    OpenGl_View::ReleaseGlResources (theCtx);
}

void ModelPrs_OCCView::SetViewCubeRenderingData (const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData)
{
    // Null data stops the drawing, since renderScene tests the pointer, but a cube made earlier
    // stays.
    myRenderingData = theData;
    // The cube exists from here on (its graphic resources wait for the first
    // frame that draws it): the viewport's handler takes it at initialisation
    // and would otherwise watch a cube that never comes.
    if (myRenderingData && !myViewCube) {
        myViewCube     = std::make_shared<ModelPrs_OCCViewCube>();
        // The same cube under its base type, so that ViewCube() can return a reference to a stored
        // pointer. The two members must be set together.
        myViewCubeBase = myViewCube;
    }
}

void ModelPrs_OCCView::Resized()
{
    OpenGl_View::Resized();
    // The viewport's y is measured from the bottom of the window, so a new height moves it even
    // when the cube's rectangle stays the same.
    if (myRenderingData) {
        myRenderingData->SetChanged();
    }
}

std::array<int, 4> ModelPrs_OCCView::CubeViewPort (double theXMin,
                                                   double theYMin,
                                                   double theXMax,
                                                   double theYMax,
                                                   double theScale,
                                                   int    theHeight)
{
    // Rounds to the nearest pixel and flips y: the rectangle's lower edge, theYMax, becomes the
    // viewport's origin. The height is not scaled, so it must already be in device pixels.
    // Example: (10, 20) to (110, 120) at scale 1.5 and height 900 gives x 15, y 900 - 180 = 720,
    // width 150 and height 150.
    return {{static_cast<int> (std::floor (theXMin * theScale + 0.5)),
             theHeight - static_cast<int> (std::floor (theYMax * theScale + 0.5)),
             static_cast<int> (std::floor ((theXMax - theXMin) * theScale + 0.5)),
             static_cast<int> (std::floor ((theYMax - theYMin) * theScale + 0.5))}};
}

void ModelPrs_OCCView::renderScene (Graphic3d_Camera::Projection theProjection,
                                    OpenGl_FrameBuffer*          theReadDrawFbo,
                                    OpenGl_FrameBuffer*          theOitAccumFbo,
                                    const Standard_Boolean       theToDrawImmediate)
{
    OpenGl_View::renderScene (theProjection, theReadDrawFbo, theOitAccumFbo, theToDrawImmediate);
    if (myRenderingData && myRenderingData->IsEnabled()) {
        DrawViewCube (theReadDrawFbo);
    }
}

void ModelPrs_OCCView::DrawViewCube (OpenGl_FrameBuffer* theOutputFbo)
{
    if (!myViewCube) {
        myViewCube     = std::make_shared<ModelPrs_OCCViewCube>();
        myViewCubeBase = myViewCube;
    }
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    ModelData_Box2d               aGeometry;
    if (myRenderingData->TakeChangedGeometry (aGeometry)) {
        Standard_Integer aWidth = 0, aHeight = 0;
        if (!myWindow.IsNull()) {
            myWindow->PlatformWindow()->Size (aWidth, aHeight);
        }
        myViewCube->SetViewPort (CubeViewPort (aGeometry.MinCorner().X(), aGeometry.MinCorner().Y(),
                                               aGeometry.MaxCorner().X(), aGeometry.MaxCorner().Y(),
                                               myRenderingData->Scale(), aHeight));
    }
    if (theOutputFbo) {
        theOutputFbo->BindBuffer (aCtx);
    } else {
        aCtx->arbFBO->glBindFramebuffer (GL_FRAMEBUFFER, OpenGl_FrameBuffer::NO_FRAMEBUFFER);
    }
    // Read before Render, which puts the cube's own matrices in place of the view's.
    myViewCube->SetWorldMat (aCtx->WorldViewState.Current());
    myViewCube->Render (myWorkspace);
}

} // namespace internal
} // namespace velto
