#ifndef _ModelPrs_ViewCubeHandlerListener_HeaderFile
#define _ModelPrs_ViewCubeHandlerListener_HeaderFile

#include <ModelPrs_CameraPositionType.hxx>
#include <ModelPrs_Size.hxx>

namespace velto {
namespace internal {

//! What the view-cube handler asks of its viewport.
class ModelPrs_ViewCubeHandlerListener
{
public:
    virtual ~ModelPrs_ViewCubeHandlerListener() {}

    //! The drawing area in pixels.
    virtual ModelPrs_Size Size() const = 0;

    //! Asks for a redraw.
    virtual void OnUpdate() = 0;

    //! Asks the viewport to turn the camera to a standard direction.
    virtual void OnOrientationChanged (ModelPrs_CameraPositionType theType) = 0;
};

} // namespace internal
} // namespace velto

#endif
