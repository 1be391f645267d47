// The geometry share of a STEP read: Transfer with every B-rep converted
// (healing off) and converted and healed (healing on), after an untimed
// ReadFile, against the kernel's STEPCAFControl_Reader::Transfer (which
// heals as it translates), side by side in one run; ours at several thread
// counts. Our healing time is the difference of our two.
//
//   bench_STEPGeometry [--runs N] [--threads 1,2,4,8] file.step...
//
// Every measurement runs in a child process of its own, so that its peak
// memory (the child's maximum resident set, the parse included) is that
// reader's alone.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_Settings.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Reader.hxx>

#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace STEPGeometryBench {

//! Wall and processor time of one Transfer; negative when it failed. The
//! processor time of all threads tells more than the wall time when the
//! shared machine is loaded.
struct Times
{
    double Wall = -1., Cpu = -1.;
};

struct Sample
{
    double Seconds    = -1.; //!< Transfer alone; negative when the child failed
    double CpuSeconds = -1.;
    long   PeakKB     = 0;
};

Times Measured (const VeltoBench::Stopwatch& theWatch)
{
    return Times { theWatch.Seconds(), theWatch.CpuSeconds() };
}

Sample MedianOf (int theRuns, const std::function<Times()>& theTransfer)
{
    std::vector<double> aTimes, aCpuTimes;
    std::vector<long>   aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        const VeltoBench::ChildRun<Times> aRun = VeltoBench::RunInChild<Times> ([&theTransfer] {
            VeltoBench::SilenceKernel();
            return theTransfer();
        });
        if (!aRun.Ok || aRun.Value.Wall < 0.) {
            return Sample();
        }
        aTimes.push_back (aRun.Value.Wall);
        aCpuTimes.push_back (aRun.Value.Cpu);
        aPeaks.push_back (aRun.PeakKB);
    }
    Sample aSample;
    aSample.Seconds    = VeltoBench::Median (aTimes);
    aSample.CpuSeconds = VeltoBench::Median (aCpuTimes);
    aSample.PeakKB     = VeltoBench::Median (aPeaks);
    return aSample;
}

//! The kernel's Transfer, its healing included: the kernel heals as it
//! translates, so its two shares are not apart.
Times RunKernel (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    aReader.SetPropsMode (true);
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return Times();
    }
    const VeltoBench::Stopwatch aWatch;
    const bool                  isDone = aReader.Transfer (aDoc);
    return isDone ? Measured (aWatch) : Times();
}

//! Counts the bodies, so that nothing is left for later.
struct BodyCounter : velto::ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override
    {
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (!aRep.IsNull()) {
            myBodies += aRep.Get().Size();
        }
    }
    size_t myBodies = 0;
};

Times RunKit (const std::string& thePath, int theThreads, bool theIsHealed)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theThreads > 1);
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Reader_ApplyShapeHealing, theIsHealed);
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return Times();
    }
    velto::ModelData_Model      aModel ((velto::Base_UTF16String()));
    const VeltoBench::Stopwatch aWatch;
    if (!aReader.Transfer (aModel)) {
        return Times();
    }
    BodyCounter aCounter;
    aModel.Accept (aCounter);
    return Measured (aWatch);
}

void Row (const std::string& theWhat, const Sample& theConverted, const Sample& theHealed, const Sample& theKernel)
{
    if (theConverted.Seconds < 0. || theHealed.Seconds < 0.) {
        std::printf ("  %-22s failed\n", theWhat.c_str());
        return;
    }
    std::printf ("  %-19s conversion %7.3f s (cpu %7.3f)  healing %7.3f s (cpu %7.3f)  transfer %7.3f s (cpu %7.3f)  %6.1f MB",
                 theWhat.c_str(), theConverted.Seconds, theConverted.CpuSeconds, std::max (0., theHealed.Seconds - theConverted.Seconds),
                 std::max (0., theHealed.CpuSeconds - theConverted.CpuSeconds), theHealed.Seconds, theHealed.CpuSeconds,
                 theHealed.PeakKB / 1024.);
    if (&theHealed != &theKernel && theKernel.Seconds > 0.) {
        std::printf ("  x%.2f transfer (cpu x%.2f), memory %.2f", theKernel.Seconds / std::max (theHealed.Seconds, 1e-9),
                     theKernel.CpuSeconds / std::max (theHealed.CpuSeconds, 1e-9),
                     static_cast<double> (theHealed.PeakKB) / static_cast<double> (std::max (theKernel.PeakKB, 1L)));
    }
    std::printf ("\n");
}

int Main (int argc, char** argv)
{
    int                      aRuns    = 3;
    std::vector<int>         aThreads = { 1, 2, 4, 8 };
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else {
            aFiles.push_back (anArg);
        }
    }
    std::printf ("medians of %d runs; load average %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const std::string& aFile : aFiles) {
        struct stat aStat;
        if (::stat (aFile.c_str(), &aStat) != 0) {
            std::printf ("%s: missing\n", aFile.c_str());
            continue;
        }
        std::printf ("\n%s (%.1f MB)\n", aFile.c_str(), static_cast<double> (aStat.st_size) / 1e6);
        const Sample aKernel = MedianOf (aRuns, [&aFile] { return RunKernel (aFile); });
        std::printf ("  %-19s transfer %7.3f s (cpu %7.3f)  %6.1f MB\n", "kernel XCAF reader", aKernel.Seconds, aKernel.CpuSeconds,
                     aKernel.PeakKB / 1024.);
        for (int aCount : aThreads) {
            const Sample aConverted = MedianOf (aRuns, [&aFile, aCount] { return RunKit (aFile, aCount, false); });
            const Sample aHealed    = MedianOf (aRuns, [&aFile, aCount] { return RunKit (aFile, aCount, true); });
            Row ("reader, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads"), aConverted, aHealed, aKernel);
        }
        std::printf ("  load average %s\n", VeltoBench::LoadAverage().c_str());
    }
    return 0;
}

} // namespace STEPGeometryBench

int main (int argc, char** argv)
{
    return STEPGeometryBench::Main (argc, argv);
}
