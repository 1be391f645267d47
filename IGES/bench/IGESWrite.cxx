// IGES export of the same shapes by the kit (IGES_Writer Transfer +
// WriteFile) and by the geometry kernel (IGESCAFControl_Writer Transfer +
// Write), write.iges.brep.mode matched to the kit's write mode, each run
// in a child process of its own for its peak memory; the kit at 1 and 8
// threads. Never run by CI.
//
// Each row gives wall-clock seconds and, in brackets, the processor seconds
// of all threads: cpu/wall near 1 means the phase ran on one core. The
// kit's time is split into part conversion, model filling, entity
// formatting and record writing; "rss" is the resident set at the start of
// the child and after Transfer, "peak" the highest up to the end of
// Transfer and the child's highest. A child starts with what the parent
// holds (every input read), so besides the ratio of the peaks ("memory")
// the ratio of what each side adds to its start ("added") is given.
//
//   bench_IGESWrite [--runs N] [--threads N] [--kit] [file.brep|file.step|file.igs|--parts N]...
//   bench_IGESWrite --seeds folder
//
// Without arguments: Bottom.brep, the PQFP-240 and toroid STEP files,
// bearing.iges and a synthetic assembly of 1000 named, coloured parts on
// layers. STEP and IGES inputs are read by the kernel into one shape.
// --threads adds a thread count to the kit's 1 and 8; --kit leaves the
// kernel out (for profiling the kit alone).
// --seeds writes files of the kit's writer (primitives and a small
// assembly with names, colours and layers, in both write and
// several curve modes) into the folder as seeds of the IGES reader's fuzz
// target, in the form iges_seeds.py gives its seeds (a mode byte first).

#include <Velto/bench/VeltoBench.hxx>

#include <IGES_Writer.hxx>
#include <IGES_Writer_Private.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <tbb/global_control.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace IGESWriteBench {

struct Figures
{
    double Transfer = -1.;
    double Write    = -1.;
    double Bytes    = 0.;
    double TransferCpu = 0.;
    double WriteCpu    = 0.;
    long   StartRssKB    = 0; //!< resident set before the model is built
    long   TransferRssKB = 0; //!< resident set right after Transfer
    long   TransferHwmKB = 0; //!< peak resident set up to the end of Transfer
    //! The kit's phases (wall, cpu): conversion, filling, formatting, writing.
    double Phases[4][2] = {};
};

//! What is written: one shape, or the synthetic assembly of theParts parts.
struct Input
{
    std::string  Name;
    TopoDS_Shape Shape;
    int          Parts = 0;
};

TopoDS_Shape SyntheticShape (int i)
{
    return i % 2 == 0 ? BRepPrimAPI_MakeCylinder (1. + i % 7, 2. + i % 5).Shape() : BRepPrimAPI_MakeBox (1. + i % 7, 2., 3. + i % 3).Shape();
}

gp_Trsf Place (int i)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (20. * (i % 40), 20. * (i / 40), 0.));
    return aTrsf;
}

velto::ModelData_Model KitModel (const Input& theInput)
{
    velto::ModelData_Model aModel;
    if (theInput.Parts == 0) {
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (theInput.Shape), velto::Base_UTF16String ("part")));
        return aModel;
    }
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    std::vector<velto::ModelData_Layer> aLayers;
    for (int l = 0; l < 10; ++l) {
        aLayers.emplace_back (velto::Base_UTF16String (("layer" + std::to_string (l)).c_str()));
        aModel.AddLayer (aLayers.back());
    }
    for (int i = 0; i < theInput.Parts; ++i) {
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (SyntheticShape (i)),
                                     velto::Base_UTF16String (("part" + std::to_string (i)).c_str()));
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color ((i % 10) / 10.f, 0.5f, 1.f - (i % 10) / 10.f)));
        aLayers[static_cast<size_t> (i % 10)].Add (aPart);
        anAssembly.AddInstance (aPart, velto::ModelData_Transformation (Place (i)));
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

opencascade::handle<TDocStd_Document> KernelDocument (const Input& theInput)
{
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    if (theInput.Parts == 0) {
        aShapes->AddShape (theInput.Shape, false);
        return aDoc;
    }
    const opencascade::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    const opencascade::handle<XCAFDoc_LayerTool> aLayers  = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
    const TDF_Label anAssembly = aShapes->NewShape();
    TDataStd_Name::Set (anAssembly, "assembly");
    for (int i = 0; i < theInput.Parts; ++i) {
        const TDF_Label aPart = aShapes->AddShape (SyntheticShape (i), false);
        TDataStd_Name::Set (aPart, TCollection_ExtendedString (("part" + std::to_string (i)).c_str()));
        aColours->SetColor (aPart, Quantity_Color ((i % 10) / 10., 0.5, 1. - (i % 10) / 10., Quantity_TOC_RGB), XCAFDoc_ColorSurf);
        aLayers->SetLayer (aPart, TCollection_ExtendedString (("layer" + std::to_string (i % 10)).c_str()));
        aShapes->AddComponent (anAssembly, aPart, TopLoc_Location (Place (i)));
    }
    aShapes->UpdateAssemblies();
    return aDoc;
}

double FileBytes (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) : 0.;
}

Figures Kit (const Input& theInput, int theMode, int theThreads, const std::string& theOut)
{
    const long          aStartRss = VeltoBench::StatusKiB ("VmRSS");
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const velto::ModelData_Model aModel = KitModel (theInput);
    velto::IGES_Writer           aWriter;
    aWriter.Parameters().WriteMode()             = theMode;
    aWriter.Parameters().Impl()->myConcurrency   = theThreads > 1;
    Figures                      aFigures;
    aFigures.StartRssKB = aStartRss;
    const VeltoBench::Stopwatch  aTransfer;
    if (!aWriter.Transfer (aModel)) {
        return aFigures;
    }
    aFigures.Transfer      = aTransfer.Seconds();
    aFigures.TransferCpu   = aTransfer.CpuSeconds();
    aFigures.TransferRssKB = VeltoBench::StatusKiB ("VmRSS");
    aFigures.TransferHwmKB = VeltoBench::StatusKiB ("VmHWM");
    const VeltoBench::Stopwatch aWrite;
    if (!aWriter.WriteFile (velto::Base_UTF16String (theOut.c_str()))) {
        return Figures();
    }
    aFigures.Write    = aWrite.Seconds();
    aFigures.WriteCpu = aWrite.CpuSeconds();
    aFigures.Bytes    = FileBytes (theOut);
    const velto::internal::IGES_Writer_Private::PhaseTimes& aTimes =
        static_cast<const velto::internal::IGES_Writer_Private&> (*aWriter.Private()).Times();
    const velto::internal::IGES_Writer_Private::PhaseTime* aPhases[] = { &aTimes.Conversion, &aTimes.Filling, &aTimes.Formatting,
                                                                         &aTimes.Writing };
    for (int i = 0; i < 4; ++i) {
        aFigures.Phases[i][0] = aPhases[i]->Wall;
        aFigures.Phases[i][1] = aPhases[i]->Cpu;
    }
    return aFigures;
}

Figures Kernel (const Input& theInput, int theMode, const std::string& theOut)
{
    const long                                  aStartRss = VeltoBench::StatusKiB ("VmRSS");
    const opencascade::handle<TDocStd_Document> aDoc      = KernelDocument (theInput);
    IGESControl_Controller::Init();
    Interface_Static::SetIVal ("write.iges.brep.mode", theMode);
    IGESCAFControl_Writer aWriter;
    Figures               aFigures;
    aFigures.StartRssKB = aStartRss;
    const VeltoBench::Stopwatch aTransfer;
    if (!aWriter.Transfer (aDoc)) {
        return aFigures;
    }
    aFigures.Transfer      = aTransfer.Seconds();
    aFigures.TransferCpu   = aTransfer.CpuSeconds();
    aFigures.TransferRssKB = VeltoBench::StatusKiB ("VmRSS");
    aFigures.TransferHwmKB = VeltoBench::StatusKiB ("VmHWM");
    const VeltoBench::Stopwatch aWrite;
    if (!aWriter.Write (theOut.c_str())) {
        return Figures();
    }
    aFigures.Write    = aWrite.Seconds();
    aFigures.WriteCpu = aWrite.CpuSeconds();
    aFigures.Bytes    = FileBytes (theOut);
    return aFigures;
}

//! The median run (by total time) of theRuns child runs, and the median peak.
template <typename Task>
Figures Median (int theRuns, Task theTask, long& thePeakKB)
{
    std::vector<std::pair<double, Figures> > aRuns;
    std::vector<long>                         aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> (theTask);
        if (!aRun.Ok || aRun.Value.Transfer < 0.) {
            thePeakKB = 0;
            return Figures();
        }
        aRuns.emplace_back (aRun.Value.Transfer + aRun.Value.Write, aRun.Value);
        aPeaks.push_back (aRun.PeakKB);
    }
    std::sort (aRuns.begin(), aRuns.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    thePeakKB = VeltoBench::Median (aPeaks);
    return aRuns[aRuns.size() / 2].second;
}

void Row (const char* theWhat, const Figures& theFigures, long thePeakKB, const Figures& theKernel, long theKernelPeakKB)
{
    if (theFigures.Transfer < 0.) {
        std::printf ("  %-22s failed\n", theWhat);
        return;
    }
    const double aTotal = theFigures.Transfer + theFigures.Write;
    std::printf ("  %-16s transfer %7.3f (%6.3f) s  write %7.3f (%6.3f) s  total %7.3f s  rss %6.1f %6.1f  peak %6.1f %6.1f MB  file %5.1f MB", theWhat,
                 theFigures.Transfer, theFigures.TransferCpu, theFigures.Write, theFigures.WriteCpu, aTotal,
                 theFigures.StartRssKB / 1024., theFigures.TransferRssKB / 1024., theFigures.TransferHwmKB / 1024., thePeakKB / 1024., theFigures.Bytes / 1e6);
    if (&theFigures != &theKernel) {
        if (theKernel.Transfer >= 0.) {
            std::printf ("  x%.2f faster, memory %.2f, added %.2f", (theKernel.Transfer + theKernel.Write) / aTotal,
                         static_cast<double> (thePeakKB) / static_cast<double> (std::max (theKernelPeakKB, 1l)),
                         static_cast<double> (thePeakKB - theFigures.StartRssKB)
                             / static_cast<double> (std::max (theKernelPeakKB - theKernel.StartRssKB, 1l)));
        }
        static const char* const THE_PHASES[] = { "conversion", "filling", "formatting", "writing" };
        std::printf ("\n  %-16s", "");
        for (int i = 0; i < 4; ++i) {
            std::printf (" %s %6.3f (%6.3f)", THE_PHASES[i], theFigures.Phases[i][0], theFigures.Phases[i][1]);
        }
    }
    std::printf ("\n");
}

Input Load (const std::string& theArgument)
{
    Input anInput;
    anInput.Name = theArgument;
    const bool isIges = theArgument.size() > 4
                     && (theArgument.compare (theArgument.size() - 4, 4, ".igs") == 0
                         || theArgument.compare (theArgument.size() - 5, 5, ".iges") == 0);
    if (isIges) {
        IGESControl_Reader aReader;
        if (aReader.ReadFile (theArgument.c_str()) == IFSelect_RetDone) {
            aReader.TransferRoots();
            anInput.Shape = aReader.OneShape();
        }
    } else {
        anInput.Shape = VeltoBench::ReadShape (theArgument);
    }
    return anInput;
}

//! The kit's files as fuzz seeds; 0 when all were written.
int WriteSeeds (const std::string& theFolder)
{
    std::vector<std::pair<std::string, velto::ModelData_Model> > aModels;
    const std::pair<const char*, TopoDS_Shape> aShapes[] = {
        { "box", BRepPrimAPI_MakeBox (10., 20., 30.).Shape() },
        { "cylinder", BRepPrimAPI_MakeCylinder (5., 12.).Shape() },
    };
    for (const auto& aShape : aShapes) {
        Input anInput;
        anInput.Shape = aShape.second;
        aModels.emplace_back (aShape.first, KitModel (anInput));
    }
    Input anAssembly;
    anAssembly.Parts = 3;
    aModels.emplace_back ("assembly", KitModel (anAssembly));
    int aFailures = 0;
    for (const auto& aModel : aModels) {
        for (const int aMode : { 1, 0 }) {
            for (const int aCurves : { 1, 2 }) {
                velto::IGES_Writer aWriter;
                aWriter.Parameters().WriteMode()                  = aMode;
                aWriter.Parameters().Impl()->myDeterministicWrite = true;
                static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = aCurves;
                const std::string aName = aModel.first + "-w" + std::to_string (aMode) + "c" + std::to_string (aCurves);
                const std::string aPath = theFolder + "/" + aName + ".igs";
                if (!aWriter.Transfer (aModel.second) || !aWriter.WriteFile (velto::Base_UTF16String (aPath.c_str()))) {
                    ++aFailures;
                    continue;
                }
                std::ifstream      aFile (aPath, std::ios::binary);
                std::ostringstream aText;
                aText << aFile.rdbuf();
                ::unlink (aPath.c_str());
                for (const char aTargetMode : { '\0', '\1' }) {
                    std::ofstream aSeed (theFolder + "/written-" + aName + "." + std::to_string (static_cast<int> (aTargetMode)),
                                         std::ios::binary);
                    aSeed << aTargetMode << aText.str();
                }
            }
        }
    }
    return aFailures == 0 ? 0 : 1;
}

} // namespace IGESWriteBench

int main (int argc, char** argv)
{
    namespace B = IGESWriteBench;
    VeltoBench::SilenceKernel();
    if (argc == 3 && std::string (argv[1]) == "--seeds") {
        return B::WriteSeeds (argv[2]);
    }
    int                    aRuns = 3;
    std::vector<int>       aThreadCounts { 1, 8 };
    bool                   isKitOnly = false;
    std::vector<B::Input> anInputs;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreadCounts.push_back (std::max (1, std::atoi (argv[++i])));
        } else if (anArg == "--kit") {
            isKitOnly = true;
        } else if (anArg == "--parts" && i + 1 < argc) {
            B::Input anInput;
            anInput.Parts = std::max (1, std::atoi (argv[++i]));
            anInput.Name  = std::to_string (anInput.Parts) + " synthetic parts";
            anInputs.push_back (anInput);
        } else {
            anInputs.push_back (B::Load (anArg));
        }
    }
    if (anInputs.empty()) {
        for (const char* aName : { "brep/Bottom.brep", "step/PQFP-240_32.1x32.1mm_P0.5mm.step",
                                   "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                                   "iges/bearing.iges" }) {
            anInputs.push_back (B::Load (VeltoBench::DataPath (aName)));
        }
        B::Input aSynthetic;
        aSynthetic.Parts = 1000;
        aSynthetic.Name  = "1000 synthetic parts";
        anInputs.push_back (aSynthetic);
    }
    const std::string anOut = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-iges-"
                            + std::to_string (::getpid()) + ".igs";
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const B::Input& anInput : anInputs) {
        if (anInput.Parts == 0 && anInput.Shape.IsNull()) {
            std::printf ("\n%s: not read\n", anInput.Name.c_str());
            continue;
        }
        std::printf ("\n%s\n", anInput.Name.c_str());
        for (const int aMode : { 1, 0 }) {
            std::printf (" write mode %d (%s)\n", aMode, aMode == 1 ? "manifold solids" : "bounded surfaces");
            long      aKernelPeak = 0;
            B::Figures aKernel;
            if (!isKitOnly) {
                aKernel = B::Median (aRuns, [&] { return B::Kernel (anInput, aMode, anOut); }, aKernelPeak);
                B::Row ("kernel", aKernel, aKernelPeak, aKernel, aKernelPeak);
            }
            for (const int aThreads : aThreadCounts) {
                long aPeak = 0;
                const B::Figures aKit = B::Median (aRuns, [&] { return B::Kit (anInput, aMode, aThreads, anOut); }, aPeak);
                const std::string aName = "kit, " + std::to_string (aThreads) + (aThreads == 1 ? " thread" : " threads");
                B::Row (aName.c_str(), aKit, aPeak, aKernel, aKernelPeak);
            }
        }
    }
    ::unlink (anOut.c_str());
    return 0;
}
