#ifndef _ModelPrs_OffscreenViewPort_HeaderFile
#define _ModelPrs_OffscreenViewPort_HeaderFile

#include <Base_PublicObject.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>
#include <ModelPrs_AxisType.hxx>
#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_CameraPositionType.hxx>
#include <ModelPrs_CameraProjectionType.hxx>
#include <ModelPrs_ViewCubeStyle.hxx>

#include <cstdint>
#include <vector>

namespace velto {

class Base_UTF16String;
class ModelPrs_Scene;

namespace internal {
class ModelPrs_OffscreenViewPortImpl;
}

//! A viewport without a visible window that renders a scene into an image
//! buffer. Every call, the frames rendered by the grabs included, must come
//! from one thread. A display server is still needed (the kernel makes its
//! OpenGL context through a hidden window).
class VELTO_EXPORT ModelPrs_OffscreenViewPort : public Base_PublicObject
{
public:
    ModelPrs_OffscreenViewPort();

    //! Attaches the scene and initialises drawing; false when the scene cannot
    //! take the viewport (later grabs are then empty).
    bool AttachToScene (const ModelPrs_Scene& theScene);

    //! Applied by the next frame.
    void Resize (unsigned int theWidth, unsigned int theHeight);

    //! Renders a frame and writes it to the file (format from the suffix);
    //! true when the file was written.
    bool GrabToImage (const Base_UTF16String& theFileName) const;

    //! Renders a frame: RGBA bytes, rows from the top, no padding; empty
    //! before the viewport is attached.
    std::vector<uint8_t> GrabToBuffer() const;

    //! The largest side in pixels that the graphics driver renders an image
    //! with (its frame-buffer limit); 0 before the viewport is attached.
    int64_t MaxImageSide() const;

    void FitAll();
    void FitBox (const ModelData_Box& theBox);
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle);

    const ModelPrs_BackgroundStyle& BackgroundStyle() const;
    void                            SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    const ModelPrs_ViewCubeStyle&   ViewCubeStyle() const;
    void                            SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);
    ModelData_Box2d                 ViewCubeGeometry() const;
    void                            SetViewCubeGeometry (const ModelData_Box2d& theGeometry);
    bool                            ViewCubeEnabled() const;
    void                            SetViewCubeEnabled (bool theEnabled);
    ModelPrs_CameraProjectionType   CameraProjectionType() const;
    void                            SetCameraProjectionType (ModelPrs_CameraProjectionType theType);
    void                            SetCameraPositionType (ModelPrs_CameraPositionType theType);
    void SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theCentre, const ModelData_Direction& theUp);

    internal::ModelPrs_OffscreenViewPortImpl* ViewPortImpl() const;
};

} // namespace velto

#endif
