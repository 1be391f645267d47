// End-to-end conversions as a user runs them: tornavellconv STEP -> native
// binary ("vnr") and STEP -> STEP, with "VELTO_CONCURRENCY" on and off,
// against a small program doing the same job with the kernel's
// STEPCAFControl_Reader and STEPCAFControl_Writer (peer/, a program that
// loads the kernel's libraries only), side by side in one run.
//
//   bench_TornavellCli_ConvertBench [--runs N] [--to vnr,step,xml] [file.step...]
//
// Without files it takes the two largest STEP files of the shared test data.
// Every conversion is a process of its own, so the whole time includes
// process start and exit. The phases:
//   start     process start to the first "Importing" (libraries, Qt,
//             settings, plug-ins); for the peer, to its first line;
//   read      parsing the file; transfer: building the model;
//   x-transf  the STEP writer's transfer (the kit's reader converts bodies
//             lazily, so for STEP -> STEP most of the geometry work lands
//             here rather than in "transfer");
//   write     writing the file (for the native form: the whole export);
//   other     the rest of the whole time (opening plug-ins, exit).
// The kit's read, transfer, x-transf and write come from its own timed
// steps in its trace log (a few lines, written asynchronously); the kit has
// no meshing step for these targets. Medians of every column.

#include <Tornavell/bench/TornavellBench_Arguments.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace TornavellCli_ConvertBench {

double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

//! The phases of one conversion, in seconds; Total < 0 when it failed.
struct Phases
{
    double Start = 0., Read = 0., Transfer = 0., ExportTransfer = 0., Write = 0., Other = 0., Total = -1., Cpu = 0.;
    double PeakMB = 0.;
    //! The rest of the whole time, per run (a median of it is not the
    //! difference of the medians).
    Phases& Close()
    {
        Other = Total - Start - Read - Transfer - ExportTransfer - Write;
        return *this;
    }
};

//! What a child wrote on standard output, with the arrival time of the
//! first occurrence of each marker.
struct Output
{
    std::string               Text;
    std::map<std::string, double> FirstSeen;
    std::vector<double>       Done; //!< arrival times of every "Done."
};

//! Runs a program to its end; fills theTimes with spawn-relative arrivals.
bool Spawn (const std::vector<std::string>& theArgs, const std::vector<std::string>& theEnv, Output& theOutput,
            Phases& thePhases)
{
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        return false;
    }
    posix_spawn_file_actions_t anActions;
    posix_spawn_file_actions_init (&anActions);
    posix_spawn_file_actions_adddup2 (&anActions, aPipe[1], 1);
    posix_spawn_file_actions_addopen (&anActions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose (&anActions, aPipe[0]);
    TornavellBench::CStrings anArgv (theArgs), anEnvp (theEnv);
    pid_t aChild = 0;
    const double aStart = Now();
    const int aFailure = ::posix_spawn (&aChild, anArgv.Data()[0], &anActions, nullptr, anArgv.Data(), anEnvp.Data());
    posix_spawn_file_actions_destroy (&anActions);
    ::close (aPipe[1]);
    if (aFailure != 0) {
        ::close (aPipe[0]);
        return false;
    }
    char aBuffer[4096];
    for (ssize_t aSize; (aSize = ::read (aPipe[0], aBuffer, sizeof (aBuffer))) > 0;) {
        const double anArrival = Now() - aStart;
        theOutput.Text.append (aBuffer, static_cast<size_t> (aSize));
        for (const char* aMarker : { "Importing", "Exporting", "begin" }) {
            if (!theOutput.FirstSeen.count (aMarker) && theOutput.Text.find (aMarker) != std::string::npos) {
                theOutput.FirstSeen[aMarker] = anArrival;
            }
        }
        size_t aCount = 0;
        for (size_t aPos = theOutput.Text.find ("Done."); aPos != std::string::npos;
             aPos = theOutput.Text.find ("Done.", aPos + 1)) {
            ++aCount;
        }
        while (theOutput.Done.size() < aCount) {
            theOutput.Done.push_back (anArrival);
        }
    }
    ::close (aPipe[0]);
    int    aStatus = 0;
    rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    thePhases.Total = Now() - aStart;
    thePhases.Cpu = static_cast<double> (aUsage.ru_utime.tv_sec + aUsage.ru_stime.tv_sec)
                  + 1e-6 * static_cast<double> (aUsage.ru_utime.tv_usec + aUsage.ru_stime.tv_usec);
    thePhases.PeakMB = static_cast<double> (aUsage.ru_maxrss) / 1024.;
    return WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0;
}

std::vector<std::string> Environment (const std::vector<std::string>& theOverrides)
{
    std::vector<std::string> anEnv;
    for (char** aVar = environ; *aVar; ++aVar) {
        const std::string aText = *aVar;
        const std::string aName = aText.substr (0, aText.find ('='));
        const bool isOverridden = std::any_of (theOverrides.begin(), theOverrides.end(), [&aName] (const std::string& theVar) {
            return theVar.compare (0, aName.size() + 1, aName + "=") == 0;
        });
        if (!isOverridden) {
            anEnv.push_back (aText);
        }
    }
    anEnv.insert (anEnv.end(), theOverrides.begin(), theOverrides.end());
    return anEnv;
}

//! The seconds of the trace line that starts with thePrefix, the n-th one.
double LoggedSeconds (const std::string& theLog, const char* thePrefix, int theIndex)
{
    size_t aPos = 0;
    for (int i = 0; i <= theIndex; ++i) {
        aPos = theLog.find (thePrefix, i == 0 ? 0 : aPos + 1);
        if (aPos == std::string::npos) {
            return -1.;
        }
    }
    const size_t aTime = theLog.find ("Elapsed time: ", aPos);
    const size_t anEnd = theLog.find ('\n', aPos);
    return aTime != std::string::npos && aTime < anEnd ? std::atof (theLog.c_str() + aTime + 14) : -1.;
}

struct Context
{
    std::string Converter, Peer, Home, Work;
};

//! Keeps this process and the children it starts meanwhile on one core.
class OneCore
{
public:
    explicit OneCore (bool theToPin)
        : myIsPinned (theToPin && ::sched_getaffinity (0, sizeof (mySaved), &mySaved) == 0)
    {
        if (myIsPinned) {
            cpu_set_t aFirst;
            CPU_ZERO (&aFirst);
            for (int i = 0; i < CPU_SETSIZE; ++i) {
                if (CPU_ISSET (i, &mySaved)) {
                    CPU_SET (i, &aFirst);
                    break;
                }
            }
            ::sched_setaffinity (0, sizeof (aFirst), &aFirst);
        }
    }
    ~OneCore()
    {
        if (myIsPinned) {
            ::sched_setaffinity (0, sizeof (mySaved), &mySaved);
        }
    }

private:
    cpu_set_t mySaved {};
    bool      myIsPinned;
};

//! tornavellconv -i theInput -e theOutput with "VELTO_CONCURRENCY" set,
//! on every core or on one.
Phases RunKit (const Context& theContext, const std::string& theInput, const std::string& theOutput, bool theConcurrent,
               bool theOnOneCore = false)
{
    const OneCore aPin (theOnOneCore);
    const std::string aLog = theContext.Work + "/trace.log";
    ::unlink (aLog.c_str());
    const std::vector<std::string> anEnv = Environment ({ "HOME=" + theContext.Home,
                                                          "XDG_CONFIG_HOME=" + theContext.Home + "/.config",
                                                          std::string ("VELTO_CONCURRENCY=") + (theConcurrent ? "1" : "0"),
                                                          "VELTO_DEBUG=1", "VELTO_LOGGER_LEVEL=0", "VELTO_LOG_FILE=" + aLog });
    // The application's settings decide the concurrency and set it over
    // the environment's: "conc off" takes a settings file that says so.
    std::vector<std::string> anArgs { theContext.Converter, "-i", theInput, "-e", theOutput };
    if (!theConcurrent) {
        const std::string aSettings = theContext.Work + "/serial.ini";
        std::ofstream (aSettings) << "[common]\nconcurrent=false\n";
        anArgs.insert (anArgs.end(), { "-s", aSettings });
    }
    Output anOutput;
    Phases aPhases;
    const bool isDone = Spawn (anArgs, anEnv, anOutput, aPhases);
    if (!isDone || anOutput.Done.size() != 2 || !anOutput.FirstSeen.count ("Importing")
        || !anOutput.FirstSeen.count ("Exporting")) {
        std::printf ("    tornavellconv failed:\n%s\n", anOutput.Text.c_str());
        aPhases.Total = -1.;
        return aPhases;
    }
    std::ifstream     aStream (aLog);
    std::stringstream aText;
    aText << aStream.rdbuf();
    const std::string aTrace = aText.str();
    aPhases.Start = anOutput.FirstSeen["Importing"];
    aPhases.Read = std::max (0., LoggedSeconds (aTrace, "TRACE - Finished reading file", 0));
    aPhases.Transfer = std::max (0., LoggedSeconds (aTrace, "TRACE - Finished converting model", 0));
    const double anExportTransfer = LoggedSeconds (aTrace, "TRACE - Finished converting model", 1);
    const double aWrite = LoggedSeconds (aTrace, "TRACE - Finished writing file", 0);
    if (anExportTransfer >= 0. && aWrite >= 0.) {
        aPhases.ExportTransfer = anExportTransfer;
        aPhases.Write = aWrite;
    } else {
        aPhases.Write = anOutput.Done[1] - anOutput.FirstSeen["Exporting"];
    }
    ::unlink (theOutput.c_str());
    return aPhases.Close();
}

//! The kernel's peer program, with the converter's memory settings.
Phases RunPeerProcess (const Context& theContext, const std::string& theInput, const std::string& theOutput)
{
    const std::vector<std::string> anEnv = Environment ({ "MMGT_OPT=2", "MMGT_CLEAR=1", "MMGT_REENTRANT=1" });
    Output anOutput;
    Phases aPhases;
    const bool isDone = Spawn ({ theContext.Peer, theInput, theOutput }, anEnv, anOutput, aPhases);
    const size_t aLine = anOutput.Text.find ("PHASES ");
    if (!isDone || aLine == std::string::npos || !anOutput.FirstSeen.count ("begin")) {
        std::printf ("    peer failed\n");
        aPhases.Total = -1.;
        return aPhases;
    }
    aPhases.Start = anOutput.FirstSeen["begin"];
    std::sscanf (anOutput.Text.c_str() + aLine + 7, "%lf %lf %lf %lf", &aPhases.Read, &aPhases.Transfer,
                 &aPhases.ExportTransfer, &aPhases.Write);
    ::unlink (theOutput.c_str());
    return aPhases.Close();
}

double Median (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues[theValues.size() / 2];
}

Phases MedianOf (int theRuns, const std::function<Phases()>& theRun)
{
    std::vector<Phases> aRuns;
    for (int i = 0; i < theRuns; ++i) {
        aRuns.push_back (theRun());
        if (aRuns.back().Total < 0.) {
            return aRuns.back();
        }
    }
    const auto aMedian = [&aRuns] (double Phases::*theField) {
        std::vector<double> aValues;
        for (const Phases& aRun : aRuns) {
            aValues.push_back (aRun.*theField);
        }
        return Median (aValues);
    };
    Phases aResult;
    for (double Phases::*aField : { &Phases::Start, &Phases::Read, &Phases::Transfer, &Phases::ExportTransfer,
                                    &Phases::Write, &Phases::Other, &Phases::Total, &Phases::Cpu, &Phases::PeakMB }) {
        aResult.*aField = aMedian (aField);
    }
    return aResult;
}

void Row (const char* theWhat, const Phases& thePhases, const Phases& thePeer)
{
    if (thePhases.Total < 0.) {
        std::printf ("  %-24s failed\n", theWhat);
        return;
    }
    std::printf ("  %-24s %6.2f %6.2f %6.2f %8.2f %6.2f %6.2f | %7.2f s %7.2f s cpu %7.0f MB", theWhat, thePhases.Start,
                 thePhases.Read, thePhases.Transfer, thePhases.ExportTransfer, thePhases.Write, thePhases.Other,
                 thePhases.Total, thePhases.Cpu, thePhases.PeakMB);
    if (&thePhases != &thePeer && thePeer.Total > 0.) {
        std::printf ("  x%.2f faster than the kernel", thePeer.Total / thePhases.Total);
    }
    std::printf ("\n");
}

std::vector<std::string> LargestFiles (size_t theCount)
{
    const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
    const std::string aFolder = std::string (aData && *aData ? aData : "/work/shared/testdata") + "/step";
    std::vector<std::pair<off_t, std::string>> aFiles;
    if (DIR* aDir = ::opendir (aFolder.c_str())) {
        while (dirent* anEntry = ::readdir (aDir)) {
            const std::string aPath = aFolder + "/" + anEntry->d_name;
            struct stat aStat;
            if (anEntry->d_name[0] != '.' && ::stat (aPath.c_str(), &aStat) == 0 && S_ISREG (aStat.st_mode)) {
                aFiles.emplace_back (aStat.st_size, aPath);
            }
        }
        ::closedir (aDir);
    }
    std::sort (aFiles.rbegin(), aFiles.rend());
    std::vector<std::string> aPaths;
    for (size_t i = 0; i < std::min (theCount, aFiles.size()); ++i) {
        aPaths.push_back (aFiles[i].second);
    }
    return aPaths;
}

std::string ProgramFolder()
{
    char aPath[4096];
    const ssize_t aSize = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string aSelf (aPath, aSize > 0 ? static_cast<size_t> (aSize) : 0);
    return aSelf.substr (0, aSelf.rfind ('/'));
}

int Main (int argc, char** argv)
{
    // Rows as they come, also into a file: a run takes minutes.
    std::setvbuf (stdout, nullptr, _IOLBF, 0);
    int                      aRuns = 3;
    std::vector<std::string> aTargets = { "vnr", "step" };
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--to" && i + 1 < argc) {
            aTargets.clear();
            std::stringstream aList (argv[++i]);
            for (std::string aTarget; std::getline (aList, aTarget, ',');) {
                aTargets.push_back (aTarget);
            }
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        aFiles = LargestFiles (2);
    }
    Context aContext;
    aContext.Peer = ProgramFolder() + "/bench_TornavellCli_ConvertPeer";
    aContext.Converter = ProgramFolder() + "/../bin/tornavellconv";
    char aTemplate[] = "/tmp/velto-convbench-XXXXXX";
    if (!::mkdtemp (aTemplate)) {
        return 1;
    }
    aContext.Work = aTemplate;
    aContext.Home = aContext.Work + "/home";
    ::mkdir (aContext.Home.c_str(), 0700);

    double aLoad[3] = {};
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; %u hardware threads; load average %.2f %.2f %.2f\n", aRuns,
                 std::thread::hardware_concurrency(), aLoad[0], aLoad[1], aLoad[2]);
    for (const std::string& aFile : aFiles) {
        struct stat aStat;
        if (::stat (aFile.c_str(), &aStat) != 0) {
            std::printf ("%s: missing\n", aFile.c_str());
            continue;
        }
        std::printf ("\n%s (%.1f MB)\n", aFile.c_str(), static_cast<double> (aStat.st_size) / 1e6);
        for (const std::string& aTarget : aTargets) {
            const std::string aKitOut = aContext.Work + "/out." + aTarget;
            // The kernel's own document storage is its native form.
            const std::string aPeerOut = aContext.Work + "/peer." + (aTarget == "vnr" ? std::string ("xbf") : aTarget);
            std::printf ("STEP -> %-4s                   start   read transf x-transf  write  other |   whole\n",
                         aTarget.c_str());
            const Phases aPeer = MedianOf (aRuns, [&] { return RunPeerProcess (aContext, aFile, aPeerOut); });
            Row ("kernel (STEPCAF)", aPeer, aPeer);
            const Phases anOn = MedianOf (aRuns, [&] { return RunKit (aContext, aFile, aKitOut, true); });
            Row ("tornavellconv, conc on", anOn, aPeer);
            const Phases anOff = MedianOf (aRuns, [&] { return RunKit (aContext, aFile, aKitOut, false); });
            Row ("tornavellconv, conc off", anOff, aPeer);
            // Some work stays parallel with the switch off (its processor
            // time exceeds its whole time): one core is the one-thread case.
            const Phases aOne = MedianOf (aRuns, [&] { return RunKit (aContext, aFile, aKitOut, false, true); });
            Row ("tornavellconv, 1 core", aOne, aPeer);
        }
    }
    ::getloadavg (aLoad, 3);
    std::printf ("\nload average at the end %.2f %.2f %.2f\n", aLoad[0], aLoad[1], aLoad[2]);
    for (const char* aName : { "/trace.log", "/serial.ini" }) {
        ::unlink ((aContext.Work + aName).c_str());
    }
    ::rmdir (aContext.Home.c_str());
    ::rmdir (aContext.Work.c_str());
    return 0;
}

} // namespace TornavellCli_ConvertBench

int main (int argc, char** argv)
{
    return TornavellCli_ConvertBench::Main (argc, argv);
}
