#ifndef _ModelPrs_OCCViewCube_HeaderFile
#define _ModelPrs_OCCViewCube_HeaderFile

#include <ModelPrs_OCCViewCubeHelper.hxx>
#include <ModelPrs_OCCViewCubeSide.hxx>
#include <ModelPrs_OCCViewCubeTrihedron.hxx>
#include <ModelPrs_ViewCube.hxx>

#include <NCollection_Mat4.hxx>
#include <OpenGl_Workspace.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! The view cube drawn with the kernel's OpenGL layer after the scene, and
//! picked by casting a ray through its 26 elements.
//!
//! Picking and hovering come from the GUI thread while the render thread
//! draws: the viewport, the world matrix, the detected element and the
//! element states are only touched under the cube's lock.
class VELTO_EXPORT ModelPrs_OCCViewCube : public ModelPrs_ViewCube
{
public:
    ModelPrs_OCCViewCube();
    ~ModelPrs_OCCViewCube() override;

    void Init (const Handle(OpenGl_Workspace)& theWorkspace);
    void Render (const Handle(OpenGl_Workspace)& theWorkspace);
    void Release (OpenGl_Context* theContext);

    void SetWorldMat (const NCollection_Mat4<float>& theMatrix);

    void                        SetStyle (const ModelPrs_ViewCubeStyle& theStyle) override;
    bool                        SetStateToDetected (ElementState theState) override;
    bool                        MoveTo (const ModelData_Point2d& thePoint) override;
    ModelPrs_CameraPositionType LastOrientation() const override;

    void SetLastDetected (const std::shared_ptr<ModelPrs_OCCViewCubeElement>& theElement);

    //! The nearest side under a window point (origin bottom left); empty when none.
    std::shared_ptr<ModelPrs_OCCViewCubeElement> FindElement (int theX, int theY);

    //! The world matrix without its translation, and an orthographic projection
    //! of the cube [-1, 1]^3.
    void ResetTransformations (NCollection_Mat4<float>& theWorldView, NCollection_Mat4<float>& theProjection) const;

    const std::array<std::shared_ptr<ModelPrs_OCCViewCubeSide>, 26>& Sides() const { return mySides; }

private:
    void CreateElements();

    bool                                                      myIsInitialized;
    NCollection_Mat4<float>                                   myWorldMat;
    std::shared_ptr<ModelPrs_OCCViewCubeElement>              myDetected;
    std::shared_ptr<ModelPrs_OCCViewCubeTrihedron>            myTrihedron;
    std::array<std::shared_ptr<ModelPrs_OCCViewCubeSide>, 26> mySides;
    ModelPrs_OCCViewCubeHelper::RenderingData                 myRenderingData;
};

} // namespace internal
} // namespace velto

#endif
