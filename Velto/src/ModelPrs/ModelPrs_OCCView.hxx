#ifndef _ModelPrs_OCCView_HeaderFile
#define _ModelPrs_OCCView_HeaderFile

#include <Base_Macro.hxx>

#include <OpenGl_View.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

class ModelPrs_OCCViewCube;
class ModelPrs_ViewCube;
class ModelPrs_ViewCubeRenderingData;

//! The kernel's OpenGL view, drawing the view cube after the scene.
class VELTO_EXPORT ModelPrs_OCCView : public OpenGl_View
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCView, OpenGl_View)

public:
    ModelPrs_OCCView (const Handle(Graphic3d_StructureManager)& theMgr,
                      const Handle(OpenGl_GraphicDriver)&       theDriver,
                      const Handle(OpenGl_Caps)&                theCaps,
                      OpenGl_StateCounter*                      theCounter);
    ~ModelPrs_OCCView() override;

    void SetViewCubeRenderingData (const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData);
    const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& ViewCubeRenderingData() const { return myRenderingData; }

    //! The cube, created by the first frame that draws it.
    const std::shared_ptr<ModelPrs_ViewCube>& ViewCube() const { return myViewCubeBase; }

    void Resized() override;

    //! The workspace the kernel draws this view with (its OpenGL context).
    const Handle(OpenGl_Workspace)& GlWorkspace() const { return myWorkspace; }

    void ReleaseGlResources (const Handle(OpenGl_Context)& theCtx) override;

    //! The cube's viewport in device pixels (origin bottom left) for a
    //! rectangle in logical pixels (origin top left) and a drawing-area height.
    static std::array<int, 4> CubeViewPort (double theXMin, double theYMin, double theXMax, double theYMax, double theScale, int theHeight);

protected:
    void renderScene (Graphic3d_Camera::Projection theProjection,
                      OpenGl_FrameBuffer*          theReadDrawFbo,
                      OpenGl_FrameBuffer*          theOitAccumFbo,
                      const Standard_Boolean       theToDrawImmediate) override;

    void DrawViewCube (OpenGl_FrameBuffer* theOutputFbo);

private:
    std::shared_ptr<ModelPrs_ViewCubeRenderingData> myRenderingData;
    std::shared_ptr<ModelPrs_OCCViewCube>           myViewCube;
    std::shared_ptr<ModelPrs_ViewCube>              myViewCubeBase;
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCView, OpenGl_View)

} // namespace internal
} // namespace velto

#endif
