#ifndef _ModelPrs_ViewCubeHandler_HeaderFile
#define _ModelPrs_ViewCubeHandler_HeaderFile

#include <ModelPrs_CustomGestureHandler.hxx>
#include <ModelPrs_ViewCube.hxx>
#include <ModelPrs_ViewCubeHandlerListener.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Hover, press and click on the view cube; a click turns the camera to the
//! pressed element's direction.
class VELTO_EXPORT ModelPrs_ViewCubeHandler : public ModelPrs_CustomGestureHandler
{
public:
    explicit ModelPrs_ViewCubeHandler (ModelPrs_ViewCubeHandlerListener& theListener);

    void SetViewCube (const std::weak_ptr<ModelPrs_ViewCube>& theCube) { myCube = theCube; }

    //! True when the value changed.
    bool SetEnabled (bool theEnabled);

    bool IsEnabled() const override;
    bool MouseBegin (const ModelData_Point2d& thePoint, int theButtons, int theModifiers) override;
    bool MouseUpdate (const ModelData_Point2d& thePoint, int theButtons, int theModifiers) override;
    bool MouseEnd (const ModelData_Point2d& thePoint, int theButtons, int theModifiers) override;

private:
    void Unhighlight (ModelPrs_ViewCube& theCube);

    bool                              myEnabled;
    bool                              myDragged;
    bool                              myPressed;
    ModelData_Point2d                 myPressPoint;
    std::weak_ptr<ModelPrs_ViewCube>  myCube;
    ModelPrs_ViewCubeHandlerListener& myListener;
};

} // namespace internal
} // namespace velto

#endif
