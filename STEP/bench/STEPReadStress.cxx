// Checks of the whole read too heavy for the tests, meant for the sanitizer
// builds (configure the tsan or asan preset with -DVELTO_BENCH=ON):
//
//   bench_STEPReadStress --parallel 20 file...
//       one read with concurrency off, then 20 reads at once, each parallel
//       inside: every read must give the sequential model (tree, names,
//       placements, per-part topology counts, volume and area to 1e-12
//       relative, per-face colours). Run it in the tsan build.
//   bench_STEPReadStress --cuts 20 [--jobs 4] [--timeout 300] file...
//       every file cut at 20 offsets and, at the same 20 rounds, with bytes
//       changed: each read (PMI on, every B-rep converted, every property and
//       PMI table read) runs in a child of its own and must end with false
//       or a model no larger than the whole file's, never a crash, a
//       sanitizer report or a hang. Run it in the asan build.
//   bench_STEPReadStress --bounds [--timeout 300] [--memory 20] file...
//       each file read (PMI on, every B-rep converted) in a child of its
//       own, each element touched once: its time and peak memory are
//       printed, and the read must end in time with a peak below 150 MB
//       plus 20 times the file. The
//       crafted files of "STEP/fuzz/step_hostile.py full <folder>" (shared
//       references walked per path, mappings expanded per use, deep
//       product chains, long geometry chains, huge lists) are its cases;
//       run it in the bench build.
//
// Exit status 0 when every check held.

#include <Velto/bench/VeltoBench.hxx>

#include <STEP/tests/common/STEPTestModelText.hxx>

#include <Base_Settings.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <STEP_Reader.hxx>

#include <OSD_Parallel.hxx>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace STEPReadStress {

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

bool Read (const std::string& thePath, bool theIsPMI, velto::ModelData_Model& theModel)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().ReadPMI()           = theIsPMI;
    return aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (theModel);
}

bool Parallel (int theReads, const std::vector<std::string>& theFiles)
{
    bool isSame = true;
    for (const std::string& aPath : theFiles) {
        std::string aSequential;
        {
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, false);
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            if (!Read (aPath, true, aModel)) {
                std::printf ("%s: does not read\n", aPath.c_str());
                isSame = false;
                continue;
            }
            aSequential = STEPTest::ModelText::Of (aModel);
            velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, true);
        }
        const VeltoBench::Stopwatch aWatch;
        std::vector<std::string>    aDumps (static_cast<size_t> (theReads));
        std::vector<std::thread>    aReaders;
        for (size_t i = 0; i < aDumps.size(); ++i) {
            aReaders.emplace_back ([&aDumps, &aPath, i] {
                velto::ModelData_Model aModel ((velto::Base_UTF16String()));
                aDumps[i] = Read (aPath, true, aModel) ? STEPTest::ModelText::Of (aModel) : std::string ("(no model)");
            });
        }
        for (std::thread& aReader : aReaders) {
            aReader.join();
        }
        int aDiffering = 0;
        for (const std::string& aDump : aDumps) {
            aDiffering += aDump != aSequential ? 1 : 0;
        }
        std::printf ("%s: %d reads at once in %.1f s, %d differ from the sequential read (%zu bytes of dump); peak %ld MB; load %s\n",
                     aPath.c_str(), theReads, aWatch.Seconds(), aDiffering, aSequential.size(),
                     VeltoBench::StatusKiB ("VmHWM") / 1024, VeltoBench::LoadAverage().c_str());
        isSame = isSame && aDiffering == 0;
    }
    return isSame;
}

//! The read of one damaged file, in a process of its own (--one): its
//! output goes to theLog, the faces read (-1 for false) to its last line.
//! With theIsUnique every element is touched once, not once per placement
//! (a model of shared parts may place one part billions of times).
int ReadOne (const std::string& thePath, const std::string& theLog, int theTimeout, bool theIsUnique)
{
    if (std::freopen (theLog.c_str(), "w", stderr) == nullptr) {
        return 3;
    }
    ::dup2 (::fileno (stderr), 1);
    ::alarm (static_cast<unsigned> (theTimeout));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    long                   aFaces = -1;
    if (Read (thePath, true, aModel)) {
        STEPTest::ModelToucher aToucher;
        if (theIsUnique) {
            velto::ModelData_SceneGraphElementUniqueVisitor aUnique (aToucher);
            aModel.Accept (aUnique);
        } else {
            aModel.Accept (aToucher);
        }
        aFaces = aToucher.Faces;
    }
    std::fprintf (stderr, "\nPEAK %ld\nRESULT %ld\n", VeltoBench::StatusKiB ("VmHWM"), aFaces);
    std::fflush (stderr);
    return 0;
}

//! Runs ReadOne in a new process of this program: the faces read, -1 for
//! false, or what went wrong (-2 a crash, -3 no end in time, -4 a sanitizer
//! report). A new program rather than a fork: several threads start reads
//! at once, and a forked child of a threaded process may inherit a lock
//! (the sanitizer's allocator) that no thread of its own will release.
long ReadInChild (const char* theProgram, const std::string& thePath, const std::string& theLog, int theTimeout,
                  bool theIsUnique = false)
{
    const std::string aTimeout = std::to_string (theTimeout);
    const char*       anArgs[] = { theProgram, theIsUnique ? "--one-unique" : "--one", thePath.c_str(), theLog.c_str(), aTimeout.c_str(),
                                   nullptr };
    pid_t             aChild   = 0;
    if (::posix_spawn (&aChild, theProgram, nullptr, nullptr, const_cast<char* const*> (anArgs), environ) != 0) {
        return -2;
    }
    int aStatus = 0;
    ::waitpid (aChild, &aStatus, 0);
    const std::string aLog = ReadText (theLog);
    if (aLog.find ("Sanitizer") != std::string::npos || aLog.find ("runtime error") != std::string::npos) {
        return -4;
    }
    if (WIFSIGNALED (aStatus) && WTERMSIG (aStatus) == SIGALRM) {
        return -3;
    }
    const size_t aResult = aLog.rfind ("\nRESULT ");
    if (!WIFEXITED (aStatus) || WEXITSTATUS (aStatus) != 0 || aResult == std::string::npos) {
        return -2;
    }
    return std::atol (aLog.c_str() + aResult + 8);
}

bool Cuts (const char* theProgram, int theOffsets, int theJobs, int theTimeout, const std::vector<std::string>& theFiles)
{
    const char*       aTmp = std::getenv ("TMPDIR");
    const std::string aDir = std::string (aTmp && *aTmp ? aTmp : "/tmp") + "/velto-step-cuts-" + std::to_string (::getpid());
    ::mkdir (aDir.c_str(), 0700);
    std::mt19937 aRandom (20261217);
    bool         isSound = true;
    for (const std::string& aPath : theFiles) {
        const std::string aText  = ReadText (aPath);
        const long        aWhole = ReadInChild (theProgram, aPath, aDir + "/whole.log", theTimeout);
        const std::string aName  = aPath.substr (aPath.find_last_of ('/') + 1);
        std::vector<std::pair<std::string, std::string>> aCases; // label, file
        for (int i = 1; i <= theOffsets; ++i) {
            const size_t      aCut     = aText.size() * static_cast<size_t> (i) / static_cast<size_t> (theOffsets + 1);
            const std::string aCutFile = aDir + "/" + aName + ".cut" + std::to_string (i) + ".step";
            std::ofstream (aCutFile, std::ios::binary) << aText.substr (0, aCut);
            aCases.emplace_back ("cut at " + std::to_string (aCut), aCutFile);

            std::string aChanged = aText;
            for (int k = 0; k < 1 + i; ++k) {
                aChanged[aRandom() % aChanged.size()] = static_cast<char> ("#(),;'=$*.0123456789EX\\"[aRandom() % 24]);
            }
            const std::string aChangedFile = aDir + "/" + aName + ".changed" + std::to_string (i) + ".step";
            std::ofstream (aChangedFile, std::ios::binary) << aChanged;
            aCases.emplace_back ("changed, round " + std::to_string (i), aChangedFile);
        }
        const VeltoBench::Stopwatch aWatch;
        std::vector<long>           aResults (aCases.size());
        std::vector<std::thread>    aWorkers;
        std::atomic<size_t>         aNext (0);
        for (int j = 0; j < theJobs; ++j) {
            aWorkers.emplace_back ([&] {
                for (size_t i; (i = aNext++) < aCases.size();) {
                    aResults[i] = ReadInChild (theProgram, aCases[i].second, aCases[i].second + ".log", theTimeout);
                }
            });
        }
        for (std::thread& aWorker : aWorkers) {
            aWorker.join();
        }
        int aFalse = 0, aRead = 0, aBad = 0;
        for (size_t i = 0; i < aCases.size(); ++i) {
            static const char* const THE_Faults[] = { "CRASH", "NO END IN TIME", "SANITIZER REPORT" };
            // A cut file is a prefix of the whole one: more faces than the whole
            // would be made-up data. Changed bytes may join what was apart.
            const bool isCut = i % 2 == 0;
            if (aResults[i] <= -2) {
                ++aBad;
                std::printf ("  %s %s: %s (log %s.log kept)\n", aName.c_str(), aCases[i].first.c_str(),
                             THE_Faults[-aResults[i] - 2], aCases[i].second.c_str());
            } else if (aResults[i] == -1) {
                ++aFalse;
            } else if (isCut && aResults[i] > aWhole) {
                ++aBad;
                std::printf ("  %s %s: %ld faces, more than the whole file's\n", aName.c_str(), aCases[i].first.c_str(), aResults[i]);
            } else {
                ++aRead;
            }
        }
        std::printf ("%s: whole %ld faces; %zu damaged reads in %.0f s: %d false, %d models, %d faults; load %s\n",
                     aName.c_str(), aWhole, aCases.size(), aWatch.Seconds(), aFalse, aRead, aBad, VeltoBench::LoadAverage().c_str());
        isSound = isSound && aBad == 0;
    }
    if (isSound) {
        const std::string aCommand = "rm -rf '" + aDir + "'";
        return std::system (aCommand.c_str()) == 0;
    }
    std::printf ("damaged files and logs kept in %s\n", aDir.c_str());
    return false;
}

bool Bounds (const char* theProgram, int theTimeout, double theFactor, const std::vector<std::string>& theFiles)
{
    const char*       aTmp = std::getenv ("TMPDIR");
    const std::string aLog = std::string (aTmp && *aTmp ? aTmp : "/tmp") + "/velto-step-bounds-" + std::to_string (::getpid()) + ".log";
    bool              isSound = true;
    for (const std::string& aPath : theFiles) {
        struct stat aStat;
        const double aSizeMB = ::stat (aPath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) / (1024. * 1024.) : 0.;
        const VeltoBench::Stopwatch aWatch;
        const long                  aFaces = ReadInChild (theProgram, aPath, aLog, theTimeout, true);
        const double                aSeconds = aWatch.Seconds();
        const std::string           aText = ReadText (aLog);
        const size_t                aPeakAt = aText.rfind ("\nPEAK ");
        const double aPeakMB = aPeakAt == std::string::npos ? 0. : static_cast<double> (std::atol (aText.c_str() + aPeakAt + 6)) / 1024.;
        const double aBound = 150. + theFactor * aSizeMB;
        const char*  aFault = aFaces == -2 ? "CRASH" : aFaces == -3 ? "NO END IN TIME" : aFaces == -4 ? "SANITIZER REPORT"
                            : aPeakMB > aBound                      ? "MEMORY OVER BOUND"
                                                                    : nullptr;
        std::printf ("%s: %.2f MB, %.2f s, peak %.0f MB (bound %.0f MB), %ld faces%s%s\n", aPath.c_str(), aSizeMB, aSeconds, aPeakMB,
                     aBound, aFaces, aFault ? ": " : "", aFault ? aFault : "");
        isSound = isSound && aFault == nullptr;
    }
    std::remove (aLog.c_str());
    return isSound;
}

} // namespace STEPReadStress

int main (int theArgc, char** theArgv)
{
    // The kernel's parallel loops run on its own thread pool, whose
    // hand-overs the thread sanitizer sees (its TBB loops are compiled into
    // uninstrumented libraries).
    OSD_Parallel::SetUseOcctThreads (Standard_True);
    VeltoBench::SilenceKernel();
    if (theArgc == 5 && (std::string (theArgv[1]) == "--one" || std::string (theArgv[1]) == "--one-unique")) {
        return STEPReadStress::ReadOne (theArgv[2], theArgv[3], std::atoi (theArgv[4]), std::string (theArgv[1]) == "--one-unique");
    }
    int                      aParallel = 0, anOffsets = 0, aJobs = 4, aTimeout = 300;
    bool                     isBounds = false;
    double                   aFactor = 20.;
    std::vector<std::string> aFiles;
    for (int i = 1; i < theArgc; ++i) {
        const std::string anArg = theArgv[i];
        if (anArg == "--parallel" && i + 1 < theArgc) {
            aParallel = std::atoi (theArgv[++i]);
        } else if (anArg == "--cuts" && i + 1 < theArgc) {
            anOffsets = std::atoi (theArgv[++i]);
        } else if (anArg == "--jobs" && i + 1 < theArgc) {
            aJobs = std::max (1, std::atoi (theArgv[++i]));
        } else if (anArg == "--timeout" && i + 1 < theArgc) {
            aTimeout = std::max (1, std::atoi (theArgv[++i]));
        } else if (anArg == "--bounds") {
            isBounds = true;
        } else if (anArg == "--memory" && i + 1 < theArgc) {
            aFactor = std::atof (theArgv[++i]);
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty() || (aParallel <= 0 && anOffsets <= 0 && !isBounds)) {
        std::fprintf (stderr, "usage: %s --parallel N | --cuts N [--jobs J] [--timeout S] | --bounds [--timeout S] [--memory F] file...\n",
                      theArgv[0]);
        return 2;
    }
    bool isOk = true;
    if (aParallel > 0) {
        isOk = STEPReadStress::Parallel (aParallel, aFiles) && isOk;
    }
    if (anOffsets > 0) {
        isOk = STEPReadStress::Cuts ("/proc/self/exe", anOffsets, aJobs, aTimeout, aFiles) && isOk;
    }
    if (isBounds) {
        isOk = STEPReadStress::Bounds ("/proc/self/exe", aTimeout, aFactor, aFiles) && isOk;
    }
    return isOk ? 0 : 1;
}
