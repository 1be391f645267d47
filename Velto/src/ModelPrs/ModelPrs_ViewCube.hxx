#ifndef _ModelPrs_ViewCube_HeaderFile
#define _ModelPrs_ViewCube_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelPrs_CameraPositionType.hxx>

#include <array>
#include <mutex>

namespace velto {
class ModelPrs_ViewCubeStyle;

namespace internal {

//! The cube that the input handler talks to. The handler runs on the GUI
//! thread while the cube is drawn on the render thread, so the viewport and
//! the element states are only touched under the cube's lock (Lock).
class VELTO_EXPORT ModelPrs_ViewCube
{
public:
    enum ElementState
    {
        Normal  = 0,
        Hovered = 1,
        Pressed = 2,
        Hidden  = 3
    };

    typedef std::array<int, 4> ViewPortArray; //!< x, y, width, height; origin bottom left

    ModelPrs_ViewCube();
    virtual ~ModelPrs_ViewCube();

    virtual void SetStyle (const ModelPrs_ViewCubeStyle& theStyle) = 0;

    //! Sets the state of the element found by the last MoveTo; true when one
    //! exists and its state changed.
    virtual bool SetStateToDetected (ElementState theState) = 0;

    //! Finds the element under a window point (origin bottom left); true when
    //! there is one.
    virtual bool MoveTo (const ModelData_Point2d& thePoint) = 0;

    //! The direction of the detected element; 0 when there is none.
    virtual ModelPrs_CameraPositionType LastOrientation() const = 0;

    ViewPortArray ViewPort() const;
    void          SetViewPort (const ViewPortArray& theViewPort);

    //! width / 12 (integer division), rounded.
    int FontSize() const;

    //! Guards what the GUI thread and the render thread share.
    std::recursive_mutex& Mutex() const { return myMutex; }

private:
    ViewPortArray                myViewPort;
    mutable std::recursive_mutex myMutex;
};

} // namespace internal
} // namespace velto

#endif
