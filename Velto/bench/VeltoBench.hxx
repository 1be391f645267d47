#ifndef _VeltoBench_HeaderFile
#define _VeltoBench_HeaderFile

// What every side-by-side benchmark needs: clocks, the shared test data, the
// machine's load, and measurements run in a child process of their own so
// that the peak memory of a run belongs to that run alone.
//
// Include it as <Velto/bench/VeltoBench.hxx>; every benchmark has the source
// root on its include path.

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VeltoBench {

//! Wall-clock seconds on a steady clock.
inline double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

//! Processor time of the whole process: on a busy machine it tells the work
//! done from the waiting for a core.
inline double CpuNow()
{
    timespec aTime {};
    ::clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &aTime);
    return static_cast<double> (aTime.tv_sec) + 1e-9 * static_cast<double> (aTime.tv_nsec);
}

//! Wall and processor time since construction.
struct Stopwatch
{
    double Wall = Now();
    double Cpu  = CpuNow();

    double Seconds() const { return Now() - Wall; }
    double CpuSeconds() const { return CpuNow() - Cpu; }
};

//! The first line of /proc/loadavg, printed beside the figures because the
//! machine is shared.
inline std::string LoadAverage()
{
    std::ifstream aFile ("/proc/loadavg");
    std::string   aLine;
    std::getline (aFile, aLine);
    return aLine;
}

//! A shared test file: below VELTO_TESTDATA_DIR, or the machine's copy.
inline std::string DataPath (const std::string& theRelative)
{
    const char*       aDir = std::getenv ("VELTO_TESTDATA_DIR");
    const std::string aRoot (aDir && *aDir ? aDir : "/work/shared/testdata");
    if (theRelative.empty() || theRelative[0] == '/') {
        return aRoot + theRelative;
    }
    return aRoot + "/" + theRelative;
}

//! A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when absent.
inline long StatusKiB (const char* theField)
{
    std::ifstream     aStatus ("/proc/self/status");
    const std::string aKey = std::string (theField) + ":";
    std::string       aLine;
    while (std::getline (aStatus, aLine)) {
        if (aLine.compare (0, aKey.size(), aKey) == 0) {
            return std::atol (aLine.c_str() + aKey.size());
        }
    }
    return 0;
}

//! Starts the peak resident set (VmHWM) again from the current one, so that a
//! run measures what it adds to what the process already holds.
inline void ResetPeak()
{
    std::ofstream aRefs ("/proc/self/clear_refs");
    aRefs << "5";
}

//! What a child process gave back.
template <typename Result>
struct ChildRun
{
    bool   Ok = false; //!< the child ran to its end and sent its result
    Result Value {};
    long   PeakKB = 0; //!< the child's maximum resident set
};

//! Runs theTask in a forked child and brings its result back through a pipe.
//! The result travels as bytes, so it must be trivially copyable; a child
//! that crashes or exits early gives Ok false.
template <typename Result, typename Task>
ChildRun<Result> RunInChild (Task&& theTask)
{
    static_assert (std::is_trivially_copyable<Result>::value, "the result crosses a pipe as bytes");
    ChildRun<Result> aRun;
    int              aPipe[2];
    if (::pipe (aPipe) != 0) {
        return aRun;
    }
    std::fflush (stdout);
    std::fflush (stderr);
    const pid_t aChild = ::fork();
    if (aChild < 0) {
        ::close (aPipe[0]);
        ::close (aPipe[1]);
        return aRun;
    }
    if (aChild == 0) {
        ::close (aPipe[0]);
        const Result  aResult  = theTask();
        const ssize_t aWritten = ::write (aPipe[1], &aResult, sizeof (aResult));
        ::_exit (aWritten == static_cast<ssize_t> (sizeof (aResult)) ? 0 : 1);
    }
    ::close (aPipe[1]);
    Result        aResult {};
    const ssize_t aRead = ::read (aPipe[0], &aResult, sizeof (aResult));
    ::close (aPipe[0]);
    int    aStatus = 0;
    rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    aRun.Ok     = aRead == static_cast<ssize_t> (sizeof (aResult)) && WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0;
    aRun.Value  = aResult;
    aRun.PeakKB = aUsage.ru_maxrss;
    return aRun;
}

//! What one step run by RunStepInChild took.
struct StepFigures
{
    double Seconds      = -1.; //!< negative when the child failed
    long   ExtraPeakKiB = 0;   //!< peak resident set above what the child held before the step
    long   Count        = 0;   //!< what the step says it made (triangles, parts, ...)
};

//! Runs theStep in a child process and measures the memory it adds to the
//! forked process, so that what the parent built beforehand is left out.
inline StepFigures RunStepInChild (const std::function<long()>& theStep)
{
    const ChildRun<StepFigures> aRun = RunInChild<StepFigures> ([&] {
        ResetPeak();
        const long      aBase = StatusKiB ("VmRSS");
        const Stopwatch aWatch;
        StepFigures     aFigures;
        aFigures.Count        = theStep();
        aFigures.Seconds      = aWatch.Seconds();
        aFigures.ExtraPeakKiB = StatusKiB ("VmHWM") - aBase;
        return aFigures;
    });
    if (!aRun.Ok) {
        std::fprintf (stderr, "child failed\n");
        return StepFigures();
    }
    return aRun.Value;
}

//! The median of the values (the upper one of an even count); T() when empty.
template <typename T>
T Median (std::vector<T> theValues)
{
    if (theValues.empty()) {
        return T();
    }
    std::nth_element (theValues.begin(), theValues.begin() + theValues.size() / 2, theValues.end());
    return theValues[theValues.size() / 2];
}

//! The median times of theRuns calls of each side, the sides alternating so
//! that a change of the machine's load falls on both.
inline void CompareMedians (int                          theRuns,
                            const std::function<void()>& theKit,
                            const std::function<void()>& theKernel,
                            double&                      theKitTime,
                            double&                      theKernelTime)
{
    std::vector<double> aKit, aKernel;
    for (int r = 0; r < theRuns; ++r) {
        double aStart = Now();
        theKit();
        aKit.push_back (Now() - aStart);
        aStart = Now();
        theKernel();
        aKernel.push_back (Now() - aStart);
    }
    theKitTime    = Median (aKit);
    theKernelTime = Median (aKernel);
}

//! The place of copy theIndex of 1,000 on a 10 x 10 x 10 grid of cells of
//! theStep, x fastest: the scenes of the first-frame benchmarks.
inline gp_Trsf GridPlace (int theIndex, double theStep)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec ((theIndex % 10) * theStep, ((theIndex / 10) % 10) * theStep, (theIndex / 100) * theStep));
    return aTrsf;
}

//! A new empty XDE document.
inline Handle (TDocStd_Document) NewXdeDocument()
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    return aDoc;
}

//! Keeps the kernel's own messages out of the figures.
inline void SilenceKernel()
{
    const Handle (Message_Messenger)& aMessenger = Message::DefaultMessenger();
    aMessenger->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
}

//! A shape read by the geometry kernel itself: a ".brep" file, or any other
//! as STEP (all roots in one shape). Null when the file does not read.
inline TopoDS_Shape ReadShape (const std::string& thePath)
{
    TopoDS_Shape aShape;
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

//! screw.step of the shared test data, to be placed on the grid of GridPlace.
struct GridScrew
{
    TopoDS_Shape Shape; //!< null when the file does not read
    Bnd_Box      Box;
    double       Step = 0.; //!< the grid's cell: 1.2 times the screw's diagonal
};

inline GridScrew ReadGridScrew()
{
    GridScrew aScrew;
    aScrew.Shape = ReadShape (DataPath ("step/screw.step"));
    if (!aScrew.Shape.IsNull()) {
        BRepBndLib::Add (aScrew.Shape, aScrew.Box);
        aScrew.Step = std::sqrt (aScrew.Box.SquareExtent()) * 1.2;
    }
    return aScrew;
}

} // namespace VeltoBench

#endif
