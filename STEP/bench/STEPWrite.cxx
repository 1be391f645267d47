// Writing shapes as STEP: the kit's STEP_Writer (Transfer and WriteFile of a
// model of one part) against the kernel's STEPControl_Writer (Transfer AsIs
// and Write) on the same shapes, each measurement in a process of its own
// for its peak memory. Inputs: B-rep files (.brep) and STEP files, which
// the kernel's reader turns into the shape first (not timed).
//
//   bench_STEPWrite [--runs N] [--threads 1,2,4,8] [--parts N] [--pcurves] file...
//
// Without files: Bottom.brep and the largest STEP file of the test data.
// With --parts N: also a synthetic assembly of N distinct named, coloured
// and layered solids in sub-assemblies of ten, written by the kernel's XCAF
// writer (STEPCAFControl_Writer) against ours.

#include <Velto/bench/P21BenchHarness.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Writer.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Writer.hxx>

#include <tbb/global_control.h>

namespace STEPWriteBench {

//! --pcurves: our side also writes the parameter-plane curves of edges.
static bool THE_PCURVES = false;

//! A synthetic input: "parts:N" instead of a file name.
static int SyntheticParts (const std::string& thePath)
{
    // Returns 0 for an ordinary file path, so callers use the count itself as the test for a
    // synthetic input. "parts:250" gives 250; the six skipped characters are the prefix.
    return thePath.compare (0, 6, "parts:") == 0 ? std::atoi (thePath.c_str() + 6) : 0;
}

// The shape depends on the index alone, so both writers get the same geometry for the same part.
// Odd indices give cylinders and even ones boxes, and the 0.01 step keeps solids of one kind
// distinct: index 7 is a cylinder of radius 1.07 and height 2, index 8 a box of 1.08 x 2 x 6.
static TopoDS_Shape SyntheticSolid (int theIndex)
{
    return theIndex % 2 ? BRepPrimAPI_MakeCylinder (1. + 0.01 * theIndex, 2. + theIndex % 7).Shape()
                        : BRepPrimAPI_MakeBox (1. + 0.01 * theIndex, 2., 3. + theIndex % 5).Shape();
}

// Lays indices out on a grid with a pitch of 10, ten to a row: index 23 lands at (30, 20, 0).
// Parts pass their index within the sub-assembly and so stay on the first row.
static gp_Trsf SyntheticPlace (int theIndex)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10. * (theIndex % 10), 10. * (theIndex / 10), 0.));
    return aMove;
}

// Must stay in step with SyntheticDocument: names, colours, layers, grouping and placements have
// to match, or the two writers are timed on different content.
static velto::ModelData_Model SyntheticModel (int theParts)
{
    velto::ModelData_Model    aModel;
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    velto::ModelData_Layer    aLayers[3] = { velto::ModelData_Layer (velto::Base_UTF16String ("a")),
                                             velto::ModelData_Layer (velto::Base_UTF16String ("b")),
                                             velto::ModelData_Layer (velto::Base_UTF16String ("c")) };
    velto::ModelData_Assembly aSub;
    for (int i = 0; i < theParts; ++i) {
        // Every tenth part opens a new sub-assembly. It is placed in the top one while still empty
        // and filled by later passes, which relies on the instance referring to the same
        // sub-assembly as aSub.
        if (i % 10 == 0) {
            aSub = velto::ModelData_Assembly (velto::Base_UTF16String (("sub" + std::to_string (i / 10)).c_str()));
            aTop.AddInstance (aSub, velto::ModelData_Transformation (SyntheticPlace (i / 10)), velto::Base_UTF16String ("s"));
        }
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (SyntheticSolid (i)),
                                     velto::Base_UTF16String (("part" + std::to_string (i)).c_str()));
        // Red repeats every ten parts, so the model has ten distinct colours; part 13 gets 0.3.
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.1f * (i % 10), 0.5f, 0.3f)));
        aLayers[i % 3].Add (aPart);
        aSub.AddInstance (aPart, velto::ModelData_Transformation (SyntheticPlace (i % 10)), velto::Base_UTF16String ("p"));
    }
    aModel.AddRoot (aTop);
    // The layers are attached only after the loop has spread the parts over them in turn, by index
    // modulo 3.
    for (const velto::ModelData_Layer& aLayer : aLayers) {
        aModel.AddLayer (aLayer);
    }
    return aModel;
}

//! The same assembly as an XCAF document for the kernel's writer.
static Handle (TDocStd_Document) SyntheticDocument (int theParts)
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    Handle (XCAFDoc_LayerTool) aLayers  = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
    const TDF_Label aTop = aShapes->NewShape();
    TDataStd_Name::Set (aTop, "top");
    TDF_Label aSub;
    for (int i = 0; i < theParts; ++i) {
        if (i % 10 == 0) {
            aSub = aShapes->NewShape();
            TDataStd_Name::Set (aSub, ("sub" + std::to_string (i / 10)).c_str());
        }
        // The false flag keeps the solid a plain shape instead of having it expanded into an
        // assembly.
        const TDF_Label aPart = aShapes->AddShape (SyntheticSolid (i), false);
        TDataStd_Name::Set (aPart, ("part" + std::to_string (i)).c_str());
        aColours->SetColor (aPart, Quantity_Color (0.1 * (i % 10), 0.5, 0.3, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
        aLayers->SetLayer (aPart, TCollection_ExtendedString (i % 3 == 0 ? "a" : (i % 3 == 1 ? "b" : "c")));
        aShapes->AddComponent (aSub, aPart, TopLoc_Location (SyntheticPlace (i % 10)));
        // Here a sub-assembly joins the top one only when it is complete: after its tenth part, or
        // after the last part of all. With 25 parts this happens at indices 9, 19 and 24, giving
        // places 0, 1 and 2.
        if (i % 10 == 9 || i + 1 == theParts) {
            aShapes->AddComponent (aTop, aSub, TopLoc_Location (SyntheticPlace (i / 10)));
        }
    }
    // Adding components leaves the compound shapes of the assemblies out of date; this rebuilds
    // them before the document is transferred.
    aShapes->UpdateAssemblies();
    return aDoc;
}

using VeltoBench::ReadShape;

// Any failure returns a default-constructed Sample in place of a measured one. Building or reading
// the input stays outside the timed span in both branches.
static P21BenchHarness::Sample RunKernel (P21BenchHarness::Task, const std::string& thePath, const std::string& theOut)
{
    if (const int aParts = SyntheticParts (thePath)) {
        Handle (TDocStd_Document) aDoc = SyntheticDocument (aParts);
        const P21BenchHarness::Stopwatch aStart;
        STEPCAFControl_Writer aWriter;
        // The file is written only if the transfer succeeded. This transfer reports a bool, while
        // the plain writer's further down reports a status.
        if (!aWriter.Transfer (aDoc, STEPControl_AsIs) || aWriter.Write (theOut.c_str()) != IFSelect_RetDone) {
            return P21BenchHarness::Sample();
        }
        return aStart.Stop();
    }
    const TopoDS_Shape aShape = ReadShape (thePath);
    if (aShape.IsNull()) {
        return P21BenchHarness::Sample();
    }
    const P21BenchHarness::Stopwatch aStart;
    STEPControl_Writer aWriter;
    if (aWriter.Transfer (aShape, STEPControl_AsIs) != IFSelect_RetDone || aWriter.Write (theOut.c_str()) != IFSelect_RetDone) {
        return P21BenchHarness::Sample();
    }
    return aStart.Stop();
}

static P21BenchHarness::Sample RunKit (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string& theOut)
{
    // The limit holds until the function returns, so it also covers building the model.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::ModelData_Model aModel;
    if (const int aParts = SyntheticParts (thePath)) {
        aModel = SyntheticModel (aParts);
    } else {
        const TopoDS_Shape aShape = ReadShape (thePath);
        if (aShape.IsNull()) {
            return P21BenchHarness::Sample();
        }
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape), velto::Base_UTF16String ("part")));
    }
    velto::STEP_Writer aWriter;
    // With one thread the writer's own concurrency is switched off too, so that row measures its
    // sequential path rather than a parallel one with a single worker.
    aWriter.Parameters().Impl()->myConcurrency = theThreads > 1;
    aWriter.Parameters().WritePCurves()         = THE_PCURVES;
    // The clock starts after the model and the parameters are ready, leaving only transfer and
    // file output in the sample.
    const P21BenchHarness::Stopwatch aStart;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut.c_str()))) {
        return P21BenchHarness::Sample();
    }
    return aStart.Stop();
}

} // namespace STEPWriteBench

int main (int argc, char** argv)
{
    using namespace P21BenchHarness;
    // The harness reaches both writers through these pointers, so they must be set before the
    // first MedianOf call. The re-executed process starts main anew and sets them again.
    THE_KIT_TASK    = &STEPWriteBench::RunKit;
    THE_KERNEL_TASK = &STEPWriteBench::RunKernel;
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    // Reached when MMGT_OPT was already set, as it is after the re-execution, or when execv
    // failed, since it returns only on failure. The kernel picks its allocator from the
    // environment at startup, hence the fresh process.
    int                      aRuns = 3;
    std::vector<int>         aThreads = { 1, 2, 4, 8 };
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            // The given list replaces the default one. strtok cuts the argument in place, which is
            // harmless because the index has already moved past it; entries below 1 or not numeric
            // count as 1.
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else if (anArg == "--pcurves") {
            STEPWriteBench::THE_PCURVES = true;
        } else if (anArg == "--parts" && i + 1 < argc) {
            // The count travels as a path such as "parts:200", so synthetic and real inputs share
            // one list. It also makes the list non-empty, which keeps the default files out.
            aFiles.push_back (std::string ("parts:") + argv[++i]);
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        aFiles.push_back (LargestTestFile());
        const std::string aLargest = aFiles.back();
        // Swaps the part of the path from the last "/step/" on, so ".../step/x.stp" leads to
        // ".../brep/Bottom.brep", and puts that file first.
        aFiles.insert (aFiles.begin(), aLargest.substr (0, aLargest.rfind ("/step/")) + "/brep/Bottom.brep");
    }
    // The process id keeps simultaneous benchmark runs from writing to the same file. All
    // measurements of this run reuse the one name, and it is removed at the end.
    const std::string anOut = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp")
                            + "/velto-bench-out-" + std::to_string (::getpid()) + ".stp";
    // The zeros remain if the load cannot be obtained. Only the first value, the one-minute
    // average, is printed, as a hint of how noisy the timings may be.
    double aLoad[3] = { 0.0, 0.0, 0.0 };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f; Transfer + write of one part\n", aRuns, aLoad[0]);
    for (const std::string& aFile : aFiles) {
        std::printf ("\n%s\n", aFile.c_str());
        // The kernel is measured once per input, with a thread count of 1 that RunKernel does not
        // receive, and serves as the baseline for every row of that input, its own included.
        const Sample aKernel = MedianOf (Task_OcctWrite, aFile, 1, aRuns, anOut);
        Row ("kernel Transfer+Write", aKernel, aKernel, 0.0);
        for (int aCount : aThreads) {
            const Sample aSample = MedianOf (Task_VeltoWrite, aFile, aCount, aRuns, anOut);
            const std::string aName = "writer, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
            Row (aName.c_str(), aSample, aKernel, 0.0);
        }
    }
    ::unlink (anOut.c_str());
    return 0;
}
