// What a process's first model costs in memory, step by step.
//
// The one-time set-up of the core (Base_Helper::InitStatic, run by the
// first ModelData_Model) is repeated here one step at a time, in its own
// order, and after each step the growth of the resident set is printed:
// RssAnon (heap, stacks, written data) apart from RssFile (library pages
// touched for the first time). A forked child sees the library pages its
// parent touched unmapped again, as the readers' benchmarks do, so
// "--fork" measures in a child of the started program.
// Usage: bench_ModelData_FirstModelMemory [--fork] [files] [steps|model]
// ("files": each step's growth per mapped file, largest first; "model": the
// empty model as one step; "steps" by default)

#include <AlgoGeom_PersistenceDriver.hxx>
#include <Base_Debugger.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_OCCHelper.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>
#include <ModelData_Model.hxx>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ModelData_FirstModelMemory_Rss
{
    long Anon = 0;
    long File = 0;
    long Peak = 0;
};

ModelData_FirstModelMemory_Rss ModelData_FirstModelMemory_Now()
{
    ModelData_FirstModelMemory_Rss anRss;
    std::ifstream                  aStatus ("/proc/self/status");
    std::string                    aLine;
    while (std::getline (aStatus, aLine)) {
        const long aValue = std::atol (aLine.c_str() + aLine.find (':') + 1);
        if (aLine.compare (0, 8, "RssAnon:") == 0) {
            anRss.Anon = aValue;
        } else if (aLine.compare (0, 8, "RssFile:") == 0) {
            anRss.File = aValue;
        } else if (aLine.compare (0, 6, "VmHWM:") == 0) {
            anRss.Peak = aValue;
        }
    }
    return anRss;
}

//! Resident KiB per mapped file (anonymous mappings under "[anon]").
std::map<std::string, long> ModelData_FirstModelMemory_ByFile()
{
    std::map<std::string, long> aByFile;
    std::ifstream               aMaps ("/proc/self/smaps");
    std::string                 aLine, aFile;
    while (std::getline (aMaps, aLine)) {
        if (aLine.compare (0, 4, "Rss:") == 0) {
            aByFile[aFile] += std::atol (aLine.c_str() + 4);
        } else if (!aLine.empty() && std::isxdigit (static_cast<unsigned char> (aLine[0])) && aLine.find ('-') < aLine.find (' ')) {
            // "start-end perms offset dev inode [path]"
            size_t aPos = 0;
            for (int aField = 0; aField < 5 && aPos != std::string::npos; ++aField) {
                aPos = aLine.find_first_not_of (' ', aLine.find (' ', aPos));
            }
            aFile = aPos == std::string::npos ? "[anon]" : aLine.substr (aPos);
        }
    }
    return aByFile;
}

using ModelData_FirstModelMemory_Steps = std::vector<std::pair<const char*, std::function<void()>>>;

//! Base_Helper::InitStatic's steps in its order.
ModelData_FirstModelMemory_Steps ModelData_FirstModelMemory_InitSteps()
{
    using namespace velto;
    using namespace velto::internal;
    return {
        { "Base_OCCHelper::InitStatic", [] { Base_OCCHelper::InitStatic(); } },
        { "empty strings", [] {
             Base_Helper::EmptyUTF8String();
             Base_Helper::EmptyUTF16String();
         } },
        { "GenerateGUID", [] { Base_Tools::GenerateGUID(); } },
        { "default binders", [] {
             Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders();
             Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders();
         } },
        { "Base_Settings::Default", [] { Base_Settings::Default(); } },
        { "Base_Debugger", [] { Base_Debugger::GlobalInstance(); } },
        { "Base_Logger", [] { Base_Logger::GlobalInstance(); } },
        { "AlgoGeom_PersistenceDriver", [] { AlgoGeom_PersistenceDriver::Instance(); } },
        { "the rest of InitStatic", [] { Base_Helper::InitStatic(); } },
        { "empty ModelData_Model", [] { ModelData_Model aModel; } },
    };
}

ModelData_FirstModelMemory_Steps ModelData_FirstModelMemory_StepsOf (bool theIsSteps)
{
    return theIsSteps ? ModelData_FirstModelMemory_InitSteps()
                      : ModelData_FirstModelMemory_Steps { { "empty ModelData_Model", [] { velto::ModelData_Model aModel; } } };
}

int ModelData_FirstModelMemory_Run (bool theIsSteps)
{
    const ModelData_FirstModelMemory_Steps aSteps = ModelData_FirstModelMemory_StepsOf (theIsSteps);
    const ModelData_FirstModelMemory_Rss aStart = ModelData_FirstModelMemory_Now();
    std::printf ("%-30s %10s %10s %10s\n", "step (KiB added)", "RssAnon", "RssFile", "VmHWM");
    ModelData_FirstModelMemory_Rss aLast = aStart;
    for (const auto& aStep : aSteps) {
        aStep.second();
        const ModelData_FirstModelMemory_Rss aNow = ModelData_FirstModelMemory_Now();
        std::printf ("%-30s %10ld %10ld %10ld\n", aStep.first, aNow.Anon - aLast.Anon, aNow.File - aLast.File, aNow.Peak - aLast.Peak);
        aLast = aNow;
    }
    std::printf ("%-30s %10ld %10ld %10ld\n", "total", aLast.Anon - aStart.Anon, aLast.File - aStart.File, aLast.Peak - aStart.Peak);
    std::fflush (stdout);
    return 0;
}

//! Each step's growth per mapped file, largest first.
int ModelData_FirstModelMemory_RunByFile (bool theIsSteps)
{
    for (const auto& aStep : ModelData_FirstModelMemory_StepsOf (theIsSteps)) {
        const std::map<std::string, long> aBefore = ModelData_FirstModelMemory_ByFile();
        aStep.second();
        std::vector<std::pair<long, std::string>> aGrowth;
        for (const auto& aFile : ModelData_FirstModelMemory_ByFile()) {
            const auto anOld = aBefore.find (aFile.first);
            const long aKiB  = aFile.second - (anOld == aBefore.end() ? 0 : anOld->second);
            if (aKiB != 0) {
                aGrowth.emplace_back (aKiB, aFile.first);
            }
        }
        std::sort (aGrowth.rbegin(), aGrowth.rend());
        std::printf ("%s:\n", aStep.first);
        for (const auto& aFile : aGrowth) {
            std::printf ("%10ld KiB  %s\n", aFile.first, aFile.second.c_str());
        }
    }
    std::fflush (stdout);
    return 0;
}

} // namespace

int main (int argc, char** argv)
{
    bool anIsFork = false, anIsSteps = true, anIsByFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg (argv[i]);
        if (anArg == "--fork") {
            anIsFork = true;
        } else if (anArg == "model") {
            anIsSteps = false;
        } else if (anArg == "files") {
            anIsByFile = true;
        } else if (anArg != "steps") {
            std::fprintf (stderr, "usage: %s [--fork] [files] [steps|model]\n", argv[0]);
            return 2;
        }
    }
    const auto aRun = [=] { return anIsByFile ? ModelData_FirstModelMemory_RunByFile (anIsSteps) : ModelData_FirstModelMemory_Run (anIsSteps); };
    if (!anIsFork) {
        return aRun();
    }
    std::fflush (stdout);
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::_exit (aRun());
    }
    int aStatus = 0;
    ::waitpid (aChild, &aStatus, 0);
    return WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : 1;
}
