// IGES import into a model with every B-rep converted and healed, against
// the geometry kernel's IGESCAFControl_Reader (ReadFile + Transfer into a
// document), side by side in one run. Options and method:
// P21BenchHarness.hxx (times are ReadFile and Transfer together).
//
//   bench_IGESTransfer [--runs N] [--threads 1,8] [--no-kernel] file.igs...
//   bench_IGESTransfer --phases [--runs N] file.igs...
//   bench_IGESTransfer --make-iges file.step out.igs 186|144
//
// --phases splits our side at 1 and 8 threads: ReadFile (parse), Transfer
// with healing, Transfer without it (healing is the difference), and
// Transfer with delayed conversion (no driver runs).
//
// Without files it takes bearing.iges of the shared test data. --make-iges writes a STEP file as IGES with the
// kernel's IGESCAFControl_Writer, as B-rep solids (186) or trimmed surfaces
// (144), for the larger inputs:
//
//   bench_IGESTransfer --make-iges .../step/PQFP-240_32.1x32.1mm_P0.5mm.step /tmp/velto-bench-iges/pqfp-186.igs 186

#include <Velto/bench/P21BenchHarness.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Model.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <Velto/bench/VeltoBench.hxx>

#include <cstdio>
#include <thread>
#include <vector>

namespace IGESTransferBench {

using P21BenchHarness::Sample;
using P21BenchHarness::Stopwatch;

static Sample RunKernelTask (P21BenchHarness::Task, const std::string& thePath, const std::string&)
{
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    const Stopwatch aStart;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return Sample();
    }
    return aStart.Stop();
}

static Sample RunKitTask (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string&)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    if (theThreads > 1) {
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const Stopwatch aStart;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return Sample();
    }
    return aStart.Stop();
}

static std::string TestFile (const char* theName)
{
    const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
    return std::string (aData && *aData ? aData : "/work/shared/testdata") + "/iges/" + theName;
}

static std::string Bearing()
{
    return TestFile ("bearing.iges");
}

//! Seconds of each phase of one read; negative when it failed.
struct Phases
{
    double Parse = -1.;
    double Transfer = -1.;
    double TransferUnhealed = -1.;
    double TransferDelayed = -1.;
};

//! ReadFile, then Transfer in the given mode; the Transfer's seconds.
static double TimedTransfer (const std::string& thePath, bool theIsHealing, bool theIsDelayed, bool theIsParallel, double* theParse)
{
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = theIsDelayed;
    aReader.Parameters().Impl()->myConcurrency = theIsParallel;
    aReader.Parameters().Impl()->myApplyShapeHealing = theIsHealing;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const double           aStart = VeltoBench::Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return -1.;
    }
    const double aParsed = VeltoBench::Now();
    if (theParse) {
        *theParse = aParsed - aStart;
    }
    if (!aReader.Transfer (aModel)) {
        return -1.;
    }
    return VeltoBench::Now() - aParsed;
}

static int RunPhases (int argc, char** argv)
{
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 2; i < argc; ++i) {
        if (std::string (argv[i]) == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        aFiles.push_back (Bearing());
    }
    VeltoBench::SilenceKernel();
    std::printf ("medians of %d runs; load average %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    std::printf ("%-28s %3s %9s %9s %9s %9s %9s\n", "file", "thr", "parse s", "transfer", "unhealed", "healing", "delayed");
    for (const std::string& aFile : aFiles) {
        for (const int aThreads : { 1, 8 }) {
            std::vector<double> aParse, aTransfer, anUnhealed, aDelayed;
            for (int r = 0; r < aRuns; ++r) {
                const VeltoBench::ChildRun<Phases> aRun = VeltoBench::RunInChild<Phases> ([&] {
                    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
                    Phases aPhases;
                    aPhases.Transfer = TimedTransfer (aFile, true, false, aThreads > 1, &aPhases.Parse);
                    aPhases.TransferUnhealed = TimedTransfer (aFile, false, false, aThreads > 1, nullptr);
                    aPhases.TransferDelayed = TimedTransfer (aFile, true, true, aThreads > 1, nullptr);
                    return aPhases;
                });
                if (aRun.Ok) {
                    aParse.push_back (aRun.Value.Parse);
                    aTransfer.push_back (aRun.Value.Transfer);
                    anUnhealed.push_back (aRun.Value.TransferUnhealed);
                    aDelayed.push_back (aRun.Value.TransferDelayed);
                }
            }
            if (aParse.empty()) {
                std::printf ("%-28s %3d failed\n", aFile.substr (aFile.find_last_of ('/') + 1).c_str(), aThreads);
                continue;
            }
            const double aT = VeltoBench::Median (aTransfer), aU = VeltoBench::Median (anUnhealed);
            std::printf ("%-28s %3d %9.3f %9.3f %9.3f %9.3f %9.4f\n", aFile.substr (aFile.find_last_of ('/') + 1).c_str(), aThreads,
                         VeltoBench::Median (aParse), aT, aU, aT - aU, VeltoBench::Median (aDelayed));
        }
    }
    return 0;
}

//! A STEP file written as IGES by the kernel, in the given B-rep mode.
static int MakeIges (const char* theStep, const char* theIges, const char* theMode)
{
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    if (aReader.ReadFile (theStep) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return 1;
    }
    IGESControl_Controller::Init();
    Interface_Static::SetIVal ("write.iges.brep.mode", std::string (theMode) == "186" ? 1 : 0);
    IGESCAFControl_Writer aWriter;
    return aWriter.Transfer (aDoc) && aWriter.Write (theIges) ? 0 : 1;
}

} // namespace IGESTransferBench

int main (int argc, char** argv)
{
    if (argc == 5 && std::string (argv[1]) == "--make-iges") {
        return IGESTransferBench::MakeIges (argv[2], argv[3], argv[4]);
    }
    if (argc >= 2 && std::string (argv[1]) == "--phases") {
        return IGESTransferBench::RunPhases (argc, argv);
    }
    P21BenchHarness::Options anOptions;
    anOptions.Kit = &IGESTransferBench::RunKitTask;
    anOptions.Kernel = &IGESTransferBench::RunKernelTask;
    anOptions.DefaultFile = &IGESTransferBench::Bearing;
    anOptions.OutputSuffix = ".igs";
    anOptions.Threads = { 1, 8 };
    anOptions.Runs = 5;
    anOptions.Writes = false;
    return P21BenchHarness::Main (argc, argv, anOptions);
}
