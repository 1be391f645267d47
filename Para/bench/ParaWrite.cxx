// XT export of the same shapes by the kit (Para_Writer Transfer + WriteFile,
// text and neutral binary, at 1 and 8 threads) beside the geometry kernel's
// STEP writer on an XDE document (STEPCAFControl_Writer Transfer + Write,
// the nearest B-rep exchange writer installed) and the kit's own STEP_Writer,
// each run in a child process of its own for its peak memory. Never run by
// CI.
//
// Each row gives wall-clock seconds of the transfer (conversion into the
// format's entities) and of the writing (formatting to the file), in
// brackets the processor seconds of all threads, the file size, the writing
// speed, and the peak resident set of the child; the kit's rows end with
// the kernel's total time divided by theirs and the ratio of the peaks.
//
//   bench_ParaWrite [--runs N] [file.step|file.brep]...
//
// Without arguments: the PQFP-240, toroid and as1 motor STEP files and
// Bottom.brep of the shared test data; all read by the kernel into one
// shape, which every writer gets as one part.

#include <Velto/bench/VeltoBench.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <Para_Writer.hxx>
#include <STEP_Writer.hxx>

#include <STEPCAFControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ParaWriteBench {

struct Figures
{
    double Transfer    = -1.;
    double Write       = -1.;
    double TransferCpu = 0.;
    double WriteCpu    = 0.;
    double Bytes       = 0.;
};

enum Side
{
    Kernel,
    KitStep,
    KitText,
    KitBinary
};

double FileBytes (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) : 0.;
}

template <typename Writer>
Figures KitRun (Writer& theWriter, const TopoDS_Shape& theShape, int theThreads, const std::string& theOut)
{
    tbb::global_control          aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::ModelData_Model       aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (theShape), velto::Base_UTF16String ("part")));
    theWriter.Parameters().Impl()->myConcurrency = theThreads > 1;
    Figures                     aFigures;
    const VeltoBench::Stopwatch aTransfer;
    if (!theWriter.Transfer (aModel)) {
        return aFigures;
    }
    aFigures.Transfer    = aTransfer.Seconds();
    aFigures.TransferCpu = aTransfer.CpuSeconds();
    const VeltoBench::Stopwatch aWrite;
    if (!theWriter.WriteFile (velto::Base_UTF16String (theOut.c_str()))) {
        return Figures();
    }
    aFigures.Write    = aWrite.Seconds();
    aFigures.WriteCpu = aWrite.CpuSeconds();
    aFigures.Bytes    = FileBytes (theOut);
    return aFigures;
}

Figures Run (Side theSide, const TopoDS_Shape& theShape, int theThreads, const std::string& theBase)
{
    if (theSide == KitStep) {
        velto::STEP_Writer aWriter;
        return KitRun (aWriter, theShape, theThreads, theBase + ".step");
    }
    if (theSide == KitText || theSide == KitBinary) {
        velto::Para_Writer aWriter;
        return KitRun (aWriter, theShape, theThreads, theBase + (theSide == KitText ? ".x_t" : ".x_b"));
    }
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->AddShape (theShape, false);
    STEPCAFControl_Writer       aWriter;
    Figures                     aFigures;
    const VeltoBench::Stopwatch aTransfer;
    if (!aWriter.Transfer (aDoc)) {
        return aFigures;
    }
    aFigures.Transfer    = aTransfer.Seconds();
    aFigures.TransferCpu = aTransfer.CpuSeconds();
    const std::string           aPath = theBase + "-kernel.step";
    const VeltoBench::Stopwatch aWrite;
    if (aWriter.Write (aPath.c_str()) != IFSelect_RetDone) {
        return Figures();
    }
    aFigures.Write    = aWrite.Seconds();
    aFigures.WriteCpu = aWrite.CpuSeconds();
    aFigures.Bytes    = FileBytes (aPath);
    return aFigures;
}

//! The median run (by total time) of theRuns child runs, and the median peak.
Figures Median (int theRuns, Side theSide, const TopoDS_Shape& theShape, int theThreads, const std::string& theBase, long& thePeakKB)
{
    std::vector<std::pair<double, Figures>> aRuns;
    std::vector<long>                       aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<Figures> aRun =
            VeltoBench::RunInChild<Figures> ([&] { return Run (theSide, theShape, theThreads, theBase); });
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

void Row (const char* theWhat, const Figures& theFigures, long thePeakKB, const Figures* theKernel, long theKernelPeakKB)
{
    if (theFigures.Transfer < 0.) {
        std::printf ("  %-20s failed\n", theWhat);
        return;
    }
    const double aTotal = theFigures.Transfer + theFigures.Write;
    std::printf ("  %-20s transfer %7.3f (%7.3f) s  write %7.3f (%7.3f) s  total %7.3f s  file %7.2f MB  %6.1f MB/s  peak %7.1f MB", theWhat,
                 theFigures.Transfer, theFigures.TransferCpu, theFigures.Write, theFigures.WriteCpu, aTotal, theFigures.Bytes / 1e6,
                 theFigures.Write > 0. ? theFigures.Bytes / 1e6 / theFigures.Write : 0., thePeakKB / 1024.);
    if (theKernel && theKernel->Transfer >= 0.) {
        std::printf ("  x%.2f faster, memory %.2f", (theKernel->Transfer + theKernel->Write) / aTotal,
                     static_cast<double> (thePeakKB) / static_cast<double> (std::max (theKernelPeakKB, 1l)));
    }
    std::printf ("\n");
}

} // namespace ParaWriteBench

int main (int argc, char** argv)
{
    namespace B = ParaWriteBench;
    VeltoBench::SilenceKernel();
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        for (const char* aName : {"step/PQFP-240_32.1x32.1mm_P0.5mm.step",
                                  "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                                  "step/as1_motor.step", "brep/Bottom.brep"}) {
            aFiles.push_back (VeltoBench::DataPath (aName));
        }
    }
    const std::string aBase = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-xt-" + std::to_string (::getpid());
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const std::string& aFile : aFiles) {
        const TopoDS_Shape aShape = VeltoBench::ReadShape (aFile);
        if (aShape.IsNull()) {
            std::printf ("\n%s: not read\n", aFile.c_str());
            continue;
        }
        std::printf ("\n%s\n", aFile.c_str());
        long             aKernelPeak = 0;
        const B::Figures aKernel     = B::Median (aRuns, B::Kernel, aShape, 1, aBase, aKernelPeak);
        B::Row ("kernel STEPCAF", aKernel, aKernelPeak, nullptr, 0);
        const std::pair<B::Side, const char*> aSides[] = {{B::KitStep, "kit STEP"}, {B::KitText, "kit XT text"}, {B::KitBinary, "kit XT binary"}};
        for (const auto& aSide : aSides) {
            for (const int aThreads : {1, 8}) {
                long              aPeak = 0;
                const B::Figures  aKit  = B::Median (aRuns, aSide.first, aShape, aThreads, aBase, aPeak);
                const std::string aName = std::string (aSide.second) + ", " + std::to_string (aThreads) + (aThreads == 1 ? " thread" : " threads");
                B::Row (aName.c_str(), aKit, aPeak, &aKernel, aKernelPeak);
            }
        }
    }
    for (const char* anExtension : {".step", ".x_t", ".x_b", "-kernel.step"}) {
        ::unlink ((aBase + anExtension).c_str());
    }
    return 0;
}
