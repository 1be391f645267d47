#include <UZQuickOcc_ViewAnimation.hxx>

namespace velto {
namespace internal {

std::shared_ptr<UZQuickOcc_ViewAnimation> UZQuickOcc_FitAllAnimationData::Create (const Handle(V3d_View)& theView) const
{
    ModelPrs_OCCViewPortFitAllAnimationData aData;
    return aData.Create (theView);
}

std::shared_ptr<UZQuickOcc_ViewAnimation> UZQuickOcc_FitBoxAnimationData::Create (const Handle(V3d_View)& theView) const
{
    ModelPrs_OCCViewPortFitBoxAnimationData aData (myBox);
    return aData.Create (theView);
}

std::shared_ptr<UZQuickOcc_ViewAnimation> UZQuickOcc_FitAreaAnimationData::Create (const Handle(V3d_View)& theView) const
{
    ModelPrs_OCCViewPortFitAreaAnimationData aData (gp_Pnt2d (myP1.x(), myP1.y()), gp_Pnt2d (myP2.x(), myP2.y()), myRatio);
    return aData.Create (theView);
}

std::shared_ptr<UZQuickOcc_ViewAnimation> UZQuickOcc_RotationAnimationData::Create (const Handle(V3d_View)& theView) const
{
    ModelPrs_OCCViewPortRotationAnimationData aData (myOrientation);
    return aData.Create (theView);
}

std::shared_ptr<UZQuickOcc_ViewAnimation> UZQuickOcc_ChangeCameraAnimationData::Create (const Handle(V3d_View)& theView) const
{
    // The up travels as given; a zero or unusable up falls back to +Z.
    gp_Dir anUp (0., 0., 1.);
    const gp_Vec anUpVec (myUp.x(), myUp.y(), myUp.z());
    if (anUpVec.Magnitude() > gp::Resolution()) {
        anUp = gp_Dir (anUpVec);
    }
    ModelPrs_OCCViewPortChangeCameraAnimationData aData (gp_Pnt (myEye.x(), myEye.y(), myEye.z()),
                                                         gp_Pnt (myCenter.x(), myCenter.y(), myCenter.z()), anUp);
    return aData.Create (theView);
}

} // namespace internal
} // namespace velto
