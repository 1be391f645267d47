/*
 * Keeps the drawing area as four plain integers: SetDrawingArea stores them unchecked, and Size
 * and DrawingArea hand them back. No call here asks the native window, so until the first
 * SetDrawingArea call the size reads 0 by 0.
 */
#include <UZQuickOcc_Window.hxx>

IMPLEMENT_STANDARD_RTTIEXT (UZQuickOcc_Window, Xw_Window)

UZQuickOcc_Window::UZQuickOcc_Window (const Handle(Aspect_DisplayConnection)& theDisplay, unsigned long theWindow)
    : Xw_Window (theDisplay, static_cast<Aspect_Drawable> (theWindow)), myX (0), myY (0), myWidth (0), myHeight (0)
{
}

UZQuickOcc_Window::~UZQuickOcc_Window() = default;

void UZQuickOcc_Window::Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const
{
    theWidth  = myWidth;
    theHeight = myHeight;
}

void UZQuickOcc_Window::DrawingArea (int& theX, int& theY, int& theWidth, int& theHeight) const
{
    theX      = myX;
    theY      = myY;
    theWidth  = myWidth;
    theHeight = myHeight;
}

void UZQuickOcc_Window::SetDrawingArea (int theX, int theY, int theWidth, int theHeight)
{
    myX      = theX;
    myY      = theY;
    myWidth  = theWidth;
    myHeight = theHeight;
}
