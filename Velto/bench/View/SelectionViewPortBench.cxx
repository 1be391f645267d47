// Picking latency through the kit's viewport and scene: screw.step placed
// 1,000 times on a 10 x 10 x 10 grid (a model of one part and 1,000
// instances), shown by the scene node factory with face picking, in an
// 800 x 800 off-screen viewport. At 200 fixed pixels (the centres of every
// fifth placement) the mouse moves there and clicks, as a user does; the
// viewport's queue carries both to the kernel. Side by side, in the same run:
// the kernel's AIS_InteractiveContext with the same placements as
// AIS_ConnectedInteractive of one AIS_Shape in mode 4, MoveTo plus
// SelectDetected at the same pixels of a view with the same camera.
// Needs an X display:
// scripts/with-display.sh build/bench/bench/bench_SelectionViewPortBench [rounds]

#include <Velto/bench/VeltoBench.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_MouseEvent.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCViewPortImplBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>
#include <ModelPrs_SceneNodeFactoryParameters.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Camera.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_Drawer.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

gp_Trsf SelectionViewPortBench_Placement (int theIndex, double theStep)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec ((theIndex % 10) * theStep, ((theIndex / 10) % 10) * theStep, (theIndex / 100) * theStep));
    return aTrsf;
}

double SelectionViewPortBench_Percentile (std::vector<double> theValues, double theShare)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues[std::min (theValues.size() - 1, static_cast<size_t> (theShare * theValues.size()))];
}

//! Processor time of the calling thread: the picking works on the calling
//! thread only, and on a machine shared with builds it tells the work from
//! the waiting for a core.
double SelectionViewPortBench_ThreadCpu()
{
    timespec aTime {};
    ::clock_gettime (CLOCK_THREAD_CPUTIME_ID, &aTime);
    return static_cast<double> (aTime.tv_sec) + 1e-9 * static_cast<double> (aTime.tv_nsec);
}

struct SelectionViewPortBench_Peer
{
    Handle (V3d_View) myView;
    Handle (AIS_InteractiveContext) myContext;
};

//! Wall and thread processor times of the phases of one pick.
struct SelectionViewPortBench_Clock
{
    double myWall = VeltoBench::Now();
    double myCpu  = SelectionViewPortBench_ThreadCpu();
};

struct SelectionViewPortBench_Times
{
    // [0] wall, [1] thread processor time
    std::vector<double> myMove[2];   //!< moving onto the pixel: detection (and hover highlight)
    std::vector<double> mySelect[2]; //!< the click: selection of what is detected
    std::vector<double> myBoth[2];
    int                 myHits = 0;

    void Add (const SelectionViewPortBench_Clock& theStart, const SelectionViewPortBench_Clock& theMoved,
              const SelectionViewPortBench_Clock& theEnd)
    {
        const double aMove[2]   = { theMoved.myWall - theStart.myWall, theMoved.myCpu - theStart.myCpu };
        const double aSelect[2] = { theEnd.myWall - theMoved.myWall, theEnd.myCpu - theMoved.myCpu };
        for (int i = 0; i < 2; ++i) {
            myMove[i].push_back (aMove[i]);
            mySelect[i].push_back (aSelect[i]);
            myBoth[i].push_back (aMove[i] + aSelect[i]);
        }
    }
};

void SelectionViewPortBench_Print (const char* theWhat, const std::vector<double>& theKit, const std::vector<double>& theKernel)
{
    if (theKit.empty() || theKernel.empty()) {
        return;
    }
    const double aKitMedian = VeltoBench::Median (theKit), aKernelMedian = VeltoBench::Median (theKernel);
    const double aKitP99 = SelectionViewPortBench_Percentile (theKit, 0.99);
    const double aKernelP99 = SelectionViewPortBench_Percentile (theKernel, 0.99);
    std::printf ("  %-22s kit median %.3f ms p99 %.3f ms; kernel median %.3f ms p99 %.3f ms; ratio median %.2f p99 %.2f\n", theWhat,
                 aKitMedian * 1e3, aKitP99 * 1e3, aKernelMedian * 1e3, aKernelP99 * 1e3, aKitMedian / aKernelMedian,
                 aKitP99 / aKernelP99);
}

void SelectionViewPortBench_PrintAll (const SelectionViewPortBench_Times& theKit, const SelectionViewPortBench_Times& theKernel)
{
    SelectionViewPortBench_Print ("move (wall)", theKit.myMove[0], theKernel.myMove[0]);
    SelectionViewPortBench_Print ("select (wall)", theKit.mySelect[0], theKernel.mySelect[0]);
    SelectionViewPortBench_Print ("move and select (wall)", theKit.myBoth[0], theKernel.myBoth[0]);
    SelectionViewPortBench_Print ("move and select (cpu)", theKit.myBoth[1], theKernel.myBoth[1]);
}

} // namespace

int main (int argc, char** argv)
{
    if (!std::getenv ("DISPLAY")) {
        std::fprintf (stderr, "no X display: run under scripts/with-display.sh\n");
        return 1;
    }
    const int aRounds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 1;
    // "kit" or "kernel" picks on one side only (for a profiler)
    const std::string aSide   = argc > 2 ? argv[2] : "";
    const bool        toKit    = aSide != "kernel";
    const bool        toKernel = aSide != "kit";
    VeltoBench::SilenceKernel();
    const TopoDS_Shape aShape = VeltoBench::ReadShape (VeltoBench::DataPath ("step/screw.step"));
    Bnd_Box aBox;
    BRepBndLib::Add (aShape, aBox);
    const double aStep = std::sqrt (aBox.SquareExtent()) * 1.2;
    const gp_Pnt aCentre ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
    const double aDeflection = 0.1, anAngle = 0.5;

    // Ours: a model of one part placed 1,000 times, through the scene.
    velto::ModelData_Model    aModel (velto::Base_UTF16String ("grid"));
    velto::ModelData_Assembly aGrid (velto::Base_UTF16String ("grid"));
    const velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (aShape), velto::Base_UTF16String ("screw"));
    for (int anIndex = 0; anIndex < 1000; ++anIndex) {
        aGrid.AddInstance (aPart, velto::ModelData_Transformation (SelectionViewPortBench_Placement (anIndex, aStep)),
                           velto::Base_UTF16String ("screw"));
    }
    aModel.AddRoot (aGrid);
    velto::ModelAlgo_BRepMesherParameters aMesher;
    aMesher.SetTriangulatorVersion (velto::ModelAlgo_BRepMesherParameters::V2);
    aMesher.SetChordalDeflection (aDeflection);
    aMesher.SetIsRelativeChordalDeflection (false);
    aMesher.SetAngularDeflection (anAngle);
    const velto::ModelPrs_SceneNodeFactory aFactory (velto::ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<velto::ModelData_RepresentationMaskSelector> (1), false, aMesher));

    // The scene displays into the kernel context once a viewport is attached.
    velto::ModelPrs_Scene             aScene;
    velto::ModelPrs_OffscreenViewPort aPort;
    aPort.Resize (800, 800);
    if (!aPort.AttachToScene (aScene)) {
        std::fprintf (stderr, "the viewport did not attach\n");
        return 1;
    }
    velto::ModelPrs_SceneNode aRoot = aFactory.Create (aModel);
    aRoot.SetSelectionMode (velto::ModelPrs_SM_Face);
    aScene.AddRoot (aRoot);
    aScene.Update();
    aScene.Wait();
    aPort.SetCameraPositionType (velto::ModelPrs_CPT_XposYnegZpos);
    aPort.FitAll();
    aPort.GrabToBuffer();
    aPort.GrabToBuffer();
    velto::internal::ModelPrs_ViewPortImpl& aFront = *aPort.ViewPortImpl();
    // hover highlight, as the kernel's MoveTo does
    aFront.SetHighlightEnabled (true);
    auto& aViewBackend = dynamic_cast<velto::internal::ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront.Backend());
    const Handle (V3d_View) aKitView = aViewBackend.OCCBackend()->View();
    auto& aSceneBackend = dynamic_cast<velto::internal::ModelPrs_OCCSceneBackend&> (*aScene.SceneImpl()->Backend());

    // The pixels: the centres of every fifth placement in our camera.
    std::vector<std::pair<int, int>> aPixels;
    for (int aPick = 0; aPick < 200; ++aPick) {
        const gp_Pnt aPoint = aCentre.Transformed (SelectionViewPortBench_Placement (aPick * 5, aStep));
        int          aX = 0, aY = 0;
        aKitView->Convert (aPoint.X(), aPoint.Y(), aPoint.Z(), aX, aY);
        aPixels.emplace_back (aX, aY);
    }

    // The kernel's peers, with the same camera in views of the same size:
    // one context as the kernel sets it up, one without automatic
    // highlighting (as the scene's context); each with placements of its own,
    // so that both meet every placement for the first time in round 1.
    Handle (Aspect_DisplayConnection) aConnection = new Aspect_DisplayConnection();
    Handle (OpenGl_GraphicDriver) aDriver         = new OpenGl_GraphicDriver (aConnection, true);
    const auto aMakePeer = [&] (bool theToHighlight) {
        SelectionViewPortBench_Peer aPeer;
        Handle (V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
        aViewer->SetDefaultLights();
        aViewer->SetLightOn();
        aPeer.myView               = aViewer->CreateView();
        Handle (Xw_Window) aWindow = new Xw_Window (aConnection, "velto-bench", 0, 0, 800, 800);
        aWindow->SetVirtual (true);
        aPeer.myView->SetWindow (aWindow);
        aPeer.myContext = new AIS_InteractiveContext (aViewer);
        aPeer.myContext->SetAutomaticHilight (theToHighlight);
        Handle (AIS_Shape) aKernelPart = new AIS_Shape (aShape);
        // the kit's mesh of the shared shape: no second meshing
        aKernelPart->Attributes()->SetAutoTriangulation (false);
        for (int anIndex = 0; anIndex < 1000; ++anIndex) {
            Handle (AIS_ConnectedInteractive) aPlacement = new AIS_ConnectedInteractive();
            aPlacement->Connect (aKernelPart, SelectionViewPortBench_Placement (anIndex, aStep));
            aPlacement->SetDisplayMode (1);
            aPeer.myContext->Display (aPlacement, 1, 4, false);
        }
        aPeer.myView->Camera()->Copy (aKitView->Camera());
        aPeer.myView->Redraw();
        return aPeer;
    };
    SelectionViewPortBench_Peer aHighlighting, aQuiet;
    if (toKernel) {
        aHighlighting = aMakePeer (true);
        aQuiet        = aMakePeer (false);
    }

    // Round 1 finds every placement for the first time (cold); later rounds
    // pick what was hovered and highlighted before (warm). The scene's
    // context highlights nothing by itself (the viewport does its own
    // selection handling); the kernel's default context highlights hover and
    // selection, so it is also run with automatic highlighting off.
    std::vector<SelectionViewPortBench_Times> aKitRounds (aRounds), aKernelRounds (aRounds), aPlainRounds (aRounds);
    const auto aKernelPicks = [&] (SelectionViewPortBench_Peer& thePeer, SelectionViewPortBench_Times& theTimes) {
        const Handle (AIS_InteractiveContext)& aContext = thePeer.myContext;
        for (const std::pair<int, int>& aPixel : aPixels) {
            const SelectionViewPortBench_Clock aStart;
            aContext->MoveTo (aPixel.first, aPixel.second, thePeer.myView, false);
            const SelectionViewPortBench_Clock aMoved;
            aContext->SelectDetected();
            const SelectionViewPortBench_Clock anEnd;
            theTimes.Add (aStart, aMoved, anEnd);
            theTimes.myHits += aContext->NbSelected() > 0;
            thePeer.myView->Redraw();
        }
    };
    for (int aRound = 0; aRound < aRounds; ++aRound) {
        if (toKit) {
            SelectionViewPortBench_Times& aKit = aKitRounds[aRound];
            for (const std::pair<int, int>& aPixel : aPixels) {
                const velto::ModelData_Point2d aPoint (aPixel.first, aPixel.second);
                const SelectionViewPortBench_Clock aStart;
                aFront.MouseMoveEvent (velto::internal::ModelPrs_MouseEvent (aPoint, 0, 0));
                aViewBackend.ProcessEvents (false);
                const SelectionViewPortBench_Clock aMoved;
                aFront.MousePressEvent (velto::internal::ModelPrs_MouseEvent (aPoint, 1, 0));
                aFront.MouseReleaseEvent (velto::internal::ModelPrs_MouseEvent (aPoint, 0, 0));
                aViewBackend.ProcessEvents (false);
                const SelectionViewPortBench_Clock anEnd;
                aKit.Add (aStart, aMoved, anEnd);
                {
                    std::lock_guard<std::recursive_mutex> aLock (aSceneBackend.Mutex());
                    aKit.myHits += aSceneBackend.InteractiveContext()->NbSelected() > 0;
                }
                aFront.Render();
            }
        }
        if (toKernel) {
            aKernelPicks (aHighlighting, aKernelRounds[aRound]);
            aKernelPicks (aQuiet, aPlainRounds[aRound]);
        }
    }

    for (int aRound = 0; aRound < aRounds; ++aRound) {
        const SelectionViewPortBench_Times& aKit    = aKitRounds[aRound];
        const SelectionViewPortBench_Times& aKernel = aKernelRounds[aRound];
        const SelectionViewPortBench_Times& aPlain  = aPlainRounds[aRound];
        std::printf ("round %d (%s), 1000 placements of screw.step, 800x800, face picking, %d picks: hits kit %d, kernel %d, %d\n",
                     aRound + 1, aRound == 0 ? "cold" : "warm", static_cast<int> (aPixels.size()), aKit.myHits, aKernel.myHits,
                     aPlain.myHits);
        std::printf (" kernel with automatic highlighting (its default):\n");
        SelectionViewPortBench_PrintAll (aKit, aKernel);
        std::printf (" kernel without automatic highlighting (as the scene's context):\n");
        SelectionViewPortBench_PrintAll (aKit, aPlain);
    }
    std::printf ("load average: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
