// The whole ACIS read, ReadFile and Transfer with every B-rep converted and
// healed, side by side with the kernel's STEPCAFControl_Reader and with our
// STEP_Reader on the STEP twin of the same model, at 1 and 8 threads (our
// two readers; the kernel's runs in one). Healing is timed as the
// difference of Transfer with and without it.
//
//   bench_ACISRead [--runs N] [--threads 1,8] file.sat=twin.step...
//   bench_ACISRead --make-sat in.step out.sat   (our STEP reader, then our
//                                                 ACIS writer at version 700)
//
// The polyhedra of bench_ACISParse (poly_<faces>.sat and .step in its
// folder) are ready-made pairs. Every measurement runs in a child process
// of its own, so that its peak memory is that reader's alone.

#include <Velto/bench/VeltoBench.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Writer.hxx>
#include <Base_ReaderParameters.hxx>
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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ACISReadBench {

// One measurement, or the medians of several. A negative Parse is the mark of failure that
// MedianOf, Row and Main test, so the times start negative and stay so unless a child delivers
// real ones.
struct Sample
{
    double Parse = -1., Transfer = -1.; //!< seconds; negative when the child failed
    long   PeakKB = 0;
};

double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

//! Runs the task in a child of its own; negative times when it failed.
Sample Measure (const std::function<bool (double&, double&)>& theTask)
{
    // What the task writes stays in the child's memory, so the two times come back by value in
    // this pair of plain numbers.
    struct Times
    {
        double Parse, Transfer;
    };
    const VeltoBench::ChildRun<Times> aRun = VeltoBench::RunInChild<Times> ([&theTask] {
        VeltoBench::SilenceKernel();
        Times aTimes = { -1., -1. };
        // A task may fail after it has set the parse time, as when ReadFile succeeds and Transfer
        // does not. Both times are reset then, so that half a run does not pass for a good one.
        if (!theTask (aTimes.Parse, aTimes.Transfer)) {
            aTimes = { -1., -1. };
        }
        return aTimes;
    });
    Sample aSample;
    if (aRun.Ok) {
        aSample.Parse    = aRun.Value.Parse;
        aSample.Transfer = aRun.Value.Transfer;
    }
    aSample.PeakKB = aRun.PeakKB;
    return aSample;
}

// Takes each median on its own, so the parse and transfer times of the result may come from
// different runs: (1, 9), (2, 4) and (3, 5) give parse 2 and transfer 5. The first failed run ends
// the series and is returned as the result. theRuns must be at least 1, which Main ensures.
Sample MedianOf (int theRuns, const std::function<bool (double&, double&)>& theTask)
{
    std::vector<double> aParses, aTransfers;
    std::vector<long>   aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        const Sample aSample = Measure (theTask);
        if (aSample.Parse < 0.) {
            return aSample;
        }
        aParses.push_back (aSample.Parse);
        aTransfers.push_back (aSample.Transfer);
        aPeaks.push_back (aSample.PeakKB);
    }
    Sample aResult;
    aResult.Parse    = VeltoBench::Median (aParses);
    aResult.Transfer = VeltoBench::Median (aTransfers);
    aResult.PeakKB   = VeltoBench::Median (aPeaks);
    return aResult;
}

// The baseline of the comparison. The document and the reader are set up before the clock starts,
// so only ReadFile and Transfer are timed.
bool RunKernel (const std::string& thePath, double& theParse, double& theTransfer)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    double aStart = Now();
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return false;
    }
    theParse = Now() - aStart;
    aStart   = Now();
    const bool isDone = aReader.Transfer (aDoc);
    theTransfer = Now() - aStart;
    return isDone;
}

//! Counts every part's bodies, so that no conversion is left for later.
struct BodyToucher : velto::ModelData_Model::VoidElementVisitor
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

//! One of our readers, ReadFile then Transfer with every body converted
//! at once.
template <typename Reader>
bool RunOurs (const std::string& thePath, int theThreads, bool theIsHealing, double& theParse, double& theTransfer)
{
    // The limit holds while this object lives, here to the end of the function, so it covers both
    // reading and transfer. With a limit of 1 the TBB work stays on the calling thread.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    // The former value is not put back: Main has this run inside a child process, so the change
    // ends with it and the next measurement starts from the parent's setting.
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theThreads > 1);
    Reader aReader;
    aReader.Parameters().DelayedConversion()           = false;
    aReader.Parameters().Impl()->myConcurrency         = theThreads > 1;
    // The one thing that differs between the healed and unhealed ACIS runs, so that Main can
    // subtract their transfer times.
    aReader.Parameters().Impl()->myApplyShapeHealing   = theIsHealing;
    double aStart = Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return false;
    }
    theParse = Now() - aStart;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    aStart            = Now();
    const bool isDone = aReader.Transfer (aModel);
    // Visited before the clock stops, so that any body still to be made is charged to the
    // transfer.
    BodyToucher aToucher;
    aModel.Accept (aToucher);
    theTransfer = Now() - aStart;
    // A transfer that succeeds but yields no bodies counts as a failure, or an empty model would
    // show up as a very fast reader.
    return isDone && aToucher.myBodies > 0;
}

void Row (const std::string& theWhat, const Sample& theSample, const Sample& theKernel)
{
    if (theSample.Parse < 0.) {
        std::printf ("  %-30s failed\n", theWhat.c_str());
        return;
    }
    const double aTotal = theSample.Parse + theSample.Transfer;
    std::printf ("  %-30s parse %7.3f s  transfer %7.3f s  total %7.3f s  %7.1f MB peak", theWhat.c_str(), theSample.Parse,
                 theSample.Transfer, aTotal, theSample.PeakKB / 1024.);
    // The kernel's own row passes the same object twice, and the address test leaves out its ratio
    // to itself. A failed kernel run has a negative Parse and gives no ratios either. The two
    // ratios run in opposite directions: kernel 2 + 6 s against 1 + 3 s prints x2.00, and 300 MB
    // against the kernel's 600 MB prints 0.50.
    if (theKernel.Parse > 0. && &theSample != &theKernel) {
        std::printf ("  kernel/this x%.2f total, memory %.2f", (theKernel.Parse + theKernel.Transfer) / aTotal,
                     static_cast<double> (theSample.PeakKB) / static_cast<double> (theKernel.PeakKB));
    }
    std::printf ("\n");
}

bool MakeSat (const std::string& theStep, const std::string& theSat)
{
    velto::STEP_Reader aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (theStep.c_str())) || !aReader.Transfer (aModel)) {
        return false;
    }
    velto::ACIS_Writer aWriter;
    aWriter.Parameters().TargetACISVersion() = 700;
    return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (theSat.c_str()));
}

// Millions of bytes, so 2,500,000 bytes give 2.5, while the peaks in Row are divided by 1024. A
// file that cannot be examined gives -1.
double FileMB (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) / 1e6 : -1.;
}

int Main (int argc, char** argv)
{
    int                      aRuns    = 3;
    std::vector<int>         aThreads = { 1, 8 };
    std::vector<std::string> aPairs;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            // A given list replaces the default one. strtok cuts the argument in place, and each
            // entry is raised to at least 1: "0,4" gives 1 and 4.
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else if (anArg == "--make-sat" && i + 2 < argc) {
            VeltoBench::SilenceKernel();
            const bool isDone = MakeSat (argv[i + 1], argv[i + 2]);
            std::printf ("%s: %s\n", argv[i + 2], isDone ? "written" : "failed");
            return isDone ? 0 : 1;
        } else {
            aPairs.push_back (anArg);
        }
    }
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    for (const std::string& aPair : aPairs) {
        // The first equals sign divides the pair: in a.sat=b.step it is at 5, which leaves the
        // five characters before it and all from 6 on.
        const size_t anEqual = aPair.find ('=');
        if (anEqual == std::string::npos) {
            std::printf ("%s: not file.sat=twin.step\n", aPair.c_str());
            continue;
        }
        const std::string aSat = aPair.substr (0, anEqual), aStep = aPair.substr (anEqual + 1);
        std::printf ("\n%s (%.1f MB) against %s (%.1f MB)\n", aSat.c_str(), FileMB (aSat), aStep.c_str(), FileMB (aStep));
        const Sample aKernel = MedianOf (aRuns, [&aStep] (double& theParse, double& theTransfer) {
            return RunKernel (aStep, theParse, theTransfer);
        });
        Row ("kernel XCAF reader (STEP)", aKernel, aKernel);
        for (int aCount : aThreads) {
            const std::string aSuffix = ", " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
            const Sample aStepSample = MedianOf (aRuns, [&aStep, aCount] (double& theParse, double& theTransfer) {
                return RunOurs<velto::STEP_Reader> (aStep, aCount, true, theParse, theTransfer);
            });
            Row ("STEP reader" + aSuffix, aStepSample, aKernel);
            const Sample anAcis = MedianOf (aRuns, [&aSat, aCount] (double& theParse, double& theTransfer) {
                return RunOurs<velto::ACIS_Reader> (aSat, aCount, true, theParse, theTransfer);
            });
            Row ("ACIS reader" + aSuffix, anAcis, aKernel);
            const Sample anUnhealed = MedianOf (aRuns, [&aSat, aCount] (double& theParse, double& theTransfer) {
                return RunOurs<velto::ACIS_Reader> (aSat, aCount, false, theParse, theTransfer);
            });
            Row ("ACIS reader unhealed" + aSuffix, anUnhealed, aKernel);
            // Both series must have succeeded, or a -1 would enter the difference. It is a
            // difference of two medians: 5.2 s healed and 4.0 s unhealed give 1.2 s, and noise can
            // push a small one below zero.
            if (anAcis.Parse >= 0. && anUnhealed.Parse >= 0.) {
                std::printf ("  %-30s %7.3f s\n", ("ACIS healing" + aSuffix).c_str(), anAcis.Transfer - anUnhealed.Transfer);
            }
        }
    }
    return 0;
}

} // namespace ACISReadBench

int main (int argc, char** argv)
{
    return ACISReadBench::Main (argc, argv);
}
