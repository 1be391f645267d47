// The B-rep checker with its default options (all six tools, Moderate)
// against the kernel's BRepCheck_Analyzer, on one thread and on eight, side
// by side in one process; the checker's scaling over 1, 2, 4 and 8 threads,
// and its time per tool.
//
//   bench_ModelCheckBench [--runs N] [file.brep|file.step ...]
//
// Without files it takes Bottom.brep and the three STEP files named below,
// each read once (STEP through the kernel's STEPControl_Reader) outside the
// timing. Peak memory is the growth of the process's resident high-water
// mark over one measurement (the mark is reset before it).

#include <ModelCheck_BRepChecker.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ModelCheckBench {

// Times the analyzer and the checker on one shape after another, all within this process, and
// prints medians. Main reads a shape, sets a thread limit for each configuration and passes the
// work as a function to MedianOf, which brackets every call with Now and PeakMB; Row prints the
// outcome. The analyzer on eight threads is measured first for each file, because every later row
// is compared with it. The limits live in scopes of their own, so that one has ended before the
// next begins.
double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

//! The resident high-water mark in MB, after optionally resetting it.
double PeakMB (bool theReset)
{
    if (theReset) {
        // Writing 5 asks Linux to set the high-water mark back to the present resident size. The
        // temporary stream is closed at the end of the statement, so the request is out before the
        // status is read.
        std::ofstream ("/proc/self/clear_refs") << "5";
    }
    std::ifstream aStatus ("/proc/self/status");
    for (std::string aLine; std::getline (aStatus, aLine);) {
        if (aLine.rfind ("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; atof then passes over the blanks and stops at
            // the unit. A line with 204800 kB gives 200 MB.
            return std::atof (aLine.c_str() + 6) / 1024.;
        }
    }
    return 0.;
}

// The two values are medians taken separately and may come from different runs.
struct Sample
{
    double Seconds = 0.;
    double PeakMB  = 0.;
};

Sample MedianOf (int theRuns, const std::function<void()>& theTask)
{
    std::vector<double> aTimes, aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        // Right after the reset the mark equals the current resident size, so the later difference
        // is growth: 300 MB before and a mark of 420 MB after give 120. It is read before the
        // clock starts and stays out of the time.
        const double aBase = PeakMB (true);
        const double aStart = Now();
        theTask();
        aTimes.push_back (Now() - aStart);
        aPeaks.push_back (PeakMB (false) - aBase);
    }
    std::sort (aTimes.begin(), aTimes.end());
    std::sort (aPeaks.begin(), aPeaks.end());
    // Needs at least one run, which Main ensures. An even number of runs takes the upper of the
    // two middle values.
    return { aTimes[aTimes.size() / 2], aPeaks[aPeaks.size() / 2] };
}

void Row (const std::string& theWhat, const Sample& theSample, const Sample& theReference)
{
    std::printf ("  %-34s %8.3f s %8.1f MB", theWhat.c_str(), theSample.Seconds, theSample.PeakMB);
    // The reference row is recognised by its address and gets no ratio. A ratio below 1 means
    // slower than the reference.
    if (&theSample != &theReference && theReference.Seconds > 0.) {
        std::printf ("   x%.2f faster than the analyzer on 8 threads", theReference.Seconds / theSample.Seconds);
    }
    std::printf ("\n");
}

TopoDS_Shape Read (const std::string& thePath)
{
    TopoDS_Shape aShape;
    // The ending is compared with its case, so any other spelling goes to the STEP reader. A
    // failed STEP read returns the null shape, which Main reports and skips.
    if (thePath.size() > 5 && thePath.compare (thePath.size() - 5, 5, ".brep") == 0) {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, thePath.c_str(), aBuilder);
        return aShape;
    }
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone) {
        aReader.TransferRoots();
        aShape = aReader.OneShape();
    }
    return aShape;
}

int Main (int argc, char** argv)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
        // A variable that is set but empty counts as not set.
        const std::string aDir = aData && *aData ? aData : "/work/shared/testdata";
        aFiles = { aDir + "/brep/Bottom.brep",
                   aDir + "/step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                   aDir + "/step/PQFP-240_32.1x32.1mm_P0.5mm.step", aDir + "/step/linkrods.step" };
    }
    double aLoad[3] = {};
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f %.2f %.2f\n", aRuns, aLoad[0], aLoad[1], aLoad[2]);
    // Paired by position with the option bits in the loop below, so the order matters.
    const char* const THE_TOOLS[] = { "continuity", "intersection", "overlap", "size", "tolerance", "topology" };
    for (const std::string& aFile : aFiles) {
        const TopoDS_Shape aShape = Read (aFile);
        if (aShape.IsNull()) {
            std::printf ("\n%s: not read\n", aFile.c_str());
            continue;
        }
        std::printf ("\n%s\n", aFile.c_str());
        Sample anAnalyzer8;
        {
            // TBB applies the smallest of the limits alive at one time, so this one must end with
            // its block. Were the limit of 1 below to live on, the later rows would run on one
            // thread too.
            const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, 8);
            // The constructor does the whole check, and the temporary is destroyed within the
            // timed call. The last flag selects parallel checking.
            anAnalyzer8 = MedianOf (aRuns, [&aShape] { BRepCheck_Analyzer (aShape, true, true); });
        }
        Sample anAnalyzer1;
        {
            const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, 1);
            anAnalyzer1 = MedianOf (aRuns, [&aShape] { BRepCheck_Analyzer (aShape, true, false); });
        }
        Row ("analyzer, 8 threads", anAnalyzer8, anAnalyzer8);
        Row ("analyzer, 1 thread", anAnalyzer1, anAnalyzer8);
        for (int aThreads : { 1, 2, 4, 8 }) {
            const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
            const Sample aSample = MedianOf (aRuns, [&aShape] {
                // A new checker for every run keeps results of an earlier run out of the time and,
                // as with the analyzer, puts construction and destruction into it.
                velto::ModelCheck_BRepChecker aChecker;
                aChecker.Check (aShape);
            });
            Row ("checker, " + std::to_string (aThreads) + (aThreads == 1 ? " thread" : " threads"), aSample, anAnalyzer8);
            if (aThreads == 1) {
                // Adds the like-for-like figure, since Row compares with eight threads.
                std::printf ("    (x%.2f against the analyzer on 1 thread)\n", anAnalyzer1.Seconds / aSample.Seconds);
            }
        }
        const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, 8);
        for (int aBit = 0; aBit < 6; ++aBit) {
            velto::ModelCheck_BRepChecker::Options anOptions;
            // Turns on a single tool: aBit = 3 gives 8, printed under the name "size". The options
            // are made anew on each pass, so no earlier bit stays set.
            anOptions.Tools (1 << aBit);
            const Sample aSample = MedianOf (aRuns, [&aShape, &anOptions] {
                velto::ModelCheck_BRepChecker aChecker (anOptions);
                aChecker.Check (aShape);
            });
            Row (std::string ("  ") + THE_TOOLS[aBit] + " tool alone, 8 threads", aSample, anAnalyzer8);
        }
    }
    ::getloadavg (aLoad, 3);
    // Compared with the figures at the start, this shows whether the load on the machine changed
    // during the measurements.
    std::printf ("\nload average at the end %.2f %.2f %.2f\n", aLoad[0], aLoad[1], aLoad[2]);
    return 0;
}

} // namespace ModelCheckBench

int main (int argc, char** argv)
{
    return ModelCheckBench::Main (argc, argv);
}
