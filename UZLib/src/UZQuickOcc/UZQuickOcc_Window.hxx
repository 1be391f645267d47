#ifndef _UZQuickOcc_Window_HeaderFile
#define _UZQuickOcc_Window_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <Xw_Window.hxx>

//! A kernel window over the Qt Quick window's existing native window,
//! creating and mapping nothing. Its size is the drawing area the renderer
//! sets from Qt's framebuffer object, not the native window's.
class UZQUICK_EXPORT UZQuickOcc_Window : public Xw_Window
{
    DEFINE_STANDARD_RTTIEXT (UZQuickOcc_Window, Xw_Window)

public:
    UZQuickOcc_Window (const Handle(Aspect_DisplayConnection)& theDisplay, unsigned long theWindow);
    ~UZQuickOcc_Window() override;

    void Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const override;

    virtual void DrawingArea (int& theX, int& theY, int& theWidth, int& theHeight) const;
    virtual void SetDrawingArea (int theX, int theY, int theWidth, int theHeight);

private:
    int myX;
    int myY;
    int myWidth;
    int myHeight;
};

DEFINE_STANDARD_HANDLE (UZQuickOcc_Window, Xw_Window)

#endif
