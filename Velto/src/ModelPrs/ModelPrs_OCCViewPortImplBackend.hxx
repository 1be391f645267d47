#ifndef _ModelPrs_OCCViewPortImplBackend_HeaderFile
#define _ModelPrs_OCCViewPortImplBackend_HeaderFile

#include <ModelData_Box.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelPrs_AxisType.hxx>
#include <ModelPrs_CameraPositionType.hxx>
#include <ModelPrs_CameraProjectionType.hxx>
#include <ModelPrs_Size.hxx>
#include <ModelPrs_ViewPortEvent.hxx>

#include <AIS_InteractiveContext.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace velto {

class Base_UTF16String;
class ModelPrs_BackgroundStyle;
class ModelPrs_Scene;
class ModelPrs_ViewCubeStyle;

namespace internal {

class ModelPrs_OCCRubberBandInteractiveObject;
class ModelPrs_OCCSceneBackend;
class ModelPrs_OCCViewPortAnimation;
class ModelPrs_OCCViewPortAnimationData;
class ModelPrs_SceneBackend;
class ModelPrs_SceneChangesObserver;
class ModelPrs_ViewCube;
class ModelPrs_ViewCubeRenderingData;
class ModelPrs_ViewPortImplBackend;

//! Carries out viewport events on the kernel's view, camera and the scene's
//! interactive context, on the render thread, with the scene locked.
class VELTO_EXPORT ModelPrs_OCCViewPortImplBackend
{
public:
    ModelPrs_OCCViewPortImplBackend();
    ~ModelPrs_OCCViewPortImplBackend();

    // Set-up and links.
    bool AttachToScene (const ModelPrs_Scene& theScene);
    void AttachToSceneChanges (ModelPrs_ViewPortImplBackend& theViewPort);
    bool InitializeView (const Handle(OpenGl_GraphicDriver)& theDriver, const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData);
    bool InitializeWindow (ModelPrs_ViewPortImplBackend& theViewPort);

    //! The kernel view; the scene puts a new one here when it attaches the viewport.
    Handle(V3d_View)&       View() { return myView; }
    const Handle(V3d_View)& View() const { return myView; }

    const std::shared_ptr<ModelPrs_SceneBackend>& SceneBackend() const { return mySceneBackend; }
    ModelPrs_OCCSceneBackend*                     OCCSceneBackend() const;

    std::shared_ptr<ModelPrs_ViewCube> ViewCube() const;

    bool& ZFitNeeded() { return myZFitNeeded; }
    bool& HasAnimation() { return myHasAnimation; }

    //! One event; \a theAnimate receives the event's animation flag.
    bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent, double theScale, bool& theAnimate);

    // Operations (render thread, scene locked).
    void DoMoveTo (const ModelData_Point2d& thePoint, const Handle(AIS_InteractiveContext)& theContext, double theScale);
    void DoPan (const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo, bool theStart, double theScale);
    void DoRotate (const ModelData_Point2d& thePoint, bool theStart, double theScale);
    void DoRotate (ModelPrs_AxisType theAxis, double theAngle, bool theStart);
    void DoZoom (const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo, bool theStart, double theScale);
    void DoSelect (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond, bool theAdd,
                   const Handle(AIS_InteractiveContext)& theContext, double theScale);
    void DoTouchGesture (const ModelData_Point2d& theDelta, double theZoom, double theAngle);
    void DoShowTrihedron (bool theShow);
    void DoShowGridPlane (bool theShow, const Handle(AIS_InteractiveContext)& theContext);
    void DoChangeBoundingBox (const ModelData_Box& theBox);
    void DoSetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    void DoSetProjectionType (ModelPrs_CameraProjectionType theType);
    void DoSetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);
    void DoUpdateRubberBand (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond,
                             const Handle(AIS_InteractiveContext)& theContext);
    void DoFitAll (bool theAnimate);
    void DoFitBox (const ModelData_Box& theBox, bool theAnimate);
    void DoFitArea (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond, bool theAnimate, double theScale,
                    const Handle(AIS_InteractiveContext)& theContext);
    void DoChangeCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimate);
    void DoChangeCameraView (const ModelData_Point& theEye, const ModelData_Point& theCentre, const ModelData_Direction& theUp,
                             bool theAnimate);

    // Animations.
    void PushAnimation (const std::shared_ptr<ModelPrs_OCCViewPortAnimationData>& theData);
    bool Animate();
    const std::shared_ptr<ModelPrs_OCCViewPortAnimation>& CurrentAnimation() const { return myAnimation; }

    //! The view dumped at the size: RGBA, 8 bits a channel, rows from the top.
    std::vector<uint8_t> GrabToBuffer (const ModelPrs_Size& theSize);

    //! The view dumped at the size and written to the file, its format taken
    //! from the suffix; true when the file was written.
    bool GrabToImage (const Base_UTF16String& theFileName, const ModelPrs_Size& theSize);

    const Handle(ModelPrs_OCCRubberBandInteractiveObject)& RubberBand() const;

    //! The largest image side the view's OpenGL context dumps; 0 without one.
    int64_t MaxDumpSide() const;

    //! Grid values for a scene box: origin x, y, step, and the graphic half size.
    static void GridValues (const ModelData_Box& theBox, double& theOriginX, double& theOriginY, double& theStep, double& theSize);

    //! The zoom coefficient of a zoom drag.
    static double ZoomCoefficient (const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo, double theScale);

private:
    ModelPrs_OCCViewPortImplBackend (const ModelPrs_OCCViewPortImplBackend&) = delete;
    ModelPrs_OCCViewPortImplBackend& operator= (const ModelPrs_OCCViewPortImplBackend&) = delete;

    void DetachFromSceneChanges();

    //! One dump of the view: RGBA rows from the top; empty on failure.
    std::vector<uint8_t> Dump (const ModelPrs_Size& theSize);

    bool                                                           myZFitNeeded;
    std::shared_ptr<ModelPrs_SceneBackend>                         mySceneBackend;
    boost::intrusive_ptr<ModelPrs_SceneChangesObserver>            mySceneChangesObserver;
    std::shared_ptr<ModelPrs_OCCViewPortAnimation>                 myAnimation;
    std::deque<std::shared_ptr<ModelPrs_OCCViewPortAnimationData>> myAnimations;
    ModelData_Point2d                                              myLastPointer;
    opencascade::handle<ModelPrs_OCCRubberBandInteractiveObject>   myRubberBand;
    Handle(V3d_View)                                               myView;
    bool                                                           myHasAnimation;
    bool                                                           myTransparentBackground;
};

//! Holds the kernel viewport back-end of a viewport back-end.
class VELTO_EXPORT ModelPrs_OCCViewPortImplBackendProvider
{
public:
    ModelPrs_OCCViewPortImplBackendProvider();
    virtual ~ModelPrs_OCCViewPortImplBackendProvider();

    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& OCCBackend() const { return myOCCBackend; }

private:
    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> myOCCBackend;
};

} // namespace internal
} // namespace velto

#endif
