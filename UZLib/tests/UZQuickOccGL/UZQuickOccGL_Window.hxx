#ifndef _UZQuickOccGL_Window_HeaderFile
#define _UZQuickOccGL_Window_HeaderFile

// A QML window holding one 3D view item, and a kernel view of the same size
// for the reference pictures. The window is made once per test program:
// windows are slow on the software renderer.

#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <UZQuickOcc_View3dRenderer.hxx>
#include <UZQuickOcc_ViewPort3d.hxx>

#include <Velto/tests/common/VeltoTest_GL.hxx>
#include <Velto/tests/common/VeltoTest_QuickFrames.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QElapsedTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <mutex>

namespace UZQuickOccGL {

const int THE_WIDTH  = 320;
const int THE_HEIGHT = 240;

//! Processes events until the condition holds or the time is out.
inline bool WaitFor (const std::function<bool()>& theDone, int theMs = 20000)
{
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theDone()) {
        if (aTimer.elapsed() > theMs) {
            return false;
        }
        QTest::qWait (5);
    }
    return true;
}

struct Window
{
    std::unique_ptr<QQmlApplicationEngine> myEngine;
    QQuickWindow*                          myWindow = nullptr;
    velto::UZQuickOcc_View3d*              myItem   = nullptr;
    std::unique_ptr<VeltoTest::QuickFrames> myFrames;

    static Window& Instance()
    {
        static Window THE_WINDOW;
        return THE_WINDOW;
    }

    bool Open()
    {
        if (myItem) {
            return true;
        }
        velto::UZQuickOcc_View3d::RegisterQtTypes();
        myEngine.reset (new QQmlApplicationEngine());
        myEngine->loadData (QByteArrayLiteral ("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport UZQuickLib 1.2\n"
                                               "Window { width: 320; height: 240; visible: true; color: 'black'\n"
                                               "  UZQuickOcc_View3d { objectName: 'view3d'; anchors.fill: parent; showViewCube: false } }"));
        if (myEngine->rootObjects().isEmpty()) {
            return false;
        }
        myWindow = qobject_cast<QQuickWindow*> (myEngine->rootObjects().first());
        myItem   = myWindow ? myWindow->findChild<velto::UZQuickOcc_View3d*> ("view3d") : nullptr;
        if (myWindow) {
            myFrames.reset (new VeltoTest::QuickFrames (myWindow));
        }
        return myItem && WaitFor ([this] { return Renderer() != nullptr && Renderer()->HasViewer(); });
    }

    //! Closes the window while the application still exists.
    void Close()
    {
        myItem   = nullptr;
        myWindow = nullptr;
        myEngine.reset();
        myFrames.reset();
        QTest::qWait (50);
    }

    velto::internal::UZQuickOcc_View3dRenderer* Renderer() const { return myItem ? myItem->Impl()->myRenderer.load() : nullptr; }

    //! Runs on the kernel objects with the render side's lock held.
    void Locked (const std::function<void (velto::internal::UZQuickOcc_View3dRenderer&)>& theCall) const
    {
        velto::internal::UZQuickOcc_View3dRenderer* aRenderer = Renderer();
        std::lock_guard<std::mutex> aLock (aRenderer->Mutex());
        theCall (*aRenderer);
    }

    //! Waits until the dispatcher and the frame route are worked off and a
    //! few frames are drawn.
    void Settle (int theFrames = 3)
    {
        // A notify event runs behind every dispatched one.
        struct Flag : velto::internal::NotifyListener
        {
            std::atomic<bool> myDone {false};
            void Notify() override { myDone = true; }
        };
        auto aFlag = std::make_shared<Flag>();
        myItem->Impl()->AddNotifyEvent (aFlag, true);
        WaitFor ([&] { return aFlag->myDone.load(); });
        // A frame counts once the item's frame-route events were taken by a
        // synchronisation and a frame swapped after that: a frame already
        // in flight when the events came may not have seen them.
        for (int i = 0; i < theFrames; ++i) {
            myItem->Update (true);
            WaitFor ([&] { return myItem->Impl()->myEvents.empty(); }, 5000);
            const int aSeen = myFrames->Count();
            myItem->update();
            WaitFor ([&] { return myFrames->Count() > aSeen; }, 5000);
        }
    }

    QImage Grab()
    {
        Settle();
        return myWindow->grabWindow().convertToFormat (QImage::Format_RGB888);
    }
};

//! Closes the shared window at the end of the run, before the application goes.
class CloseEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { Window::Instance().Close(); }
};

//! A kernel view drawing off screen with the same lights, shading and
//! camera as the item's view.
struct KernelView
{
    Handle(V3d_Viewer)             myViewer;
    Handle(V3d_View)               myView;
    Handle(AIS_InteractiveContext) myContext;

    int myWidth;
    int myHeight;

    KernelView (int theWidth = THE_WIDTH, int theHeight = THE_HEIGHT, bool theFragmentShading = true)
        : myWidth (theWidth), myHeight (theHeight)
    {
        static Handle(Aspect_DisplayConnection) THE_CONNECTION = new Aspect_DisplayConnection();
        static Handle(OpenGl_GraphicDriver)     THE_DRIVER     = new OpenGl_GraphicDriver (THE_CONNECTION, true);
        myViewer = new V3d_Viewer (THE_DRIVER);
        velto::internal::UZQuickOcc_View3dRenderer::SetDefaultLights (myViewer);
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (THE_CONNECTION, "uzquick-test", 0, 0, theWidth, theHeight);
        aWindow->SetVirtual (true);
        myView->SetWindow (aWindow);
        if (theFragmentShading) {
            myView->SetShadingModel (Graphic3d_TOSM_FRAGMENT);
        }
        myContext = new AIS_InteractiveContext (myViewer);
    }
    ~KernelView()
    {
        myContext->RemoveAll (false);
        myView->Remove();
    }

    //! The view's picture, top row first.
    QImage Picture (const Handle(V3d_View)& theCameraOf)
    {
        myView->Camera()->Copy (theCameraOf->Camera());
        Quantity_Color aTop, aBottom;
        theCameraOf->GradientBackground().Colors (aTop, aBottom);
        myView->SetBgGradientColors (aTop, aBottom, theCameraOf->GradientBackground().BgGradientFillMethod(), false);
        myView->SetBackgroundColor (theCameraOf->BackgroundColor());
        return Snapshot();
    }

    //! The view's picture as it stands, top row first.
    QImage Snapshot()
    {
        Image_PixMap aPix;
        aPix.InitZero (Image_Format_RGB, myWidth, myHeight);
        myView->ToPixMap (aPix, myWidth, myHeight);
        QImage anImage (myWidth, myHeight, QImage::Format_RGB888);
        for (int y = 0; y < myHeight; ++y) {
            const uint8_t* aRow = aPix.Row (static_cast<size_t> (y));
            for (int x = 0; x < myWidth; ++x) {
                anImage.setPixel (x, y, qRgb (aRow[3 * x], aRow[3 * x + 1], aRow[3 * x + 2]));
            }
        }
        return anImage;
    }
};

//! The share of pixels whose channels all lie within the tolerance.
inline double CloseShare (const QImage& theA, const QImage& theB, int theTolerance = 8)
{
    if (theA.size() != theB.size()) {
        return 0.;
    }
    size_t aClose = 0;
    for (int y = 0; y < theA.height(); ++y) {
        for (int x = 0; x < theA.width(); ++x) {
            const QRgb a = theA.pixel (x, y), b = theB.pixel (x, y);
            aClose += (std::abs (qRed (a) - qRed (b)) <= theTolerance && std::abs (qGreen (a) - qGreen (b)) <= theTolerance
                       && std::abs (qBlue (a) - qBlue (b)) <= theTolerance) ? 1 : 0;
        }
    }
    return double (aClose) / double (theA.width() * theA.height());
}

//! Pixels that differ from the background colour at the same place of another picture.
inline size_t Differing (const QImage& theA, const QImage& theB, int theTolerance = 24)
{
    size_t aCount = 0;
    for (int y = 0; y < theA.height(); ++y) {
        for (int x = 0; x < theA.width(); ++x) {
            const QRgb a = theA.pixel (x, y), b = theB.pixel (x, y);
            aCount += (std::abs (qRed (a) - qRed (b)) > theTolerance || std::abs (qGreen (a) - qGreen (b)) > theTolerance
                       || std::abs (qBlue (a) - qBlue (b)) > theTolerance) ? 1 : 0;
        }
    }
    return aCount;
}

} // namespace UZQuickOccGL

#endif
