// The desktop 3D view against the kernel's own display of the same model,
// under one X display:
//   frames:     median and 99th percentile of the item's frame on the render
//               thread (events, kernel redraw, copy into Qt's framebuffer),
//               against V3d_View::Redraw in an Xw_Window of the same size;
//   dispatcher: time per event for 10,000 moves sent through the dispatcher;
//   coalescing: 10,000 moves sent on the frame route while frames run, and
//               how many of them each frame took;
//   screenshot: the supersampled picture against V3d_View::ToPixMap at the
//               target size.
// Models: screw.step placed 1,000 times on a 10 x 10 x 10 grid, and
// PQFP-240_32.1x32.1mm_P0.5mm.step. Never run by CI:
//   scripts/with-display.sh build/dev/bench/bench_UZQuickViewBench

#include <UZQuickOcc_ScreenShotMaker.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dHelper.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <UZQuickOcc_View3dRenderer.hxx>
#include <UZQuickOcc_ViewPort3d.hxx>

#include <Velto/tests/common/VeltoTest.hxx>
#include <Velto/tests/common/VeltoTest_QuickFrames.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <STEPControl_Reader.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <OpenGl_Context.hxx>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Side in pixels of the kernel's window. The QML text in main() repeats 800 x 800 literally, so
// the two must change together, or the frame times compare pictures of different sizes.
const int THE_SIZE   = 800;
// Timed redraws of the kernel. The item gets five moves more, because its first three recorded
// frames are dropped.
const int THE_FRAMES = 60;

typedef std::chrono::steady_clock BenchClock;

// Polls theDone on the calling thread and runs the Qt event loop between two polls, so the window
// stays alive while the bench waits. The condition is tested before the clock: one that holds
// already returns true at once. False means theMs milliseconds have passed.
bool BenchWait (const std::function<bool()>& theDone, int theMs = 120000)
{
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theDone()) {
        if (aTimer.elapsed() > theMs) {
            return false;
        }
        QTest::qWait (2);
    }
    return true;
}

// A null shape stands for a file that cannot be read. OneShape() joins all transferred roots, so a
// file with several roots still gives one shape.
TopoDS_Shape BenchRead (const char* theFile)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (VeltoTest::DataPath (std::string ("step/") + theFile).c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

// One meshed master and its placements: the grid of the first-frame bench,
// or the model once.
std::vector<Handle(AIS_InteractiveObject)> BenchObjects (const TopoDS_Shape& theShape, bool theGrid)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    // The grid step is the box diagonal and a fifth more, so neighbours cannot overlap. A box of 3
    // x 4 x 12 has the diagonal 13 and the step 15.6.
    const double aStep = std::sqrt (aBox.SquareExtent()) * 1.2;
    // The allowed deviation of the mesh follows the model's size: a thousandth of the diagonal for
    // a single model, a hundredth for the grid. With the diagonal 13 that is 0.013 or 0.13.
    const double aDeflection = std::sqrt (aBox.SquareExtent()) * (theGrid ? 10. : 1.) / 1000.;
    // The deflection is absolute (false), the angle is 0.5 radians, and faces are meshed in
    // parallel (true). The triangles are stored in the shape itself, where the presentation finds
    // them.
    BRepMesh_IncrementalMesh (theShape, aDeflection, false, 0.5, true);
    Handle(AIS_Shape) aMaster = new AIS_Shape (theShape);
    // Without this the presentation could mesh the shape again with its own deflection, and the
    // mesh made above would not be the one measured.
    aMaster->Attributes()->SetAutoTriangulation (false);
    std::vector<Handle(AIS_InteractiveObject)> anObjects;
    const int aCount = theGrid ? 1000 : 1;
    for (int i = 0; i < aCount; ++i) {
        gp_Trsf aPlace;
        // The decimal digits of i are the grid place: 437 goes to column 7, row 3, layer 4. A
        // single model has i = 0 and stays where it is.
        aPlace.SetTranslation (gp_Vec ((i % 10) * aStep, ((i / 10) % 10) * aStep, (i / 100) * aStep));
        // A connected object refers to the master's presentation and adds only a placement, so the
        // triangles exist once for all 1,000 copies.
        Handle(AIS_ConnectedInteractive) aCopy = new AIS_ConnectedInteractive();
        aCopy->Connect (aMaster, aPlace);
        anObjects.push_back (aCopy);
    }
    return anObjects;
}

double BenchPercentile (std::vector<double> theValues, double theQ)
{
    std::sort (theValues.begin(), theValues.end());
    const size_t anIndex = std::min (theValues.size() - 1, static_cast<size_t> (theQ * double (theValues.size() - 1) + 0.5));
    return theValues[anIndex];
}

// The kernel's own program: a viewer with the same lights, a mapped window.
std::vector<double> BenchKernelFrames (const std::vector<Handle(AIS_InteractiveObject)>& theObjects, QImage* thePicture, int thePictureSize)
{
    // One X connection serves every call and lives until the program ends; the driver, viewer and
    // window are made anew each time.
    static Handle(Aspect_DisplayConnection) THE_DISPLAY = new Aspect_DisplayConnection();
    Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (THE_DISPLAY, true);
    Handle(V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
    velto::internal::UZQuickOcc_View3dRenderer::SetDefaultLights (aViewer);
    Handle(AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);
    Handle(Xw_Window) aWindow = new Xw_Window (THE_DISPLAY, "kernel", 0, 0, THE_SIZE, THE_SIZE);
    aWindow->Map();
    Handle(V3d_View) aView = aViewer->CreateView();
    aView->SetWindow (aWindow);
    aView->SetShadingModel (Graphic3d_TOSM_FRAGMENT);
    for (const Handle(AIS_InteractiveObject)& anObject : theObjects) {
        // The last argument holds back the viewer update, so 1,000 objects do not cause 1,000
        // redraws.
        aContext->Display (anObject, AIS_Shaded, -1, false);
    }
    aView->SetProj (V3d_XposYnegZpos);
    aView->FitAll (0.01, false);
    // This redraw is not timed: it takes the cost of the first frame, such as sending the geometry
    // to OpenGL, out of the figures.
    aView->Redraw();
    std::vector<double> aTimes;
    for (int i = 0; i < THE_FRAMES; ++i) {
        aView->Camera()->OrthogonalizeUp();
        aView->Rotate (V3d_Z, 0.01, i == 0);
        // The clock starts after the camera has been changed, so only the redraw and its
        // completion count.
        const auto aStart = BenchClock::now();
        aView->Redraw();
        // OpenGL may return from Redraw() before the pixels exist; glFinish() waits for them.
        aDriver->GetSharedContext()->core11fwd->glFinish();
        aTimes.push_back (std::chrono::duration<double, std::milli> (BenchClock::now() - aStart).count());
    }
    if (thePicture) {
        aView->SetBackgroundColor (Quantity_Color (0xf2 / 255., 0xf2 / 255., 0xf2 / 255., Quantity_TOC_RGB));
        // The loop above has turned the camera, so the view is oriented and fitted again before
        // the picture is taken.
        aView->SetProj (V3d_XposYnegZpos);
        aView->FitAll (0.01, false);
        Image_PixMap aPix;
        aPix.InitZero (Image_Format_RGB, thePictureSize, thePictureSize);
        aView->ToPixMap (aPix, thePictureSize, thePictureSize);
        *thePicture = QImage (thePictureSize, thePictureSize, QImage::Format_RGB888);
        for (int y = 0; y < thePictureSize; ++y) {
            // Copied row by row because the two images may pad their rows differently: QImage
            // aligns each to four bytes, so a width of 401 takes 1,204 bytes for 1,203 of pixels.
            std::memcpy (thePicture->scanLine (y), aPix.Row (static_cast<size_t> (y)), static_cast<size_t> (thePictureSize) * 3);
        }
    }
    for (const Handle(AIS_InteractiveObject)& anObject : theObjects) {
        aContext->Remove (anObject, false);
    }
    aView->Remove();
    return aTimes;
}

// Share, from 0 to 1, of the pixels whose red, green and blue each differ by at most 8. (100, 100,
// 100) matches (108, 92, 100) but not (109, 100, 100). Background pixels count too. The loops
// follow theA, so theB must be at least as large.
double BenchCloseShare (const QImage& theA, const QImage& theB)
{
    size_t aClose = 0;
    for (int y = 0; y < theA.height(); ++y) {
        for (int x = 0; x < theA.width(); ++x) {
            const QRgb a = theA.pixel (x, y), b = theB.pixel (x, y);
            aClose += (std::abs (qRed (a) - qRed (b)) <= 8 && std::abs (qGreen (a) - qGreen (b)) <= 8 && std::abs (qBlue (a) - qBlue (b)) <= 8) ? 1 : 0;
        }
    }
    return double (aClose) / double (theA.width() * theA.height());
}

} // namespace

// All parts use one window and one item. The two event parts run over the model the loop displayed
// last, and the screenshot part then replaces it. A model that cannot be read is skipped; only a
// view that does not start ends the program with 1.
int main (int argc, char** argv)
{
    QApplication anApp (argc, argv);
    velto::UZQuickOcc_View3d::RegisterQtTypes();
    QQmlApplicationEngine anEngine;
    anEngine.loadData (QByteArrayLiteral ("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport UZQuickLib 1.2\n"
                                          "Window { width: 800; height: 800; visible: true\n"
                                          "  UZQuickOcc_View3d { objectName: 'view3d'; anchors.fill: parent; showViewCube: false } }"));
    auto* aWindow = qobject_cast<QQuickWindow*> (anEngine.rootObjects().first());
    auto* anItem  = aWindow->findChild<velto::UZQuickOcc_View3d*> ("view3d");
    // Loads the pointer anew at each call, as it may be null until the item has made its renderer;
    // hence the null test before HasViewer().
    const auto renderer = [&]() { return anItem->Impl()->myRenderer.load(); };
    if (!BenchWait ([&] { return renderer() && renderer()->HasViewer(); })) {
        std::printf ("the view did not start\n");
        return 1;
    }
    // Frame times on the render thread: from the start of the item's frame
    // to the end of the scene graph's rendering.
    std::mutex               aTimesMutex;
    // Filled on the render thread and read on this one, so each access takes aTimesMutex.
    // aFrameStart needs no lock, as only the two handlers below use it.
    std::vector<double>      aFrames;
    BenchClock::time_point   aFrameStart;
    std::atomic<bool>        isRecording (false);
    // A direct connection runs the handler in the thread that emits the signal, inside the frame.
    // A queued one would measure when the GUI thread got round to it.
    QObject::connect (aWindow, &QQuickWindow::beforeRendering, aWindow, [&]() { aFrameStart = BenchClock::now(); }, Qt::DirectConnection);
    QObject::connect (aWindow, &QQuickWindow::afterRendering, aWindow, [&]() {
        if (isRecording) {
            // The software renderer draws when asked to finish: the frame is
            // timed to its last pixel, as the kernel's below.
            QOpenGLContext::currentContext()->functions()->glFinish();
            std::lock_guard<std::mutex> aLock (aTimesMutex);
            aFrames.push_back (std::chrono::duration<double, std::milli> (BenchClock::now() - aFrameStart).count());
        }
    }, Qt::DirectConnection);

    struct Input
    {
        const char* myName;
        const char* myFile;
        bool        myGrid;
    };
    for (const Input& anInput : {Input {"screw.step x 1000", "screw.step", true}, Input {"PQFP-240", "PQFP-240_32.1x32.1mm_P0.5mm.step", false}}) {
        const TopoDS_Shape aShape = BenchRead (anInput.myFile);
        if (aShape.IsNull()) {
            std::printf ("%s: cannot read\n", anInput.myName);
            continue;
        }
        const std::vector<Handle(AIS_InteractiveObject)> anOurs = BenchObjects (aShape, anInput.myGrid);
        velto::UZQuickOcc_View3d::ObjectList aList;
        for (const Handle(AIS_InteractiveObject)& anObject : anOurs) {
            aList.push_back (velto::ModelPrs_View3dObject (anObject));
        }
        anItem->RemoveAll();
        anItem->Display (aList, AIS_Shaded, -1);
        anItem->setViewOrientation (velto::UZQuickOcc_View3d::ISOMETRIC);
        anItem->fitAll (false);
        // Gives the display, orientation and fit time to be carried out, so the expensive first
        // frames fall before the recording.
        QTest::qWait (1500);
        // Each frame turns the camera a little, so each one redraws.
        {
            std::lock_guard<std::mutex> aLock (aTimesMutex);
            aFrames.clear();
        }
        isRecording = true;
        anItem->addEvent (velto::internal::UZQuickOcc_View3dEvent (velto::internal::UZQuickOcc_View3dEvent::Type::RotateBegin,
                                                                   std::make_shared<velto::internal::OnePointEvent> (QPointF (400, 400))), true);
        const VeltoTest::QuickFrames aSwapped (aWindow);
        for (int i = 1; i <= THE_FRAMES + 5; ++i) {
            // The count is read before the move is sent. Read afterwards, it could include the
            // very frame the wait is for, and the wait would run on to its 10 seconds.
            const int aSeen = aSwapped.Count();
            anItem->addEvent (velto::internal::UZQuickOcc_View3dEvent (velto::internal::UZQuickOcc_View3dEvent::Type::RotateUpdate,
                                                                       std::make_shared<velto::internal::OnePointEvent> (QPointF (400 + i, 400))), true);
            // Waiting for a swap after each move keeps moves from sharing a frame.
            BenchWait ([&] { return aSwapped.Count() > aSeen; }, 10000);
        }
        isRecording = false;
        std::vector<double> anItemTimes;
        {
            // A frame that began while recording was on may still be adding its time. The first
            // three are dropped as warm-up: 65 recorded frames leave 62.
            std::lock_guard<std::mutex> aLock (aTimesMutex);
            anItemTimes.assign (aFrames.begin() + 3, aFrames.end());
        }
        // The kernel gets objects of its own, since an interactive object belongs to one context
        // at a time and the first set is displayed in the item's.
        const std::vector<double> aKernelTimes = BenchKernelFrames (BenchObjects (aShape, anInput.myGrid), nullptr, 0);
        std::printf ("%-18s frame ms: item median %7.2f p99 %7.2f | kernel median %7.2f p99 %7.2f\n", anInput.myName,
                     BenchPercentile (anItemTimes, 0.5), BenchPercentile (anItemTimes, 0.99), BenchPercentile (aKernelTimes, 0.5),
                     BenchPercentile (aKernelTimes, 0.99));
        std::fflush (stdout);
    }

    // The dispatcher: 10,000 moves, each carried out under the renderer's lock.
    {
        // Queued behind the moves, so its call marks their end. The flag is atomic because
        // Notify() may come from another thread.
        struct Done : velto::internal::NotifyListener
        {
            std::atomic<bool> myDone {false};
            void Notify() override { myDone = true; }
        };
        auto aDone = std::make_shared<Done>();
        const auto aStart = BenchClock::now();
        for (int i = 0; i < 10000; ++i) {
            anItem->addEvent (velto::internal::UZQuickOcc_View3dEvent (velto::internal::UZQuickOcc_View3dEvent::Type::MoveTo,
                                                                       std::make_shared<velto::internal::OnePointEvent> (QPointF (i % 800, 300))), false);
        }
        anItem->Impl()->AddNotifyEvent (aDone, false);
        BenchWait ([&] { return aDone->myDone.load(); });
        // Includes the queueing and up to about 2 ms of polling in BenchWait, which adds some 0.2
        // us per event. A total of 50 ms prints as 5.00.
        const double aMicros = std::chrono::duration<double, std::micro> (BenchClock::now() - aStart).count();
        std::printf ("dispatcher: %.2f us per event (10,000 moves)\n", aMicros / 10000.);
    }
    // The frame route: 10,000 moves given 50 at a time while frames run.
    {
        const VeltoTest::QuickFrames aSwapped (aWindow);
        const int                    aFramesBefore = aSwapped.Count();
        // About 10,000 moves a second: ten every millisecond.
        for (int i = 0; i < 10000; i += 10) {
            for (int k = 0; k < 10; ++k) {
                // x runs from 1 to 800 and then starts again, so two moves in a row never have the
                // same position.
                anItem->addEvent (velto::internal::UZQuickOcc_View3dEvent (velto::internal::UZQuickOcc_View3dEvent::Type::MoveTo,
                                                                           std::make_shared<velto::internal::OnePointEvent> (QPointF ((i + k) % 800 + 1, 300))), true);
            }
            QTest::qWait (1);
        }
        BenchWait ([&] { return anItem->Impl()->myEvents.empty(); });
        // An empty queue only shows that the last moves were taken; this leaves time for their
        // frame to be swapped and counted.
        QTest::qWait (100);
        const int aFramesSeen = aSwapped.Count() - aFramesBefore;
        std::printf ("frame route: 10,000 moves in %d frames, %.1f events per frame\n", aFramesSeen, aFramesSeen ? 10000. / aFramesSeen : 0.);
    }
    // The screenshot: 400 x 400 from 1200 x 1200, against ToPixMap at 400 x 400.
    {
        const TopoDS_Shape aShape = BenchRead ("PQFP-240_32.1x32.1mm_P0.5mm.step");
        const std::vector<Handle(AIS_InteractiveObject)> anObjects = BenchObjects (aShape, false);
        anItem->RemoveAll();
        anItem->Display (velto::ModelPrs_View3dObject (anObjects.front()), AIS_Shaded, -1);
        QTest::qWait (500);
        velto::internal::UZQuickOcc_ScreenShotMaker aMaker (400, 400);
        QImage aShot;
        // 0 is not started, 1 initialised, 2 done, -1 failed to initialise. The work is spread
        // over two frames, both times on the render thread with its context current.
        std::atomic<int> aStep (0);
        double aShotMs = 0.;
        QObject::connect (&aMaker, &velto::internal::UZQuickOcc_ScreenShotMaker::ShotDone, [&] (QImage theImage) { aShot = theImage; });
        QObject::connect (aWindow, &QQuickWindow::beforeRendering, aWindow, [&]() {
            if (aStep == 0) {
                aStep = aMaker.Init (UZQuickOcc_View3dHelper::GetNativeRenderingContext (aWindow, QOpenGLContext::currentContext()),
                                     UZQuickOcc_View3dHelper::GetNativeWindowHandle (aWindow)) ? 1 : -1;
            } else if (aStep == 1) {
                std::lock_guard<std::mutex> aLock (renderer()->Mutex());
                aMaker.Display (anObjects.front(), 0);
                // Times Render() alone, without Init() or Display().
                const auto aStart = BenchClock::now();
                aMaker.Render();
                aShotMs = std::chrono::duration<double, std::milli> (BenchClock::now() - aStart).count();
                aMaker.HideAll();
                aMaker.ReleaseResources();
                aStep = 2;
            }
        }, Qt::DirectConnection);
        // The handler runs only when a frame is drawn, and a still scene draws none by itself, so
        // each poll asks for one. A failed Init() ends the wait too, and the share is then printed
        // as 0.
        BenchWait ([&] { anItem->update(); return aStep.load() == 2 || aStep.load() < 0; });
        QImage aKernel;
        // Called for its picture; the frame times it also takes are dropped.
        BenchKernelFrames (BenchObjects (aShape, false), &aKernel, 400);
        std::printf ("screenshot 400 x 400 (%.1f ms): %.2f %% of pixels within 8/255 of ToPixMap\n", aShotMs,
                     aShot.isNull() ? 0. : 100. * BenchCloseShare (aShot.convertToFormat (QImage::Format_RGB888), aKernel));
    }
    return 0;
}
