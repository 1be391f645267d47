// IGES parsing and writing against the geometry kernel's own IGES reader and
// writer, side by side in one run.
//
//   bench_IGESParse [--runs N] [--threads 1,8] [--no-write] [--no-kernel] file.igs...
//
// Without files it takes bearing.iges of the shared test data. A synthetic
// file of any size comes from iges_make_large.py (next to this source),
// written to a temporary folder:
//
//   python3 IGES/bench/iges_make_large.py /tmp/velto-bench/synthetic.igs 100
//
// Every measurement runs in a child process of its own, so that the peak
// memory (the child's maximum resident set) belongs to that side alone.
// Times are for reading into the entity model, or for writing the model
// read from the file (the kit's renumbered densely, as its model filler
// will), only: loading the program, starting the kit's worker threads,
// reading before a write and destroying the models are left out. Both sides
// run with the memory manager settings of the kit's programs.

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_ProgressScope.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESBase_Model.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESWM_Formatter.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace IGESParseBench {

struct Sample
{
    double Seconds = -1.0;   //!< negative when the child failed
    double CpuSeconds = 0.0; //!< processor time of all threads over the same span
    long   PeakKB = 0;
};

enum Task { Task_KernelRead, Task_VeltoRead, Task_KernelWrite, Task_VeltoWrite };

static double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

static double CpuNow()
{
    timespec aTime {};
    ::clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &aTime);
    return static_cast<double> (aTime.tv_sec) + 1e-9 * static_cast<double> (aTime.tv_nsec);
}

struct Stopwatch
{
    double Wall = Now();
    double Cpu = CpuNow();
    Sample Stop() const
    {
        Sample aSample;
        aSample.Seconds = Now() - Wall;
        aSample.CpuSeconds = CpuNow() - Cpu;
        return aSample;
    }
};

//! Runs one task in this (child) process; returns the timed seconds.
static Sample RunTask (Task theTask, const std::string& thePath, int theThreads, const std::string& theOut)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    if (theTask == Task_KernelRead || theTask == Task_KernelWrite) {
        IGESControl_Reader aReader;
        const Stopwatch aStart;
        if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
            return Sample();
        }
        const Sample aRead = aStart.Stop();
        if (theTask == Task_KernelRead) {
            return aRead;
        }
        IGESControl_Writer aWriter (aReader.IGESModel());
        const Stopwatch aWriteStart;
        if (!aWriter.Write (theOut.c_str())) {
            return Sample();
        }
        return aWriteStart.Stop();
    }
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    std::shared_ptr<velto::internal::IGESBase_Model> aModel = std::make_shared<velto::internal::IGESBase_Model>();
    std::shared_ptr<velto::internal::Base_ReaderParametersImpl> aParameters =
        std::make_shared<velto::internal::Base_ReaderParametersImpl>();
    aParameters->myConcurrency = theThreads > 1 || theTask == Task_VeltoWrite;
    if (theThreads > 1) {
        // The worker threads are started before the clock, as they are in a
        // program that has run parallel work before.
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    const Stopwatch aStart;
    {
        velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), aParameters);
        if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
            return Sample();
        }
    }
    const Sample aRead = aStart.Stop();
    if (theTask == Task_VeltoRead) {
        return aRead;
    }
    std::shared_ptr<velto::internal::IGESBase_Model> aDense = std::make_shared<velto::internal::IGESBase_Model>();
    aDense->unitFactor = aModel->unitFactor;
    aDense->minimumResolution = aModel->minimumResolution;
    aDense->Reserve (aModel->Size());
    uint64_t aNumber = 1;
    for (const velto::internal::IGESBase_Model::Entry& anEntry : aModel->Entries()) {
        aDense->Insert (aNumber, anEntry.Entity);
        aNumber += 2;
    }
    aModel.reset();
    velto::IGES_WriterParameters aWriterParameters;
    aWriterParameters.Impl()->myConcurrency = theThreads > 1;
    velto::internal::IGESWM_Formatter aFormatter (aDense, aWriterParameters);
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    const Stopwatch aWriteStart;
    if (!aFormatter.Format (velto::Base_UTF16String (theOut.c_str()), aScope)) {
        return Sample();
    }
    return aWriteStart.Stop();
}

//! Runs the task in a child process; the child reports its times through a pipe.
static Sample Measure (Task theTask, const std::string& thePath, int theThreads, const std::string& theOut)
{
    Sample aSample;
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        return aSample;
    }
    std::fflush (stdout);
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::close (aPipe[0]);
        const Sample aTimes = RunTask (theTask, thePath, theThreads, theOut);
        const double aSeconds[2] = { aTimes.Seconds, aTimes.CpuSeconds };
        const ssize_t aWritten = ::write (aPipe[1], aSeconds, sizeof (aSeconds));
        ::_exit (aWritten == sizeof (aSeconds) ? 0 : 1);
    }
    ::close (aPipe[1]);
    double aSeconds[2] = { -1.0, 0.0 };
    if (::read (aPipe[0], aSeconds, sizeof (aSeconds)) != sizeof (aSeconds)) {
        aSeconds[0] = -1.0;
    }
    ::close (aPipe[0]);
    int aStatus = 0;
    rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    aSample.Seconds = (WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0) ? aSeconds[0] : -1.0;
    aSample.CpuSeconds = aSeconds[1];
    aSample.PeakKB = aUsage.ru_maxrss;
    ::unlink (theOut.c_str());
    return aSample;
}

//! Median time and median peak memory of several runs.
static Sample MedianOf (Task theTask, const std::string& thePath, int theThreads, int theRuns, const std::string& theOut)
{
    std::vector<double> aTimes;
    std::vector<double> aCpuTimes;
    std::vector<long> aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        const Sample aSample = Measure (theTask, thePath, theThreads, theOut);
        if (aSample.Seconds < 0.0) {
            return aSample;
        }
        aTimes.push_back (aSample.Seconds);
        aCpuTimes.push_back (aSample.CpuSeconds);
        aPeaks.push_back (aSample.PeakKB);
    }
    std::sort (aTimes.begin(), aTimes.end());
    std::sort (aCpuTimes.begin(), aCpuTimes.end());
    std::sort (aPeaks.begin(), aPeaks.end());
    Sample aMedian;
    aMedian.Seconds = aTimes[aTimes.size() / 2];
    aMedian.CpuSeconds = aCpuTimes[aCpuTimes.size() / 2];
    aMedian.PeakKB = aPeaks[aPeaks.size() / 2];
    return aMedian;
}

static void Row (const char* theWhat, const Sample& theSample, const Sample& theReference, double theMB)
{
    if (theSample.Seconds < 0.0) {
        std::printf ("  %-26s failed\n", theWhat);
        return;
    }
    std::printf ("  %-26s %9.3f s %8.1f MB/s %8.3f s cpu %8.1f MB peak", theWhat, theSample.Seconds,
                 theMB / theSample.Seconds, theSample.CpuSeconds, theSample.PeakKB / 1024.0);
    if (theReference.Seconds > 0.0 && &theSample != &theReference) {
        std::printf ("   x%.2f faster (cpu x%.2f), memory %.2f of the kernel's", theReference.Seconds / theSample.Seconds,
                     theReference.CpuSeconds / std::max (theSample.CpuSeconds, 1e-9),
                     static_cast<double> (theSample.PeakKB) / static_cast<double> (theReference.PeakKB));
    }
    std::printf ("\n");
}

} // namespace IGESParseBench

int main (int argc, char** argv)
{
    // The kit's programs run the kernel's memory manager over TBB's scalable
    // allocator; so do both sides here. The variables are read once, at the
    // first allocation, hence the fresh start.
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }

    int aRuns = 5;
    bool isKernel = true;
    bool isWriting = true;
    std::vector<int> aThreads = { 1, 8 };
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
        } else if (anArg == "--no-write") {
            isWriting = false;
        } else if (anArg == "--no-kernel") {
            isKernel = false;
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
        aFiles.push_back (std::string (aData && *aData ? aData : "/work/shared/testdata") + "/iges/bearing.iges");
    }

    const std::string anOut = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp")
                            + "/velto-bench-out-" + std::to_string (::getpid()) + ".igs";

    double aLoad[3] = { 0.0, 0.0, 0.0 };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f; MMGT_OPT=%s\n", aRuns, aLoad[0], std::getenv ("MMGT_OPT"));
    for (const std::string& aFile : aFiles) {
        struct stat aStat;
        if (::stat (aFile.c_str(), &aStat) != 0) {
            std::printf ("%s: missing\n", aFile.c_str());
            continue;
        }
        const double aMB = static_cast<double> (aStat.st_size) / 1e6;
        std::printf ("\n%s (%.1f MB)\nparse\n", aFile.c_str(), aMB);
        const IGESParseBench::Sample aKernel = isKernel
            ? IGESParseBench::MedianOf (IGESParseBench::Task_KernelRead, aFile, 1, aRuns, anOut) : IGESParseBench::Sample();
        IGESParseBench::Row ("kernel ReadFile", aKernel, aKernel, aMB);
        for (int aCount : aThreads) {
            const IGESParseBench::Sample aSample = IGESParseBench::MedianOf (IGESParseBench::Task_VeltoRead, aFile, aCount, aRuns, anOut);
            const std::string aName = "parser, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
            IGESParseBench::Row (aName.c_str(), aSample, aKernel, aMB);
        }
        if (!isWriting) {
            continue;
        }
        std::printf ("write (the model read from this file)\n");
        const IGESParseBench::Sample aKernelWrite = isKernel
            ? IGESParseBench::MedianOf (IGESParseBench::Task_KernelWrite, aFile, 1, aRuns, anOut) : IGESParseBench::Sample();
        IGESParseBench::Row ("kernel Write", aKernelWrite, aKernelWrite, aMB);
        for (int aCount : aThreads) {
            const IGESParseBench::Sample aSample = IGESParseBench::MedianOf (IGESParseBench::Task_VeltoWrite, aFile, aCount, aRuns, anOut);
            const std::string aName = "formatter, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
            IGESParseBench::Row (aName.c_str(), aSample, aKernelWrite, aMB);
        }
    }
    return 0;
}
