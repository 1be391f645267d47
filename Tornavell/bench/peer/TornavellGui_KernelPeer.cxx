// The kernel's program beside the desktop in its benchmark: a STEP file read
// with STEPCAFControl_Reader, shown as the kernel's own display of an XDE
// document (one object per part, a connected copy at each placement, shaded)
// in a window of its own on the same display, and one V3d_View::Redraw.
//
//   bench_TornavellGui_KernelPeer <file.step> <width> <height> [--import]
//
// Its figures go to the report file of TORNAVELL_BENCH_REPORT: "frame", the
// steady clock when the redraw returned. With --import the window, view and
// context are made and drawn empty first, as the desktop's are before an
// import, and the report adds "seconds" from the read's start to the frame
// and "addedpeakkib", the peak resident memory added meanwhile.
//
// Every part is meshed as the desktop meshes a body by default (its fine
// granularity: chordal deflection 0.004 of the largest side of the part's
// box, angle 20 degrees), on the kernel's mesher in parallel over faces;
// the display's own pass then finds every face meshed finely enough.

#include <Velto/bench/VeltoBench.hxx>
#include <Tornavell/bench/TornavellBench_Report.hxx>
#include <Velto/tests/ModelPrsGL/ModelPrsGL_KernelDisplay.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <Xw_Window.hxx>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const double THE_KERNELPEER_RELATIVE = 0.004;
const double THE_KERNELPEER_ANGLE    = 0.3490658503988659;

//! Meshes every part of the document at the desktop's rule; the largest
//! deflection used.
double KernelPeerMeshParts (const Handle (TDocStd_Document) & theDoc)
{
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
    TDF_LabelSequence aShapes;
    aTool->GetShapes (aShapes);
    double aLargest = 0.;
    for (TDF_LabelSequence::Iterator anIter (aShapes); anIter.More(); anIter.Next()) {
        if (XCAFDoc_ShapeTool::IsAssembly (anIter.Value())) {
            continue;
        }
        const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (anIter.Value());
        Bnd_Box            aBox;
        BRepBndLib::Add (aShape, aBox, false);
        if (aBox.IsVoid()) {
            continue;
        }
        double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
        aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
        const double aDeflection = THE_KERNELPEER_RELATIVE * std::max ({ aXMax - aXMin, aYMax - aYMin, aZMax - aZMin });
        BRepMesh_IncrementalMesh (aShape, aDeflection, false, THE_KERNELPEER_ANGLE, true);
        aLargest = std::max (aLargest, aDeflection);
    }
    return aLargest;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    if (theArgc < 4) {
        std::fprintf (stderr, "usage: %s <file.step> <width> <height> [--import]\n", theArgv[0]);
        return 2;
    }
    const bool isImport = theArgc > 4 && std::strcmp (theArgv[4], "--import") == 0;
    const int  aWidth = std::atoi (theArgv[2]), aHeight = std::atoi (theArgv[3]);
    VeltoBench::SilenceKernel();

    Handle (Aspect_DisplayConnection) aConnection = new Aspect_DisplayConnection();
    Handle (OpenGl_GraphicDriver) aDriver         = new OpenGl_GraphicDriver (aConnection, true);
    Handle (V3d_Viewer) aViewer                   = new V3d_Viewer (aDriver);
    aViewer->SetDefaultLights();
    aViewer->SetLightOn();
    Handle (V3d_View) aView     = aViewer->CreateView();
    Handle (Xw_Window) aWindow  = new Xw_Window (aConnection, "tornavell-kernel-peer", 0, 0, aWidth, aHeight);
    aView->SetWindow (aWindow);
    aWindow->Map();
    Handle (AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);

    long   aBase  = 0;
    double aStart = 0.;
    if (isImport) {
        aView->Redraw();
        VeltoBench::ResetPeak();
        aBase  = VeltoBench::StatusKiB ("VmRSS");
        aStart = VeltoBench::Now();
    }
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    if (aReader.ReadFile (theArgv[1]) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        std::fprintf (stderr, "cannot read %s\n", theArgv[1]);
        return 1;
    }
    const double                             aDeflection = KernelPeerMeshParts (aDoc);
    const VeltoTest::ModelPrsGLKernelDisplay aDisplay (aDoc, aContext, aDeflection, THE_KERNELPEER_ANGLE);
    aView->FitAll (0.01, false);
    aView->Redraw();
    const double aFrame = VeltoBench::Now();

    AIS_ListOfInteractive aShown;
    aContext->DisplayedObjects (aShown);
    std::vector<std::pair<std::string, std::string>> aFigures { { "frame", TornavellBench::Figure (aFrame) },
                                                                { "objects", std::to_string (aShown.Extent()) },
                                                                { "parts", std::to_string (aDisplay.Parts()) } };
    if (isImport) {
        aFigures.push_back ({ "seconds", TornavellBench::Figure (aFrame - aStart) });
        aFigures.push_back ({ "addedpeakkib", std::to_string (VeltoBench::StatusKiB ("VmHWM") - aBase) });
    }
    return TornavellBench::WriteReport (aFigures) ? 0 : 1;
}
