#ifndef _ModelPrs_OCCWindow_HeaderFile
#define _ModelPrs_OCCWindow_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_Size.hxx>

#include <Xw_Window.hxx>

#include <atomic>

namespace velto {
namespace internal {

//! A kernel window whose drawing-area size is set by the kit, never asked of
//! the windowing system: the kernel may then draw for a window it does not
//! own (a Qt Quick item) or for a hidden one.
class VELTO_EXPORT ModelPrs_OCCWindow : public Xw_Window
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCWindow, Xw_Window)

public:
    //! Over an existing native window; drawing area 0 x 0.
    ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay, Aspect_Drawable theWindow);

    //! A new window of the given geometry.
    ModelPrs_OCCWindow (const char*                             theTitle,
                        int                                     theX,
                        int                                     theY,
                        int                                     theWidth,
                        int                                     theHeight,
                        const Handle(Aspect_DisplayConnection)& theDisplay);

    ~ModelPrs_OCCWindow() override;

    void Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const override;

    ModelPrs_Size DrawingAreaSize() const;
    void          SetDrawingAreaSize (const ModelPrs_Size& theSize);

private:
    std::atomic<int32_t> myWidth;
    std::atomic<int32_t> myHeight;
};

DEFINE_STANDARD_HANDLE (ModelPrs_OCCWindow, Xw_Window)

} // namespace internal
} // namespace velto

#endif
