#ifndef _ModelPrsGL_View_HeaderFile
#define _ModelPrsGL_View_HeaderFile

// A kernel view on a hidden window of the X display, with an interactive
// context, for the drawing and picking tests of the presentation objects.

#include <VeltoTest_GL.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

namespace VeltoTest {

struct ModelPrsGLView
{
    Handle(Aspect_DisplayConnection) myConnection;
    Handle(OpenGl_GraphicDriver)     myDriver;
    Handle(V3d_Viewer)               myViewer;
    Handle(V3d_View)                 myView;
    Handle(AIS_InteractiveContext)   myContext;

    explicit ModelPrsGLView (int theWidth = 400, int theHeight = 400)
    {
        // One connection and driver per process: views and viewers hold each
        // other, so per-test connections would pile up until the X server
        // refuses more clients.
        static Handle(Aspect_DisplayConnection) THE_CONNECTION = new Aspect_DisplayConnection();
        static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (THE_CONNECTION, true);
        myConnection = THE_CONNECTION;
        myDriver = THE_DRIVER;
        myViewer = new V3d_Viewer (myDriver);
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (myConnection, "velto-test", 0, 0, theWidth, theHeight);
        aWindow->SetVirtual (true);
        myView->SetWindow (aWindow);
        myContext = new AIS_InteractiveContext (myViewer);
    }

    ~ModelPrsGLView()
    {
        myContext->RemoveAll (false);
        myView->Remove();
    }

    ModelPrsGLView (const ModelPrsGLView&) = delete;
    ModelPrsGLView& operator= (const ModelPrsGLView&) = delete;
};

} // namespace VeltoTest

#endif
