#ifndef _ModelPrs_OCCViewCubeElement_HeaderFile
#define _ModelPrs_OCCViewCubeElement_HeaderFile

#include <ModelPrs_OCCViewCubeHelper.hxx>
#include <ModelPrs_ViewCube.hxx>

#include <OpenGl_Workspace.hxx>

namespace velto {
namespace internal {

//! A part of the view cube that draws itself on the render thread.
class VELTO_EXPORT ModelPrs_OCCViewCubeElement
{
public:
    ModelPrs_OCCViewCubeElement() : myState (ModelPrs_ViewCube::Normal) {}
    virtual ~ModelPrs_OCCViewCubeElement() {}

    virtual void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeHelper::RenderingData& theData) = 0;
    virtual void Release (OpenGl_Context* theContext) = 0;

    ModelPrs_ViewCube::ElementState State() const { return myState; }
    void SetState (ModelPrs_ViewCube::ElementState theState) { myState = theState; }

private:
    ModelPrs_ViewCube::ElementState myState;
};

} // namespace internal
} // namespace velto

#endif
