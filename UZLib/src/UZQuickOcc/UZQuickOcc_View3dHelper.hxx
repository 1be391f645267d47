#ifndef _UZQuickOcc_View3dHelper_HeaderFile
#define _UZQuickOcc_View3dHelper_HeaderFile

#include <UZQuickOcc_Macro.hxx>

class OpenGl_GraphicDriver;
class QOpenGLContext;
class QWindow;

//! The bridge between Qt's window and context and the kernel's driver.
class UZQUICK_EXPORT UZQuickOcc_View3dHelper
{
public:
    //! A new kernel OpenGL driver on the environment's X display, returned
    //! with a reference count of 0: the caller wraps it in a handle at once.
    static OpenGl_GraphicDriver* CreateGraphicDeviceForCurrectContext();

    //! The GLX context behind a Qt context; null for a null window or context.
    static void* GetNativeRenderingContext (QWindow* theWindow, QOpenGLContext* theContext);

    //! The X window id of a Qt window.
    static unsigned long GetNativeWindowHandle (QWindow* theWindow);

    //! Unbinds a GLX context that the kernel made current on this thread
    //! behind Qt's back (none of Qt's is current here): the context goes
    //! with its window, and the next context made on this thread would meet
    //! the freed one.
    static void ReleaseStrayContext();

    //! Points the kernel at Debian's shader folder when nothing else is set;
    //! once, before the first view.
    static void InitShadersDirectory();
};

#endif
