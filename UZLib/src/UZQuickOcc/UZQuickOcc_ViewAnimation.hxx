#ifndef _UZQuickOcc_ViewAnimation_HeaderFile
#define _UZQuickOcc_ViewAnimation_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <ModelData_Box.hxx>
#include <ModelPrs_OCCViewPortAnimation.hxx>
#include <ModelPrs_OCCViewPortAnimationData.hxx>

#include <V3d_TypeOfOrientation.hxx>
#include <V3d_View.hxx>

#include <QPointF>
#include <QVector3D>

#include <memory>

namespace velto {
namespace internal {

//! The 3D view's camera animations are the kit's: fits move in straight
//! lines over 250 ms, orientation and camera changes on a sphere over 312 ms,
//! both with the same cubic easing.
typedef ModelPrs_OCCViewPortAnimation          UZQuickOcc_ViewAnimation;
typedef ModelPrs_OCCViewPortFitAllAnimation    UZQuickOcc_FitAllAnimation;
typedef ModelPrs_OCCViewPortRotateAnimation    UZQuickOcc_RotateAnimation;

//! A queued camera change; Create computes its target from the camera of
//! the moment it starts.
class UZQUICK_EXPORT UZQuickOcc_ViewAnimationData
{
public:
    virtual ~UZQuickOcc_ViewAnimationData() {}
    virtual std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const = 0;
};

class UZQUICK_EXPORT UZQuickOcc_FitAllAnimationData : public UZQuickOcc_ViewAnimationData
{
public:
    std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const override;
};

class UZQUICK_EXPORT UZQuickOcc_FitBoxAnimationData : public UZQuickOcc_ViewAnimationData
{
public:
    explicit UZQuickOcc_FitBoxAnimationData (const ModelData_Box& theBox) : myBox (theBox) {}
    std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const override;

private:
    ModelData_Box myBox;
};

class UZQUICK_EXPORT UZQuickOcc_FitAreaAnimationData : public UZQuickOcc_ViewAnimationData
{
public:
    UZQuickOcc_FitAreaAnimationData (const QPointF& theP1, const QPointF& theP2, double theRatio) : myP1 (theP1), myP2 (theP2), myRatio (theRatio) {}
    std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const override;

private:
    QPointF myP1;
    QPointF myP2;
    double  myRatio;
};

class UZQUICK_EXPORT UZQuickOcc_RotationAnimationData : public UZQuickOcc_ViewAnimationData
{
public:
    explicit UZQuickOcc_RotationAnimationData (V3d_TypeOfOrientation theOrientation) : myOrientation (theOrientation) {}
    std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const override;

private:
    V3d_TypeOfOrientation myOrientation;
};

class UZQUICK_EXPORT UZQuickOcc_ChangeCameraAnimationData : public UZQuickOcc_ViewAnimationData
{
public:
    UZQuickOcc_ChangeCameraAnimationData (const QVector3D& theEye, const QVector3D& theCenter, const QVector3D& theUp)
        : myEye (theEye), myCenter (theCenter), myUp (theUp)
    {
    }
    std::shared_ptr<UZQuickOcc_ViewAnimation> Create (const Handle(V3d_View)& theView) const override;

private:
    QVector3D myEye;
    QVector3D myCenter;
    QVector3D myUp;
};

} // namespace internal
} // namespace velto

#endif
