#ifndef _ModelPrs_OCCViewCubeSide_HeaderFile
#define _ModelPrs_OCCViewCubeSide_HeaderFile

#include <ModelPrs_OCCViewCubeElement.hxx>
#include <ModelPrs_OpenGlText.hxx>

#include <OpenGl_PrimitiveArray.hxx>
#include <gp_XYZ.hxx>

#include <memory>

namespace velto {
namespace internal {

//! One pickable element of the view cube: a face panel, an edge strip or a
//! corner cap.
class VELTO_EXPORT ModelPrs_OCCViewCubeSide : public ModelPrs_OCCViewCubeElement
{
public:
    //! The cube's edge length in its own space. The element meshes are laid out
    //! for this width; only the face labels' anchors follow it.
    static double DefaultWidth();

    explicit ModelPrs_OCCViewCubeSide (ModelPrs_CameraPositionType theOrientation = ModelPrs_CPT_Xpos);
    ~ModelPrs_OCCViewCubeSide() override;

    void Initialize (const Handle(OpenGl_Workspace)& theWorkspace);
    bool IsInitialized() const { return myFaces != nullptr; }

    void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeHelper::RenderingData& theData) override;
    void Release (OpenGl_Context* theContext) override;

    void SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize);

    ModelPrs_CameraPositionType Orientation() const { return myOrientation; }

    //! The segment hits a triangle of the element; \a theHit is the point.
    bool IsIntersected (const gp_XYZ& theStart, const gp_XYZ& theEnd, gp_XYZ& theHit) const;

    const std::shared_ptr<ModelPrs_OpenGlText>& Label() const { return myLabel; }

private:
    ModelPrs_CameraPositionType            myOrientation;
    std::shared_ptr<OpenGl_PrimitiveArray> myFaces;
    std::shared_ptr<ModelPrs_OpenGlText>   myLabel;
};

} // namespace internal
} // namespace velto

#endif
