// Image export end to end: the image exporter's Transfer (scene, off-screen
// viewport, 800 x 800 render, 200 x 200 PNG) against a small kernel program
// doing the same job (STEPCAFControl_Reader, XCAFPrs_AISObject placed with
// AIS_ConnectedInteractive, an off-screen V3d_View::ToPixMap and
// Image_AlienPixMap::Save), side by side in one run; then the redraw of an
// unchanged view of 1,000 occurrences against V3d_View::Redraw.
//
//   bench_ImageBridge_ExportBench [--runs N] [file.step...]
//
// Each side runs in a child process of its own: wall and processor time of
// the export (reading the file is not counted) and the child's peak resident
// set. Needs an X display (scripts/with-display.sh).

#include <Velto/bench/VeltoBench.hxx>

#include <ImageBridge_Exporter.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <STEP_Reader.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_AISObject.hxx>
#include <Xw_Window.hxx>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <cstring>
#include <string>
#include <vector>

namespace ImageBridge_ExportBench {

// Result of one export run. The defaults describe a failed run: a side that returns before
// measuring hands back Wall -1 and Ok false, and Report takes only runs whose Ok is set, so the -1
// never enters a median.
struct Figures
{
    double Wall = -1., Cpu = 0.;
    bool   Ok   = false;
};

// Loads the STEP file into a model, then times the exporter alone. A file that cannot be read or
// transferred gives the default Figures, with Ok false.
Figures Ours (const std::string& thePath, const std::string& theOut)
{
    velto::ModelData_Model aModel;
    velto::STEP_Reader     aReader;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return Figures();
    }
    // The peak is reset and the watch started only once the model is loaded, so reading adds no
    // time. Building the exporter falls inside the timed span.
    VeltoBench::ResetPeak();
    const VeltoBench::Stopwatch aWatch;
    velto::ImageBridge_Exporter anExporter;
    velto::Base_ProgressStatus  aStatus;
    Figures                     aFigures;
    aFigures.Ok   = anExporter.Transfer (QString::fromStdString (theOut), aModel, aStatus);
    aFigures.Wall = aWatch.Seconds();
    aFigures.Cpu  = aWatch.CpuSeconds();
    return aFigures;
}

// The same job with kernel classes alone: read, display each root shape, dump 800 x 800 pixels,
// shrink to 200 x 200, save. Ours and this function must put the same kind of work between
// starting and reading the watch, or the two columns of the report stop being comparable.
Figures Kernel (const std::string& thePath, const std::string& theOut)
{
    Handle(TDocStd_Document) aDoc = new TDocStd_Document ("BinXCAF");
    STEPCAFControl_Reader    aReader;
    // Colours have to be asked for before Transfer, which is what puts them into the document that
    // XCAFPrs_AISObject later draws from.
    aReader.SetColorMode (true);
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return Figures();
    }
    VeltoBench::ResetPeak();
    const VeltoBench::Stopwatch      aWatch;
    Handle(Aspect_DisplayConnection) aDisplay = new Aspect_DisplayConnection();
    Handle(OpenGl_GraphicDriver)     aDriver  = new OpenGl_GraphicDriver (aDisplay, true);
    Handle(V3d_Viewer)               aViewer  = new V3d_Viewer (aDriver);
    aViewer->SetDefaultLights();
    aViewer->SetLightOn();
    Handle(AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);
    Handle(XCAFDoc_ShapeTool)      aTool    = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    TDF_LabelSequence              aFree;
    // Free shapes are the ones no other shape refers to. Components of an assembly are drawn
    // through their root's object, so displaying them here as well would draw them twice.
    aTool->GetFreeShapes (aFree);
    for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
        Handle(XCAFPrs_AISObject)        anObject    = new XCAFPrs_AISObject (anIt.Value());
        Handle(AIS_ConnectedInteractive) aConnection = new AIS_ConnectedInteractive();
        aConnection->Connect (anObject, XCAFDoc_ShapeTool::GetLocation (anIt.Value()).Transformation());
        // The last argument holds back the viewer's update, so that adding a shape does not cost a
        // redraw each time.
        aContext->Display (aConnection, AIS_Shaded, 0, false);
    }
    Handle(V3d_View)  aView   = aViewer->CreateView();
    Handle(Xw_Window) aWindow = new Xw_Window (aDisplay, "peer", 0, 0, 800, 800);
    // A virtual window is not mapped on the screen. It is marked so before the view takes it, and
    // its 800 x 800 size gives the fit the same proportions as the dump below.
    aWindow->SetVirtual (true);
    aView->SetWindow (aWindow);
    // The direction of view is set before the fit, because the fit depends on it.
    aView->SetProj (V3d_XposYnegZpos);
    aView->FitAll (0.01, false);
    Image_AlienPixMap    anImage;
    V3d_ImageDumpOptions anOptions;
    anOptions.Width      = 800;
    anOptions.Height     = 800;
    anOptions.BufferType = Graphic3d_BT_RGBA;
    Figures aFigures;
    if (aView->ToPixMap (anImage, anOptions)) {
        Image_AlienPixMap aSmall;
        // The small image takes the format of the large one, so byte c of a pixel is the same
        // channel in both and the filter can work on bytes without knowing the channel order.
        aSmall.InitTrash (anImage.Format(), 200, 200);
        // A plain 4 x 4 box filter: the kernel has no smooth scaling of its own.
        const size_t aBpp = anImage.SizePixelBytes();
        for (size_t y = 0; y < 200; ++y) {
            for (size_t x = 0; x < 200; ++x) {
                for (size_t c = 0; c < aBpp; ++c) {
                    unsigned aSum = 0;
                    for (size_t dy = 0; dy < 4; ++dy) {
                        for (size_t dx = 0; dx < 4; ++dx) {
                            // Each target pixel covers its own 4 x 4 block: for y = 199 and dy = 3
                            // the source row is 799, the last one. The factor 4 is 800 / 200, so
                            // the sizes and the loop bounds must change together.
                            aSum += anImage.Row (y * 4 + dy)[(x * 4 + dx) * aBpp + c];
                        }
                    }
                    // Sixteen samples of at most 255 add up to 4080, and 4080 / 16 = 255 still
                    // fits a byte. The division rounds down.
                    aSmall.ChangeRow (y)[x * aBpp + c] = static_cast<uint8_t> (aSum / 16);
                }
            }
        }
        // The file type follows from the extension of theOut, here .png. If the dump failed, Ok
        // stays false although the times are still filled in.
        aFigures.Ok = aSmall.Save (TCollection_AsciiString (theOut.c_str()));
    }
    aView->Remove();
    aFigures.Wall = aWatch.Seconds();
    aFigures.Cpu  = aWatch.CpuSeconds();
    return aFigures;
}

//! 1,000 placed copies of the shape in a 10 x 10 x 10 grid.
void ShowGrid (const Handle(AIS_InteractiveContext)& theContext, const TopoDS_Shape& theShape)
{
    // One AIS_Shape serves all the connections below, so the grid repeats a single presentation
    // instead of building 1,000.
    Handle(AIS_Shape) aShape = new AIS_Shape (theShape);
    Bnd_Box           aBox;
    BRepBndLib::Add (theShape, aBox);
    // The step is 1.2 times the box diagonal, which keeps neighbours apart along each axis: a
    // diagonal of 13 gives 15.6. A shape without a box gets a step of 1, as a void box has no
    // extent to measure.
    const double aStep = aBox.IsVoid() ? 1. : 1.2 * std::sqrt (aBox.SquareExtent());
    for (int i = 0; i < 1000; ++i) {
        gp_Trsf aTrsf;
        // The decimal digits of i are the grid position: i = 347 stands at x 7, y 4, z 3.
        aTrsf.SetTranslation (gp_Vec (aStep * (i % 10), aStep * ((i / 10) % 10), aStep * (i / 100)));
        Handle(AIS_ConnectedInteractive) aConnection = new AIS_ConnectedInteractive();
        aConnection->Connect (aShape, aTrsf);
        theContext->Display (aConnection, AIS_Shaded, 0, false);
    }
}

//! Seconds per redraw of an unchanged view of the grid: the kit's frame
//! (scene lock, events, redraw) against the kernel view's Redraw.
void RedrawFigures (const TopoDS_Shape& theShape, int theFrames, double& theOurs, double& theKernel)
{
    velto::ModelPrs_Scene             aScene;
    velto::ModelPrs_OffscreenViewPort aViewPort;
    aViewPort.Resize (800, 800);
    aViewPort.AttachToScene (aScene);
    auto& aBackend = dynamic_cast<velto::internal::ModelPrs_OCCSceneBackend&> (*aScene.SceneImpl()->Backend());
    {
        // The grid goes straight into the kernel context, so the backend's mutex is held while it
        // is filled. The block releases it before the view port is used again.
        std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
        ShowGrid (aBackend.InteractiveContext(), theShape);
    }
    aViewPort.FitAll();
    velto::internal::ModelPrs_Renderer& aRenderer = aViewPort.ViewPortImpl()->Renderer();
    aRenderer.Render();
    aRenderer.Render();
    // This is the view port's own kernel view, so both timings draw the same grid at the same
    // size.
    const Handle(V3d_View)& aView =
        dynamic_cast<velto::internal::ModelPrs_OCCOpenGlViewPortImplBackend&> (*aViewPort.ViewPortImpl()->Backend()).OCCBackend()->View();
    // Warm both paths, then alternate blocks of frames so that a change of
    // the machine's load falls on both.
    for (int i = 0; i < 5; ++i) {
        aBackend.UpdateFlags() |= 2;
        aRenderer.Render();
        aView->Redraw();
    }
    std::vector<double> anOurs, aKernel;
    // Each block yields one mean per side, and the median of the five keeps a single disturbed
    // block from deciding the result. theFrames is a divisor and must be at least 1.
    for (int aBlock = 0; aBlock < 5; ++aBlock) {
        double aStart = VeltoBench::Now();
        for (int i = 0; i < theFrames; ++i) {
            aBackend.UpdateFlags() |= 2; // a redraw asked for, nothing changed
            aRenderer.Render();
        }
        anOurs.push_back ((VeltoBench::Now() - aStart) / theFrames);
        aStart = VeltoBench::Now();
        for (int i = 0; i < theFrames; ++i) {
            aView->Redraw();
        }
        aKernel.push_back ((VeltoBench::Now() - aStart) / theFrames);
    }
    theOurs   = VeltoBench::Median (anOurs);
    theKernel = VeltoBench::Median (aKernel);
}

// Prints the medians of one side.
void Report (const char* theSide, const std::vector<VeltoBench::ChildRun<Figures>>& theRuns)
{
    std::vector<double> aWall, aCpu;
    std::vector<long>   aPeak;
    for (const auto& aRun : theRuns) {
        // The outer Ok belongs to the child run, the inner one to the export within it. Both are
        // needed, and the printed count, such as 2 of 3 runs, shows how many passed.
        if (aRun.Ok && aRun.Value.Ok) {
            aWall.push_back (aRun.Value.Wall);
            aCpu.push_back (aRun.Value.Cpu);
            aPeak.push_back (aRun.PeakKB);
        }
    }
    std::printf ("  %-7s wall %7.3f s  cpu %7.3f s  peak %7.1f MB  (%zu of %zu runs)\n", theSide, VeltoBench::Median (aWall),
                 VeltoBench::Median (aCpu), VeltoBench::Median (aPeak) / 1024., aWall.size(), theRuns.size());
}

} // namespace ImageBridge_ExportBench

// Runs the export comparison for each file, then the redraw comparison once. Failed exports show
// in the printed counts; the exit code stays 0.
int main (int argc, char** argv)
{
    using namespace ImageBridge_ExportBench;
    QCoreApplication anApp (argc, argv);
    VeltoBench::SilenceKernel();
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            // Stepping i here keeps the number from being taken as a file name in the next round.
            aRuns = std::atoi (argv[++i]);
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        aFiles = {VeltoBench::DataPath ("step/screw.step"), VeltoBench::DataPath ("step/as1_motor.step")};
    }
    // The directory and the images in it are removed when main returns, so it has to outlive the
    // child runs that write there.
    QTemporaryDir aDir;
    std::printf ("image export, 200 x 200 PNG rendered at 800 x 800, medians of %d runs; load %s\n", aRuns,
                 VeltoBench::LoadAverage().c_str());
    for (const std::string& aFile : aFiles) {
        std::printf ("%s\n", aFile.c_str());
        std::vector<VeltoBench::ChildRun<Figures>> anOurs, aKernel;
        // The sides take turns within each run, so a slow change in the machine's load reaches
        // both. Run 0 writes out0.ours.png and out0.kernel.png, and the next model reuses these
        // names.
        for (int r = 0; r < aRuns; ++r) {
            const std::string anOut = aDir.path().toStdString() + "/out" + std::to_string (r);
            anOurs.push_back (VeltoBench::RunInChild<Figures> ([&] { return Ours (aFile, anOut + ".ours.png"); }));
            aKernel.push_back (VeltoBench::RunInChild<Figures> ([&] { return Kernel (aFile, anOut + ".kernel.png"); }));
        }
        Report ("ours", anOurs);
        Report ("kernel", aKernel);
    }
    const TopoDS_Shape aScrew = VeltoBench::ReadShape (VeltoBench::DataPath ("step/screw.step"));
    double             anOurs = 0., aKernel = 0.;
    // This part runs in the current process and uses the screw whatever files were named. Five
    // frames in each of five blocks make 25 timed frames per side.
    RedrawFigures (aScrew, 5, anOurs, aKernel);
    // A ratio above 1 means the kit's frame takes longer: 0.012 s against 0.010 s prints 1.20. A
    // kernel time of zero prints 0 instead of dividing.
    std::printf ("redraw of an unchanged view of 1,000 screws, 800 x 800: ours %.4f s, kernel %.4f s per frame (ratio %.2f)\n", anOurs,
                 aKernel, aKernel > 0. ? anOurs / aKernel : 0.);
    return 0;
}
