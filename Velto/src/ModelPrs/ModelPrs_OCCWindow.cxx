/*
 * Keeps the drawing-area size of a kernel window in two atomics, so that Size(), which the kernel
 * calls, and DrawingAreaSize() answer from stored numbers. SetDrawingAreaSize() is the way to
 * change them after construction, and it stores the values without resizing the native window.
 */
#include <ModelPrs_OCCWindow.hxx>

namespace velto {
namespace internal {

// Pairs with DEFINE_STANDARD_RTTIEXT in the class; handle down-casts to this type rely on both.
IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCWindow, Xw_Window)

ModelPrs_OCCWindow::ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay, Aspect_Drawable theWindow)
    : Xw_Window (theDisplay, theWindow), myWidth (0), myHeight (0)
{
}

// The requested size also seeds the stored one, so a window made as 640 x 480 reports that before
// any SetDrawingAreaSize().
ModelPrs_OCCWindow::ModelPrs_OCCWindow (const char*                             theTitle,
                                        int                                     theX,
                                        int                                     theY,
                                        int                                     theWidth,
                                        int                                     theHeight,
                                        const Handle(Aspect_DisplayConnection)& theDisplay)
    : Xw_Window (theDisplay, theTitle, theX, theY, theWidth, theHeight), myWidth (theWidth), myHeight (theHeight)
{
}

ModelPrs_OCCWindow::~ModelPrs_OCCWindow() = default;

void ModelPrs_OCCWindow::Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const
{
    theWidth  = myWidth.load();
    theHeight = myHeight.load();
}

ModelPrs_Size ModelPrs_OCCWindow::DrawingAreaSize() const
{
    return ModelPrs_Size (myWidth.load(), myHeight.load());
}

void ModelPrs_OCCWindow::SetDrawingAreaSize (const ModelPrs_Size& theSize)
{
    myWidth  = theSize.Width;
    myHeight = theSize.Height;
}

} // namespace internal
} // namespace velto
