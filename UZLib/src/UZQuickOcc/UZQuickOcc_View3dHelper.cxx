// X11 and GLX headers define macros (None, Bool, Status...): this file is
// compiled on its own, outside the unity batches.
#include <UZQuickOcc_View3dHelper.hxx>

#include <ModelPrs_OCCOpenGlGraphicDriver.hxx>

#include <Aspect_DisplayConnection.hxx>

#include <QOpenGLContext>
#include <QWindow>
#include <QtPlatformHeaders/QGLXNativeContext>

#include <GL/glx.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <mutex>

OpenGl_GraphicDriver* UZQuickOcc_View3dHelper::CreateGraphicDeviceForCurrectContext()
{
    // The kit's driver: its views give the renderer their OpenGL workspace.
    // It works on Qt's own X connection, the one the current context was
    // made on: a connection of its own, closed with the driver, would take
    // the GLX state of Qt's contexts with it, and Qt's next makeCurrent on
    // the render thread would crash.
    Display*                         aQtDisplay = glXGetCurrentDisplay();
    Handle(Aspect_DisplayConnection) aDisplay   = aQtDisplay != nullptr ? new Aspect_DisplayConnection (reinterpret_cast<Aspect_XDisplay*> (aQtDisplay))
                                                                        : new Aspect_DisplayConnection();
    return new velto::internal::ModelPrs_OCCOpenGlGraphicDriver (aDisplay, true);
}

void* UZQuickOcc_View3dHelper::GetNativeRenderingContext (QWindow* theWindow, QOpenGLContext* theContext)
{
    if (!theWindow || !theContext) {
        return nullptr;
    }
    const QVariant aHandle = theContext->nativeHandle();
    if (!aHandle.canConvert<QGLXNativeContext>()) {
        return nullptr;
    }
    return reinterpret_cast<void*> (aHandle.value<QGLXNativeContext>().context());
}

void UZQuickOcc_View3dHelper::ReleaseStrayContext()
{
    if (QOpenGLContext::currentContext() != nullptr) {
        return;
    }
    Display* aDisplay = glXGetCurrentDisplay();
    if (aDisplay != nullptr && glXGetCurrentContext() != nullptr) {
        glXMakeCurrent (aDisplay, None, nullptr);
    }
}

unsigned long UZQuickOcc_View3dHelper::GetNativeWindowHandle (QWindow* theWindow)
{
    return theWindow ? static_cast<unsigned long> (theWindow->winId()) : 0UL;
}

void UZQuickOcc_View3dHelper::InitShadersDirectory()
{
    static std::once_flag THE_ONCE;
    std::call_once (THE_ONCE, [] {
        const char* aValue = std::getenv ("CSF_ShadersDirectory");
        if (aValue && *aValue) {
            return;
        }
        // The kernel compiles its GLSL in; the folder only serves its
        // include lookups. Debian's occt-misc has the same version's files.
        static const char THE_DIR[] = "/usr/share/opencascade/resources/Shaders";
        if (std::ifstream (std::string (THE_DIR) + "/Declarations.glsl").good()) {
            ::setenv ("CSF_ShadersDirectory", THE_DIR, 1);
        }
    });
}
