// The desktop program against a kernel program on the same virtual display,
// side by side in one run, each side a process of its own:
//   import    from the call of the import (the desktop on its start page,
//             the kernel program with its window drawn empty) to the first
//             frame with the whole model shown, and the peak resident
//             memory added meanwhile; for the desktop also the gaps
//             between the events its GUI thread handled (see the probe);
//   start-up  from the start of the process, with the 1,000 screws on its
//             command line, to the first frame showing them, and the
//             process's peak resident memory (ru_maxrss of the child);
//   stalls    the longest GUI-thread gap and the 99th percentile of the
//             gaps while the desktop imports and shows two large files of
//             the shared test data.
// The inputs are written first by the generator: 1,000 placements of
// screw.step on a 10 x 10 x 10 grid, and 1,000 distinct parts, both STEP
// assemblies written by STEPCAFControl_Writer.
//
//   scripts/with-display.sh build/bench/bench/bench_TornavellGui_DesktopBench
//       [--runs N] [--folder F] [--only import|startup|stalls]
//   build/bench/bench/bench_TornavellGui_DesktopBench generate [--folder F]
// --wrap "perf record -g -o F --" starts the desktop under the words given,
// to see where its time goes (its figures then include the wrapper's);
// --desktop F runs only the desktop, once, importing F.
//
// The desktop is the build's own program (bin/tornavell) with its plug-ins,
// started for a user of its own (a temporary home with its settings written
// first: window 1280 x 800, no statistics, the site on a closed port), with
// the probe (libTornavellGui_BenchProbe.so) preloaded. The kernel program is
// peer/TornavellGui_KernelPeer.cxx, in a 1280 x 800 window. One run of each
// side comes first and is not counted (file cache, the desktop's QML cache);
// then the sides take turns. Medians of N runs. The machine's load is not
// controlled: it is printed beside the figures.

#include <Velto/bench/VeltoBench.hxx>
#include <Tornavell/bench/TornavellBench_Arguments.hxx>
#include <Tornavell/bench/TornavellBench_Report.hxx>
#include <Tornavell/bench/TornavellBench_Shapes.hxx>
#include <Tornavell/tests/common/TornavellTest.hxx>

#include <TornavellLib_Settings.hxx>

#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaEnum>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace TornavellGui_DesktopBench {

const int THE_WIDTH  = 1280;
const int THE_HEIGHT = 800;

const char* const THE_SCREWS   = "screw-grid-1000.stp";
const char* const THE_DISTINCT = "distinct-parts-1000.stp";

std::string ProgramFolder()
{
    char          aPath[4096];
    const ssize_t aSize = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string   aFolder (aPath, aSize > 0 ? size_t (aSize) : 0);
    return aFolder.substr (0, aFolder.rfind ('/'));
}

bool WriteDocument (const Handle (TDocStd_Document) & theDoc, const std::string& thePath)
{
    STEPCAFControl_Writer aWriter;
    return aWriter.Transfer (theDoc, STEPControl_AsIs) && aWriter.Write (thePath.c_str()) == IFSelect_RetDone;
}

//! screw.step placed 1,000 times, one part under one assembly, on the grid
//! of the view's first-frame benchmark (cells of 1.2 times the screw's
//! diagonal).
bool WriteScrewGrid (const std::string& thePath)
{
    const VeltoBench::GridScrew aScrew = VeltoBench::ReadGridScrew();
    if (aScrew.Shape.IsNull()) {
        return false;
    }
    Handle (TDocStd_Document) aDoc = VeltoBench::NewXdeDocument();
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TDF_Label aPart = aTool->AddShape (aScrew.Shape, false);
    TDataStd_Name::Set (aPart, "screw");
    const TDF_Label aGrid = aTool->NewShape();
    TDataStd_Name::Set (aGrid, "screw grid");
    for (int anIndex = 0; anIndex < 1000; ++anIndex) {
        aTool->AddComponent (aGrid, aPart, TopLoc_Location (VeltoBench::GridPlace (anIndex, aScrew.Step)));
    }
    aTool->UpdateAssemblies();
    return WriteDocument (aDoc, thePath);
}

//! 1,000 parts of their own, each placed once on the grid; the largest part
//! is about 55 across.
bool WriteDistinctParts (const std::string& thePath)
{
    Handle (TDocStd_Document) aDoc = VeltoBench::NewXdeDocument();
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TDF_Label anAssembly = aTool->NewShape();
    TDataStd_Name::Set (anAssembly, "distinct parts");
    for (int anIndex = 0; anIndex < 1000; ++anIndex) {
        const TDF_Label aPart = aTool->AddShape (TornavellBench::DistinctShape (anIndex), false);
        TDataStd_Name::Set (aPart, TCollection_ExtendedString (("part " + std::to_string (anIndex)).c_str()));
        aTool->AddComponent (anAssembly, aPart, TopLoc_Location (VeltoBench::GridPlace (anIndex, 60.)));
    }
    aTool->UpdateAssemblies();
    return WriteDocument (aDoc, thePath);
}

bool Generate (const std::string& theFolder, bool theIsForced)
{
    for (const auto& aFile : { std::make_pair (THE_SCREWS, &WriteScrewGrid), std::make_pair (THE_DISTINCT, &WriteDistinctParts) }) {
        const std::string aPath = theFolder + "/" + aFile.first;
        if (!theIsForced && ::access (aPath.c_str(), R_OK) == 0) {
            continue;
        }
        const VeltoBench::Stopwatch aWatch;
        if (!aFile.second (aPath)) {
            std::fprintf (stderr, "cannot write %s\n", aPath.c_str());
            return false;
        }
        std::printf ("wrote %s in %.1f s\n", aPath.c_str(), aWatch.Seconds());
    }
    return true;
}

//! One measured process.
struct Run
{
    bool                   Ok      = false;
    double                 Spawned = 0.; //!< the steady clock just before the spawn
    long                   PeakKiB = 0;  //!< the child's ru_maxrss
    TornavellBench::Report Report;
};

//! Runs a program to its end (killed after theTimeout seconds), its output
//! into theLog, its figures from theReport.
Run Spawn (const std::vector<std::string>& theArgs, const std::vector<std::string>& theEnv, const std::string& theReport,
           const std::string& theLog, double theTimeout)
{
    Run aRun;
    ::unlink (theReport.c_str());
    posix_spawn_file_actions_t anActions;
    posix_spawn_file_actions_init (&anActions);
    posix_spawn_file_actions_addopen (&anActions, 1, theLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2 (&anActions, 1, 2);
    TornavellBench::CStrings anArgv (theArgs), anEnvp (theEnv);
    pid_t                    aChild = 0;
    std::fflush (stdout);
    aRun.Spawned       = VeltoBench::Now();
    const int aFailure = ::posix_spawn (&aChild, theArgs[0].c_str(), &anActions, nullptr, anArgv.Data(), anEnvp.Data());
    posix_spawn_file_actions_destroy (&anActions);
    if (aFailure != 0) {
        std::fprintf (stderr, "cannot start %s\n", theArgs[0].c_str());
        return aRun;
    }
    int    aStatus     = 0;
    rusage aUsage {};
    bool   isReported  = false;
    for (;;) {
        const pid_t aDone = ::wait4 (aChild, &aStatus, WNOHANG, &aUsage);
        if (aDone == aChild) {
            break;
        }
        if (aDone < 0) {
            return aRun;
        }
        if (!isReported && ::access (theReport.c_str(), R_OK) == 0) {
            isReported = true;
            // Measured: the rest is the shutdown.
            theTimeout = VeltoBench::Now() - aRun.Spawned + 30.;
        }
        if (VeltoBench::Now() - aRun.Spawned > theTimeout) {
            std::fprintf (stderr, "%s took over %.0f s: stopped (its output is in %s)\n", theArgs[0].c_str(), theTimeout, theLog.c_str());
            ::kill (aChild, SIGKILL);
            theTimeout = 1e9;
        }
        ::usleep (10000);
    }
    aRun.PeakKiB = aUsage.ru_maxrss;
    aRun.Report  = TornavellBench::ReadReport (theReport);
    aRun.Ok      = TornavellBench::Number (aRun.Report, "frame") > 0.;
    if (!aRun.Ok) {
        std::fprintf (stderr, "%s gave no frame (status %d; its output is in %s)\n", theArgs[0].c_str(), aStatus, theLog.c_str());
    }
    return aRun;
}

//! The environment of this process with theChanges: "NAME=value" sets,
//! "NAME" alone removes.
std::vector<std::string> Environment (const std::vector<std::string>& theChanges)
{
    std::vector<std::string> anEnv;
    for (char** aVar = environ; *aVar; ++aVar) {
        anEnv.push_back (*aVar);
    }
    for (const std::string& aChange : theChanges) {
        const std::string aName = aChange.substr (0, aChange.find ('='));
        for (size_t anIndex = 0; anIndex < anEnv.size();) {
            if (anEnv[anIndex].compare (0, aName.size() + 1, aName + "=") == 0) {
                anEnv.erase (anEnv.begin() + long (anIndex));
            } else {
                ++anIndex;
            }
        }
        if (aChange.find ('=') != std::string::npos) {
            anEnv.push_back (aChange);
        }
    }
    return anEnv;
}

//! Both sides, the desktop for a user of its own.
class Sides
{
public:
    explicit Sides (const std::string& theWrap)
        : myBin (ProgramFolder()),
          myReport (myWork.path().toStdString() + "/report.txt"),
          myLog (myWork.path().toStdString() + "/output.log")
    {
        const QString aRuntime = myWork.path() + QStringLiteral ("/runtime");
        QDir().mkpath (aRuntime);
        QFile::setPermissions (aRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const int aVersion = velto::TornavellLib_Settings::Instance()->settingsVersion;
        QDir().mkpath (myUser.SettingsDir());
        {
            QSettings aPrivate (myUser.File (QStringLiteral (" private")), QSettings::IniFormat);
            aPrivate.setValue (QStringLiteral ("common/version"), aVersion);
            // Nothing answers there: no news or update check reaches out.
            aPrivate.setValue (QStringLiteral ("common/siteurl"), QStringLiteral ("http://127.0.0.1:9"));
            aPrivate.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
            aPrivate.setValue (QStringLiteral ("main window/size"), QSize (THE_WIDTH, THE_HEIGHT));
            aPrivate.setValue (QStringLiteral ("main window/pos"), QPoint (0, 0));
            aPrivate.setValue (QStringLiteral ("main window/maximized"), false);
            QSettings aPublic (myUser.File (QString()), QSettings::IniFormat);
            aPublic.setValue (QStringLiteral ("common/version"), aVersion);
            aPublic.setValue (QStringLiteral ("common/iscollectstatistic"), 0);
        }
        std::istringstream aWords (theWrap);
        for (std::string aWord; aWords >> aWord;) {
            myWrap.push_back (aWord);
        }
        const std::string aHome = myUser.Home().toStdString();
        myDesktopEnv = { "HOME=" + aHome,
                         "XDG_CONFIG_HOME=" + myUser.ConfigDir().toStdString(),
                         "XDG_DATA_HOME=" + aHome + "/.local/share",
                         "XDG_CACHE_HOME=" + aHome + "/.cache",
                         "XDG_RUNTIME_DIR=" + aRuntime.toStdString(),
                         "VELTO_LOG_FILE=" + myWork.path().toStdString() + "/desktop.log",
                         "QT_QPA_PLATFORM=xcb",
                         // What the launcher sets: the same whenever the
                         // kernel's libraries come in.
                         "MMGT_OPT=2",
                         "MMGT_CLEAR=1",
                         "MMGT_REENTRANT=1",
                         "LD_PRELOAD=" + myBin + "/libTornavellGui_BenchProbe.so",
                         "TORNAVELL_BENCH_REPORT=" + myReport,
                         "http_proxy",
                         "https_proxy",
                         "HTTP_PROXY",
                         "HTTPS_PROXY",
                         "LD_LIBRARY_PATH",
                         "no_proxy=127.0.0.1,localhost" };
    }

    //! The desktop started with theFile, or (theIsImport) importing it from
    //! its start page.
    Run Desktop (const std::string& theFile, bool theIsImport) const
    {
        std::vector<std::string> aChanges = myDesktopEnv;
        aChanges.push_back (theIsImport ? "TORNAVELL_BENCH_IMPORT=" + theFile : "TORNAVELL_BENCH_IMPORT");
        std::vector<std::string> anArgs = myWrap;
        anArgs.push_back (myBin + "/../bin/tornavell");
        if (!myWrap.empty() && myWrap[0].find ('/') == std::string::npos) {
            anArgs[0] = "/usr/bin/" + anArgs[0];
        }
        if (!theIsImport) {
            anArgs.push_back (theFile);
        }
        return Spawn (anArgs, Environment (aChanges), myReport, myLog, 300.);
    }

    Run Kernel (const std::string& theFile, bool theIsImport) const
    {
        std::vector<std::string> anArgs { myBin + "/bench_TornavellGui_KernelPeer", theFile, std::to_string (THE_WIDTH),
                                          std::to_string (THE_HEIGHT) };
        if (theIsImport) {
            anArgs.push_back ("--import");
        }
        return Spawn (anArgs, Environment ({ "TORNAVELL_BENCH_REPORT=" + myReport }), myReport, myLog, 300.);
    }

    const std::string& Log() const { return myLog; }

private:
    QTemporaryDir            myWork;
    TornavellTest::User      myUser;
    std::string              myBin;
    std::string              myReport;
    std::string              myLog;
    std::vector<std::string> myDesktopEnv;
    std::vector<std::string> myWrap;
};

//! The median of one figure over the runs that succeeded.
template <typename Field>
double Median (const std::vector<Run>& theRuns, Field theField)
{
    std::vector<double> aValues;
    for (const Run& aRun : theRuns) {
        if (aRun.Ok) {
            aValues.push_back (theField (aRun));
        }
    }
    return aValues.empty() ? -1. : VeltoBench::Median (aValues);
}

double Ratio (double theOurs, double theTheirs)
{
    return theOurs > 0. && theTheirs > 0. ? theOurs / theTheirs : 0.;
}

std::string EventName (const std::string& theEvent)
{
    const std::string::size_type anAt  = theEvent.find ('@');
    const int                    aType = std::atoi (theEvent.c_str());
    const char* aName = QMetaEnum::fromType<QEvent::Type>().valueToKey (aType);
    return (aName ? std::string (aName) : std::to_string (aType)) + (anAt == std::string::npos ? "" : theEvent.substr (anAt));
}

//! Both sides theRuns times in turn after one run each not counted.
void Alternate (int theRuns, const std::function<Run()>& theDesktop, const std::function<Run()>& theKernel, std::vector<Run>& theOurs,
                std::vector<Run>& theTheirs)
{
    theDesktop();
    theKernel();
    for (int aRun = 0; aRun < theRuns; ++aRun) {
        theOurs.push_back (theDesktop());
        theTheirs.push_back (theKernel());
    }
}

void PrintGaps (const std::vector<Run>& theRuns)
{
    for (const Run& aRun : theRuns) {
        if (aRun.Ok) {
            const TornavellBench::Report& aReport = aRun.Report;
            std::printf ("      run: %.3f s; between events: longest %.1f ms, p99 %.1f ms, %d over 16.7 ms, %d events, longest began "
                         "with %s; timer: longest %.1f ms, p99 %.1f ms, %d over 16.7 ms, %d ticks\n",
                         TornavellBench::Number (aReport, "seconds"), TornavellBench::Number (aReport, "longestgapms"),
                         TornavellBench::Number (aReport, "p99gapms"), int (TornavellBench::Number (aReport, "gapsover16.7ms")),
                         int (TornavellBench::Number (aReport, "events")),
                         EventName (aReport.count ("longestgapevent") ? aReport.at ("longestgapevent") : std::string()).c_str(),
                         TornavellBench::Number (aReport, "longesttickgapms"), TornavellBench::Number (aReport, "p99tickgapms"),
                         int (TornavellBench::Number (aReport, "tickgapsover16.7ms")), int (TornavellBench::Number (aReport, "ticks")));
        }
    }
}

int Main (int theArgc, char** theArgv)
{
    int         aRuns = 3;
    std::string aFolder, anOnly, aWrap, aDesktopOnly;
    bool        isGenerateOnly = false;
    for (int anArg = 1; anArg < theArgc; ++anArg) {
        if (std::strcmp (theArgv[anArg], "generate") == 0) {
            isGenerateOnly = true;
        } else if (std::strcmp (theArgv[anArg], "--runs") == 0 && anArg + 1 < theArgc) {
            aRuns = std::max (1, std::atoi (theArgv[++anArg]));
        } else if (std::strcmp (theArgv[anArg], "--folder") == 0 && anArg + 1 < theArgc) {
            aFolder = theArgv[++anArg];
        } else if (std::strcmp (theArgv[anArg], "--only") == 0 && anArg + 1 < theArgc) {
            anOnly = theArgv[++anArg];
        } else if (std::strcmp (theArgv[anArg], "--desktop") == 0 && anArg + 1 < theArgc) {
            aDesktopOnly = theArgv[++anArg];
        } else if (std::strcmp (theArgv[anArg], "--wrap") == 0 && anArg + 1 < theArgc) {
            aWrap = theArgv[++anArg];
        } else {
            std::fprintf (stderr, "usage: %s [generate] [--runs N] [--folder F] [--only import|startup|stalls] [--wrap \"words\"] [--desktop F]\n",
                          theArgv[0]);
            return 2;
        }
    }
    QCoreApplication anApp (theArgc, theArgv);
    VeltoBench::SilenceKernel();
    QTemporaryDir aTemporary;
    if (aFolder.empty()) {
        aFolder = aTemporary.path().toStdString();
    }
    QDir().mkpath (QString::fromStdString (aFolder));
    if (!Generate (aFolder, isGenerateOnly)) {
        return 1;
    }
    if (isGenerateOnly) {
        return 0;
    }
    if (!std::getenv ("DISPLAY")) {
        std::fprintf (stderr, "no X display: run under scripts/with-display.sh\n");
        return 1;
    }
    const Sides aSides (aWrap);
    std::printf ("desktop against the kernel program, medians of %d runs; load before: %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    const auto aSeconds = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "seconds"); };
    const auto anAdded  = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "addedpeakkib") / 1024.; };
    const auto aWhole   = [] (const Run& theRun) { return theRun.PeakKiB / 1024.; };
    const auto aLongest = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "longestgapms"); };
    const auto aP99     = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "p99gapms"); };
    const auto aLongestTick = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "longesttickgapms"); };
    const auto aP99Tick     = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "p99tickgapms"); };
    if (!aDesktopOnly.empty()) {
        const Run aRun = aSides.Desktop (aDesktopOnly, true);
        PrintGaps ({ aRun });
        const double aFrame = TornavellBench::Number (aRun.Report, "frame");
        std::printf ("import from %.6f to %.6f s of the steady clock\n", aFrame - aSeconds (aRun), aFrame);
        return aRun.Ok ? 0 : 1;
    }

    if (anOnly.empty() || anOnly == "import") {
        std::printf ("\nimport to first frame (s), peak memory added (MiB), whole process peak (MiB)\n");
        std::printf ("%-26s %8s %8s %6s %8s %8s %6s %8s %8s %8s %8s %8s %7s\n", "file", "desk s", "kern s", "ratio", "desk+MiB",
                     "kern+MiB", "ratio", "desk MiB", "kern MiB", "gap ms", "p99 ms", "tick ms", "objects");
        for (const char* aName : { THE_SCREWS, THE_DISTINCT }) {
            const std::string aPath = aFolder + "/" + aName;
            std::vector<Run>  anOurs, aTheirs;
            Alternate (
                aRuns, [&]() { return aSides.Desktop (aPath, true); }, [&]() { return aSides.Kernel (aPath, true); }, anOurs, aTheirs);
            const double anOurTime = Median (anOurs, aSeconds), aTheirTime = Median (aTheirs, aSeconds);
            const double anOurMem = Median (anOurs, anAdded), aTheirMem = Median (aTheirs, anAdded);
            std::printf ("%-26s %8.3f %8.3f %6.2f %8.1f %8.1f %6.2f %8.1f %8.1f %8.1f %8.1f %8.1f %3.0f/%-3.0f\n", aName, anOurTime,
                         aTheirTime, Ratio (anOurTime, aTheirTime), anOurMem, aTheirMem, Ratio (anOurMem, aTheirMem), Median (anOurs, aWhole),
                         Median (aTheirs, aWhole), Median (anOurs, aLongest), Median (anOurs, aP99), Median (anOurs, aLongestTick),
                         Median (anOurs, [] (const Run& r) { return TornavellBench::Number (r.Report, "objects"); }),
                         Median (aTheirs, [] (const Run& r) { return TornavellBench::Number (r.Report, "objects"); }));
            PrintGaps (anOurs);
            std::fflush (stdout);
        }
    }
    if (anOnly.empty() || anOnly == "startup") {
        std::printf ("\nstart-up to first frame (s), whole process peak (ru_maxrss, MiB)\n");
        std::printf ("%-26s %8s %8s %6s %8s %8s %6s\n", "file", "desk s", "kern s", "ratio", "desk MiB", "kern MiB", "ratio");
        const std::string aPath = aFolder + "/" + THE_SCREWS;
        std::vector<Run>  anOurs, aTheirs;
        Alternate (
            aRuns, [&]() { return aSides.Desktop (aPath, false); }, [&]() { return aSides.Kernel (aPath, false); }, anOurs, aTheirs);
        const auto aStartup = [] (const Run& theRun) { return TornavellBench::Number (theRun.Report, "frame") - theRun.Spawned; };
        const double anOurTime = Median (anOurs, aStartup), aTheirTime = Median (aTheirs, aStartup);
        const double anOurMem = Median (anOurs, aWhole), aTheirMem = Median (aTheirs, aWhole);
        std::printf ("%-26s %8.3f %8.3f %6.2f %8.1f %8.1f %6.2f\n", THE_SCREWS, anOurTime, aTheirTime, Ratio (anOurTime, aTheirTime), anOurMem,
                     aTheirMem, Ratio (anOurMem, aTheirMem));
        std::fflush (stdout);
    }
    if (anOnly.empty() || anOnly == "stalls") {
        std::printf ("\nGUI-thread gaps while the desktop imports and shows (target: none over 16.7 ms)\n");
        std::printf ("%-72s %8s %8s %8s %8s %8s\n", "file", "import s", "gap ms", "p99 ms", "tick ms", "tick p99");
        for (const char* aName : { "step/PQFP-240_32.1x32.1mm_P0.5mm.step",
                                   "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step" }) {
            std::vector<Run> anOurs;
            aSides.Desktop (VeltoBench::DataPath (aName), true);
            for (int aRun = 0; aRun < aRuns; ++aRun) {
                anOurs.push_back (aSides.Desktop (VeltoBench::DataPath (aName), true));
            }
            std::printf ("%-72s %8.3f %8.1f %8.1f %8.1f %8.1f\n", aName + 5, Median (anOurs, aSeconds), Median (anOurs, aLongest),
                         Median (anOurs, aP99), Median (anOurs, aLongestTick), Median (anOurs, aP99Tick));
            PrintGaps (anOurs);
            std::fflush (stdout);
        }
    }
    std::printf ("\nload after: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}

} // namespace TornavellGui_DesktopBench

int main (int theArgc, char** theArgv)
{
    return TornavellGui_DesktopBench::Main (theArgc, theArgv);
}
