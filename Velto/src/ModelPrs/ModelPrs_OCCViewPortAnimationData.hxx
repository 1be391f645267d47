#ifndef _ModelPrs_OCCViewPortAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortAnimationData_HeaderFile

#include <ModelData_Box.hxx>
#include <ModelPrs_OCCViewPortAnimation.hxx>

#include <V3d_TypeOfOrientation.hxx>
#include <gp_Pnt2d.hxx>

#include <memory>

namespace velto {
namespace internal {

//! A queued camera move. When its turn comes, Create computes the target
//! camera from the camera of that moment, puts the camera back and returns
//! the animation; nothing when the camera would not move.
class VELTO_EXPORT ModelPrs_OCCViewPortAnimationData
{
public:
    virtual ~ModelPrs_OCCViewPortAnimationData();
    virtual std::shared_ptr<ModelPrs_OCCViewPortAnimation> Create (const Handle(V3d_View)& theView) = 0;
};

//! Fits move eye, centre and scale in straight lines.
class VELTO_EXPORT ModelPrs_OCCViewPortFitAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    std::shared_ptr<ModelPrs_OCCViewPortAnimation> Create (const Handle(V3d_View)& theView) override;

protected:
    virtual void Apply (const Handle(V3d_View)& theView) = 0;
};

class VELTO_EXPORT ModelPrs_OCCViewPortFitAllAnimationData : public ModelPrs_OCCViewPortFitAnimationData
{
protected:
    void Apply (const Handle(V3d_View)& theView) override;
};

class VELTO_EXPORT ModelPrs_OCCViewPortFitBoxAnimationData : public ModelPrs_OCCViewPortFitAnimationData
{
public:
    explicit ModelPrs_OCCViewPortFitBoxAnimationData (const ModelData_Box& theBox) : myBox (theBox) {}

    //! Fits the view's camera to the box at once.
    static void FitBox (const Handle(V3d_View)& theView, const ModelData_Box& theBox);

protected:
    void Apply (const Handle(V3d_View)& theView) override;

private:
    ModelData_Box myBox;
};

class VELTO_EXPORT ModelPrs_OCCViewPortFitAreaAnimationData : public ModelPrs_OCCViewPortFitAnimationData
{
public:
    ModelPrs_OCCViewPortFitAreaAnimationData (const gp_Pnt2d& theFirst, const gp_Pnt2d& theSecond, double theScale)
        : myFirst (theFirst), mySecond (theSecond), myScale (theScale)
    {
    }

protected:
    void Apply (const Handle(V3d_View)& theView) override;

private:
    gp_Pnt2d myFirst;
    gp_Pnt2d mySecond;
    double   myScale;
};

//! Orientation changes move the eye on a sphere around the start centre.
class VELTO_EXPORT ModelPrs_OCCViewPortRotationAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    explicit ModelPrs_OCCViewPortRotationAnimationData (V3d_TypeOfOrientation theOrientation) : myOrientation (theOrientation) {}
    std::shared_ptr<ModelPrs_OCCViewPortAnimation> Create (const Handle(V3d_View)& theView) override;

    //! From a camera (eye, up, centre, scale) to another, around the start centre.
    static std::shared_ptr<ModelPrs_OCCViewPortAnimation> CreateRotation (const Handle(V3d_View)& theView,
                                                                           const gp_Pnt& theE0, const gp_Dir& theU0,
                                                                           const gp_Pnt& theC0, double theS0,
                                                                           const gp_Pnt& theE1, const gp_Dir& theU1,
                                                                           const gp_Pnt& theC1, double theS1);

private:
    V3d_TypeOfOrientation myOrientation;
};

class VELTO_EXPORT ModelPrs_OCCViewPortChangeCameraAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    ModelPrs_OCCViewPortChangeCameraAnimationData (const gp_Pnt& theEye, const gp_Pnt& theCentre, const gp_Dir& theUp)
        : myEye (theEye), myCentre (theCentre), myUp (theUp)
    {
    }
    std::shared_ptr<ModelPrs_OCCViewPortAnimation> Create (const Handle(V3d_View)& theView) override;

private:
    gp_Pnt myEye;
    gp_Pnt myCentre;
    gp_Dir myUp;
};

} // namespace internal
} // namespace velto

#endif
