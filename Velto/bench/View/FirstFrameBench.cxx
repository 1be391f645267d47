// First frame and memory of the scene against the kernel's own display path,
// side by side in one run: screw.step placed 1,000 times on a 10 x 10 x 10
// grid (a model and an XDE document built here from one shape), as1_motor.step
// and PQFP-240_32.1x32.1mm_P0.5mm.step.
//   ours:   scene node factory, Update, Wait, FitAll and the first grab of
//           an 800 x 800 off-screen viewport;
//   kernel: one XCAFPrs_AISObject per part, an AIS_ConnectedInteractive per
//           placement, Display, FitAll and V3d_View::ToPixMap (800 x 800).
// Both mesh with the kernel's mesher at the same absolute deflection (1/1000
// of the model's diagonal) and angle, show shaded without picking, and start
// from data read beforehand and a view made beforehand. Every run is a child
// process of its own (the meshes land in the shapes), with 1 and 8 threads.
// Needs an X display:
//   scripts/with-display.sh build/bench/bench/bench_FirstFrameBench [runs]

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/ModelPrsGL/ModelPrsGL_KernelDisplay.hxx>

#include <ModelPrs_DisplayMode.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <TopoDS_Compound.hxx>
#include <Xw_Window.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Both sides use these two values, so that they draw equally many pixels and mesh to the same
// angle.
const int    THE_FIRSTFRAME_SIZE  = 800;
const double THE_FIRSTFRAME_ANGLE = 0.5;

//! One input, read by both sides beforehand.
struct FirstFrameInput
{
    // For the STEP inputs this is also the file name below step/; for the grid it is only the
    // label in the table.
    std::string              Name;
    // Our side's input is either Model, filled from a STEP file, or Grid, built in memory; UseGrid
    // tells which one FirstFrameOurs hands to the factory.
    velto::ModelData_Model   Model { velto::Base_UTF16String ("bench") };
    velto::ModelData_Assembly Grid;
    bool                     UseGrid = false;
    // The kernel's side reads this document for every input, the grid included.
    Handle(TDocStd_Document) Document;
    // An absolute length in the model's units, given unchanged to both meshers.
    double                   Deflection = 0.;
};

//! What one run measured.
struct FirstFrameFigures
{
    // The struct comes back through RunInChild's pipe as bytes, so it may hold only trivially
    // copyable fields. The -1 stays when the child fails.
    double Seconds      = -1.; //!< to the first frame
    double Pipeline     = 0.;  //!< ours: Create to Wait
    double PipelineCpu  = 0.;  //!< ours: processor time of Create to Wait
    double Cpu          = 0.;  //!< to the first frame
    long   ExtraPeakKiB = 0;   //!< peak resident set above what the child held
    // The step stores the absolute peak here, and FirstFrameInChild then takes off the base.
    long   ShownPeakKiB = 0;   //!< the same once everything is shown, before the frame
    // Set to -1 when the frame came back empty.
    long   Objects      = 0;   //!< objects shown
};

double FirstFrameDeflection (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    // The diagonal of the bounding box over 1000: a shape with a diagonal of 500 is meshed to
    // about 0.5.
    BRepBndLib::Add (theShape, aBox);
    return std::sqrt (aBox.SquareExtent()) / 1000.;
}

bool FirstFrameScrewGrid (FirstFrameInput& theInput)
{
    const VeltoBench::GridScrew aGridScrew = VeltoBench::ReadGridScrew();
    if (aGridScrew.Shape.IsNull()) {
        return false;
    }
    const TopoDS_Shape& aScrew = aGridScrew.Shape;
    const Bnd_Box&      aBox   = aGridScrew.Box;
    const double        aStep  = aGridScrew.Step;

    // One shape for both sides: each run meshes it in a child process of its own.
    const velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (aScrew), velto::Base_UTF16String ("screw"));
    theInput.Grid    = velto::ModelData_Assembly (velto::Base_UTF16String ("grid"));
    theInput.UseGrid = true;
    theInput.Document = VeltoBench::NewXdeDocument();
    const Handle(XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (theInput.Document->Main());
    // With false the screw stays a single part even if its shape is a compound, instead of being
    // taken apart into an assembly.
    const TDF_Label aKernelPart = aTool->AddShape (aScrew, false);
    const TDF_Label aKernelGrid = aTool->NewShape();
    for (int i = 0; i < 1000; ++i) {
        // Both sides get their placement from the same call. Copy 123, for example, lies 3 cells
        // along x, 2 along y and 1 along z.
        const gp_Trsf aPlace = VeltoBench::GridPlace (i, aStep);
        theInput.Grid.AddInstance (aPart, velto::ModelData_Transformation (aPlace), velto::Base_UTF16String ("s"));
        // The component refers to the screw's label with a location, so the document holds the
        // screw's geometry once for the 1,000 placements.
        aTool->AddComponent (aKernelGrid, aKernelPart, TopLoc_Location (aPlace));
    }
    // Brings the compound stored for the assembly up to date with the components just added.
    aTool->UpdateAssemblies();
    Bnd_Box aGridBox;
    aGridBox.Add (aBox);
    // Copies 0 and 999 stand in opposite corners of the grid, 9 cells apart along each axis, so
    // their two boxes span all the others.
    aGridBox.Add (aBox.Transformed (VeltoBench::GridPlace (999, aStep)));
    // The diagonal is that of the whole grid, roughly 19 to 20 times the screw's own, so each
    // screw is meshed that much more coarsely than it would be alone.
    theInput.Deflection = std::sqrt (aGridBox.SquareExtent()) / 1000.;
    return true;
}

bool FirstFrameStepFile (FirstFrameInput& theInput)
{
    // The same file is read twice, into Model by our reader and into Document by the kernel's. A
    // failure on either side drops the input for both, so a row always compares the two.
    const std::string aPath = VeltoBench::DataPath ("step/" + theInput.Name);
    velto::STEP_Reader aReader;
    if (!aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) || !aReader.Transfer (theInput.Model)) {
        return false;
    }
    STEPCAFControl_Reader aKernelReader;
    if (aKernelReader.ReadFile (aPath.c_str()) != IFSelect_RetDone) {
        return false;
    }
    theInput.Document = VeltoBench::NewXdeDocument();
    if (!aKernelReader.Transfer (theInput.Document)) {
        return false;
    }
    TDF_LabelSequence aRoots;
    // The free shapes are the top-level ones that no assembly uses as a component. They are put in
    // one compound only to measure the diagonal of the whole model.
    XCAFDoc_DocumentTool::ShapeTool (theInput.Document->Main())->GetFreeShapes (aRoots);
    TopoDS_Compound aAll;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aAll);
    for (TDF_LabelSequence::Iterator anIter (aRoots); anIter.More(); anIter.Next()) {
        aBuilder.Add (aAll, XCAFDoc_ShapeTool::GetShape (anIter.Value()));
    }
    theInput.Deflection = FirstFrameDeflection (aAll);
    return true;
}

//! Runs theStep in a child after theSetUp there, with theThreads threads.
template <typename SetUp, typename Step>
FirstFrameFigures FirstFrameInChild (int theThreads, SetUp&& theSetUp, Step&& theStep)
{
    const VeltoBench::ChildRun<FirstFrameFigures> aRun = VeltoBench::RunInChild<FirstFrameFigures> ([&] {
        // The limit holds as long as this object lives, so it comes first and covers both the
        // set-up and the step. Being set in the child, it does not reach the next run.
        tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
        // The state outlives the measurement and is destroyed only after the figures are complete,
        // so tearing it down is not timed.
        auto aState = theSetUp();
        // The order matters: the peak restarts after the set-up, then the base is read, then the
        // clocks start. What the parent read and what the set-up made are thereby left out of the
        // figures.
        VeltoBench::ResetPeak();
        const long                  aBase = VeltoBench::StatusKiB ("VmRSS");
        const VeltoBench::Stopwatch aWatch;
        FirstFrameFigures           aFigures;
        theStep (*aState, aFigures);
        // The clocks are read before /proc is, so reading the memory figures does not add to the
        // time.
        aFigures.Seconds      = aWatch.Seconds();
        aFigures.Cpu          = aWatch.CpuSeconds();
        aFigures.ExtraPeakKiB = VeltoBench::StatusKiB ("VmHWM") - aBase;
        // Relies on theStep having stored an absolute VmHWM; both steps do so before they can
        // return early.
        aFigures.ShownPeakKiB -= aBase;
        return aFigures;
    });
    return aRun.Ok ? aRun.Value : FirstFrameFigures();
}

//! Ours: an off-screen viewport attached to an empty scene beforehand.
struct FirstFrameKit
{
    // Members are destroyed in reverse order, so the viewport goes before the scene it is attached
    // to. Keep the scene first.
    velto::ModelPrs_Scene             myScene;
    velto::ModelPrs_OffscreenViewPort myPort;
};

FirstFrameFigures FirstFrameOurs (const FirstFrameInput& theInput, int theThreads)
{
    return FirstFrameInChild (
        theThreads,
        [] {
            std::unique_ptr<FirstFrameKit> aKit (new FirstFrameKit());
            aKit->myPort.Resize (THE_FIRSTFRAME_SIZE, THE_FIRSTFRAME_SIZE);
            // FirstFrameKernel sets up no such cube, so leaving it on would add drawing on one
            // side only.
            aKit->myPort.SetViewCubeEnabled (false);
            aKit->myPort.AttachToScene (aKit->myScene);
            // A grab of the empty scene, so that whatever the first drawing has to prepare is paid
            // before the clocks start. FirstFrameKernelPath does the same with Frame.
            aKit->myPort.GrabToBuffer();
            return aKit;
        },
        [&] (FirstFrameKit& theKit, FirstFrameFigures& theFigures) {
            // A second watch, for the pipeline figures alone; the one in FirstFrameInChild runs on
            // until this whole step returns.
            const VeltoBench::Stopwatch     aWatch;
            velto::ModelAlgo_BRepMesherParameters aMesher;
            aMesher.SetTriangulatorVersion (velto::ModelAlgo_BRepMesherParameters::V2);
            aMesher.SetChordalDeflection (theInput.Deflection);
            // Has the deflection taken as a length rather than as a fraction of the size of what
            // is meshed; otherwise the two sides would not mesh to the same precision.
            aMesher.SetIsRelativeChordalDeflection (false);
            aMesher.SetAngularDeflection (THE_FIRSTFRAME_ANGLE);
            const velto::ModelPrs_SceneNodeFactory aFactory (velto::ModelPrs_SceneNodeFactoryParameters (
                std::make_shared<velto::ModelData_RepresentationMaskSelector> (1), false, aMesher));
            velto::ModelPrs_SceneNode aRoot = theInput.UseGrid ? aFactory.Create (theInput.Grid) : aFactory.Create (theInput.Model);
            aRoot.SetDisplayMode (velto::ModelPrs_DM_Shaded);
            theKit.myScene.AddRoot (aRoot);
            theKit.myScene.Update();
            // The pipeline figures, the shown peak and FitAll all come after Wait, so that they
            // see the finished scene and not one still being prepared.
            theKit.myScene.Wait();
            theFigures.Pipeline     = aWatch.Seconds();
            theFigures.PipelineCpu  = aWatch.CpuSeconds();
            theFigures.ShownPeakKiB = VeltoBench::StatusKiB ("VmHWM");
            theKit.myPort.FitAll();
            // An empty buffer means there was no frame. The run then keeps its times but reports
            // -1 objects.
            if (theKit.myPort.GrabToBuffer().empty()) {
                theFigures.Objects = -1;
                return;
            }
            // The objects are counted in the kernel context behind the scene, to compare with the
            // kernel's own count. The cast to a reference throws if the scene has another backend,
            // which ends the child and makes the run count as failed.
            auto& aBackend = dynamic_cast<velto::internal::ModelPrs_OCCSceneBackend&> (*theKit.myScene.SceneImpl()->Backend());
            // The backend's mutex is held while its context is read, until the end of the step.
            std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
            AIS_ListOfInteractive aShown;
            aBackend.InteractiveContext()->DisplayedObjects (aShown);
            theFigures.Objects = aShown.Extent();
        });
}

//! The kernel: its viewer, view and context made beforehand.
struct FirstFrameKernel
{
    // The initialisers run in the order of declaration: the driver needs the connection and the
    // viewer needs the driver, so these members must not be reordered.
    Handle(Aspect_DisplayConnection) myConnection = new Aspect_DisplayConnection();
    Handle(OpenGl_GraphicDriver)     myDriver     = new OpenGl_GraphicDriver (myConnection, true);
    Handle(V3d_Viewer)               myViewer     = new V3d_Viewer (myDriver);
    Handle(V3d_View)                 myView;
    Handle(AIS_InteractiveContext)   myContext;

    FirstFrameKernel()
    {
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (myConnection, "velto-bench", 0, 0, THE_FIRSTFRAME_SIZE, THE_FIRSTFRAME_SIZE);
        // A virtual window is not mapped on the screen; it only gives the view a drawing surface
        // of the wanted size. It is marked before the view takes it over.
        aWindow->SetVirtual (true);
        myView->SetWindow (aWindow);
        myContext = new AIS_InteractiveContext (myViewer);
    }

    // Draws the view off-screen and copies it into a pixmap, which is then dropped: only the time
    // and the success matter. False when the dump fails or the image is empty.
    bool Frame()
    {
        Image_PixMap         aPixMap;
        V3d_ImageDumpOptions anOptions;
        anOptions.Width      = THE_FIRSTFRAME_SIZE;
        anOptions.Height     = THE_FIRSTFRAME_SIZE;
        anOptions.BufferType = Graphic3d_BT_RGBA;
        return myView->ToPixMap (aPixMap, anOptions) && !aPixMap.IsEmpty();
    }
};

FirstFrameFigures FirstFrameKernelPath (const FirstFrameInput& theInput, int theThreads)
{
    return FirstFrameInChild (
        theThreads,
        [] {
            std::unique_ptr<FirstFrameKernel> aKernel (new FirstFrameKernel());
            aKernel->Frame();
            return aKernel;
        },
        [&] (FirstFrameKernel& theKernel, FirstFrameFigures& theFigures) {
            // The constructor does the displaying, so the peak read right after it is that of the
            // shown scene. The object stays alive to the end of the step, past the frame and the
            // count.
            const VeltoTest::ModelPrsGLKernelDisplay aDisplay (theInput.Document, theKernel.myContext, theInput.Deflection,
                                                               THE_FIRSTFRAME_ANGLE);
            theFigures.ShownPeakKiB = VeltoBench::StatusKiB ("VmHWM");
            // The false holds back the redraw, so the scene is drawn once, by Frame, and not
            // twice.
            theKernel.myView->FitAll (0.01, false);
            if (!theKernel.Frame()) {
                theFigures.Objects = -1;
                return;
            }
            AIS_ListOfInteractive aShown;
            theKernel.myContext->DisplayedObjects (aShown);
            theFigures.Objects = aShown.Extent();
        });
}

// Takes the median of one field by itself, so the figures of a printed row may come from different
// runs. theField picks the value, which is cast to double because some fields are long.
template <typename Field>
double FirstFrameMedian (const std::vector<FirstFrameFigures>& theRuns, Field theField)
{
    std::vector<double> aValues;
    for (const FirstFrameFigures& aRun : theRuns) {
        aValues.push_back (static_cast<double> (theField (aRun)));
    }
    return VeltoBench::Median (aValues);
}

} // namespace

int main (int theArgc, char** theArgv)
{
    // Checked first, so that a missing display is reported at once and not after the files have
    // been read, as failed children.
    if (!std::getenv ("DISPLAY")) {
        std::fprintf (stderr, "no X display: run under scripts/with-display.sh\n");
        return 1;
    }
    // At least one run, also for an argument that is not a number; the rows below call front() on
    // the lists of runs.
    const int aRuns = theArgc > 1 ? std::max (1, std::atoi (theArgv[1])) : 3;
    VeltoBench::SilenceKernel();
    std::printf ("first frame, %d x %d, median of %d runs; load before: %s\n", THE_FIRSTFRAME_SIZE, THE_FIRSTFRAME_SIZE, aRuns,
                 VeltoBench::LoadAverage().c_str());
    // MiB: peak above the state before the step, at the first frame and
    // (shown) once everything is displayed, before the frame is drawn.
    std::printf ("%-34s %3s %9s %9s %7s %9s %9s %7s %10s %10s %7s %10s %10s %7s\n", "input", "thr", "ours s", "kernel s", "ratio",
                 "pipe s", "pipe cpu", "objects", "ours MiB", "kernel MiB", "ratio", "ours shown", "kern shown", "k.obj");

    const char* aNames[] = { "screw.step x 1000 (grid)", "as1_motor.step", "PQFP-240_32.1x32.1mm_P0.5mm.step" };
    for (int anInput = 0; anInput < 3; ++anInput) {
        // Declared inside the loop, so one input is released before the next is read and the
        // children do not inherit earlier models.
        FirstFrameInput aInput;
        aInput.Name = aNames[anInput];
        const bool aRead = anInput == 0 ? FirstFrameScrewGrid (aInput) : FirstFrameStepFile (aInput);
        if (!aRead) {
            // An input that does not read gets a line of its own and the others still run; the
            // exit code stays 0.
            std::printf ("%-34s cannot be read\n", aInput.Name.c_str());
            continue;
        }
        for (const int aThreads : { 1, 8 }) {
            std::vector<FirstFrameFigures> aOurs, aKernel;
            for (int r = 0; r < aRuns; ++r) {
                // The two sides take turns, so a drift in the machine's load falls on both rather
                // than on whichever runs last.
                aOurs.push_back (FirstFrameOurs (aInput, aThreads));
                aKernel.push_back (FirstFrameKernelPath (aInput, aThreads));
            }
            const auto aSeconds = [] (const FirstFrameFigures& f) { return f.Seconds; };
            const auto aPeak    = [] (const FirstFrameFigures& f) { return f.ExtraPeakKiB / 1024.; };
            const double anOurs = FirstFrameMedian (aOurs, aSeconds), aTheirs = FirstFrameMedian (aKernel, aSeconds);
            const double anOursMem = FirstFrameMedian (aOurs, aPeak), aTheirsMem = FirstFrameMedian (aKernel, aPeak);
            const auto aShownPeak = [] (const FirstFrameFigures& f) { return f.ShownPeakKiB / 1024.; };
            // Both ratios are ours over the kernel's, so below 1 means less time or memory for
            // ours: 0.5 s against 2 s prints 0.25. A kernel figure that is not positive gives 0
            // instead of a division. The object counts are those of the first run, not medians.
            std::printf ("%-34s %3d %9.3f %9.3f %7.2f %9.3f %9.3f %7ld %10.1f %10.1f %7.2f %10.1f %10.1f %7ld\n", aInput.Name.c_str(), aThreads,
                         anOurs, aTheirs, aTheirs > 0. ? anOurs / aTheirs : 0.,
                         FirstFrameMedian (aOurs, [] (const FirstFrameFigures& f) { return f.Pipeline; }),
                         FirstFrameMedian (aOurs, [] (const FirstFrameFigures& f) { return f.PipelineCpu; }),
                         aOurs.front().Objects, anOursMem, aTheirsMem, aTheirsMem > 0. ? anOursMem / aTheirsMem : 0.,
                         FirstFrameMedian (aOurs, aShownPeak), FirstFrameMedian (aKernel, aShownPeak), aKernel.front().Objects);
            // Shows each row as soon as it is measured, even when the output goes to a file.
            std::fflush (stdout);
        }
    }
    std::printf ("load after: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
