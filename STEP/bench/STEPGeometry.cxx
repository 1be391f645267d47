// The geometry share of a STEP read: Transfer with every B-rep converted
// (healing off) and converted and healed (healing on), after an untimed
// ReadFile, against the kernel's STEPCAFControl_Reader::Transfer without
// and with its shape processing, side by side in one run; ours at several
// thread counts. Healing time is the difference of the two.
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

#include <Interface_Static.hxx>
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

struct Sample
{
    double Seconds = -1.; //!< Transfer alone; negative when the child failed
    long   PeakKB  = 0;
};

Sample MedianOf (int theRuns, const std::function<double()>& theTransfer)
{
    std::vector<double> aTimes;
    std::vector<long>   aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        const VeltoBench::ChildRun<double> aRun = VeltoBench::RunInChild<double> ([&theTransfer] {
            VeltoBench::SilenceKernel();
            return theTransfer();
        });
        if (!aRun.Ok || aRun.Value < 0.) {
            return Sample();
        }
        aTimes.push_back (aRun.Value);
        aPeaks.push_back (aRun.PeakKB);
    }
    Sample aSample;
    aSample.Seconds = VeltoBench::Median (aTimes);
    aSample.PeakKB  = VeltoBench::Median (aPeaks);
    return aSample;
}

//! The kernel's Transfer; its shape processing sequence is named by a
//! static, and a sequence that is not defined leaves the shapes as
//! translated.
double RunKernel (const std::string& thePath, bool theIsHealed)
{
    Interface_Static::SetCVal ("read.step.sequence", theIsHealed ? "FromSTEP" : "NoHealing");
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    aReader.SetPropsMode (true);
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return -1.;
    }
    const VeltoBench::Stopwatch aWatch;
    const bool                  isDone = aReader.Transfer (aDoc);
    return isDone ? aWatch.Seconds() : -1.;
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

double RunKit (const std::string& thePath, int theThreads, bool theIsHealed)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theThreads > 1);
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Reader_ApplyShapeHealing, theIsHealed);
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return -1.;
    }
    velto::ModelData_Model      aModel ((velto::Base_UTF16String()));
    const VeltoBench::Stopwatch aWatch;
    if (!aReader.Transfer (aModel)) {
        return -1.;
    }
    BodyCounter aCounter;
    aModel.Accept (aCounter);
    return aWatch.Seconds();
}

void Row (const std::string& theWhat, const Sample& theConverted, const Sample& theHealed, const Sample& theKernel)
{
    if (theConverted.Seconds < 0. || theHealed.Seconds < 0.) {
        std::printf ("  %-22s failed\n", theWhat.c_str());
        return;
    }
    std::printf ("  %-22s conversion %7.3f s  healing %7.3f s  transfer %7.3f s  %7.1f MB peak", theWhat.c_str(), theConverted.Seconds,
                 std::max (0., theHealed.Seconds - theConverted.Seconds), theHealed.Seconds, theHealed.PeakKB / 1024.);
    if (&theHealed != &theKernel && theKernel.Seconds > 0.) {
        std::printf ("  x%.2f transfer, memory %.2f", theKernel.Seconds / std::max (theHealed.Seconds, 1e-9),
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
        const Sample aKernelConverted = MedianOf (aRuns, [&aFile] { return RunKernel (aFile, false); });
        const Sample aKernel          = MedianOf (aRuns, [&aFile] { return RunKernel (aFile, true); });
        Row ("kernel XCAF reader", aKernelConverted, aKernel, aKernel);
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
