// Small mesh conversions, where start-up is most of a user's wait:
// tornavellconv -i FILE -e out.stl against `assimp export FILE out.stl
// -fstlb`: binary STL on both sides, as the converter writes it (assimp's
// default, text STL, is some four times the bytes and half its time),
// side by side in one run, each conversion a process of its own. Wall time
// and peak memory (the child's maximum resident set) per file, medians and
// the spread (lowest to highest) over the runs. The converter's plug-in
// registry is made by one warm-up run in the benchmark's own home, as a
// user's first conversion makes it; its time is shown apart.
//
//   bench_TornavellCli_StartupBench [--runs N] [file...]
//
// Without files it takes small STL, OBJ, Collada and FBX files of the shared
// test data. For one-core figures run it whole under `taskset -c N`: the
// children inherit the affinity.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TornavellCli_StartupBench_Run
{
    bool   myIsDone = false;
    double mySeconds = 0.;
    double myMegabytes = 0.;
};

//! Runs theArgs with HOME set to theHome, output thrown away.
TornavellCli_StartupBench_Run TornavellCli_StartupBench_Start (const std::vector<std::string>& theArgs, const std::string& theHome)
{
    TornavellCli_StartupBench_Run aRun;
    // What this process printed must not be printed again by the child.
    std::fflush (stdout);
    std::fflush (stderr);
    const auto  aStart = std::chrono::steady_clock::now();
    const pid_t aChild = ::fork();
    if (aChild < 0) {
        return aRun;
    }
    if (aChild == 0) {
        ::setenv ("HOME", theHome.c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (theHome + "/.config").c_str(), 1);
        ::setenv ("XDG_CACHE_HOME", (theHome + "/.cache").c_str(), 1);
        if (std::freopen ("/dev/null", "w", stdout) == nullptr || std::freopen ("/dev/null", "w", stderr) == nullptr) {
            ::_exit (126);
        }
        std::vector<char*> anArgv;
        for (const std::string& anArg : theArgs) {
            anArgv.push_back (const_cast<char*> (anArg.c_str()));
        }
        anArgv.push_back (nullptr);
        ::execvp (anArgv[0], anArgv.data());
        ::_exit (127);
    }
    int           aStatus = 0;
    struct rusage aUsage;
    std::memset (&aUsage, 0, sizeof (aUsage));
    if (::wait4 (aChild, &aStatus, 0, &aUsage) != aChild) {
        return aRun;
    }
    aRun.mySeconds   = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    aRun.myMegabytes = aUsage.ru_maxrss / 1024.;
    aRun.myIsDone    = WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0;
    if (!aRun.myIsDone) {
        std::fprintf (stderr, "%s ended with status %d\n", theArgs[0].c_str(), WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1);
    }
    return aRun;
}

struct TornavellCli_StartupBench_Figures
{
    double myMedian, myLow, myHigh;
};

TornavellCli_StartupBench_Figures TornavellCli_StartupBench_Of (std::vector<double> theValues)
{
    if (theValues.empty()) {
        return { 0., 0., 0. };
    }
    std::sort (theValues.begin(), theValues.end());
    return { theValues[theValues.size() / 2], theValues.front(), theValues.back() };
}

std::string TornavellCli_StartupBench_ProgramFolder()
{
    char          aPath[4096];
    const ssize_t aSize = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    if (aSize <= 0) {
        return ".";
    }
    aPath[aSize]            = '\0';
    const std::string aText = aPath;
    return aText.substr (0, aText.rfind ('/'));
}

} // namespace

int main (int argc, char** argv)
{
    int                      aRuns = 5;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        const char*       aData = std::getenv ("VELTO_TESTDATA_DIR");
        // The shared test data beside the checkout the benchmark was built in.
        std::string aRoot = aData && *aData ? aData : std::string();
        for (std::string aFolder = TornavellCli_StartupBench_ProgramFolder(); aRoot.empty() && aFolder.size() > 1;
             aFolder = aFolder.substr (0, aFolder.rfind ('/'))) {
            if (::access ((aFolder + "/shared/testdata/MANIFEST.md").c_str(), R_OK) == 0) {
                aRoot = aFolder + "/shared/testdata";
            }
        }
        for (const char* aName : { "stl/triangle.stl", "stl/motor.stl", "obj/box.obj", "dae/duck.dae", "fbx/box.fbx" }) {
            aFiles.push_back (aRoot + "/" + aName);
        }
    }
    char aTemplate[] = "/tmp/velto-startup-bench-XXXXXX";
    if (!::mkdtemp (aTemplate)) {
        std::fprintf (stderr, "cannot make a temporary folder\n");
        return 2;
    }
    const std::string aHome      = aTemplate;
    const std::string aConverter = TornavellCli_StartupBench_ProgramFolder() + "/../bin/tornavellconv";
    const std::string anOut      = aHome + "/out.stl";

    // The first conversion of a user: the plug-in folder is scanned and the
    // registry written.
    const TornavellCli_StartupBench_Run aFirst =
        TornavellCli_StartupBench_Start ({ aConverter, "-i", aFiles.front(), "-e", anOut }, aHome);
    std::printf ("first conversion of a user (plug-in scan): %.3f s, %.1f MB\n", aFirst.mySeconds, aFirst.myMegabytes);
    std::printf ("%-16s %-14s %24s %22s %8s\n", "file", "program", "wall s (median low-high)", "peak MB (median)", "ratio");

    int aFailures = 0;
    for (const std::string& aFile : aFiles) {
        std::vector<double> aTimes[2], aMemory[2];
        for (int aRun = 0; aRun < aRuns; ++aRun) {
            const std::vector<std::string> aCommands[2] = { { aConverter, "-i", aFile, "-e", anOut },
                                                            { "assimp", "export", aFile, anOut, "-fstlb" } };
            for (int aSide = 0; aSide < 2; ++aSide) {
                const TornavellCli_StartupBench_Run aResult = TornavellCli_StartupBench_Start (aCommands[aSide], aHome);
                if (!aResult.myIsDone) {
                    ++aFailures;
                    continue;
                }
                aTimes[aSide].push_back (aResult.mySeconds);
                aMemory[aSide].push_back (aResult.myMegabytes);
            }
        }
        const std::string aName = aFile.substr (aFile.rfind ('/') + 1);
        const TornavellCli_StartupBench_Figures aKit  = TornavellCli_StartupBench_Of (aTimes[0]);
        const TornavellCli_StartupBench_Figures aPeer = TornavellCli_StartupBench_Of (aTimes[1]);
        const char* aPrograms[2] = { "tornavellconv", "assimp" };
        for (int aSide = 0; aSide < 2; ++aSide) {
            const TornavellCli_StartupBench_Figures aTime = aSide == 0 ? aKit : aPeer;
            std::printf ("%-16s %-14s %10.3f %6.3f-%-6.3f %22.1f", aName.c_str(), aPrograms[aSide], aTime.myMedian, aTime.myLow,
                         aTime.myHigh, TornavellCli_StartupBench_Of (aMemory[aSide]).myMedian);
            if (aSide == 0 && aKit.myMedian > 0.) {
                std::printf (" %8.2f", aPeer.myMedian / aKit.myMedian);
            }
            std::printf ("\n");
        }
    }
    std::printf ("ratio: assimp's median time over tornavellconv's (above 1: tornavellconv is faster); failed runs: %d\n", aFailures);
    const std::string aCleanup = "rm -rf '" + aHome + "'";
    return std::system (aCleanup.c_str()) == 0 && aFailures == 0 ? 0 : 1;
}
