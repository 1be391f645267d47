#ifndef _MeshBenchHarness_HeaderFile
#define _MeshBenchHarness_HeaderFile

// Side-by-side runs of the mesh-format readers and writers against the
// kernel's: every measurement runs in a child process of its own, so that
// its peak memory is its own; the median of a few runs is printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace MeshBench {

struct Sample
{
    double Seconds = -1.; //!< negative: the task failed
    long   PeakKB  = 0;
};

//! theTask returns the seconds of the part it measures (negative on failure).
inline Sample RunChild (const std::function<double()>& theTask)
{
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        return Sample();
    }
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::close (aPipe[0]);
        const double aSeconds = theTask();
        if (::write (aPipe[1], &aSeconds, sizeof (aSeconds)) != sizeof (aSeconds)) {
            ::_exit (1);
        }
        ::_exit (0);
    }
    ::close (aPipe[1]);
    Sample aSample;
    double aSeconds = -1.;
    if (::read (aPipe[0], &aSeconds, sizeof (aSeconds)) == sizeof (aSeconds)) {
        aSample.Seconds = aSeconds;
    }
    ::close (aPipe[0]);
    int           aStatus = 0;
    struct rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    aSample.PeakKB = aUsage.ru_maxrss;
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

class Stopwatch
{
public:
    Stopwatch() : myStart (std::chrono::steady_clock::now()) {}
    double Seconds() const { return std::chrono::duration<double> (std::chrono::steady_clock::now() - myStart).count(); }

private:
    std::chrono::steady_clock::time_point myStart;
};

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
