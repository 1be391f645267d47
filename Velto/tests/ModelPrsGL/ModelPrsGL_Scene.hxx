/*
 * Builds a scene together with the display connection, driver and view it needs for drawing with
 * OpenGL. The constructor creates the connection, then the driver on it, and has the scene's
 * back-end make the view, which then gets a virtual window. The accessors go through the scene to
 * the same back-end, so tests see the context that the scene fills.
 */
#ifndef _ModelPrsGL_Scene_HeaderFile
#define _ModelPrsGL_Scene_HeaderFile

// A scene whose kernel back-end is attached to a hidden window of the X
// display, as a viewport would attach it.

#include <VeltoTest_GL.hxx>

#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <Xw_Window.hxx>

namespace VeltoTest {

struct ModelPrsGLScene
{
    // Declared first, so it exists when the constructor calls Backend() and is destroyed after the
    // view and the driver.
    velto::ModelPrs_Scene                      myScene;
    Handle(Aspect_DisplayConnection)           myConnection;
    Handle(OpenGl_GraphicDriver)               myDriver;
    Handle(V3d_View)                           myView;

    explicit ModelPrsGLScene (int theSize = 400)
    {
        myConnection = new Aspect_DisplayConnection();
        myDriver     = new OpenGl_GraphicDriver (myConnection, true);
        // Fills myView on success. On false no window is created, and the constructor reports
        // nothing.
        if (Backend().AttachView (myDriver, myView)) {
            Handle(Xw_Window) aWindow = new Xw_Window (myConnection, "velto-scene-test", 0, 0, theSize, theSize);
            // A virtual window is not mapped to the screen, so this is set before the view takes
            // the window.
            aWindow->SetVirtual (true);
            myView->SetWindow (aWindow);
        }
    }

    velto::internal::ModelPrs_OCCSceneBackend& Backend()
    {
        // The cast is not checked at run time: the scene must have been created with the kernel
        // back-end.
        return static_cast<velto::internal::ModelPrs_OCCSceneBackend&> (*myScene.SceneImpl()->Backend());
    }

    const Handle(AIS_InteractiveContext)& Context() { return Backend().InteractiveContext(); }

    int DisplayedCount()
    {
        // The list is taken under the back-end's mutex so that it is not read while another thread
        // changes the context. The mutex is recursive, so a caller already holding it can ask too.
        std::lock_guard<std::recursive_mutex> aLock (Backend().Mutex());
        AIS_ListOfInteractive aList;
        Context()->DisplayedObjects (aList);
        return aList.Extent();
    }
};

} // namespace VeltoTest

#endif
