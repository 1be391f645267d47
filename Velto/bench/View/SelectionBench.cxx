// Picking latency with many placements of one part: 1,000 placements of
// screw.step in an 800 x 800 view, face picking (selection mode 4), move and
// select at the pixels of 200 placements' centres. The kit's connected B-rep
// objects against the kernel's AIS_ConnectedInteractive of one AIS_Shape, in
// one run, in a plain kernel view (not through the kit's viewport). Needs an
// X display:
// scripts/with-display.sh build/bench/bench/bench_SelectionBench

#include <Velto/bench/VeltoBench.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <BRepBndLib.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// An off-screen kernel view with a context of its own, built once for each side so that neither
// side's objects are present in the other's picking. The member order matters: the driver is
// initialised from the connection and the viewer from the driver, before the constructor's body
// makes the view and the context.
struct SelectionBench_View
{
    Handle (Aspect_DisplayConnection) myConnection = new Aspect_DisplayConnection();
    Handle (OpenGl_GraphicDriver) myDriver         = new OpenGl_GraphicDriver (myConnection, true);
    Handle (V3d_Viewer) myViewer                   = new V3d_Viewer (myDriver);
    Handle (V3d_View) myView;
    Handle (AIS_InteractiveContext) myContext;

    SelectionBench_View()
    {
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myView = myViewer->CreateView();
        Handle (Xw_Window) aWindow = new Xw_Window (myConnection, "velto-bench", 0, 0, 800, 800);
        // Set before the view takes the window, so that it is never mapped on the screen.
        aWindow->SetVirtual (true);
        myView->SetWindow (aWindow);
        myContext = new AIS_InteractiveContext (myViewer);
    }
};

// Reads the index as three decimal digits, units along X, tens along Y and hundreds along Z: 345
// moves by 5, 4 and 3 steps. Indexes 0 to 999 fill a 10 x 10 x 10 grid without duplicates.
gp_Trsf SelectionBench_Placement (int theIndex, double theStep)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec ((theIndex % 10) * theStep, ((theIndex / 10) % 10) * theStep, (theIndex / 100) * theStep));
    return aTrsf;
}

//! Picks at the pixels of 200 placements' centres; theHits counts the picks
//! that found a face.
std::vector<double> SelectionBench_Run (SelectionBench_View& theView, const gp_Pnt& theCentre, double theStep, int& theHits)
{
    // The camera must be final before the loop, because Convert derives the pixels from it. All
    // placements must be displayed by now for FitAll to take them in.
    theView.myView->SetProj (V3d_XposYnegZpos);
    theView.myView->FitAll (0.02);
    theView.myContext->UpdateCurrentViewer();
    std::vector<double> aTimes;
    theHits = 0;
    for (int aPick = 0; aPick < 200; ++aPick) {
        // Every fifth index, 0 to 995, gives X digits 0 and 5 with all Y and Z digits: 2 x 10 x 10
        // = 200 points.
        const gp_Pnt aCentre = theCentre.Transformed (SelectionBench_Placement (aPick * 5, theStep));
        int          aX = 0, aY = 0;
        theView.myView->Convert (aCentre.X(), aCentre.Y(), aCentre.Z(), aX, aY);
        // The clock starts after the projection to pixels, so only detection and selection are
        // timed. The false passed to MoveTo keeps a redraw of the viewer out of it.
        const double aStart = VeltoBench::Now();
        theView.myContext->MoveTo (aX, aY, theView.myView, false);
        theView.myContext->SelectDetected();
        aTimes.push_back (VeltoBench::Now() - aStart);
        // SelectDetected replaces the former selection by default, so the count speaks for this
        // pick alone. Any selected face is a hit, even one of a placement standing in front of the
        // intended one.
        theHits += theView.myContext->NbSelected() > 0;
    }
    return aTimes;
}

// Takes the values by copy, so sorting leaves the caller's order alone. For 200 values and a share
// of 0.99 the index is 198, the second largest; the min keeps a share of 1 on the last value. The
// values must not be empty, which main ensures by returning early.
double SelectionBench_Percentile (std::vector<double> theValues, double theShare)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues[std::min (theValues.size() - 1, static_cast<size_t> (theShare * theValues.size()))];
}

} // namespace

int main (int argc, char** argv)
{
    // "kit" or "kernel" picks on one side only (for a profiler)
    const std::string aSide = argc > 1 ? argv[1] : "";
    // Tested first because every SelectionBench_View opens a display connection as it is
    // constructed.
    if (!std::getenv ("DISPLAY")) {
        std::fprintf (stderr, "no X display: run under scripts/with-display.sh\n");
        return 1;
    }
    VeltoBench::SilenceKernel();
    const TopoDS_Shape aShape = VeltoBench::ReadShape (VeltoBench::DataPath ("step/screw.step"));
    // Meshes once, ahead of both sides, with an absolute deflection of 0.1 and an angle of 0.5
    // radians. The triangulation is kept in the faces of aShape, which both sides are given.
    BRepMesh_IncrementalMesh aMesh (aShape, 0.1, false, 0.5);
    Bnd_Box aBox;
    BRepBndLib::Add (aShape, aBox);
    // The step exceeds the box's diagonal, so the boxes of neighbours cannot overlap along any
    // axis. A box of 3 x 4 x 12 has the diagonal 13 and gets a step of 15.6.
    const double aStep = std::sqrt (aBox.SquareExtent()) * 1.2;
    const gp_Pnt aCentre ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
    int          aKitHits = 0, aKernelHits = 0;

    std::vector<double> aKit, aKernel;
    // Any argument other than "kit" or "kernel", or none, runs both sides. The block's end
    // releases this view and its 1,000 placements before the kernel's side builds its own.
    if (aSide != "kernel") {
        SelectionBench_View aView;
        Handle (velto::internal::ModelPrs_BRepRepresentationInteractiveObject) aPart =
            new velto::internal::ModelPrs_BRepRepresentationInteractiveObject (velto::ModelData_BRepRepresentation (aShape),
                                                                              velto::ModelData_Appearance());
        Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        velto::internal::ModelPrs_AppearanceHelper::Setup (aDrawer);
        aPart->SetAttributes (aDrawer);
        aPart->SetDisplayMode (1);
        for (int anIndex = 0; anIndex < 1000; ++anIndex) {
            Handle (velto::internal::ModelPrs_ConnectedInteractive) aPlacement = new velto::internal::ModelPrs_ConnectedInteractive();
            // All placements refer to the one aPart and differ only in their transformation.
            aPlacement->Connect (aPart, SelectionBench_Placement (anIndex, aStep));
            aPlacement->SetDisplayMode (1);
            // Shaded display with face selection, the same modes as on the kernel's side; false
            // avoids a redraw for each placement.
            aView.myContext->Display (aPlacement, 1, 4, false);
        }
        aKit = SelectionBench_Run (aView, aCentre, aStep, aKitHits);
    }
    if (aSide != "kit") {
        SelectionBench_View aView;
        Handle (AIS_Shape) aPart = new AIS_Shape (aShape);
        for (int anIndex = 0; anIndex < 1000; ++anIndex) {
            Handle (AIS_ConnectedInteractive) aPlacement = new AIS_ConnectedInteractive();
            aPlacement->Connect (aPart, SelectionBench_Placement (anIndex, aStep));
            aPlacement->SetDisplayMode (1);
            aView.myContext->Display (aPlacement, 1, 4, false);
        }
        aKernel = SelectionBench_Run (aView, aCentre, aStep, aKernelHits);
    }
    // A run on one side leaves the other vector empty, so there is nothing to compare and no
    // figures are printed.
    if (aKit.empty() || aKernel.empty()) {
        return 0;
    }
    // The hits show whether both sides found faces equally often, without which the times below
    // would not compare like work.
    std::printf ("hits: kit %d, kernel %d of 200\n", aKitHits, aKernelHits);
    // The times are kept in seconds and printed in milliseconds: 0.00025 becomes 0.250. The ratios
    // divide kit by kernel, so a value below 1 favours the kit.
    std::printf ("move and select, 1000 placements, 200 pixels: kit median %.3f ms p99 %.3f ms; kernel median %.3f ms p99 %.3f ms; "
                 "ratio median %.2f p99 %.2f\n",
                 VeltoBench::Median (aKit) * 1e3, SelectionBench_Percentile (aKit, 0.99) * 1e3,
                 VeltoBench::Median (aKernel) * 1e3, SelectionBench_Percentile (aKernel, 0.99) * 1e3,
                 VeltoBench::Median (aKit) / VeltoBench::Median (aKernel),
                 SelectionBench_Percentile (aKit, 0.99) / SelectionBench_Percentile (aKernel, 0.99));
    std::printf ("load average: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
