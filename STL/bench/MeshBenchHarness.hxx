#ifndef _MeshBenchHarness_HeaderFile
#define _MeshBenchHarness_HeaderFile

// Side-by-side runs of the mesh-format readers and writers against the
// kernel's: every measurement runs in a child process of its own, so that
// its peak memory is its own; the median of a few runs is printed.

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace MeshBench {

struct Sample
{
    double Seconds = -1.; //!< negative: the task failed
    long   PeakKB  = 0;
};

//! theTask returns the seconds of the part it measures (negative on failure).
inline Sample RunChild (const std::function<double()>& theTask)
{
    const VeltoBench::ChildRun<double> aRun = VeltoBench::RunInChild<double> (theTask);
    Sample aSample;
    aSample.Seconds = aRun.Ok ? aRun.Value : -1.;
    aSample.PeakKB  = aRun.PeakKB;
    return aSample;
}

inline Sample Median (const std::function<double()>& theTask, int theRuns)
{
    std::vector<Sample> aSamples;
    for (int i = 0; i < theRuns; ++i) {
        aSamples.push_back (RunChild (theTask));
    }
    std::sort (aSamples.begin(), aSamples.end(), [] (const Sample& a, const Sample& b) { return a.Seconds < b.Seconds; });
    Sample aMedian = aSamples[aSamples.size() / 2];
    std::vector<long> aPeaks;
    for (const Sample& aSample : aSamples) {
        aPeaks.push_back (aSample.PeakKB);
    }
    std::sort (aPeaks.begin(), aPeaks.end());
    aMedian.PeakKB = aPeaks[aPeaks.size() / 2];
    return aMedian;
}

using VeltoBench::Stopwatch;

//! One line: the task, our time and peak at 1 and 8 threads, the kernel's,
//! and the ratios (kernel / ours: above 1 means we are faster or smaller).
inline void Report (const std::string& theWhat, const Sample& theOurs1, const Sample& theOurs8, const Sample& theKernel)
{
    std::printf ("%-34s ours 1t %7.3f s %7.1f MB | ours 8t %7.3f s %7.1f MB | kernel %7.3f s %7.1f MB | speed x%.2f (1t) x%.2f (8t), memory x%.2f\n",
                 theWhat.c_str(), theOurs1.Seconds, theOurs1.PeakKB / 1024., theOurs8.Seconds, theOurs8.PeakKB / 1024.,
                 theKernel.Seconds, theKernel.PeakKB / 1024., theKernel.Seconds / theOurs1.Seconds,
                 theKernel.Seconds / theOurs8.Seconds, static_cast<double> (theKernel.PeakKB) / std::max (1L, theOurs8.PeakKB));
    std::fflush (stdout);
}

} // namespace MeshBench

#endif
